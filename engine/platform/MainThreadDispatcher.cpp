/*
 * Posted callbacks gather in a mutex-guarded queue shared by the dispatcher and its senders, and
 * an input-phase frame hook runs them. The shared ownership lets a sender outlive the dispatcher
 * and find the queue closed.
 */
#include "engine/platform/MainThreadDispatcher.h"

namespace fe {

void MainThreadDispatcher::Sender::Post(std::function<void()> callback) const {
    std::lock_guard lock(queue_->mutex);
    if (!queue_->closed) queue_->callbacks.push_back(std::move(callback));
}

MainThreadDispatcher::MainThreadDispatcher(World& world) : world_(world) {
    sender_.queue_ = std::make_shared<Sender::Queue>();
    hook_ = world_.AddFrameHook(FramePhase::Input, [this](float) { RunPending(); });
}

MainThreadDispatcher::~MainThreadDispatcher() {
    world_.RemoveFrameHook(hook_);
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(sender_.queue_->mutex);
        sender_.queue_->closed = true;
        dropped.swap(sender_.queue_->callbacks);
    }
    // `dropped` is destroyed outside the lock: its captures may post again.
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(sender_.queue_->mutex);
        // Swapping under the lock and calling outside it lets a callback post again without
        // deadlocking.
        batch.swap(sender_.queue_->callbacks);
    }
    for (auto& callback : batch)
        callback();
}

} // namespace fe
