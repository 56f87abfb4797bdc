#include "engine/render/gl/GlBackend.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlOverlayRenderer.h"
#include "engine/render/gl/GlParticleRenderer.h"
#include "engine/render/gl/GlResources.h"

#include <glm/gtc/type_ptr.hpp>

#include <map>
#include <set>
#include <stdexcept>

namespace fe::gl {

namespace {

// A pool entry. The pool keeps its own reference, so a target survives Release and can be handed
// out again to a request with an equal descriptor.
struct PooledTarget {
    std::shared_ptr<RenderTarget> target;
    bool inUse = false;
    // Set when the target is acquired, not when it is released. BeginFrame drops an idle entry
    // more than 120 frames old: one last acquired in frame 10 is kept in frame 130 and dropped in
    // frame 131.
    std::uint64_t lastUsedFrame = 0;
};

// An image read on its way to a callback. It holds the texture itself, since the render target it
// was made with is gone once StartCapture returns.
struct PendingCapture {
    std::shared_ptr<Texture> texture;
    GLuint pbo = 0;
    // Null means the pixels were read at once; PollCaptures tells the two kinds apart by this
    // field.
    GLsync fence = nullptr;
    std::vector<std::uint8_t> pixels; // read at once where buffers cannot be mapped for reading (ES)
    CaptureCallback done;
    // Counts the polls that found the fence not yet signalled, so that a capture cannot wait
    // forever.
    int age = 0;
};

// Sets all depth, cull and blend state on every call, so nothing carries over from the draw
// before. A blit takes just the blend mode from the material: depth and culling are off whatever
// it asks for.
void ApplyState(const RenderState& s, bool blit) {
    if (blit || s.depthTest == DepthTest::Always)
        glDisable(GL_DEPTH_TEST);
    else {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so geometry drawn again at the same place is not rejected by its own
        // earlier depth.
        glDepthFunc(GL_LEQUAL);
    }
    glDepthMask(!blit && s.depthWrite ? GL_TRUE : GL_FALSE);
    if (blit || s.cull == CullMode::Off)
        glDisable(GL_CULL_FACE);
    else {
        glEnable(GL_CULL_FACE);
        glCullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    switch (s.blend) {
    case BlendMode::Off:
        glDisable(GL_BLEND);
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has a source factor of one so that coverage builds up in the target: 0.5 over 0.5
        // gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Premultiplied:
        glEnable(GL_BLEND);
        // The colour was multiplied by alpha beforehand; multiplying again would darken soft
        // edges.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    }
}

const int kLutTex = Shader::PropertyToID("_LutTex");
const int kLutAmount = Shader::PropertyToID("_LutAmount");

// Corners lie in clip space, so an identity model matrix covers the whole target. The uv is the
// corner halved and shifted: -1 gives 0 and 1 gives 1. Blit relies on the six indices made here.
std::shared_ptr<Mesh> FullScreenQuad() {
    std::vector<Vertex> v(4);
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = glm::vec3(corners[i], 0.0f);
        v[i].uv = corners[i] * 0.5f + 0.5f;
    }
    return std::make_shared<Mesh>(std::move(v), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

} // namespace

struct GlBackend::State {
    std::shared_ptr<Texture> white;
    // Stands in for the grade's table when there is none. It is sampled as a table is (bilinear):
    // a software rasteriser builds a shader per sampler state, so a point-sampled stand-in would
    // cost the first graded frame a second build of the smoothing pass (a fifth of a second).
    std::shared_ptr<Texture> noLookup;
    std::shared_ptr<Mesh> quad;
    std::shared_ptr<Material> copyMaterial;
    std::shared_ptr<RenderTarget> cameraTarget;
    std::vector<PooledTarget> pool;
    std::map<int, std::shared_ptr<RenderTarget>> live;
    std::set<int> depthCopies;
    // The depth copy asked for but not made yet: it is made when something samples it, or just before
    // the camera's depth changes, so a frame whose passes never read it pays nothing.
    int pendingDepthCopy = -1;
    Texture* boundColor = nullptr;
    Texture* boundDepth = nullptr;
    std::map<int, float> globalFloats;
    std::map<int, glm::vec4> globalVectors;
    std::map<int, RenderTargetIdentifier> globalTextures;
    std::vector<PendingCapture> captures;
    std::vector<CaptureCallback> cameraCaptures;
    std::shared_ptr<Material> fxaaMaterial;
    std::shared_ptr<Material> lutMaterial;
    std::unique_ptr<GlOverlayRenderer> overlay;
    std::unique_ptr<GlParticleRenderer> particles;
    ParticleDrawList particleList;
    glm::ivec2 screen{0};
    glm::ivec2 targetSize{0};
    std::uint64_t frame = 0;
    std::uint64_t cameraStamp = 0;
    GLuint currentProgram = 0;
    const Material* currentMaterial = nullptr;
    int drawCalls = 0, programSwitches = 0, lastDrawCalls = 0, lastSwitches = 0;
    int mirroredDraws = 0, lastMirroredDraws = 0;
    std::uint32_t trianglesSinceFlush = 0;
    bool frontFaceFlipped = false;
    // Borrowed from the caller, set by BeginCamera and Execute and cleared by EndCamera. Sized,
    // SetCameraUniforms and MakeDepthCopy read it unchecked, so they need a camera in progress.
    const RenderingData* data = nullptr;

    // --- temporaries
    std::shared_ptr<RenderTarget> Acquire(const RenderTextureDescriptor& desc) {
        // Takes the first idle target with an equal descriptor, else makes one. A reused target is
        // not cleared here, so its user must clear it or write every pixel it reads.
        for (auto& p : pool)
            if (!p.inUse && p.target->Descriptor() == desc) {
                p.inUse = true;
                p.lastUsedFrame = frame;
                return p.target;
            }
        pool.push_back({std::make_shared<RenderTarget>(desc), true, frame});
        return pool.back().target;
    }
    // Just marks the entry idle, so the texture and its contents stay until another Acquire takes
    // it or BeginFrame drops it.
    void Release(const std::shared_ptr<RenderTarget>& target) {
        for (auto& p : pool)
            if (p.target == target) p.inUse = false;
    }
    void ReleaseTemporary(int id) {
        // A copy still pending is cancelled here and so costs nothing. An id that is not live
        // passes through all three steps without effect.
        if (id == pendingDepthCopy) pendingDepthCopy = -1;
        if (auto it = live.find(id); it != live.end()) {
            Release(it->second);
            live.erase(it);
        }
        depthCopies.erase(id);
    }
    RenderTextureDescriptor Sized(RenderTextureDescriptor desc) const {
        // A width or height of zero or less stands for the camera's, each on its own: 0 by 256
        // with a 1920-wide camera gives 1920 by 256.
        if (desc.width <= 0) desc.width = data->cameraTargetDescriptor.width;
        if (desc.height <= 0) desc.height = data->cameraTargetDescriptor.height;
        return desc;
    }

    // --- resolving identifiers
    RenderTarget* TargetOf(const RenderTargetIdentifier& id) {
        using K = RenderTargetIdentifier::Kind;
        switch (id.kind) {
        case K::CameraTarget:
        case K::CameraDepth:
            return cameraTarget.get();
        case K::Temporary: {
            // The pending copy has no entry in `live` yet; making it first lets the lookup below
            // find it.
            if (id.id == pendingDepthCopy) MakeDepthCopy();
            auto it = live.find(id.id);
            if (it == live.end()) {
                Log::Error("render target '{}' used but not acquired", Shader::PropertyName(id.id));
                return nullptr;
            }
            return it->second.get();
        }
        case K::Target:
            return id.target.get();
        case K::None:
            return nullptr;
        }
        return nullptr;
    }
    Texture* ColorOf(const RenderTargetIdentifier& id) {
        // Keeps a depth identifier from resolving to the camera's colour, which TargetOf's shared
        // answer for both kinds would otherwise give.
        if (id.kind == RenderTargetIdentifier::Kind::CameraDepth) return nullptr;
        RenderTarget* t = TargetOf(id);
        return t ? t->ColorTexture().get() : nullptr;
    }
    Texture* DepthOf(const RenderTargetIdentifier& id) {
        RenderTarget* t = TargetOf(id);
        return t ? t->DepthTexture().get() : nullptr;
    }
    // What a shader samples for an identifier: depth copies give their depth.
    const Texture* SampleOf(const RenderTargetIdentifier& id) {
        // The copy has to be made before the test below, because MakeDepthCopy is what puts the id
        // into `depthCopies`.
        if (id.kind == RenderTargetIdentifier::Kind::Temporary && id.id == pendingDepthCopy) MakeDepthCopy();
        if (id.kind == RenderTargetIdentifier::Kind::CameraDepth ||
            (id.kind == RenderTargetIdentifier::Kind::Temporary && depthCopies.count(id.id)))
            return DepthOf(id);
        return ColorOf(id);
    }

    // Every change of draw target that should last goes through here, so that the shadowed pair,
    // the size and the viewport agree with the framebuffer. Either texture may be null; the size
    // then comes from the other.
    void Bind(Texture* color, Texture* depth) {
        boundColor = color;
        boundDepth = depth;
        GLuint c = color ? TextureId(*color) : 0, d = depth ? TextureId(*depth) : 0;
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer(c, d));
        Texture* sized = color ? color : depth;
        targetSize = sized ? glm::ivec2(sized->Width(), sized->Height()) : screen;
        glViewport(0, 0, targetSize.x, targetSize.y);
    }

    // --- uniforms
    const Texture* TextureFor(int property, const Material& m, int overrideProperty,
                              const Texture* overrideTexture) {
        // The order is the caller's override, the material's own texture, the global of that name,
        // then white. An unset sampler thus reads as 1 and leaves a colour multiplied by it
        // unchanged. The result is not null, which TexelSize relies on.
        if (property == overrideProperty && overrideTexture) return overrideTexture;
        if (auto it = m.Textures().find(property); it != m.Textures().end() && it->second.texture)
            return it->second.texture.get();
        if (auto it = globalTextures.find(property); it != globalTextures.end())
            if (const Texture* t = SampleOf(it->second)) return t;
        return white.get();
    }

    // Walks the uniforms the program has, not the properties the material has, so unused
    // properties cost nothing. The program must be in use already. Sampling a pending depth copy
    // here makes it, after which the draw target is bound again.
    void SetMaterialUniforms(const GlProgram& p, const Material& m, int overrideProperty = -1,
                             const Texture* overrideTexture = nullptr) {
        using Kind = MaterialUniform::Kind;
        for (const auto& u : p.uniforms) {
            switch (u.kind) {
            case Kind::Float: {
                // The material wins over the global, and the global over the program's initial
                // value. Setting the initial value too matters, since the program may hold another
                // material's value.
                float v = u.initial[0];
                if (auto it = m.Floats().find(u.property); it != m.Floats().end())
                    v = it->second;
                else if (auto g = globalFloats.find(u.property); g != globalFloats.end())
                    v = g->second;
                glUniform1f(u.location, v);
                break;
            }
            case Kind::Vec2:
            case Kind::Vec3:
            case Kind::Vec4: {
                // Vectors are stored as four floats, whatever the uniform's size; the smaller
                // kinds send just the leading components.
                glm::vec4 v = glm::make_vec4(u.initial.data());
                if (auto it = m.Vectors().find(u.property); it != m.Vectors().end())
                    v = it->second;
                else if (auto g = globalVectors.find(u.property); g != globalVectors.end())
                    v = g->second;
                if (u.kind == Kind::Vec4)
                    glUniform4fv(u.location, 1, glm::value_ptr(v));
                else if (u.kind == Kind::Vec3)
                    glUniform3fv(u.location, 1, glm::value_ptr(v));
                else
                    glUniform2fv(u.location, 1, glm::value_ptr(v));
                break;
            }
            case Kind::Sampler: {
                glActiveTexture(GL_TEXTURE0 + u.unit);
                glBindTexture(GL_TEXTURE_2D,
                              TextureId(*TextureFor(u.property, m, overrideProperty, overrideTexture)));
                break;
            }
            case Kind::TexelSize: {
                const Texture* t = TextureFor(u.property, m, overrideProperty, overrideTexture);
                float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
                // A 256 by 128 texture gives (1/256, 1/128, 256, 128).
                glUniform4f(u.location, 1.0f / w, 1.0f / h, w, h);
                break;
            }
            case Kind::TilingOffset: {
                // Scale one and offset zero leave the uv as it is for a texture the material does
                // not list.
                glm::vec4 st{1, 1, 0, 0};
                if (auto it = m.Textures().find(u.property); it != m.Textures().end())
                    st = {it->second.scale, it->second.offset};
                glUniform4fv(u.location, 1, glm::value_ptr(st));
                break;
            }
            case Kind::Other:
                break;
            }
        }
        // Leaves unit 0 active, so later texture binds do not land on the last sampler's unit.
        glActiveTexture(GL_TEXTURE0);
    }

    void SetCameraUniforms(GlProgram& p) {
        // Uniform values belong to the program and survive switches, so each program needs the
        // camera's set once per stamp.
        if (p.frameStamp == cameraStamp) return;
        p.frameStamp = cameraStamp;
        const auto& e = p.engine;
        const RenderingData& d = *data;
        glUniformMatrix4fv(e.view, 1, GL_FALSE, glm::value_ptr(d.view));
        glUniformMatrix4fv(e.projection, 1, GL_FALSE, glm::value_ptr(d.projection));
        glUniformMatrix4fv(e.viewProjection, 1, GL_FALSE, glm::value_ptr(d.viewProjection));
        glUniform3fv(e.cameraPosition, 1, glm::value_ptr(d.cameraPosition));
        glUniform3fv(e.lightDirection, 1, glm::value_ptr(d.lighting.towardsLight));
        glUniform3fv(e.lightColor, 1, glm::value_ptr(d.lighting.lightColor));
        glUniform3fv(e.ambientSky, 1, glm::value_ptr(d.lighting.ambientSky));
        glUniform3fv(e.ambientGround, 1, glm::value_ptr(d.lighting.ambientGround));
        glUniform1f(e.time, d.time);
    }

    // Makes the shader's program current and its camera uniforms up to date. Call it after Bind,
    // since screenParams comes from `targetSize`.
    GlProgram& Use(const Shader& shader) {
        GlProgram& p = Program(shader);
        if (p.id != currentProgram) {
            glUseProgram(p.id);
            currentProgram = p.id;
            // The new program's uniforms may come from another material, so the next draw must set
            // them even if the material is the same.
            currentMaterial = nullptr;
            ++programSwitches;
        }
        SetCameraUniforms(p);
        // Sent on every call, unlike the camera's uniforms, because the target can change size
        // within one camera. The divisors are at least 1, which avoids dividing by zero for an
        // empty target.
        glUniform4f(p.engine.screenParams, static_cast<float>(targetSize.x), static_cast<float>(targetSize.y),
                    1.0f / static_cast<float>(std::max(targetSize.x, 1)),
                    1.0f / static_cast<float>(std::max(targetSize.y, 1)));
        return p;
    }

    void DrawSubMesh(const Mesh& mesh, int subMesh, const Material& material, const glm::mat4& model) {
        if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= mesh.SubMeshes().size()) return;
        const SubMesh& sub = mesh.SubMeshes()[subMesh];
        if (sub.indexCount == 0) return;
        if (material.state.depthWrite && material.state.depthTest != DepthTest::Always)
            BeforeCameraDepthWrite();
        GlProgram& p = Use(material.DrawnShader());
        ApplyState(material.state, false);
        if (&material != currentMaterial) { // consecutive draws of one material share its uniforms
            SetMaterialUniforms(p, material);
            currentMaterial = &material;
        }
        FlipFrontFace(DrawQueue::Mirrored(model));
        glUniformMatrix4fv(p.engine.model, 1, GL_FALSE, glm::value_ptr(model));
        glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(p.engine.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
        glBindVertexArray(UploadMesh(mesh).vao);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.firstIndex) * sizeof(std::uint32_t)));
        ++drawCalls;
        FlushEvery(sub.indexCount / 3);
    }

    // A software rasteriser bins everything up to a flush before it draws, a few hundred bytes a
    // triangle: a detailed photo held 50 MB at once. Flushing every so many triangles bounds that.
    void FlushEvery(std::uint32_t triangles) {
        constexpr std::uint32_t kTrianglesPerFlush = 20000;
        trianglesSinceFlush += triangles;
        if (trianglesSinceFlush < kTrianglesPerFlush) return;
        glFlush();
        trianglesSinceFlush = 0;
    }

    // Culling keeps counter-clockwise faces; a mirrored model's front faces arrive clockwise.
    void FlipFrontFace(bool flipped) {
        // Counts every mirrored draw, even when the GL state is already flipped and the call below
        // returns early.
        if (flipped) ++mirroredDraws;
        if (flipped == frontFaceFlipped) return;
        glFrontFace(flipped ? GL_CW : GL_CCW);
        frontFaceFlipped = flipped;
    }

    void Blit(const command::Blit& c) {
        // Resolved before Bind, since sampling a pending depth copy changes framebuffers itself. A
        // source or destination that resolves to null skips the blit.
        const Texture* source = SampleOf(c.source);
        Texture* destination = ColorOf(c.destination);
        if (!source || !destination) return;
        const int w = destination->Width(), h = destination->Height();
        // The rectangle is in destination pixels; without one the blit covers the whole image.
        PixelRect area = c.rect ? c.rect->ClampedTo(w, h) : PixelRect{0, 0, w, h};
        if (area.Empty()) return;
        std::shared_ptr<RenderTarget> scratch;
        if (source == destination) { // reading and writing one image: read a copy instead
            scratch = Acquire({destination->Width(), destination->Height(), destination->Format(), 0,
                               FilterMode::Bilinear});
            CopyColor(*destination, *scratch->ColorTexture());
            source = scratch->ColorTexture().get();
        }
        // The destination stays bound after the blit, without depth, so later draws go there until
        // another target is set.
        Bind(destination, nullptr);
        const Material& material = c.material ? *c.material : *copyMaterial;
        GlProgram& p = Use(*material.ShaderProgram());
        ApplyState(material.state, true);
        // The source stands in for whatever texture the material has under _MainTex.
        SetMaterialUniforms(p, material, Shader::PropertyToID("_MainTex"), source);
        // The program now holds the overridden source, so a later mesh draw with this material
        // must set its uniforms again.
        currentMaterial = nullptr;
        glUniformMatrix4fv(p.engine.model, 1, GL_FALSE, glm::value_ptr(glm::mat4(1.0f)));
        // The shared vertex stage draws just the rectangle; the scissor holds shaders with their own.
        glm::vec2 size(static_cast<float>(w), static_cast<float>(h));
        // Left, bottom, right and top as fractions of the destination: x 64 and width 128 in a
        // 256-wide image give 0.25 and 0.75.
        glUniform4f(p.engine.blitRect, static_cast<float>(area.x) / size.x,
                    static_cast<float>(area.y) / size.y, static_cast<float>(area.x + area.width) / size.x,
                    static_cast<float>(area.y + area.height) / size.y);
        Scissor(c.rect ? &area : nullptr);
        glBindVertexArray(UploadMesh(*quad).vao);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        Scissor(nullptr);
        ++drawCalls;
        // Goes back to the pool once the draw is issued; OpenGL runs commands in order, so a later
        // user cannot disturb this read.
        if (scratch) Release(scratch);
    }

    // Scales with linear filtering when sizes differ. It changes the read and draw framebuffers
    // without touching the shadowed pair, so callers have to bind their own target afterwards.
    void CopyColor(const Texture& from, const Texture& to) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer(TextureId(from), 0));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Framebuffer(TextureId(to), 0));
        glBlitFramebuffer(
            0, 0, from.Width(), from.Height(), 0, 0, to.Width(), to.Height(), GL_COLOR_BUFFER_BIT,
            from.Width() == to.Width() && from.Height() == to.Height() ? GL_NEAREST : GL_LINEAR);
    }

    // Starts an asynchronous read of the image into a pixel buffer; the image becomes the capture's
    // texture, so the caller must not draw into it again.
    void StartCapture(std::shared_ptr<Texture> image, CaptureCallback done) {
        int w = image->Width(), h = image->Height();
        PendingCapture pending;
        pending.texture = std::move(image);
        pending.done = std::move(done);
        GLuint read = Framebuffer(TextureId(*pending.texture), 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        if (IsEs()) {
            pending.pixels.resize(static_cast<std::size_t>(w) * h * 4);
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pending.pixels.data());
            captures.push_back(std::move(pending));
            return;
        }
        glGenBuffers(1, &pending.pbo);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, pending.pbo);
        glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(w) * h * 4, nullptr, GL_STREAM_READ);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); // into the buffer: no stall
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        pending.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        captures.push_back(std::move(pending));
    }

    // --- the camera's last pass
    struct Output {
        GLuint framebuffer;
        glm::ivec2 size;
    };
    // The screen, or the camera's target texture.
    Output OutputOf(const RenderingData& d) const {
        if (!d.camera || !d.camera->targetTexture) return {0, screen};
        auto& t = *d.camera->targetTexture;
        return {
            Framebuffer(TextureId(*t.ColorTexture()), t.DepthTexture() ? TextureId(*t.DepthTexture()) : 0),
            {t.Width(), t.Height()}};
    }
    // Smoothing and the grade, or the grade alone; none when the image goes out as it is.
    const Material* LastPass(const RenderingData& d) {
        const ColorLookup& lookup = d.colorLookup;
        const bool graded = lookup.table && lookup.amount > 0.0f;
        Material* last = d.antialiasing ? fxaaMaterial.get() : graded ? lutMaterial.get() : nullptr;
        if (last) {
            last->SetTexture(kLutTex, graded ? lookup.table : noLookup);
            last->SetFloat(kLutAmount, graded ? lookup.amount : 0.0f);
        }
        return last;
    }
    void DrawFullScreen(const Material& material, const Texture& source, Output out) {
        glBindFramebuffer(GL_FRAMEBUFFER, out.framebuffer);
        targetSize = out.size;
        glViewport(0, 0, out.size.x, out.size.y);
        GlProgram& p = Use(*material.ShaderProgram());
        ApplyState(material.state, true);
        SetMaterialUniforms(p, material, Shader::PropertyToID("_MainTex"), &source);
        currentMaterial = nullptr;
        glUniformMatrix4fv(p.engine.model, 1, GL_FALSE, glm::value_ptr(glm::mat4(1.0f)));
        glUniform4f(p.engine.blitRect, 0.0f, 0.0f, 1.0f, 1.0f);
        Scissor(nullptr);
        glBindVertexArray(UploadMesh(*quad).vao);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    void CopyTo(const Texture& image, Output out) {
        if (out.size != glm::ivec2(image.Width(), image.Height())) {
            // Scaling as a textured rectangle (bilinear, the image's own filter): a software
            // rasteriser draws that on its fast path, a framebuffer blit on its slow one.
            DrawFullScreen(*copyMaterial, image, out);
            return;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer(TextureId(image), 0));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, out.framebuffer);
        glBlitFramebuffer(0, 0, image.Width(), image.Height(), 0, 0, out.size.x, out.size.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    // Null turns the scissor off. Users must do so when finished, because glClear and
    // glBlitFramebuffer obey it too.
    static void Scissor(const PixelRect* area) {
        if (!area) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(area->x, area->y, area->width, area->height);
    }

    // Call before anything that changes depth. The copy is made just when the bound depth is the
    // camera's own; writes to other targets leave it pending.
    void BeforeCameraDepthWrite() {
        if (pendingDepthCopy >= 0 && boundDepth && boundDepth == cameraTarget->DepthTexture().get())
            MakeDepthCopy();
    }

    // Copies the camera's depth into the pending temporary, leaving the bound target as it was.
    void MakeDepthCopy() {
        int id = pendingDepthCopy;
        // Cleared first, so that nothing below can start the same copy again.
        pendingDepthCopy = -1;
        auto desc = data->cameraTargetDescriptor;
        // The camera's own descriptor gives equal size and depth format, which a depth blit with
        // GL_NEAREST needs.
        live[id] = Acquire(desc);
        depthCopies.insert(id);
        GLuint camera =
            Framebuffer(TextureId(*cameraTarget->ColorTexture()), TextureId(*cameraTarget->DepthTexture()));
        GLuint copy = Framebuffer(TextureId(*live[id]->ColorTexture()), TextureId(*live[id]->DepthTexture()));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, camera);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
        GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST); // it would cut the copy
        glBlitFramebuffer(0, 0, desc.width, desc.height, 0, 0, desc.width, desc.height, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
        // Also restores `targetSize` and the viewport, so this can run in the middle of a draw's
        // setup.
        Bind(boundColor, boundDepth);
        if (scissored) glEnable(GL_SCISSOR_TEST);
    }

    void Clear(const command::Clear& c) {
        // Must come before the scissor and masks are set, since it may copy and rebind.
        if (c.depth) BeforeCameraDepthWrite();
        PixelRect area;
        if (c.rect) {
            // A rectangle wholly outside the target clears nothing; going on would be wasted work.
            area = c.rect->ClampedTo(targetSize.x, targetSize.y);
            if (area.Empty()) return;
        }
        Scissor(c.rect ? &area : nullptr);
        GLbitfield mask = 0;
        if (c.color) {
            // glClear obeys the write masks. The depth mask below matters most: the last draw may
            // have left it off, and the clear would then do nothing.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(c.value.r, c.value.g, c.value.b, c.value.a);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        if (c.depth) {
            glDepthMask(GL_TRUE);
            ClearDepth(1.0f);
            mask |= GL_DEPTH_BUFFER_BIT;
        }
        if (mask) glClear(mask);
        Scissor(nullptr);
    }
};

GlBackend::GlBackend() : state_(std::make_unique<State>()) {
    if (std::string offered; !ContextSupported(offered))
        throw std::runtime_error("OpenGL 3.3 core or OpenGL ES 3.0 is required; this context offers " +
                                 offered);
    ++Generation();
    ContextAlive() = true;
    ClearFramebufferCache();
    auto& s = *state_;
    s.white = Texture::Solid(glm::vec4(1.0f));
    s.noLookup = Texture::Solid(glm::vec4(1.0f));
    s.noLookup->filter = FilterMode::Bilinear;
    s.quad = FullScreenQuad();
    for (const char* builtIn : {"overlay", "particles_billboard", "particles_mesh"})
        Shader::Require(builtIn);
    s.copyMaterial = std::make_shared<Material>(Shader::Require("blit_copy"), "copy");
    s.fxaaMaterial = std::make_shared<Material>(Shader::Require("fxaa"), "fxaa");
    s.lutMaterial = std::make_shared<Material>(Shader::Require("lut"), "lut");
    s.overlay = std::make_unique<GlOverlayRenderer>();
    s.particles = std::make_unique<GlParticleRenderer>();
    Log::Info("renderer: {} ({})", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

GlBackend::~GlBackend() {
    auto& s = *state_;
    for (auto& c : s.captures) {
        glDeleteBuffers(1, &c.pbo);
        glDeleteSync(c.fence);
    }
    s.captures.clear();
    s.overlay.reset();
    s.particles.reset();
    s.live.clear();
    s.pool.clear();
    s.cameraTarget.reset();
    s.white.reset();
    s.noLookup.reset();
    s.quad.reset();
    s.copyMaterial.reset();
    s.fxaaMaterial.reset();
    s.lutMaterial.reset();
    ClearFramebufferCache();
    ContextAlive() = false;
}

void GlBackend::BeginFrame(glm::ivec2 screenSize) {
    auto& s = *state_;
    s.screen = screenSize;
    ++s.frame;
    // The counts move over before they are reset, so the getters report a whole frame rather than
    // one in progress.
    s.lastDrawCalls = s.drawCalls;
    s.lastSwitches = s.programSwitches;
    s.lastMirroredDraws = s.mirroredDraws;
    s.drawCalls = s.programSwitches = s.mirroredDraws = 0;
    // Zero matches no real program, so the first Use of the frame calls glUseProgram whatever was
    // bound in between.
    s.currentProgram = 0;
    s.currentMaterial = nullptr;
    // The swapped-in back buffer holds old frames: without a camera the UI would blend over them.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    // glClear obeys the scissor and the masks; a state left over from the last frame would leave
    // parts of the back buffer uncleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Temporaries nobody asked for in a while give their memory back.
    std::erase_if(s.pool, [&](const PooledTarget& p) { return !p.inUse && s.frame - p.lastUsedFrame > 120; });
}

// Hands finished captures to their callbacks without waiting for recent ones. Call it regularly,
// for instance once per frame, as a capture advances just when polled.
void GlBackend::PollCaptures() {
    auto& s = *state_;
    std::vector<PendingCapture> ready;
    for (auto it = s.captures.begin(); it != s.captures.end();) {
        if (!it->fence) { // read already
            it->texture->AdoptReadback(std::move(it->pixels));
            ready.push_back(std::move(*it));
            it = s.captures.erase(it);
            continue;
        }
        // A timeout of zero asks for the state and returns at once.
        GLenum status = glClientWaitSync(it->fence, 0, 0);
        // The third poll without a signal takes the capture anyway, and the mapping below then
        // waits for the GPU. Age goes up just when the fence is not signalled, as the earlier
        // tests end the expression.
        bool done = status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED || ++it->age >= 3;
        if (!done) {
            ++it;
            continue;
        }
        auto& c = *it;
        std::size_t bytes = static_cast<std::size_t>(c.texture->Width()) * c.texture->Height() * 4;
        glBindBuffer(GL_PIXEL_PACK_BUFFER, c.pbo);
        // Starts as zeros, which is what the callback's texture gets if the mapping fails.
        std::vector<std::uint8_t> pixels(bytes);
        if (void* mapped =
                glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT)) {
            std::memcpy(pixels.data(), mapped, bytes);
            glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        }
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        glDeleteBuffers(1, &c.pbo);
        glDeleteSync(c.fence);
        c.texture->AdoptReadback(std::move(pixels));
        // Moved out before the erase, which would destroy the entry `c` refers to.
        ready.push_back(std::move(c));
        it = s.captures.erase(it);
    }
    // Runs after the loop, because a capture added during it could invalidate its iterator.
    for (auto& c : ready) // callbacks may ask for further captures
        c.done(c.texture);
}

// Starts a camera and binds its target. `data` is kept by pointer and must stay alive until
// EndCamera.
void GlBackend::BeginCamera(const RenderingData& data) {
    auto& s = *state_;
    s.data = &data;
    ++s.cameraStamp;
    // The target is remade when the descriptor changes and otherwise reused with its old contents,
    // so the commands have to clear it.
    if (!s.cameraTarget || !(s.cameraTarget->Descriptor() == data.cameraTargetDescriptor))
        s.cameraTarget = std::make_shared<RenderTarget>(data.cameraTargetDescriptor);
    s.Bind(s.cameraTarget->ColorTexture().get(), s.cameraTarget->DepthTexture().get());
}

void GlBackend::Execute(const CommandBuffer& cmd, const RenderingData& data) {
    auto& s = *state_;
    s.data = &data;
    s.currentMaterial = nullptr; // properties may have changed since the last buffer
    for (const Command& command : cmd.Commands()) {
        // Picks the branch by command type at compile time; a type without a branch is passed
        // over.
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, command::GetTemporary>) {
                    // Frees an earlier target of the same id first, so it can be handed straight
                    // back if the descriptor matches.
                    s.ReleaseTemporary(c.id);
                    s.live[c.id] = s.Acquire(s.Sized(c.descriptor));
                } else if constexpr (std::is_same_v<T, command::ReleaseTemporary>) {
                    s.ReleaseTemporary(c.id);
                } else if constexpr (std::is_same_v<T, command::SetTarget>) {
                    // A null colour with a depth gives a depth-only target; CameraDepth as the
                    // colour resolves to that.
                    s.Bind(s.ColorOf(c.color),
                           c.depth.kind == RenderTargetIdentifier::Kind::None ? nullptr : s.DepthOf(c.depth));
                } else if constexpr (std::is_same_v<T, command::Clear>) {
                    s.Clear(c);
                } else if constexpr (std::is_same_v<T, command::DrawRenderers>) {
                    for (auto& item : DrawQueue::Collect(data, c.mask, c.queues, c.sort))
                        s.DrawSubMesh(*item.mesh, item.subMesh, *item.material, item.model);
                    s.FlipFrontFace(false); // particles, blits and the overlay expect the default
                } else if constexpr (std::is_same_v<T, command::DrawParticles>) {
                    s.particleList.Build(data, c.mask);
                    s.drawCalls += s.particles->Draw(s.particleList, data, TextureId(*s.white));
                    // Zero makes the next Use bind its program again instead of trusting the
                    // shadow.
                    s.currentProgram = 0; // it used programs of its own
                    s.currentMaterial = nullptr;
                } else if constexpr (std::is_same_v<T, command::DrawMesh>) {
                    if (c.mesh && c.material) s.DrawSubMesh(*c.mesh, c.subMesh, *c.material, c.matrix);
                    s.FlipFrontFace(false);
                } else if constexpr (std::is_same_v<T, command::Blit>) {
                    s.Blit(c);
                } else if constexpr (std::is_same_v<T, command::SetGlobalFloat>) {
                    s.globalFloats[c.id] = c.value;
                    // The current program may hold the old global, so the next draw sets its
                    // uniforms again even for the same material.
                    s.currentMaterial = nullptr;
                } else if constexpr (std::is_same_v<T, command::SetGlobalVector>) {
                    s.globalVectors[c.id] = c.value;
                    s.currentMaterial = nullptr;
                } else if constexpr (std::is_same_v<T, command::SetGlobalTexture>) {
                    s.globalTextures[c.id] = c.texture;
                    s.currentMaterial = nullptr;
                } else if constexpr (std::is_same_v<T, command::CopyDepth>) {
                    // Drops whatever the id named before, then just notes the request. Shader
                    // sampling, a use as target, or a depth write to the camera target makes the
                    // copy later.
                    s.ReleaseTemporary(c.id);
                    s.pendingDepthCopy = c.id;
                } else if constexpr (std::is_same_v<T, command::BeginSample>) {
                    PushDebugGroup(c.name.c_str());
                } else if constexpr (std::is_same_v<T, command::EndSample>) {
                    PopDebugGroup();
                }
            },
            command);
    }
}

// Just queues the callback, which runs from a later PollCaptures.
void GlBackend::CaptureCamera(const RenderingData&, CaptureCallback done) {
    state_->cameraCaptures.push_back(std::move(done)); // taken from the final image in EndCamera
}

void GlBackend::EndCamera(const RenderingData& data) {
    auto& s = *state_;
    const Material* last = s.LastPass(data);
    const Texture& image = *s.cameraTarget->ColorTexture();
    const glm::ivec2 imageSize{image.Width(), image.Height()};
    State::Output out = s.OutputOf(data);
    const RenderTextureDescriptor finishedDesc{imageSize.x, imageSize.y, TextureFormat::RGBA8, 0,
                                               FilterMode::Bilinear};
    auto finish = [&](const Texture& into) {
        s.DrawFullScreen(last ? *last : *s.copyMaterial, image, {Framebuffer(TextureId(into), 0), imageSize});
    };
    if (!s.cameraCaptures.empty()) {
        // The captures keep the finished image as their texture: a new one, not a pooled one.
        auto finished = std::make_shared<RenderTarget>(finishedDesc);
        finish(*finished->ColorTexture());
        for (auto& done : s.cameraCaptures)
            s.StartCapture(finished->ColorTexture(), std::move(done));
        s.cameraCaptures.clear();
        s.CopyTo(*finished->ColorTexture(), out);
    } else if (last == s.fxaaMaterial.get() && imageSize != out.size) {
        // Smoothing works on the scene's own pixels; the cheap copy does the upscaling.
        auto finished = s.Acquire(finishedDesc);
        finish(*finished->ColorTexture());
        s.CopyTo(*finished->ColorTexture(), out);
        s.Release(finished);
    } else if (last) {
        s.DrawFullScreen(*last, image, out); // a grade alone upscales through its bilinear sampling
    } else {
        s.CopyTo(image, out);
    }
    for (auto& [id, target] : s.live)
        s.Release(target);
    s.live.clear();
    s.depthCopies.clear();
    s.pendingDepthCopy = -1; // never read: never made
    // Temporaries die with the camera; so do the global names that pointed at them.
    std::erase_if(s.globalTextures, [](const auto& entry) {
        return entry.second.kind == RenderTargetIdentifier::Kind::Temporary;
    });
    s.data = nullptr;
}

void GlBackend::DrawOverlay(const OverlayDrawList& list, glm::ivec2 screenSize) {
    auto& s = *state_;
    s.overlay->Draw(list, screenSize, TextureId(*s.white));
    // The overlay draws through its own renderer, so the shadow is dropped. The next Use then
    // binds its program and clears `currentMaterial` too.
    s.currentProgram = 0;
}

void GlBackend::EndFrame() {
    // Sends the queued commands to the GPU without waiting for them to finish.
    glFlush();
}

// Reads the window's back buffer as tightly packed RGBA, bottom row first as OpenGL stores it. The
// call waits for the drawing to finish, and has to come before the buffers are swapped, which
// leaves the back buffer undefined.
std::vector<std::uint8_t> GlBackend::ReadScreen(glm::ivec2 size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void GlBackend::Finish() {
    // Blocks until the GPU has completed everything issued so far, unlike the flush in EndFrame.
    glFinish();
}

// The total of the last whole frame, so it stays the same until the next BeginFrame.
int GlBackend::DrawCalls() const {
    return state_->lastDrawCalls;
}

int GlBackend::ProgramSwitches() const {
    return state_->lastSwitches;
}

int GlBackend::MirroredDraws() const {
    return state_->lastMirroredDraws;
}

// Counts idle and acquired targets alike, as they stand now.
std::size_t GlBackend::PooledTargets() const {
    return state_->pool.size();
}

} // namespace fe::gl
