// The browser build has no threads (they would need cross-origin isolation headers from every server):
// a worker's jobs run on the main thread, one per turn of the browser's event loop, so a long queue
// is spread over frames instead of holding one up.

#include "engine/platform/WorkerThread.h"

#include "engine/core/Log.h"

#include <emscripten.h>

#include <exception>
#include <set>

namespace fe {

namespace {

std::set<WorkerThread*>& Live() {
    static std::set<WorkerThread*> live;
    return live;
}

} // namespace

WorkerThread::WorkerThread(std::string name, OnExit onExit) : name_(std::move(name)), onExit_(onExit) {
    Live().insert(this);
}

WorkerThread::~WorkerThread() {
    stopping_ = true;
    if (onExit_ == OnExit::DropQueued) jobs_.clear();
    WaitIdle();
    Live().erase(this);
}

void WorkerThread::Submit(std::function<void()> job) {
    jobs_.push_back(std::move(job));
    emscripten_async_call(
        [](void* self) {
            auto* worker = static_cast<WorkerThread*>(self);
            if (Live().count(worker) && !worker->stopping_) worker->Run();
        },
        this, 0);
}

void WorkerThread::WaitIdle() {
    while (!jobs_.empty() && !busy_)
        Run();
}

void WorkerThread::Run() {
    if (jobs_.empty()) return;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    try {
        job();
    } catch (const std::exception& e) {
        Log::Error("{} worker: a job failed: {}", name_, e.what());
    }
    busy_ = false;
}

} // namespace fe
