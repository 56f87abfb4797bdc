#pragma once
// Progress of an asynchronous engine operation (scene load or unload). Routines can co_await it.

#include <memory>

namespace fe {

class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }
    float Progress() const { return state_->progress; }

    // Called by the engine when the work is finished.
    void Complete() {
        state_->progress = 1.0f;
        state_->done = true;
    }

private:
    struct State {
        bool done = false;
        float progress = 0.0f;
    };
    std::shared_ptr<State> state_;
};

} // namespace fe
