#pragma once
// A backend that draws nothing and writes down every command it executes, with the names of the
// objects each draw reached, so tests can check what a frame would have done.

#include "engine/render/ParticleDrawList.h"
#include "engine/render/RenderBackend.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fe {

struct RecordedCommand {
    enum class Kind {
        BeginCamera,
        GetTemporary,
        ReleaseTemporary,
        SetTarget,
        Clear,
        DrawRenderers,
        DrawParticles,
        DrawMesh,
        Blit,
        SetGlobalFloat,
        SetGlobalVector,
        SetGlobalTexture,
        CopyDepth,
        BeginSample,
        EndSample,
        Capture,
        EndCamera,
        Overlay
    };
    explicit RecordedCommand(Kind k = Kind::BeginCamera) : kind(k) {}
    Kind kind;
    std::string target;   // destination / colour target / temporary name
    std::string source;   // blit source, depth target
    std::string material; // material name of a blit or draw
    std::string name;     // global property or sample name
    float value = 0.0f;   // a global float; overlay commands; particles drawn
    glm::vec4 color{0.0f};
    RenderTextureDescriptor descriptor;
    std::optional<PixelRect> rect;    // a clear or blit confined to a rectangle
    std::vector<std::string> drawn;   // object names, in draw order; at EndCamera the temporaries left
    std::vector<std::string> blends;  // particle systems: "alpha" or "additive", per drawn name
    std::vector<std::string> flipped; // drawn with the front face flipped: a mirrored model matrix
};

class RecordingBackend : public RenderBackend {
public:
    void BeginFrame(glm::ivec2 screenSize) override { screen_ = screenSize; }
    void PollCaptures() override;
    void BeginCamera(const RenderingData& data) override;
    void Execute(const CommandBuffer& cmd, const RenderingData& data) override;
    void CaptureCamera(const RenderingData& data, CaptureCallback done) override;
    void EndCamera(const RenderingData& data) override;
    void DrawOverlay(const OverlayDrawList& list, glm::ivec2 screenSize) override;
    void EndFrame() override {}
    std::vector<std::uint8_t> ReadScreen(glm::ivec2 size) override;

    const std::vector<RecordedCommand>& Commands() const { return commands_; }
    std::vector<RecordedCommand> CommandsOf(RecordedCommand::Kind kind) const;
    // One readable line per command ("Blit tmpBlurRT1 -> CameraTarget with Composite", with
    // " in 10,20 300x700" for a rectangle).
    std::vector<std::string> Lines() const;
    void ClearLog() { commands_.clear(); }
    // Temporaries acquired and not yet released in the current camera.
    std::vector<std::string> LiveTemporaries() const;
    float GlobalFloat(const std::string& name) const;

private:
    std::vector<RecordedCommand> commands_;
    std::map<int, RenderTextureDescriptor> live_;
    ParticleDrawList particles_;
    std::map<int, float> globalFloats_;
    std::vector<std::pair<std::shared_ptr<Texture>, CaptureCallback>> pendingCaptures_;
    glm::ivec2 screen_{0};
};

} // namespace fe
