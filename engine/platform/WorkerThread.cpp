#include "engine/platform/WorkerThread.h"

#include "engine/core/Log.h"

#include <exception>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fe {

namespace {
constexpr int kNiceness = 5; // still a fair share when the frames keep every core busy
} // namespace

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
    // Named for profilers. A lower priority (Linux sets it per thread) lets the frame's threads go
    // first: on a two-core machine a photo's encoding mostly takes what the frames leave.
    pthread_setname_np(pthread_self(), name_.substr(0, 15).c_str());
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) break; // stopping with nothing left
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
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
