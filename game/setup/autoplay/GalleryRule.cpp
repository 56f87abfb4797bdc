/*
 * Walks through one gallery visit as a small state machine: Next proposes the move for step_
 * without testing whether its widget is ready, and Made advances step_ once a tap has been made.
 * Nothing here sets step_ back, so each rule object makes the visit once.
 */
#include "game/setup/autoplay/GalleryRule.h"

#include "game/gallery/PhotoGalleryManager.h"
#include "game/gallery/PhotoUI.h"
#include "game/setup/autoplay/AutoplayContext.h"
#include "game/shop/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace frostova {

namespace {

constexpr const char* kPhotoButton = "PhotoButton";

int PhotoIdOf(fe::RectTransform* button) {
    PhotoUI* tile = button->gameObject()->GetComponentInParent<PhotoUI>();
    // A button outside any tile gets 0 and so loses to a tile with a higher id.
    return tile ? tile->PhotoId() : 0;
}

} // namespace

bool GalleryRule::HasSavedPhoto() {
    PhotoGalleryManager* store = PhotoGalleryManager::Instance;
    if (!store) return false;
    std::vector<PhotoData> photos = store->LoadPhotoData();
    // An entry without likes does not count as a saved photo.
    return std::any_of(photos.begin(), photos.end(), [](const PhotoData& p) { return p.Likes > 0; });
}

std::optional<AutoplayMove> GalleryRule::ZoomNewest(AutoplayContext& context) {
    fe::RectTransform* newest = nullptr;
    // The highest id is taken as the newest; on equal ids the first in screen order stays.
    for (fe::RectTransform* button : context.widgets.FindAll(kPhotoButton))
        if (button->gameObject()->ActiveInHierarchy() && (!newest || PhotoIdOf(button) > PhotoIdOf(newest)))
            newest = button;
    if (!newest) return std::nullopt; // the tiles are not set up yet
    std::vector<fe::RectTransform*> inView = context.widgets.Indexed(kPhotoButton);
    auto at = std::find(inView.begin(), inView.end(), newest);
    if (at == inView.end())
        return AutoplayMove::Drag("GalleryList", {0.0f, -600.0f}, 0.5f); // it is further down
    AutoplayMove tap = AutoplayMove::Tap(kPhotoButton);
    // The position comes from Indexed, the same list WidgetReadiness::Find counts in, so the third
    // button in view is index 2 in both.
    tap.index = static_cast<int>(at - inView.begin());
    return tap;
}

std::optional<AutoplayMove> GalleryRule::Next(AutoplayContext& context) {
    switch (step_) {
    case Step::Open:
        if (!ShopManager::instance || !HasSavedPhoto()) return std::nullopt;
        return AutoplayMove::Tap("GalleryButton");
    case Step::Zoom:
        return ZoomNewest(context);
    case Step::ZoomBack:
        return AutoplayMove::Tap("ZoomBackButton");
    case Step::Close:
        return AutoplayMove::Tap("GalleryBackButton");
    case Step::Done:
        break;
    }
    return std::nullopt;
}

void GalleryRule::Made(const AutoplayMove& move, AutoplayContext&) {
    // The step stays at Zoom after a scroll, so the next poll looks for the tile again and may
    // scroll further.
    if (move.kind == AutoplayMove::Kind::Drag) return; // still to zoom
    // Relies on the enum listing the steps in the order they are played.
    step_ = static_cast<Step>(static_cast<int>(step_) + 1);
}

} // namespace frostova
