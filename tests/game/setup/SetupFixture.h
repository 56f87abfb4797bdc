#pragma once
// A headless world with a phone-sized screen (canvas scale 0.5) and one canvas, plus helpers to make
// named widgets and step frames with a fixed frame time.

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace setuptest {

struct SetupWorld {
    fe::World world;
    fe::RectTransform* canvas = nullptr;

    explicit SetupWorld(fe::WorldSettings settings = {}) : world(std::move(settings)) {
        world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
        fe::GameObject* object = world.CreateObject<fe::RectTransform>("Canvas");
        object->AddComponent<fe::Canvas>();
        canvas = static_cast<fe::RectTransform*>(object->transform());
        Frame();
    }

    // A rectangle at a point of the parent, in canvas units from its centre (y up).
    fe::RectTransform* Rect(const std::string& name, fe::Transform* parent, glm::vec2 position,
                            glm::vec2 size = {300.0f, 120.0f}) {
        auto* rect = static_cast<fe::RectTransform*>(
            world.CreateObject<fe::RectTransform>(name, parent ? parent : canvas)->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    fe::Image* Panel(const std::string& name, fe::Transform* parent, glm::vec2 position,
                     glm::vec2 size = {300.0f, 120.0f}) {
        return Rect(name, parent, position, size)->gameObject()->AddComponent<fe::Image>();
    }
    fe::Button* MakeButton(const std::string& name, glm::vec2 position = {0.0f, 0.0f},
                           fe::Transform* parent = nullptr) {
        fe::Image* image = Panel(name, parent, position);
        return image->gameObject()->AddComponent<fe::Button>();
    }

    void Frame(float dt = 0.02f) { world.Step(dt); }
    void StepFor(float seconds, float dt = 0.02f) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i)
            Frame(dt);
    }
};

} // namespace setuptest
