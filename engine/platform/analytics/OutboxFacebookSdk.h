#pragma once
// Desktop Facebook SDK: initialisation completes on the next frame; each call becomes an outbox line.

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/analytics/AnalyticsOutbox.h"
#include "engine/platform/analytics/FacebookSdkPort.h"

#include <memory>

namespace fe {

class OutboxFacebookSdk : public FacebookSdkPort {
public:
    OutboxFacebookSdk(std::shared_ptr<AnalyticsOutbox> outbox, MainThreadDispatcher& dispatcher);
    ~OutboxFacebookSdk() override;

    bool IsInitialized() const override { return *initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override;

private:
    std::shared_ptr<AnalyticsOutbox> outbox_;
    MainThreadDispatcher& dispatcher_;
    std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);
};

} // namespace fe
