#pragma once
// A screen-space overlay: the root of a UI tree. Its rectangle covers the screen and is scaled from
// the 1080 x 1920 reference resolution, so widgets are laid out in reference units while world
// units are screen pixels. Each frame it lays out its layout groups and fills the overlay draw list
// (hierarchy order, canvas-group alpha, mask clipping); the event system asks it for raycast hits.
// A world-space canvas (a speech bubble over a character) is a rectangle placed, turned and scaled in
// the 3D scene like any object; its graphics are projected through a camera onto the overlay. It
// takes no pointer input and does not clip by masks.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Overlay.h"
#include "engine/ui/UiMesh.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>

namespace fe {

class Camera;
class Graphic;
class RectTransform;
struct UiRect;

class Canvas : public Component, public OverlaySource {
public:
    enum class ScreenMatch {
        Expand,             // the whole reference area stays visible (default)
        MatchWidthOrHeight, // blend of width (0) and height (1) matching
    };

    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode Mode() const { return mode_; }
    void SetRenderMode(RenderMode mode) { mode_ = mode; }
    // The camera a world-space canvas is seen through; none: the main camera.
    Ref<Camera> worldCamera;

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    glm::vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(glm::vec2 r) { reference_ = r; }
    void SetScreenMatch(ScreenMatch mode, float matchWeight = 0.5f) {
        match_ = mode;
        matchWeight_ = matchWeight;
    }
    // Screen pixels per reference unit for a screen of the given size.
    float ScaleFactorFor(glm::vec2 screen) const;
    float ScaleFactor() const { return scale_; }

    // Fits the root rectangle to the screen and runs the layout groups. Called before drawing and
    // before raycasts; call it after building UI to read final positions at once.
    void Refresh(glm::vec2 screenSize);
    void Refresh();

    // The topmost graphic under a screen point that is a raycast target and whose groups let the
    // pointer through; null when none.
    Graphic* Raycast(glm::vec2 screenPoint);

    void BuildOverlay(OverlayDrawList& list, glm::vec2 screenSize) override;
    int OverlayOrder() const override { return sortOrder_; }

    // What a graphic inherits from its ancestors.
    struct Context {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool visible = true;           // false for a hidden mask graphic
        std::optional<glm::vec4> clip; // world min x, min y, max x, max y
    };
    // Every active, enabled graphic in drawing order.
    void ForEachGraphic(const std::function<void(Graphic&, const Context&)>& visit) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Layout is settled every frame even when nothing draws (headless runs, tests).
    void LateUpdate() override { Refresh(); }

private:
    void Walk(Transform* node, Context context, const std::function<void(Graphic&, const Context&)>& visit,
              bool root) const;
    // World-space graphics go through the camera to screen pixels.
    void BuildWorldOverlay(OverlayDrawList& list, glm::vec2 screenSize);
    void Append(OverlayDrawList& list, Graphic& graphic, float pixelsPerUnit, float alpha,
                std::optional<glm::ivec4> clip, const std::function<glm::vec2(glm::vec3)>& toScreen);
    void RunLayouts();

    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    int sortOrder_ = 0;
    glm::vec2 reference_{1080.0f, 1920.0f};
    ScreenMatch match_ = ScreenMatch::Expand;
    float matchWeight_ = 0.5f;
    float scale_ = 1.0f;
    glm::vec2 fittedScreen_{-1.0f};
    UiMesh scratch_;
};

} // namespace fe
