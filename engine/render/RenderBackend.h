#pragma once
// The seam between the backend-neutral renderer and a GPU API: the GL backend draws for real, the
// recording backend writes down what it was asked to do so tests can read it back.

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderingData.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fe {

struct OverlayDrawList;

using CaptureCallback = std::function<void(std::shared_ptr<Texture>)>;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void BeginFrame(glm::ivec2 screenSize) = 0;
    // Hands finished captures of earlier frames to their callbacks.
    virtual void PollCaptures() = 0;
    // Binds the camera's colour and depth target at the descriptor's size.
    virtual void BeginCamera(const RenderingData& data) = 0;
    virtual void Execute(const CommandBuffer& cmd, const RenderingData& data) = 0;
    // Asks for the camera's final image in a new texture; its pixels arrive in a later frame.
    virtual void CaptureCamera(const RenderingData& data, CaptureCallback done) = 0;
    // Shows the camera's image on the screen (or its target texture); frees its leftover temporaries.
    virtual void EndCamera(const RenderingData& data) = 0;
    virtual void DrawOverlay(const OverlayDrawList& list, glm::ivec2 screenSize) = 0;
    virtual void EndFrame() = 0;
    // Returns once the GPU has done everything queued so far (frame costs are timed to it).
    virtual void Finish() {}
    // The screen as drawn this frame: RGBA8, first row at the bottom.
    virtual std::vector<std::uint8_t> ReadScreen(glm::ivec2 size) = 0;
};

} // namespace fe
