#include "engine/core/RoutineScheduler.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace fe {

namespace {
// Absorbs float rounding of accumulated frame times (50 frames of 0.02 s are "1 s").
} // namespace

RoutineHandle RoutineScheduler::Start(const Object* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    std::uint64_t id = ++nextId_;
    entries_.push_back({id, owner, owner ? owner->AliveFlag() : std::shared_ptr<bool>(), handle});
    // Runs synchronously up to the first wait.
    Resume(entries_.size() - 1);
    return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) e.stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Object* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.stopped = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped && !e.handle.done(); });
}

std::size_t RoutineScheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
}

bool RoutineScheduler::OwnerAlive(const Entry& entry) const {
    if (!entry.owner) return true;
    auto alive = entry.ownerAlive.lock();
    return alive && *alive;
}

bool RoutineScheduler::Ready(const Entry& entry) const {
    if (clock_.frameCount <= entry.waitFrom) return false;
    const WaitCondition& wait = entry.handle.promise().wait;
    switch (wait.kind) {
    case WaitCondition::Kind::NextFrame:
        return true;
    case WaitCondition::Kind::Seconds:
        return TimeReached(clock_.time, entry.resumeAt);
    case WaitCondition::Kind::Until:
        return !wait.until || wait.until();
    }
    return true;
}

bool RoutineScheduler::Resume(std::size_t index) {
    Routine::Handle handle = entries_[index].handle;
    running_.push_back(entries_[index].id);
    handle.resume();
    running_.pop_back();
    // Find it again: the routine may have started others and grown the list.
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handle == handle; });
    if (handle.done()) {
        if (it != entries_.end()) it->stopped = true;
        Sweep();
        return true;
    }
    if (it != entries_.end()) {
        // Suspended on a new wait: it counts from now.
        it->waitFrom = clock_.frameCount;
        it->resumeAt = clock_.time + handle.promise().wait.seconds;
    }
    return false;
}

void RoutineScheduler::Tick() {
    // Routines started during this tick have already run up to their first wait; they wait for a later frame.
    std::size_t count = entries_.size();
    std::vector<std::uint64_t> ids;
    ids.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        ids.push_back(entries_[i].id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || it->stopped) continue;
        if (!OwnerAlive(*it)) {
            it->stopped = true;
            continue;
        }
        if (Ready(*it)) Resume(static_cast<std::size_t>(it - entries_.begin()));
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine that stops itself (or its owner) keeps its frame until it has suspended again.
    auto isRunning = [&](std::uint64_t id) {
        return std::find(running_.begin(), running_.end(), id) != running_.end();
    };
    auto dead = [&](const Entry& e) { return e.stopped && !isRunning(e.id); };
    std::vector<Routine::Handle> finished;
    for (auto& e : entries_)
        if (dead(e)) finished.push_back(e.handle);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
    // Destroying a frame may run destructors that stop other routines; the list is already consistent.
    for (auto h : finished)
        h.destroy();
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        e.stopped = true;
    running_.clear();
    Sweep();
}

} // namespace fe
