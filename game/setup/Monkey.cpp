#include "game/setup/Monkey.h"

#include "game/core/GameManager.h"
#include "game/setup/CanvasPoint.h"
#include "game/setup/autoplay/WayBackRule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frostova {

namespace {

constexpr int kSecondFinger = 1;
constexpr std::size_t kWidgetsNamed = 30; // enough to see the screen, short enough to read

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none" : out;
}

} // namespace

void Monkey::Awake() {
    fe::World& world = gameObject()->OwnerWorld();
    rng_.Seed(seed);
    widgets_ = std::make_unique<WidgetReadiness>(world);
    auto& input = world.Service<fe::Input>();
    finger_ = std::make_unique<PointerDriver>(input, "monkey");
    second_ = std::make_unique<PointerDriver>(input, "monkey");
    second_->pointerId = kSecondFinger;
    if (player) player->AddRule(std::make_unique<WayBackRule>());
    fe::Log::Info("monkey: seed {}, {} events", seed, events);
}

bool Monkey::Done() const {
    return made_ >= events && FingersIdle();
}

bool Monkey::FingersIdle() const {
    return finger_ && finger_->Idle() && second_->Idle();
}

void Monkey::Update() {
    float dt = fe::Time::DeltaTime();
    flow_.Poll();
    if (GameManager::instance) {
        int played = GameManager::GetPlayedLevel();
        if (!firstPlayed_) firstPlayed_ = played;
        if (played - *firstPlayed_ != levels_) {
            levels_ = played - *firstPlayed_;
            fe::Log::Info("monkey: {} levels completed after {} events", levels_, made_);
        }
    }
    finger_->Update(dt);
    second_->Update(dt);
    if (!stuck_.empty()) return; // the run is over; touch nothing more
    int before = made_;
    Step(dt);
    Watch(dt, made_ - before);
}

void Monkey::Step(float deltaTime) {
    if (secondDelay_ >= 0 && secondDelay_-- == 0) {
        second_->SetLogPrefix(fmt::format("monkey {} second finger", made_));
        if (rng_.Value() < 0.5f)
            second_->Tap(secondAim_.at, secondAim_.what);
        else
            second_->Hold(secondAim_.at, rng_.Range(0.05f, 1.5f), secondAim_.what);
    }
    if (!FingersIdle() || secondDelay_ >= 0 || made_ >= events) return;
    if (calmLeft_ > 0.0f) {
        calmLeft_ -= deltaTime;
        return;
    }
    if (player) {
        player->paused = true;
        if (!player->Idle()) return; // its last move ends before the next burst
    }
    if (idleFrames_ > 0) {
        --idleFrames_;
        return;
    }
    if (burstLeft_ == 0) {
        // A calm after every burst lets the autoplay move the stage on, so every stage gets its turn.
        burstLeft_ = rng_.Range(4, 41);
        calmLeft_ = rng_.Range(2.0f, 8.0f);
        if (player) player->paused = false;
        return;
    }
    MakeEvent();
    --burstLeft_;
    idleFrames_ = IdleFramesAfter();
}

void Monkey::MakeEvent() {
    ++made_;
    finger_->SetLogPrefix(fmt::format("monkey {}", made_));
    Aim aim = PickAim();
    float kind = rng_.Value();
    if (kind < 0.4f)
        Tap(aim);
    else if (kind < 0.55f)
        Press(aim);
    else if (kind < 0.9f)
        Drag(aim);
    else
        TwoFingers(aim);
}

void Monkey::Tap(const Aim& aim) {
    finger_->Tap(aim.at, aim.what);
}

void Monkey::Press(const Aim& aim) {
    // Mostly short presses, now and then a long one past any hold threshold.
    float seconds = rng_.Value() < 0.8f ? rng_.Range(0.05f, 0.6f) : rng_.Range(0.6f, 3.0f);
    finger_->Hold(aim.at, seconds, aim.what);
}

void Monkey::Drag(const Aim& aim) {
    glm::vec2 screen = gameObject()->OwnerWorld().Service<fe::Input>().ScreenSize();
    float angle = rng_.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    float length = rng_.Range(20.0f, 1200.0f) * CanvasPoint::Scale(screen);
    glm::vec2 to = glm::clamp(aim.at + length * glm::vec2(std::cos(angle), std::sin(angle)), glm::vec2(0.0f),
                              screen - 1.0f);
    // From a flick to a slow pull.
    finger_->Drag(aim.at, to, rng_.Range(0.03f, 1.5f), aim.what);
}

void Monkey::TwoFingers(const Aim& aim) {
    float seconds = rng_.Range(0.2f, 2.0f);
    finger_->Hold(aim.at, seconds, aim.what);
    secondAim_ = PickAim();
    secondDelay_ = rng_.Range(1, std::max(2, static_cast<int>(seconds * 30.0f)));
}

Monkey::Aim Monkey::PickAim() {
    if (rng_.Value() >= 0.5f) return {RandomPoint(), ""};
    std::vector<fe::RectTransform*> widgets = widgets_->Interactive();
    std::erase_if(widgets, [this](fe::RectTransform* w) { return !widgets_->Check(*w, false).Ready(); });
    if (widgets.empty()) return {RandomPoint(), ""};
    fe::RectTransform* widget =
        widgets[static_cast<std::size_t>(rng_.Range(0, static_cast<int>(widgets.size())))];
    const std::string& name = widget->gameObject()->Name();
    fe::UiRect rect = widget->WorldRect();
    glm::vec2 inside{rng_.Range(0.1f, 0.9f), rng_.Range(0.1f, 0.9f)};
    if (rng_.Value() < 0.75f) return {rect.Min() + inside * rect.Size(), name};
    return {Beside(rect, inside), "beside " + name};
}

glm::vec2 Monkey::Beside(const fe::UiRect& rect, glm::vec2 along) {
    // Just past one edge, where a thumb slips.
    glm::vec2 slip{rng_.Range(2.0f, 40.0f), rng_.Range(2.0f, 40.0f)};
    bool side = rng_.Value() < 0.5f, low = rng_.Value() < 0.5f;
    glm::vec2 at =
        side ? glm::vec2(low ? rect.x - slip.x : rect.Max().x + slip.x, rect.y + along.y * rect.height)
             : glm::vec2(rect.x + along.x * rect.width, low ? rect.y - slip.y : rect.Max().y + slip.y);
    glm::vec2 screen = gameObject()->OwnerWorld().Service<fe::Input>().ScreenSize();
    return glm::clamp(at, glm::vec2(0.0f), screen - 1.0f);
}

glm::vec2 Monkey::RandomPoint() {
    glm::vec2 screen = gameObject()->OwnerWorld().Service<fe::Input>().ScreenSize();
    return {rng_.Range(0.0f, screen.x - 1.0f), rng_.Range(0.0f, screen.y - 1.0f)};
}

int Monkey::IdleFramesAfter() {
    float r = rng_.Value();
    if (r < 0.6f) return rng_.Range(0, 3);
    if (r < 0.95f) return rng_.Range(3, 30);
    return rng_.Range(60, 240); // long enough for a pop-in or a stage's animation to finish
}

void Monkey::Watch(float deltaTime, int gestures) {
    watchdog_.Frame(Stage(), deltaTime, gestures);
    if (!watchdog_.Tripped()) return;
    fe::SceneManager& scenes = gameObject()->OwnerWorld().Scenes();
    std::vector<std::string> loaded;
    for (int i = 0; i < scenes.SceneCount(); ++i)
        loaded.push_back(scenes.GetSceneAt(i)->Name());
    stuck_ =
        fmt::format("monkey: stuck: no stage progress for {:.0f} s of game time though {} gestures "
                    "arrived; scenes {}; widgets shown: {}; {}",
                    watchdog_.Stalled(), watchdog_.Gestures(), Joined(loaded), ShownWidgets(), Summary());
    fe::Log::Error("{}", stuck_);
}

std::string Monkey::Stage() const {
    fe::SceneManager& scenes = gameObject()->OwnerWorld().Scenes();
    std::string stage;
    for (int i = 0; i < scenes.SceneCount(); ++i)
        stage += scenes.GetSceneAt(i)->Name() + "/";
    int raised = 0;
    for (const std::string& name : FlowEventWatch::Names())
        raised += flow_.Count(name);
    return fmt::format("{}{}/{}", stage, raised, levels_);
}

std::string Monkey::ShownWidgets() const {
    std::vector<std::string> shown;
    for (fe::RectTransform* widget : widgets_->Interactive()) {
        WidgetState state = widgets_->Check(*widget, true);
        if (!state.Shown()) continue;
        const std::string& name = widget->gameObject()->Name();
        shown.push_back(state.Ready() ? name : fmt::format("{} ({})", name, state.Reason()));
        if (shown.size() == kWidgetsNamed) break;
    }
    return Joined(shown);
}

std::string Monkey::Summary() const {
    std::vector<std::string> scenes;
    std::size_t loads = player ? player->ScenesVisited().size() : 0;
    if (player)
        for (const std::string& name : player->ScenesVisited())
            if (std::find(scenes.begin(), scenes.end(), name) == scenes.end()) scenes.push_back(name);
    return fmt::format("monkey: seed {}, {} events, {} levels completed, scenes {} ({} loads)", seed, made_,
                       levels_, Joined(scenes), loads);
}

} // namespace frostova
