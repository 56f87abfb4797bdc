#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace fe {

TweenManager::TweenManager(World& world) : world_(world) {
    hookId_ = world_.AddFrameHook(FramePhase::Animation, [this](float dt) { Update(dt); });
}

TweenManager::~TweenManager() {
    // The hook captures `this`, so it must not outlive the manager.
    world_.RemoveFrameHook(hookId_);
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    // The handle is made before the core is moved into a list, since `core` is empty afterwards.
    Tween handle(core);
    Register(std::move(core));
    return handle;
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<SequenceCore>();
    Sequence handle(core);
    Register(std::move(core));
    return handle;
}

void TweenManager::Register(std::shared_ptr<TweenCore> core) {
    // Adding to `active_` during a loop could reallocate the vector being walked.
    if (passDepth_ > 0)
        pending_.push_back(std::move(core));
    else
        active_.push_back(std::move(core));
}

void TweenManager::Update(float deltaTime) {
    ++passDepth_;
    bool anyEnded = false;
    // Callbacks may add tweens (to pending_) or kill any tween; nothing leaves `active_` during the pass.
    for (std::size_t i = 0, n = active_.size(); i < n; ++i) {
        TweenCore& t = *active_[i];
        if (t.killed || t.nested) {
            anyEnded = true;
            continue;
        }
        if (t.paused) continue;
        if (t.TargetDead() || (!endlessLoops_ && t.loops < 0)) {
            t.Abandon();
            anyEnded = true;
            continue;
        }
        t.MoveTo(t.elapsed + deltaTime);
        anyEnded |= t.killed;
    }
    --passDepth_;
    // Tweens killed later in the pass by an earlier one's callback are swept next frame.
    if (anyEnded || !pending_.empty()) Sweep();
}

void TweenManager::Sweep() {
    if (passDepth_ > 0) return;
    auto ended = [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; };
    std::erase_if(active_, ended);
    // A waiting core may already have been killed or put into a sequence, so it is filtered before
    // the merge.
    std::erase_if(pending_, ended);
    active_.insert(active_.end(), std::make_move_iterator(pending_.begin()),
                   std::make_move_iterator(pending_.end()));
    pending_.clear();
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int count = 0;
    // Completion callbacks can call back into the manager; the raised depth keeps them from
    // sweeping either list during the loops.
    ++passDepth_;
    // Tweens started by completion callbacks land in pending_ past these counts and survive.
    auto killIn = [&](std::vector<std::shared_ptr<TweenCore>>& list) {
        for (std::size_t i = 0, n = list.size(); i < n; ++i) {
            TweenCore& t = *list[i];
            // Skips ended and nested cores, so the count covers only top-level tweens that this
            // call ends.
            if (t.killed || t.nested || !match(t)) continue;
            ++count;
            if (complete)
                t.Complete();
            else
                t.Abandon();
        }
    };
    killIn(active_);
    killIn(pending_);
    --passDepth_;
    // When called from a callback the depth is still above 0, so this returns at once and the
    // outer pass cleans up.
    Sweep();
    return count;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenCore& t) { return t.HasTarget(target); }, complete);
}

int TweenManager::KillId(std::string_view id, bool complete) {
    return KillWhere([id](const TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenManager::ActiveCount() const {
    // Killed and nested cores can sit in the lists until the next sweep, so they are left out
    // here.
    auto running = [](const std::shared_ptr<TweenCore>& t) { return !t->killed && !t->nested; };
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), running) +
                            std::count_if(pending_.begin(), pending_.end(), running));
}

bool TweenManager::IsTweening(const Object* target) const {
    auto of = [target](const std::shared_ptr<TweenCore>& t) {
        return !t->killed && !t->nested && t->HasTarget(target);
    };
    return std::any_of(active_.begin(), active_.end(), of) ||
           std::any_of(pending_.begin(), pending_.end(), of);
}

bool TweenManager::IsTweeningFinitely(const Object* target) const {
    auto of = [target](const std::shared_ptr<TweenCore>& t) {
        // -1 marks an endless tween, so `loops >= 0` leaves those out while finite tweens still
        // count.
        return !t->killed && !t->nested && t->loops >= 0 && t->HasTarget(target);
    };
    return std::any_of(active_.begin(), active_.end(), of) ||
           std::any_of(pending_.begin(), pending_.end(), of);
}

} // namespace fe
