#pragma once
// Captures what a camera sees at screen size, as a texture (with CPU pixels, ready to crop or encode)
// or a UI sprite of the whole texture (so an Image can show the photo). The image is rendered in this
// frame's render phase and handed to the callback on the main thread in a later frame; a callback
// whose capture component died is skipped. A texture is saved as an image file named by a file namer:
// the path comes back at once, the encoding and writing happen on the PNG encoder's worker.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CaptureFileNamer.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace fe {

class ScreenCapture : public Component {
public:
    // RenderOnUpdate: the camera's view is rendered into a screen-sized image during the next frame.
    enum class CaptureMode { RenderOnUpdate };
    enum class ImageFormat { PNG };

    Ref<Camera> camera;           // null: the main camera
    std::filesystem::path folder; // where saved captures go; empty: the world's data folder

    void SetCaptureMode(CaptureMode mode) { mode_ = mode; }
    CaptureMode Mode() const { return mode_; }

    void CaptureScreenAsTexture(std::function<void(std::shared_ptr<Texture>)> done);
    void CaptureScreenAsSprite(std::function<void(std::shared_ptr<Sprite>)> done);

    // Names files "capture_<n>" in `folder`.
    CaptureFileNamer CreateFileNamer() const;
    // The file's path, at once; a texture without CPU pixels or a failed write is logged with it.
    std::filesystem::path SaveTextureAsImage(const Texture& texture, CaptureFileNamer& namer,
                                             ImageFormat format = ImageFormat::PNG);

private:
    CaptureMode mode_ = CaptureMode::RenderOnUpdate;
};

} // namespace fe
