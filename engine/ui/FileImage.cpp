/*
 * Each Load stamps its request with a rising number, and the loader's callback hands the decoded
 * picture to Fill, which drops it when a newer Load has begun since.
 */
#include "engine/ui/FileImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/platform/ImageLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace fe {

FileImage& FileImage::Of(Image& image) {
    GameObject* object = image.gameObject();
    if (auto* filler = object->GetComponent<FileImage>()) return *filler;
    return *object->AddComponent<FileImage>();
}

void FileImage::Load(const std::filesystem::path& path) {
    path_ = path;
    loading_ = true;
    std::uint64_t request = ++request_;
    // The callback may outlive this component, so it holds a Ref that tests false once the
    // component is destroyed; a captured `this` would dangle.
    Ref<FileImage> self = this;
    gameObject()->OwnerWorld().Service<ImageLoader>().Load(
        path, [self, request](std::shared_ptr<const PixelImage> picture) {
            if (self) self->Fill(request, picture);
        });
}

void FileImage::Fill(std::uint64_t request, const std::shared_ptr<const PixelImage>& picture) {
    // An older answer landing after a newer request would show the wrong file.
    if (request != request_ || !picture) return;
    // Only the current request gets here, so an outdated answer leaves loading_ set for the one
    // still awaited.
    loading_ = false;
    placeholder_ = gameObject()->OwnerWorld().Service<ImageLoader>().IsPlaceholder(picture);
    if (auto* image = gameObject()->GetComponent<Image>()) image->SetSprite(Sprite::FromImage(picture));
}

} // namespace fe
