/*
 * Runs jobs one at a time on a single thread, from a queue guarded by a mutex. Submit wakes Run
 * through wake_, and Run reports an empty queue through idle_, where WaitIdle sleeps.
 */
#include "engine/platform/WorkerThread.h"

#include "engine/core/Log.h"

#include <exception>

namespace fe {

WorkerThread::WorkerThread(std::string name, OnExit onExit) : name_(std::move(name)), onExit_(onExit) {
    thread_ = std::thread([this] { Run(); });
}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Drops just the waiting jobs; one already running still finishes, because join waits for
        // it.
        if (onExit_ == OnExit::DropQueued) jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void WorkerThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) break; // stopping with nothing left
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked so that others, and the job itself, can call Submit meanwhile. busy_ keeps
        // WaitIdle blocked even when the queue is empty.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error("{} worker: a job failed: {}", name_, e.what());
        }
        job = nullptr; // release captures before reporting idle
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

} // namespace fe
