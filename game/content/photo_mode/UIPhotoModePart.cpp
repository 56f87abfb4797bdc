#include "game/content/photo_mode/UIPhotoModePart.h"

#include "game/core/UIAnimation.h"
#include "game/photo_mode/UIPhotoMode.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

UIPhotoModePart::Built UIPhotoModePart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    fe::RectTransform* root = fe::ui::Fill(world, "PhotoMode", &canvas);
    built.screen = root->gameObject()->AddComponent<UIPhotoMode>();
    auto* group = root->gameObject()->AddComponent<fe::CanvasGroup>();
    fe::RectTransform* controls = fe::ui::Fill(world, "CameraUIHolder", root);
    fe::RectTransform* shutter =
        fe::ui::Rect(world, "CameraButton", controls,
                     {.anchor = Anchor::BottomCentre, .position = {0.0f, 260.0f}, .size = {240.0f, 240.0f}});
    fe::ui::Image(fe::ui::Fill(world, "Glow", shutter, glm::vec4(-40.0f)),
                  {.sprite = "soft_glow", .color = {1.0f, 0.9f, 0.95f, 0.8f}, .raycastTarget = false});
    fe::ui::Image(fe::ui::Fill(world, "Disc", shutter),
                  {.sprite = "swatch", .color = {1.0f, 0.56f, 0.69f, 1.0f}});
    fe::ui::Image(fe::ui::Fill(world, "Icon", shutter, glm::vec4(55.0f)),
                  {.sprite = "camera", .raycastTarget = false});
    built.cameraButton = shutter->gameObject()->AddComponent<fe::Button>();
    shutter->gameObject()->AddComponent<UIAnimation>();
    controls->gameObject()->SetActive(false);

    // links
    built.screen->_canvasGroup = group;
    built.screen->cameraUIHolder = controls->gameObject();
    built.cameraButton->onClick.Subscribe(built.screen, &UIPhotoMode::OnClickCameraButton);
    return built;
}

} // namespace frostova
