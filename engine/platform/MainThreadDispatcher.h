#pragma once
// Hands work finished on other threads back to the main thread: any thread may Post a callback, and the
// world runs the posted callbacks at the start of each frame (input phase), in posting order.

#include "engine/core/World.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace fe {

class MainThreadDispatcher : public WorldService {
public:
    // A thread-safe handle for posting; it stays valid after the dispatcher is gone (posts are then dropped).
    class Sender {
    public:
        void Post(std::function<void()> callback) const;

    private:
        friend class MainThreadDispatcher;
        struct Queue {
            std::mutex mutex;
            std::vector<std::function<void()>> callbacks;
            bool closed = false;
        };
        std::shared_ptr<Queue> queue_;
    };

    explicit MainThreadDispatcher(World& world);
    ~MainThreadDispatcher() override;

    void Post(std::function<void()> callback) const { sender_.Post(std::move(callback)); }
    Sender ThreadSafeSender() const { return sender_; }
    // Runs what has been posted so far; callbacks posted while running wait for the next call.
    void RunPending();

private:
    World& world_;
    Sender sender_;
    int hook_ = 0;
};

} // namespace fe
