/*
 * Queues captures of a camera's view with the world's RenderSystem and saves captured pixels
 * through its PngEncoder. A sprite capture wraps its callback around a texture capture, so both
 * share the camera choice and the check that the component is still alive. Saving is a separate
 * step: a namer supplies the path, TextureImage copies the pixels, and the encoder gets that copy.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PngEncoder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureImage.h"

namespace fe {

void ScreenCapture::CaptureScreenAsTexture(std::function<void(std::shared_ptr<Texture>)> done) {
    Camera* source = camera ? camera.Get() : Camera::Main();
    if (!source) {
        Log::Error("screen capture: no camera to capture");
        return;
    }
    // Held as a Ref, not a raw this, so the callback can test it when the texture arrives.
    Ref<ScreenCapture> self(this);
    gameObject()->OwnerWorld().Service<RenderSystem>().RequestCapture(
        source, [self, done = std::move(done)](std::shared_ptr<Texture> texture) {
            if (self && done) done(std::move(texture));
        });
}

void ScreenCapture::CaptureScreenAsSprite(std::function<void(std::shared_ptr<Sprite>)> done) {
    CaptureScreenAsTexture([done = std::move(done)](std::shared_ptr<Texture> texture) {
        if (!done) return;
        // Read before the move below empties texture; a 1920x1080 capture gets a sprite size of
        // 1920 by 1080.
        glm::vec2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        done(Sprite::FromTexture(std::move(texture), size));
    });
}

CaptureFileNamer ScreenCapture::CreateFileNamer() const {
    return CaptureFileNamer(folder.empty() ? gameObject()->OwnerWorld().DataPath() : folder, "capture");
}

std::filesystem::path ScreenCapture::SaveTextureAsImage(const Texture& texture, CaptureFileNamer& namer,
                                                        ImageFormat) {
    std::filesystem::path path = namer.NextPath("png");
    std::shared_ptr<PixelImage> image = TextureImage::Read(texture);
    if (!image) {
        Log::Error("could not save {}: the texture holds no pixels", path.string());
        return path;
    }
    gameObject()->OwnerWorld().Service<PngEncoder>().SaveAsync(std::move(image), path);
    return path;
}

} // namespace fe
