#pragma once
// The world's renderer: knows every enabled camera, renderer and light, owns the forward renderer
// (feature list) and pipeline options, and in the frame's render phase draws each camera through the
// backend, then the UI overlay, and hands finished screen captures back. Screen cameras draw at the
// render scale (fixed, or picked from measured frame costs); the overlay always at full size. Without
// a backend (headless game tests) it only keeps its registries.

#include "engine/core/World.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderScaleController.h"
#include "engine/render/RenderingData.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <chrono>
#include <memory>
#include <optional>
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

    // The share of the window's size the screen's cameras draw the scene at (the UI always draws at
    // full size; cameras with a target texture keep its size). Fixed here, clamped to 0.25..1.
    void SetRenderScale(float scale);
    // Lets each frame's measured cost (until the GPU is done) against `budget` seconds pick it.
    void SetAutomaticRenderScale(double budget = 1.0 / 60.0);
    // The scale the next frame draws at (a frame with a capture draws at 1).
    float RenderScale() const;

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
    // Draws the same state again at full scale when the last frame was scaled down (a screenshot
    // reads it next); answers no captures, so game logic sees nothing of it.
    void RenderFullScale();
    // The screen as drawn by the last RenderFrame, before the buffers swap: RGBA8, bottom row first.
    std::vector<std::uint8_t> ReadScreen();

    // The data the renderer would use for `camera` (culling included) at a render scale.
    RenderingData BuildRenderingData(Camera* camera, float scale = 1.0f) const;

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
    float fixedScale_ = 1.0f;
    std::optional<RenderScaleController> autoScale_;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    float drawnScale_ = 1.0f;

    void AnswerBlank();
    bool Draw(float scale, bool answerCaptures); // whether a camera drew
    void Measure(std::chrono::steady_clock::time_point start);
};

} // namespace fe
