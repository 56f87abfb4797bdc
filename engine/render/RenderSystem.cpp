#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace fe {

namespace {

// A repeated add is ignored, so nothing is drawn twice, and the list keeps registration order.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Sphere against the six frustum planes of a view-projection matrix.
bool InFrustum(const glm::mat4& vp, const glm::vec4& sphere) {
    // GLM matrices are indexed by column, so after the transpose m[i] is row i, and the clip
    // planes are row 3 plus or minus rows 0 to 2.
    glm::mat4 m = glm::transpose(vp);
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                 m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const auto& p : planes) {
        float len = glm::length(glm::vec3(p));
        // A degenerate plane has no direction to test against and would divide by zero.
        if (len <= 0.0f) continue;
        // The planes are not normalised, hence the division by len. With radius 2, a centre at
        // signed distance -3 is culled and one at -1 is kept, as the sphere still crosses the
        // plane.
        if ((glm::dot(glm::vec3(p), glm::vec3(sphere)) + p.w) / len < -sphere.w) return false;
    }
    return true;
}

} // namespace

RenderSystem::RenderSystem(World& world) : world_(world) {
    hook_ = world_.AddFrameHook(FramePhase::Render, [this](float) { RenderFrame(); });
}

RenderSystem::~RenderSystem() {
    // The hook's lambda captures this, so it must not outlive the system.
    world_.RemoveFrameHook(hook_);
}

glm::ivec2 RenderSystem::ScreenSizeOf(World& world) {
    return glm::ivec2(world.Service<Input>().ScreenSize());
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
}

void RenderSystem::Add(Camera* camera) {
    AddOnce(cameras_, camera);
}
void RenderSystem::Remove(Camera* camera) {
    std::erase(cameras_, camera);
}
void RenderSystem::Add(Renderer* renderer) {
    AddOnce(renderers_, renderer);
}
void RenderSystem::Remove(Renderer* renderer) {
    std::erase(renderers_, renderer);
}
void RenderSystem::Add(DirectionalLight* light) {
    AddOnce(lights_, light);
}
void RenderSystem::Remove(DirectionalLight* light) {
    std::erase(lights_, light);
}

void RenderSystem::RequestCapture(Camera* camera, CaptureCallback done) {
    captures_.push_back({camera, std::move(done)});
}

void RenderSystem::SetRenderScale(float scale) {
    autoScale_.reset();
    fixedScale_ = std::clamp(scale, 0.25f, 1.0f);
}

void RenderSystem::SetAutomaticRenderScale(double budget) {
    autoScale_.emplace(budget);
    lastFrame_.reset();
}

float RenderSystem::RenderScale() const {
    return autoScale_ ? autoScale_->Scale() : fixedScale_;
}

RenderingData RenderSystem::BuildRenderingData(Camera* camera, float scale) const {
    RenderingData data;
    data.camera = camera;
    glm::ivec2 size = camera->PixelSize();
    data.renderScale = camera->targetTexture ? 1.0f : scale;
    if (data.renderScale < 1.0f) size = glm::ivec2(glm::round(glm::vec2(size) * data.renderScale));
    data.cameraTargetDescriptor = {std::max(size.x, 1), std::max(size.y, 1), TextureFormat::RGBA8, 24,
                                   FilterMode::Bilinear};
    data.view = camera->ViewMatrix();
    data.projection = camera->ProjectionMatrix();
    data.viewProjection = data.projection * data.view;
    data.cameraPosition = camera->transform()->Position();
    data.clearColor = camera->backgroundColor;
    data.clearColorBuffer = camera->clearFlags == CameraClearFlags::SolidColor;
    data.clearDepthBuffer = camera->clearFlags != CameraClearFlags::Nothing;
    for (Renderer* r : renderers_)
        if (camera->cullingMask.Contains(r->Layer()) &&
            InFrustum(data.viewProjection, r->WorldBoundingSphere()))
            data.visibleRenderers.push_back(r);
    // Particles drift away from their emitter, so only layers cull them.
    if (auto* particles = world_.FindService<ParticleService>())
        for (ParticleSystem* system : particles->Visible())
            if (!system->rendering.onOverlay && camera->cullingMask.Contains(system->gameObject()->Layer()))
                data.visibleParticles.push_back(system);
    data.lighting.ambientSky = ambientSkyColor;
    data.lighting.ambientGround = ambientGroundColor;
    if (!lights_.empty()) {
        data.lighting.towardsLight = lights_.front()->TowardsLight();
        data.lighting.lightColor = lights_.front()->color * lights_.front()->intensity;
    } else {
        data.lighting.lightColor = glm::vec3(0.0f);
    }
    data.depthTexture = pipeline.supportsCameraDepthTexture;
    data.antialiasing = pipeline.antialiasing;
    data.time = static_cast<float>(world_.FrameClock().time);
    return data;
}

void RenderSystem::AnswerBlank() {
    // Requests move one stage per frame: one made before frame N is parked in frame N and answered
    // in N+1. Working on a local list lets a callback request another capture without changing the
    // vector being iterated.
    auto answering = std::move(blankCaptures_);
    blankCaptures_ = std::move(captures_);
    captures_.clear();
    for (Capture& capture : answering) {
        if (!capture.camera) continue;
        glm::ivec2 size = glm::max(capture.camera->PixelSize(), glm::ivec2(1));
        auto texture = std::make_shared<Texture>(size.x, size.y);
        // Four zero bytes per pixel, so 2 by 3 pixels take 24 bytes; the cast makes the product
        // size_t rather than int.
        texture->AdoptReadback(std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4, 0));
        capture.done(std::move(texture));
    }
}

void RenderSystem::RenderFrame() {
    if (!backend_) {
        AnswerBlank();
        return;
    }
    auto start = std::chrono::steady_clock::now();
    if (autoScale_) {
        glm::ivec2 screen = ScreenSize();
        autoScale_->SetWindowSide(std::min(screen.x, screen.y));
    }
    // Photos lose nothing: a frame with a capture draws at full scale. A frame the UI covers says
    // nothing of what the view costs.
    bool sceneDrawn = Draw(captures_.empty() ? RenderScale() : 1.0f, true);
    if (!autoScale_) return;
    if (sceneDrawn)
        Measure(start);
    else
        lastFrame_.reset(); // the time under the page is no frame of the view's
}

void RenderSystem::RenderFullScale() {
    if (backend_ && drawnScale_ < 1.0f) Draw(1.0f, false);
}

void RenderSystem::Measure(std::chrono::steady_clock::time_point start) {
    backend_->Finish(); // the cost is the GPU's as much as ours
    auto end = std::chrono::steady_clock::now();
    double cost = std::chrono::duration<double>(end - start).count();
    double elapsed = lastFrame_ ? std::chrono::duration<double>(start - *lastFrame_).count() : cost;
    lastFrame_ = start;
    float before = autoScale_->Scale();
    autoScale_->Feed(cost, elapsed);
    if (autoScale_->Scale() != before)
        Log::Info("renderer: scale {} (the last frame took {:.1f} ms)", autoScale_->Scale(), cost * 1000.0);
}

bool RenderSystem::Draw(float scale, bool answerCaptures) {
    glm::ivec2 screen = ScreenSize();
    drawnScale_ = scale;
    backend_->BeginFrame(screen);
    if (answerCaptures) backend_->PollCaptures();
    for (Renderer* r : renderers_)
        r->PrepareForRender();

    auto cameras = cameras_;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    auto captures = std::move(captures_);
    captures_.clear();
    // The UI first: a full-screen page over the view leaves the screen's cameras nothing to show.
    OverlayDrawList list;
    world_.Service<OverlayRegistry>().Build(list, glm::vec2(screen));
    bool sceneDrawn = false;
    for (Camera* camera : cameras) {
        std::vector<CaptureCallback> mine;
        for (auto& c : captures)
            if (c.camera.Get() == camera) mine.push_back(std::move(c.done));
        if (list.coverFrom && !camera->targetTexture && mine.empty()) continue;
        renderer_.Render(*backend_, BuildRenderingData(camera, scale), mine);
        sceneDrawn = true;
    }
    // Captures whose camera is gone are dropped; their callers see nothing, as for a destroyed camera.

    backend_->DrawOverlay(list, screen);
    backend_->EndFrame();
    return sceneDrawn;
}

std::vector<std::uint8_t> RenderSystem::ReadScreen() {
    if (!backend_) return {};
    return backend_->ReadScreen(ScreenSize());
}

} // namespace fe
