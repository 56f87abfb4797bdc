#include "game/setup/AutoPlayer.h"

#include "game/setup/CanvasPoint.h"
#include "game/setup/autoplay/DecoratingRule.h"
#include "game/setup/autoplay/GalleryRule.h"
#include "game/setup/autoplay/PhotoModeRule.h"
#include "game/setup/autoplay/ReferenceZoomRule.h"
#include "game/setup/autoplay/ResultsRule.h"
#include "game/setup/autoplay/SettingsRule.h"
#include "game/setup/autoplay/ShopRule.h"
#include "game/setup/autoplay/StartNextRule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace frostova {

void AutoPlayer::Awake() {
    fe::World& world = gameObject()->OwnerWorld();
    context_ = std::make_unique<AutoplayContext>(world, mistakeChance);
    finger_ = std::make_unique<PointerDriver>(world.Service<fe::Input>(), "autoplay");
    // Stage rules go first; start and next move the game on once nothing else is due.
    AddRule(std::make_unique<SettingsRule>());
    AddRule(std::make_unique<ShopRule>());
    AddRule(std::make_unique<ReferenceZoomRule>());
    AddRule(std::make_unique<GalleryRule>());
    AddRule(std::make_unique<DecoratingRule>());
    AddRule(std::make_unique<PhotoModeRule>());
    AddRule(std::make_unique<ResultsRule>(shares));
    AddRule(std::make_unique<StartNextRule>());
}

void AutoPlayer::Update() {
    NoteScenes();
    finger_->Update(fe::Time::DeltaTime());
    if (!finger_->Idle()) return;
    if (paused) {
        waitingOn_.reset(); // after a pause a widget waits its full time again
        return;
    }
    context_->mistakes = mistakeChance;
    auto ready = ReadyMove();
    if (!ready || !waitingOn_ || !Same(ready->first, *waitingOn_)) {
        waitingOn_ = ready ? std::optional(ready->first) : std::nullopt;
        waited_ = 0.0f;
    }
    if (!ready) return;
    waited_ += fe::Time::DeltaTime();
    if (waited_ < pause) return;
    Make(ready->first, *ready->second);
    waitingOn_.reset(); // a widget that stays ready gets another move only after a new pause
}

std::optional<std::pair<AutoplayMove, AutoplayRule*>> AutoPlayer::ReadyMove() {
    for (auto& rule : rules_) {
        // A rule whose widget isn't ready doesn't hold up the rules after it. Next is asked again
        // on every idle frame of the wait, so being asked doesn't mean the move gets made; Made
        // reports that.
        auto move = rule->Next(*context_);
        if (move && context_->widgets.Find(move->widget, move->index, true).Ready())
            return std::pair{*move, rule.get()};
    }
    return std::nullopt;
}

void AutoPlayer::Make(const AutoplayMove& move, AutoplayRule& rule) {
    glm::vec2 at = context_->widgets.Find(move.widget, move.index, true).Centre();
    switch (move.kind) {
    case AutoplayMove::Kind::Tap:
        finger_->Tap(at, move.widget);
        ++taps_;
        break;
    case AutoplayMove::Kind::Drag: {
        glm::vec2 screen = gameObject()->OwnerWorld().Service<fe::Input>().ScreenSize();
        finger_->Drag(at, at + CanvasPoint::OffsetToScreen(move.offset, screen), move.seconds, move.widget);
        break;
    }
    case AutoplayMove::Kind::Hold:
        finger_->Hold(at, move.seconds, move.widget);
        break;
    case AutoplayMove::Kind::Press:
        finger_->PressFor(at, move.seconds, move.widget);
        break;
    }
    rule.Made(move, *context_);
}

bool AutoPlayer::Same(const AutoplayMove& a, const AutoplayMove& b) {
    // Offset and seconds are left out, so a move that varies them between frames still counts as
    // the same one. Update makes the latest version, not the remembered one.
    return a.kind == b.kind && a.widget == b.widget && a.index == b.index;
}

void AutoPlayer::NoteScenes() {
    fe::SceneManager& scenes = gameObject()->OwnerWorld().Scenes();
    std::vector<const fe::Scene*> loaded;
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        const fe::Scene* scene = scenes.GetSceneAt(i);
        loaded.push_back(scene);
        // Compared by address with the previous frame's list, so a scene that stays loaded is
        // noted once and one that was absent for a frame is noted again on its return.
        if (std::find(loaded_.begin(), loaded_.end(), scene) != loaded_.end()) continue;
        visited_.push_back(scene->Name());
        fe::Log::Info("autoplay: scene {} loaded", scene->Name());
    }
    loaded_ = std::move(loaded);
}

} // namespace frostova
