#pragma once
// Builds the photo store of the common scene, so a save that is still being written survives the
// gameplay scene's unload, with the store-page link that goes along with every shared photo.

#include "engine/core/WorldFwd.h"

namespace frostova {

class PhotoGalleryManager;

class PhotoGalleryManagerPart {
public:
    // The store page that a shared photo links to.
    static constexpr const char* shareLink = "https://frostova.example/store";

    struct Built {
        PhotoGalleryManager* manager = nullptr;
    };

    static Built Build(fe::World& world);
};

} // namespace frostova
