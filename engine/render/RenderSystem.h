#pragma once
// The world's renderer: knows every enabled camera, renderer and light, owns the forward renderer
// (feature list) and pipeline options, and in the frame's render phase draws each camera through the
// backend, then the UI overlay, and hands finished screen captures back. Without a backend (headless
// game tests) it only keeps its registries.

#include "engine/core/World.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderingData.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace fe {

class Camera;
class Renderer;
class DirectionalLight;

struct RenderPipelineSettings {
    // Copies each camera's depth into "_CameraDepthTexture" after the opaques.
    bool supportsCameraDepthTexture = false;
    // Smooths edges of each camera's final image (before captures and the UI overlay).
    bool antialiasing = true;
};

class RenderSystem : public WorldService {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    static RenderSystem& Current() { return World::Current().Service<RenderSystem>(); }
    // The screen size the platform reported through Input (pixels).
    static glm::ivec2 ScreenSizeOf(World& world);

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* Backend() const { return backend_.get(); }
    ForwardRenderer& Pipeline() { return renderer_; }
    RenderPipelineSettings pipeline;
    glm::vec3 ambientSkyColor{0.62f, 0.6f, 0.66f};
    glm::vec3 ambientGroundColor{0.42f, 0.36f, 0.38f};

    glm::ivec2 ScreenSize() const { return ScreenSizeOf(world_); }

    void Add(Camera* camera);
    void Remove(Camera* camera);
    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    void Add(DirectionalLight* light);
    void Remove(DirectionalLight* light);
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const std::vector<Renderer*>& Renderers() const { return renderers_; }

    // Renders the camera's next frame into a screen-sized texture (CPU pixels included) and calls
    // `done` on the main thread in a later frame. Without a backend nothing is drawn: the texture is
    // blank (transparent black), so a headless run still gets its photo.
    void RequestCapture(Camera* camera, CaptureCallback done);
    // Draws every camera and the overlay now (the render phase calls this once per frame).
    void RenderFrame();
    // The screen as drawn by the last RenderFrame, before the buffers swap: RGBA8, bottom row first.
    std::vector<std::uint8_t> ReadScreen();

    // The data the renderer would use for `camera` (culling included).
    RenderingData BuildRenderingData(Camera* camera) const;

private:
    struct Capture {
        Ref<Camera> camera;
        CaptureCallback done;
    };

    World& world_;
    int hook_ = 0;
    std::unique_ptr<RenderBackend> backend_;
    ForwardRenderer renderer_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<DirectionalLight*> lights_;
    std::vector<Capture> captures_;
    std::vector<Capture> blankCaptures_; // asked for without a backend, answered a frame later

    void AnswerBlank();
};

} // namespace fe
