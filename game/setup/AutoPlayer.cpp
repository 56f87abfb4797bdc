#include "game/setup/AutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace frostova {

namespace {

glm::vec2 ScreenCentre(fe::Button* button) {
    return static_cast<fe::RectTransform*>(button->transform())->WorldRect().Center();
}

// The button's scale against its canvas, which itself scales with the screen.
float ScaleOnCanvas(fe::Button* button) {
    float scale = button->transform()->LossyScale().x;
    fe::Canvas* canvas = button->gameObject()->GetComponentInParent<fe::Canvas>();
    float canvasScale = canvas ? canvas->transform()->LossyScale().x : 1.0f;
    return canvasScale > 0.0f ? scale / canvasScale : 0.0f;
}

} // namespace

void AutoPlayer::Update() {
    NoteScenes();
    fe::Button* ready = ReadyButton();
    if (ready != waitingOn_.Get()) {
        waitingOn_ = ready;
        waited_ = 0.0f;
    }
    if (!ready) return;
    waited_ += fe::Time::DeltaTime();
    if (waited_ < pause) return;
    Tap(ready);
    waited_ = 0.0f; // a button that stays ready after the tap gets another one only after a new pause
}

void AutoPlayer::NoteScenes() {
    fe::SceneManager& scenes = gameObject()->OwnerWorld().Scenes();
    std::vector<const fe::Scene*> loaded;
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        const fe::Scene* scene = scenes.GetSceneAt(i);
        loaded.push_back(scene);
        if (std::find(loaded_.begin(), loaded_.end(), scene) != loaded_.end()) continue;
        visited_.push_back(scene->Name());
        fe::Log::Info("autoplay: scene {} loaded", scene->Name());
    }
    loaded_ = std::move(loaded);
}

fe::Button* AutoPlayer::ReadyButton() const {
    fe::World& world = gameObject()->OwnerWorld();
    fe::SceneManager& scenes = world.Scenes();
    // Loaded scenes, the persistent one, and objects made outside any scene.
    std::vector<const fe::Scene*> places{nullptr, scenes.PersistentScene()};
    for (int i = 0; i < scenes.SceneCount(); ++i)
        places.push_back(scenes.GetSceneAt(i));
    for (const fe::Scene* place : places)
        for (fe::GameObject* root : world.RootObjects(place))
            for (fe::Button* button : root->GetComponentsInChildren<fe::Button>()) {
                const std::string& name = button->gameObject()->Name();
                if (std::find(buttonNames.begin(), buttonNames.end(), name) == buttonNames.end()) continue;
                // Still popping in (or hidden at scale 0) is not ready to be pressed.
                if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
                if (ScaleOnCanvas(button) < 0.99f) continue;
                if (IsTopmostAt(button)) return button;
            }
    return nullptr;
}

bool AutoPlayer::IsTopmostAt(fe::Button* button) const {
    fe::Graphic* hit = gameObject()->OwnerWorld().Service<fe::EventSystem>().Raycast(ScreenCentre(button));
    for (fe::Transform* t = hit ? hit->transform() : nullptr; t; t = t->Parent())
        if (t == button->transform()) return true;
    return false;
}

void AutoPlayer::Tap(fe::Button* button) {
    glm::vec2 at = ScreenCentre(button);
    auto& input = gameObject()->OwnerWorld().Service<fe::Input>();
    input.Push({fe::PointerEvent::Kind::Down, 0, at});
    input.Push({fe::PointerEvent::Kind::Up, 0, at});
    ++taps_;
    fe::Log::Info("autoplay: tap {} at ({:.0f}, {:.0f})", button->gameObject()->Name(), at.x, at.y);
}

} // namespace frostova
