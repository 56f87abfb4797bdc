#include "engine/platform/analytics/OutboxFacebookSdk.h"

namespace fe {

namespace {
constexpr const char* kService = "facebook";
}

OutboxFacebookSdk::OutboxFacebookSdk(std::shared_ptr<AnalyticsOutbox> outbox,
                                     MainThreadDispatcher& dispatcher)
    : outbox_(std::move(outbox)), dispatcher_(dispatcher) {}

OutboxFacebookSdk::~OutboxFacebookSdk() = default;

void OutboxFacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    outbox_->Append(kService, "Init");
    // The desktop never hides the game for a Facebook screen, so the hide-game callback is not called.
    dispatcher_.Post([initialized = initialized_, done = std::move(onInitComplete)] {
        *initialized = true;
        if (done) done();
    });
}

void OutboxFacebookSdk::ActivateApp() {
    outbox_->Append(kService, "ActivateApp");
}

} // namespace fe
