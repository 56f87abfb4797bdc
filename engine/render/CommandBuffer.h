#pragma once
// A list of rendering commands a pass records and the render context hands to the backend: temporary
// targets, target changes, clears, drawing the renderers of a layer mask, blits through a material,
// global shader values and profiling scopes. Backends (GL, recording) execute the same list. Clears and
// blits may be confined to a rectangle of the target.

#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderTargetIdentifier.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fe {

enum class QueueRange { Opaque, Transparent, All };
// Opaque: front to back (then by shader and material); transparent: back to front.
enum class SortCriteria { CommonOpaque, CommonTransparent };

namespace command {
struct GetTemporary {
    int id;
    RenderTextureDescriptor descriptor;
};
struct ReleaseTemporary {
    int id;
};
struct SetTarget {
    RenderTargetIdentifier color;
    RenderTargetIdentifier depth; // None: no depth attachment
};
struct Clear {
    bool depth;
    bool color;
    glm::vec4 value;
    std::optional<PixelRect> rect; // none: the whole target
};
struct DrawRenderers {
    LayerMask mask;
    QueueRange queues;
    SortCriteria sort;
};
// The particle systems of a layer mask that the camera sees, sorted and blended as transparents.
struct DrawParticles {
    LayerMask mask;
};
struct DrawMesh {
    std::shared_ptr<Mesh> mesh;
    glm::mat4 matrix;
    std::shared_ptr<Material> material;
    int subMesh;
};
struct Blit {
    RenderTargetIdentifier source;
    RenderTargetIdentifier destination;
    std::shared_ptr<Material> material; // null: plain copy
    std::optional<PixelRect> rect;      // none: the whole destination
};
struct SetGlobalFloat {
    int id;
    float value;
};
struct SetGlobalVector {
    int id;
    glm::vec4 value;
};
struct SetGlobalTexture {
    int id;
    RenderTargetIdentifier texture;
};
struct CopyDepth { // the camera's depth into a temporary texture (the depth-texture option)
    int id;
};
struct BeginSample {
    std::string name;
};
struct EndSample {
    std::string name;
};
} // namespace command

using Command =
    std::variant<command::GetTemporary, command::ReleaseTemporary, command::SetTarget, command::Clear,
                 command::DrawRenderers, command::DrawParticles, command::DrawMesh, command::Blit,
                 command::SetGlobalFloat, command::SetGlobalVector, command::SetGlobalTexture,
                 command::CopyDepth, command::BeginSample, command::EndSample>;

class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}

    std::string name;

    // Width or height <= 0 means the camera target's size.
    void GetTemporaryRT(int id, const RenderTextureDescriptor& descriptor);
    void GetTemporaryRT(int id, int width, int height, int depthBits = 0,
                        FilterMode filter = FilterMode::Bilinear,
                        TextureFormat format = TextureFormat::RGBA8);
    void GetTemporaryRT(std::string_view name, const RenderTextureDescriptor& descriptor) {
        GetTemporaryRT(Shader::PropertyToID(name), descriptor);
    }
    void ReleaseTemporaryRT(int id);
    void ReleaseTemporaryRT(std::string_view name) { ReleaseTemporaryRT(Shader::PropertyToID(name)); }
    // With one argument the colour target's own depth is used (the camera's for CameraTarget).
    void SetRenderTarget(const RenderTargetIdentifier& color);
    void SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth);
    void ClearRenderTarget(bool clearDepth, bool clearColor, const glm::vec4& color,
                           std::optional<PixelRect> rect = std::nullopt);
    void DrawRenderers(LayerMask mask, QueueRange queues = QueueRange::All,
                       SortCriteria sort = SortCriteria::CommonOpaque);
    // Depth-tested without depth writes; by sorting order, then far to near.
    void DrawParticles(LayerMask mask) { commands_.push_back(command::DrawParticles{mask}); }
    void DrawMesh(std::shared_ptr<Mesh> mesh, const glm::mat4& matrix, std::shared_ptr<Material> material,
                  int subMesh = 0);
    // Full-screen draw of `material` into destination with the source bound as "_MainTex". With a
    // rectangle only its pixels are drawn; the shader gets it as "fe_BlitRect" (uv of the destination:
    // min xy, max zw) so its taps can stay inside (what lies outside was not drawn this frame).
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
              std::shared_ptr<Material> material = nullptr, std::optional<PixelRect> rect = std::nullopt);
    void SetGlobalFloat(int id, float value) { commands_.push_back(command::SetGlobalFloat{id, value}); }
    void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(Shader::PropertyToID(name), value);
    }
    void SetGlobalVector(std::string_view name, const glm::vec4& value);
    void SetGlobalTexture(std::string_view name, const RenderTargetIdentifier& texture);
    void CopyDepth(int id) { commands_.push_back(command::CopyDepth{id}); }
    void BeginSample(const std::string& sample) { commands_.push_back(command::BeginSample{sample}); }
    void EndSample(const std::string& sample) { commands_.push_back(command::EndSample{sample}); }

    void Clear() { commands_.clear(); }
    const std::vector<Command>& Commands() const { return commands_; }
    bool Empty() const { return commands_.empty(); }

private:
    std::vector<Command> commands_;
};

// Opens a named profiling scope on a buffer and closes it when the scope ends, also on exceptions.
class ProfilingScope {
public:
    ProfilingScope(CommandBuffer& cmd, std::string name) : cmd_(cmd), name_(std::move(name)) {
        cmd_.BeginSample(name_);
    }
    ~ProfilingScope() { cmd_.EndSample(name_); }
    ProfilingScope(const ProfilingScope&) = delete;
    ProfilingScope& operator=(const ProfilingScope&) = delete;

private:
    CommandBuffer& cmd_;
    std::string name_;
};

} // namespace fe
