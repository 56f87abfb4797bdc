#pragma once
// Runs the world's routines: resumes each one whose wait is over, once per frame, and ends those
// whose owning component has died or been stopped. The scheduler owns the routines' sense of time: a
// wait starts at the frame and time of its clock when the routine suspends.

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace fe {

class Object;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler() { Clear(); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(const Object* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Object* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;
    void Tick();
    void Clear();

private:
    struct Entry {
        std::uint64_t id;
        const Object* owner;
        std::weak_ptr<bool> ownerAlive;
        Routine::Handle handle;
        bool stopped = false;
        long waitFrom = 0;     // frame in which the current wait began
        double resumeAt = 0.0; // clock time a timed wait ends
    };

    bool Ready(const Entry& entry) const;
    bool OwnerAlive(const Entry& entry) const;
    // Resumes one routine; returns true when it has finished.
    bool Resume(std::size_t index);
    void Sweep();

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
    std::vector<std::uint64_t> running_; // ids being resumed right now (nested starts)
};

} // namespace fe
