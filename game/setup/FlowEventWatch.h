#pragma once
// Counts the gameplay hub's stage events by name as they are raised, so a script can wait for
// `OnGameStartEvent` without a listener of its own in the game. Each new gameplay scene brings a new
// GameFlowManager; Poll() once a frame subscribes to whichever is current.

#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace frostova {

class GameFlowManager;

class FlowEventWatch {
public:
    static bool IsKnown(std::string_view name);
    static const std::vector<std::string>& Names();

    void Poll();
    // Raises seen since this watch first polled; 0 for a name not raised yet.
    int Count(const std::string& name) const;
    bool Watching() const { return static_cast<bool>(watched_); }

private:
    fe::Ref<GameFlowManager> watched_;
    // Shared with the listeners, which outlive this watch when the hub outlives it.
    std::shared_ptr<std::map<std::string, int>> counts_ = std::make_shared<std::map<std::string, int>>();
};

} // namespace frostova
