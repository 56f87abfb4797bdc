#pragma once
// One background thread that runs jobs in submission order, so slow work (PNG encoding, decoding,
// file copies) never holds up a frame. Jobs that throw are logged and do not stop the thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace fe {

class WorkerThread {
public:
    enum class OnExit { FinishQueued, DropQueued };

    explicit WorkerThread(std::string name, OnExit onExit = OnExit::FinishQueued);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Submit(std::function<void()> job);
    // Blocks until every job submitted so far has run (tests, shutdown paths).
    void WaitIdle();

private:
    void Run();

    std::string name_;
    OnExit onExit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace fe
