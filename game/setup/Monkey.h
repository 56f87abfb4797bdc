#pragma once
// Throws seeded random touches at the game to shake out crashes and dead ends: bursts of taps, presses
// held for random times, drags of random length and speed and two-finger moments, about half of them
// aimed on or beside a shown, interactable widget, each burst followed by a calm in which the
// autoplay moves the stage on. Logs its seed and every gesture ("monkey 12: tap beside StartButton at
// (540, 1700)"). A watchdog trips when the stage has not moved on for a long game time although
// gestures kept arriving, naming the scenes and the widgets shown. Same seed and frame time, same run.

#include "game/setup/AutoPlayer.h"
#include "game/setup/FlowEventWatch.h"
#include "game/setup/MonkeyWatchdog.h"
#include "game/setup/PointerDriver.h"
#include "game/setup/WidgetReadiness.h"

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace fe {
struct UiRect;
} // namespace fe

namespace frostova {

class Monkey : public fe::Component {
public:
    static constexpr float kStuckSeconds = 300.0f;

    int events = 1000;
    std::uint32_t seed = 0;
    fe::Ref<AutoPlayer> player; // plays in the calm between bursts; added before the monkey

    int EventsMade() const { return made_; }
    int LevelsCompleted() const { return levels_; }
    // Every event made and both fingers lifted.
    bool Done() const;
    // Empty until the watchdog trips; then what it saw.
    const std::string& StuckReport() const { return stuck_; }
    // "monkey: seed 7, 2000 events, 3 levels completed, scenes Common, Shop, Gameplay".
    std::string Summary() const;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Aim {
        glm::vec2 at;
        std::string what; // the widget aimed at, "beside" it, or empty for a random point
    };

    bool FingersIdle() const;
    void Step(float deltaTime);
    void MakeEvent();
    void Tap(const Aim& aim);
    void Press(const Aim& aim);
    void Drag(const Aim& aim);
    void TwoFingers(const Aim& aim);
    Aim PickAim();
    glm::vec2 Beside(const fe::UiRect& rect, glm::vec2 along);
    glm::vec2 RandomPoint();
    int IdleFramesAfter();
    void Watch(float deltaTime, int gestures);
    std::string Stage() const;
    std::string ShownWidgets() const;

    fe::RandomGenerator rng_;
    std::unique_ptr<WidgetReadiness> widgets_;
    std::unique_ptr<PointerDriver> finger_, second_;
    FlowEventWatch flow_;
    MonkeyWatchdog watchdog_{kStuckSeconds};
    int made_ = 0;
    int burstLeft_ = 0;
    float calmLeft_ = 0.0f;
    int idleFrames_ = 0;
    int secondDelay_ = -1; // frames until the second finger comes down; -1: none due
    Aim secondAim_;
    std::optional<int> firstPlayed_;
    int levels_ = 0;
    std::string stuck_;
};

} // namespace frostova
