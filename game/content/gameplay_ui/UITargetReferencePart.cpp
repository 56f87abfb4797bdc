#include "game/content/gameplay_ui/UITargetReferencePart.h"

#include "game/content/models/Palette.h"
#include "game/gameplay_ui/UITargetReference.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

// The three sizes nest: the picture keeps 10 units clear on each side of the slot, and the slot 14
// inside the frame before it is raised by 4.
constexpr float kFrame = 176.0f;
constexpr float kSlot = 148.0f;
constexpr float kPicture = 128.0f; // zoomed: 960, nearly the screen's width
// The zoomed picture sits a little above the middle of the screen.
constexpr glm::vec2 kZoomPoint{0.0f, 60.0f};
// The backdrop runs on below the screen's bottom edge, so its centre lies below the zoomed picture:
// a finger (or a script) tapping the backdrop at its centre finds the backdrop there.
constexpr float kBackdropBelow = 1100.0f;

fe::Button* ButtonOn(fe::RectTransform* rect) {
    return rect->gameObject()->AddComponent<fe::Button>();
}

} // namespace

UITargetReferencePart::Built UITargetReferencePart::Build(fe::World& world, fe::RectTransform& canvas) {
    // Stays open until Build returns, so the panel's fields below are filled while the batch is
    // still alive.
    fe::World::BuildBatch batch(world);
    Built built;
    built.rect = fe::ui::Fill(world, "ReferencePanel", &canvas);
    built.panel = built.rect->gameObject()->AddComponent<UITargetReference>();
    fe::RectTransform* group = fe::ui::Fill(world, "ReferenceGroup", built.rect);
    built.group = group->gameObject()->AddComponent<fe::CanvasGroup>();

    // The second inset is the bottom one. Extending it by 1100 lowers the centre by 550, while a
    // 960-unit picture centred at 60 reaches down to 60 - 480 = -420, so the backdrop's centre is
    // 130 units clear of it.
    fe::RectTransform* backdrop =
        fe::ui::Fill(world, "ReferenceBackdrop", group, {0.0f, -kBackdropBelow, 0.0f, 0.0f});
    built.backdrop = fe::ui::Image(backdrop, {.color = Palette::ReferenceDim});
    built.backdropButton = ButtonOn(backdrop);

    fe::RectTransform* frame = fe::ui::Rect(world, "ReferenceFrame", group,
                                            {.anchor = Anchor::TopLeft,
                                             .pivot = Anchor::TopLeft,
                                             .position = {40.0f, -250.0f},
                                             .size = {kFrame, kFrame}});
    built.frame = fe::ui::Image(frame, {.sprite = "reference_frame", .raycastTarget = false});
    fe::RectTransform* slot =
        fe::ui::Rect(world, "ReferenceSlot", frame, {.position = {0.0f, 4.0f}, .size = {kSlot, kSlot}});
    built.slot = fe::ui::Image(slot, {.sprite = "reference_slot", .raycastTarget = false});
    // Clips the picture to the slot, which is why the picture has to be the slot's child.
    slot->gameObject()->AddComponent<fe::Mask>();
    fe::RectTransform* picture = fe::ui::Rect(world, "ReferenceImage", slot, {.size = {kPicture, kPicture}});
    built.picture = fe::ui::Image(picture, {.sprite = "order_cake"});
    built.pictureButton = ButtonOn(picture);

    // Has no image; it marks the zoomed picture's place and size. Its size comes from the same
    // `zoomScale`, so the close button anchored to its corner follows if that scale changes.
    built.zoomPoint =
        fe::ui::Rect(world, "ReferenceZoomPoint", group,
                     {.position = kZoomPoint, .size = glm::vec2(kPicture * UITargetReference::zoomScale)});
    fe::RectTransform* close =
        fe::ui::Rect(world, "ReferenceCloseButton", built.zoomPoint,
                     {.anchor = Anchor::TopRight, .position = {-24.0f, -24.0f}, .size = {130.0f, 130.0f}});
    fe::ui::Image(close, {.sprite = "close"});
    built.closeButton = ButtonOn(close);
    // Zero scale hides the button while its object stays active.
    close->SetLocalScale(glm::vec3(0.0f)); // shown only while zoomed

    // links
    built.panel->m_Background = built.backdrop;
    built.panel->m_ReferenceBackground = built.frame;
    built.panel->m_ReferenceCanvasGroup = built.group;
    built.panel->m_ReferenceMask = built.slot;
    built.panel->m_ReferenceImage = built.picture;
    built.panel->m_ImageButton = built.pictureButton;
    built.panel->m_CloseButton = built.closeButton;
    built.panel->m_bgButton = built.backdropButton;
    built.panel->m_ZoomTransform = built.zoomPoint;
    return built;
}

} // namespace frostova
