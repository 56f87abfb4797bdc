#pragma once
// Plays the game by itself for demos and smoke runs: taps whichever start or next button is shown,
// after it has been ready for a short pause, through the same pointer input a finger makes. Logs
// every scene it sees loaded.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace fe {
class Button;
class Scene;
} // namespace fe

namespace frostova {

class AutoPlayer : public fe::Component {
public:
    float pause = 1.0f; // seconds a button must be ready before the tap
    std::vector<std::string> buttonNames{"StartButton", "NextButton"};

    // Names of the scenes in the order they were loaded.
    const std::vector<std::string>& ScenesVisited() const { return visited_; }
    int Taps() const { return taps_; }

protected:
    void Update() override;

private:
    void NoteScenes();
    // A button of ours that is shown, grown, interactable and on top under its centre; null when none.
    fe::Button* ReadyButton() const;
    bool IsTopmostAt(fe::Button* button) const;
    void Tap(fe::Button* button);

    std::vector<std::string> visited_;
    std::vector<const fe::Scene*> loaded_;
    fe::Ref<fe::Button> waitingOn_;
    float waited_ = 0.0f;
    int taps_ = 0;
};

} // namespace frostova
