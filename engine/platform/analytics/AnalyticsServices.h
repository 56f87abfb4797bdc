#pragma once
// The three analytics services as the game reaches them. Headless worlds get recording fakes; the
// desktop app installs the outbox back ends (UseOutbox) so every call lands in the data folder.

#include "engine/core/World.h"
#include "engine/platform/analytics/FacebookSdkPort.h"
#include "engine/platform/analytics/FirebaseAnalyticsPort.h"
#include "engine/platform/analytics/GameAnalyticsPort.h"

#include <concepts>
#include <filesystem>
#include <memory>

namespace fe {

class AnalyticsServices : public WorldService {
public:
    explicit AnalyticsServices(World& world);

    FirebaseAnalyticsPort& Firebase() { return *firebase_; }
    FacebookSdkPort& Facebook() { return *facebook_; }
    GameAnalyticsPort& GameAnalytics() { return *gameAnalytics_; }

    // Replaces the port T implements and returns it (tests keep the reference to their fake).
    template <class T>
    T& Install(std::unique_ptr<T> port) {
        T& raw = *port;
        if constexpr (std::derived_from<T, FirebaseAnalyticsPort>)
            firebase_ = std::move(port);
        else if constexpr (std::derived_from<T, FacebookSdkPort>)
            facebook_ = std::move(port);
        else
            gameAnalytics_ = std::move(port);
        return raw;
    }

    // Installs the desktop back ends writing to `folder`/analytics-outbox.jsonl.
    void UseOutbox(const std::filesystem::path& folder);

private:
    World& world_;
    std::unique_ptr<FirebaseAnalyticsPort> firebase_;
    std::unique_ptr<FacebookSdkPort> facebook_;
    std::unique_ptr<GameAnalyticsPort> gameAnalytics_;
};

} // namespace fe
