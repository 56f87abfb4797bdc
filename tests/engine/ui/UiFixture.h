/*
 * Builds the UI scene that tests work in and lets them drive it by hand. The constructor gives
 * Input the screen size and creates the canvas, whose transform then serves as root for the
 * rectangles a test adds. Pointer events are pushed first and a frame is stepped afterwards,
 * before a test looks at the result. Draw fills a new list without stepping the world, and
 * CommandBounds reduces one command of such a list to a box.
 */
#pragma once
// A world with a portrait screen and one overlay canvas, plus helpers to build rectangles, press the
// pointer and read the draw list.

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {

struct UiFixture : ::testing::Test {
    fe::World world;
    glm::vec2 screen{1080.0f, 1920.0f};
    fe::Canvas* canvas = nullptr;
    fe::RectTransform* root = nullptr;

    UiFixture() {
        world.Service<fe::Input>().SetScreenSize(screen);
        auto* object = world.CreateObject<fe::RectTransform>("Canvas");
        canvas = object->AddComponent<fe::Canvas>();
        root = static_cast<fe::RectTransform*>(object->transform());
    }

    // A point-anchored rectangle at the parent's centre (or the given anchors).
    fe::RectTransform* Rect(const std::string& name, fe::Transform* parent, glm::vec2 position,
                            glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f}) {
        // A null parent means root, so a top-level rectangle needs no mention of the canvas.
        auto* object = world.CreateObject<fe::RectTransform>(name, parent ? parent : root);
        auto* rect = static_cast<fe::RectTransform*>(object->transform());
        // With both anchors on one point the parent's size adds nothing, so the size delta is the
        // whole size.
        rect->SetAnchors(anchor, anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    fe::Image* Box(const std::string& name, fe::Transform* parent, glm::vec2 position, glm::vec2 size) {
        return Rect(name, parent, position, size)->gameObject()->AddComponent<fe::Image>();
    }

    void Pointer(fe::PointerEvent::Kind kind, glm::vec2 at, int id = 0) {
        world.Service<fe::Input>().Push({kind, id, at});
    }
    void Frame() { world.Step(0.02f); }
    void Tap(glm::vec2 at) {
        // Press and release are both queued before the step, so one frame sees the complete tap.
        Pointer(fe::PointerEvent::Kind::Down, at);
        Pointer(fe::PointerEvent::Kind::Up, at);
        Frame();
    }

    fe::OverlayDrawList Draw() {
        fe::OverlayDrawList list;
        world.Service<fe::OverlayRegistry>().Build(list, screen);
        return list;
    }
};

// Bounds of the vertices a command draws.
inline glm::vec4 CommandBounds(const fe::OverlayDrawList& list, const fe::OverlayCommand& c) {
    // Starts inside out so that the first vertex replaces all four values; x and y hold the
    // minimum, z and w the maximum. A command without indices returns this inverted box.
    glm::vec4 b{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
        glm::vec2 p = list.vertices[list.indices[i]].position;
        b = {std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y)};
    }
    return b;
}

} // namespace uitest
