#pragma once
// Plays the game by itself for demos and smoke runs, through the same finger scripts use: each frame
// the finger is free it asks its rules (one per stage, in order) for a move, waits until the move's
// widget has been ready for a short pause, and makes it. Logs every scene it sees loaded and every
// gesture ("autoplay: tap StartButton at (540, 1600)").

#include "game/setup/PointerDriver.h"
#include "game/setup/autoplay/AutoplayContext.h"
#include "game/setup/autoplay/AutoplayMove.h"
#include "game/setup/autoplay/AutoplayRule.h"

#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fe {
class Scene;
} // namespace fe

namespace frostova {

class AutoPlayer : public fe::Component {
public:
    float pause = 1.0f;         // seconds a move's widget must be ready before the move
    float mistakeChance = 0.0f; // chance that a rule picks a wrong answer
    bool shares = false;        // tap share on the results: only where a share opens nothing on the desktop
    bool paused = false;        // makes no new move (the one under way ends); the monkey's turn

    // Names of the scenes in the order they were loaded.
    const std::vector<std::string>& ScenesVisited() const { return visited_; }
    int Taps() const { return taps_; }
    // No gesture of its own under way.
    bool Idle() const { return !finger_ || finger_->Idle(); }
    void AddRule(std::unique_ptr<AutoplayRule> rule) { rules_.push_back(std::move(rule)); }

protected:
    void Awake() override;
    void Update() override;

private:
    void NoteScenes();
    // The first rule's move whose widget is ready, with its rule.
    std::optional<std::pair<AutoplayMove, AutoplayRule*>> ReadyMove();
    void Make(const AutoplayMove& move, AutoplayRule& rule);
    static bool Same(const AutoplayMove& a, const AutoplayMove& b);

    std::unique_ptr<AutoplayContext> context_;
    std::unique_ptr<PointerDriver> finger_;
    std::vector<std::unique_ptr<AutoplayRule>> rules_;
    std::vector<std::string> visited_;
    std::vector<const fe::Scene*> loaded_;
    std::optional<AutoplayMove> waitingOn_;
    float waited_ = 0.0f;
    int taps_ = 0;
};

} // namespace frostova
