#include "game/content/gallery/PhotoGalleryManagerPart.h"

#include "game/gallery/PhotoGalleryManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frostova {

PhotoGalleryManagerPart::Built PhotoGalleryManagerPart::Build(fe::World& world) {
    Built built{world.CreateObject("PhotoGalleryManager")->AddComponent<PhotoGalleryManager>()};

    // links
    built.manager->shareLink = shareLink;
    return built;
}

} // namespace frostova
