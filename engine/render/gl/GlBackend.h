#pragma once
// The OpenGL 3.3 core backend: executes command buffers for real. Each camera draws into an
// off-screen colour + depth target (so passes can read the camera image); its last pass (edge
// smoothing and the colour grade) writes it to the screen or the camera's target texture, upscaling
// a scaled-down image bilinearly; captures read back through pixel-buffer objects
// so the frame never waits for the GPU. The depth-texture copy is made only once something reads it.
// Needs a current GL context (SdlWindow makes one).

#include "engine/render/RenderBackend.h"

#include <memory>

namespace fe::gl {

class GlBackend : public RenderBackend {
public:
    // Throws std::runtime_error when the current context is not OpenGL 3.3 or newer.
    GlBackend();
    ~GlBackend() override;

    void BeginFrame(glm::ivec2 screenSize) override;
    void PollCaptures() override;
    void BeginCamera(const RenderingData& data) override;
    void Execute(const CommandBuffer& cmd, const RenderingData& data) override;
    void CaptureCamera(const RenderingData& data, CaptureCallback done) override;
    void EndCamera(const RenderingData& data) override;
    void DrawOverlay(const OverlayDrawList& list, glm::ivec2 screenSize) override;
    void EndFrame() override;
    std::vector<std::uint8_t> ReadScreen(glm::ivec2 size) override;

    void Finish() override;
    // Draw calls and program switches of the last frame (benchmarks, batching checks).
    int DrawCalls() const;
    int ProgramSwitches() const;
    // Draws of the last frame whose model matrix mirrors them, drawn with the front face flipped.
    int MirroredDraws() const;
    // Temporary targets kept for reuse, in use or not (a frame that leaks them makes this grow).
    std::size_t PooledTargets() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace fe::gl
