/*
 * Carries out rendering work by writing it down: each camera step, buffered command, capture and
 * overlay becomes a RecordedCommand that can be queried by kind or printed as text. A camera runs
 * from BeginCamera through Execute to EndCamera, with live temporaries tracked in between.
 * Captures are answered later, from PollCaptures, and pixel reads return zeros. Global floats
 * outlive the camera that set them.
 */
#include "engine/render/RecordingBackend.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

namespace fe {

namespace {

// A material without a name of its own goes by its shader's name, and a null material reads as
// "copy".
std::string NameOf(const Material* m) {
    return m ? (m->name.empty() ? m->ShaderProgram()->Name() : m->name) : "copy";
}

// Gives a suffix such as " in 0,0 64x32", or nothing when the command covers the whole target, so
// callers can append it unconditionally.
std::string Where(const std::optional<PixelRect>& rect) {
    return rect ? fmt::format(" in {},{} {}x{}", rect->x, rect->y, rect->width, rect->height) : "";
}

} // namespace

void RecordingBackend::PollCaptures() {
    // The list is moved out before any callback runs, so a callback that requests another capture
    // adds to the fresh list and is answered on the next poll instead of disturbing this loop. The
    // clear puts the moved-from vector into a known empty state.
    auto pending = std::move(pendingCaptures_);
    pendingCaptures_.clear();
    for (auto& [texture, done] : pending)
        done(texture);
}

void RecordingBackend::BeginCamera(const RenderingData& data) {
    RecordedCommand c{RecordedCommand::Kind::BeginCamera};
    c.descriptor = data.cameraTargetDescriptor;
    commands_.push_back(c);
}

void RecordingBackend::Execute(const CommandBuffer& cmd, const RenderingData& data) {
    using K = RecordedCommand::Kind;
    for (const Command& command : cmd.Commands()) {
        // The kind here is just a starting value; the branch for the command's type replaces it.
        RecordedCommand r{K::BeginCamera};
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, command::GetTemporary>) {
                    r.kind = K::GetTemporary;
                    r.target = Shader::PropertyName(c.id);
                    r.descriptor = c.descriptor;
                    // A size of zero or less means the camera's own, resolved per axis: width 0
                    // and height 128 under a 640x360 camera records 640x128. Both the record and
                    // the live entry hold the resolved size.
                    if (r.descriptor.width <= 0) r.descriptor.width = data.cameraTargetDescriptor.width;
                    if (r.descriptor.height <= 0) r.descriptor.height = data.cameraTargetDescriptor.height;
                    // Live entries are keyed by property id, so requesting the same id again
                    // replaces its descriptor rather than adding a second entry.
                    live_[c.id] = r.descriptor;
                } else if constexpr (std::is_same_v<T, command::ReleaseTemporary>) {
                    r.kind = K::ReleaseTemporary;
                    r.target = Shader::PropertyName(c.id);
                    live_.erase(c.id);
                } else if constexpr (std::is_same_v<T, command::SetTarget>) {
                    r.kind = K::SetTarget;
                    r.target = c.color.Describe();
                    // For a target change, `source` holds the depth attachment, and Lines prints
                    // it after the word "depth".
                    r.source = c.depth.Describe();
                } else if constexpr (std::is_same_v<T, command::Clear>) {
                    r.kind = K::Clear;
                    r.color = c.value;
                    // Yields "color", "depth" or "color+depth"; the plus sign appears only when
                    // both are cleared.
                    r.name = std::string(c.color ? "color" : "") + (c.color && c.depth ? "+" : "") +
                             (c.depth ? "depth" : "");
                    r.rect = c.rect;
                } else if constexpr (std::is_same_v<T, command::DrawRenderers>) {
                    r.kind = K::DrawRenderers;
                    // The names come from the collected queue, so the recorded order is the draw
                    // order after mask, queue range and sorting. Mirrored objects are listed a
                    // second time in `flipped`.
                    for (auto& item : DrawQueue::Collect(data, c.mask, c.queues, c.sort)) {
                        r.drawn.push_back(item.renderer->gameObject()->Name());
                        if (item.mirrored) r.flipped.push_back(item.renderer->gameObject()->Name());
                    }
                } else if constexpr (std::is_same_v<T, command::DrawParticles>) {
                    r.kind = K::DrawParticles;
                    // Build discards the previous contents, so each particle command describes
                    // only its own mask even though the list object is reused.
                    particles_.Build(data, c.mask);
                    for (const ParticleSystem* system : particles_.systems) {
                        r.drawn.push_back(system->gameObject()->Name());
                        // Appended together with the name, so `blends` and `drawn` line up index
                        // by index.
                        r.blends.push_back(system->rendering.blend == ParticleBlendMode::Additive ? "additive"
                                                                                                  : "alpha");
                    }
                    // The amount of geometry as one number: 12 quads and 3 mesh instances record
                    // 15.
                    r.value = static_cast<float>(particles_.QuadCount() + particles_.instances.size());
                } else if constexpr (std::is_same_v<T, command::DrawMesh>) {
                    r.kind = K::DrawMesh;
                    r.material = NameOf(c.material.get());
                    // A direct mesh draw has no object to name, so a mirrored matrix is noted
                    // under the material's name.
                    if (DrawQueue::Mirrored(c.matrix)) r.flipped.push_back(r.material);
                } else if constexpr (std::is_same_v<T, command::Blit>) {
                    r.kind = K::Blit;
                    r.source = c.source.Describe();
                    r.target = c.destination.Describe();
                    r.material = NameOf(c.material.get());
                    r.rect = c.rect;
                } else if constexpr (std::is_same_v<T, command::SetGlobalFloat>) {
                    r.kind = K::SetGlobalFloat;
                    r.name = Shader::PropertyName(c.id);
                    r.value = c.value;
                    // Kept apart from the command history so GlobalFloat can return the latest
                    // value without a search.
                    globalFloats_[c.id] = c.value;
                } else if constexpr (std::is_same_v<T, command::SetGlobalVector>) {
                    r.kind = K::SetGlobalVector;
                    r.name = Shader::PropertyName(c.id);
                    r.color = c.value;
                } else if constexpr (std::is_same_v<T, command::SetGlobalTexture>) {
                    r.kind = K::SetGlobalTexture;
                    r.name = Shader::PropertyName(c.id);
                    r.source = c.texture.Describe();
                } else if constexpr (std::is_same_v<T, command::CopyDepth>) {
                    r.kind = K::CopyDepth;
                    r.target = Shader::PropertyName(c.id);
                } else if constexpr (std::is_same_v<T, command::BeginSample>) {
                    r.kind = K::BeginSample;
                    r.name = c.name;
                } else if constexpr (std::is_same_v<T, command::EndSample>) {
                    r.kind = K::EndSample;
                    r.name = c.name;
                }
            },
            command);
        commands_.push_back(std::move(r));
    }
}

void RecordingBackend::CaptureCamera(const RenderingData& data, CaptureCallback done) {
    RecordedCommand c{RecordedCommand::Kind::Capture};
    c.descriptor = data.cameraTargetDescriptor;
    commands_.push_back(c);
    auto texture =
        std::make_shared<Texture>(data.cameraTargetDescriptor.width, data.cameraTargetDescriptor.height);
    // Four zero bytes per pixel, so the texture has contents of the right size before anyone
    // receives it. The cast to size_t comes first, so the product is computed in the wide type
    // rather than in int.
    texture->AdoptReadback(
        std::vector<std::uint8_t>(static_cast<std::size_t>(texture->Width()) * texture->Height() * 4, 0));
    // The callback waits for PollCaptures instead of running here, so the caller never re-enters
    // during its own request.
    pendingCaptures_.emplace_back(std::move(texture), std::move(done));
}

void RecordingBackend::EndCamera(const RenderingData&) {
    RecordedCommand c{RecordedCommand::Kind::EndCamera};
    // Names the temporaries the camera did not release, so this must be read before the clear
    // below. If A and B were requested and only A released, `drawn` holds B.
    c.drawn = LiveTemporaries();
    commands_.push_back(c);
    live_.clear(); // temporaries live for one camera
}

void RecordingBackend::DrawOverlay(const OverlayDrawList& list, glm::ivec2) {
    // An empty list leaves no record, so an Overlay entry means at least one command was
    // submitted.
    if (list.commands.empty()) return;
    RecordedCommand c{RecordedCommand::Kind::Overlay};
    c.value = static_cast<float>(list.commands.size());
    commands_.push_back(c);
}

std::vector<std::uint8_t> RecordingBackend::ReadScreen(glm::ivec2 size) {
    // A black, fully transparent image of four bytes per pixel: 4x2 gives 32 bytes.
    return std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4, 0);
}

// Returns copies in recorded order, so the result stays valid while recording continues.
std::vector<RecordedCommand> RecordingBackend::CommandsOf(RecordedCommand::Kind kind) const {
    std::vector<RecordedCommand> found;
    for (auto& c : commands_)
        if (c.kind == kind) found.push_back(c);
    return found;
}

std::vector<std::string> RecordingBackend::LiveTemporaries() const {
    std::vector<std::string> names;
    for (auto& [id, desc] : live_)
        names.push_back(Shader::PropertyName(id));
    return names;
}

float RecordingBackend::GlobalFloat(const std::string& name) const {
    auto it = globalFloats_.find(Shader::PropertyToID(name));
    // A float that was never set reads as 0, the same as one set to 0; the SetGlobalFloat records
    // tell the two apart.
    return it == globalFloats_.end() ? 0.0f : it->second;
}

// Renders the history as one line per command, in order. Some details stay out of the text, such
// as particle blends and vector values, and need the records themselves.
std::vector<std::string> RecordingBackend::Lines() const {
    using K = RecordedCommand::Kind;
    std::vector<std::string> lines;
    for (auto& c : commands_) {
        switch (c.kind) {
        case K::BeginCamera:
            lines.push_back(fmt::format("BeginCamera {}x{}", c.descriptor.width, c.descriptor.height));
            break;
        case K::GetTemporary:
            // Prints the resolved size, so a camera-sized temporary shows real numbers.
            lines.push_back(fmt::format("GetTemporary {} {}x{} depth {}", c.target, c.descriptor.width,
                                        c.descriptor.height, c.descriptor.depthBits));
            break;
        case K::ReleaseTemporary:
            lines.push_back("ReleaseTemporary " + c.target);
            break;
        case K::SetTarget:
            lines.push_back("SetTarget " + c.target + " depth " + c.source);
            break;
        case K::Clear:
            lines.push_back(fmt::format("Clear {} ({}, {}, {}, {}){}", c.name, c.color.r, c.color.g,
                                        c.color.b, c.color.a, Where(c.rect)));
            break;
        case K::DrawRenderers:
            // The flipped part appears only when something is mirrored: "DrawRenderers [A, B]
            // flipped [B]", or just "DrawRenderers [A, B]".
            lines.push_back(
                fmt::format("DrawRenderers [{}]", fmt::join(c.drawn, ", ")) +
                (c.flipped.empty() ? "" : fmt::format(" flipped [{}]", fmt::join(c.flipped, ", "))));
            break;
        case K::DrawParticles:
            lines.push_back(fmt::format("DrawParticles [{}]", fmt::join(c.drawn, ", ")));
            break;
        case K::DrawMesh:
            lines.push_back("DrawMesh with " + c.material);
            break;
        case K::Blit:
            // A blit without a material that is confined to a rectangle ends in "with copy in 0,0
            // 64x32".
            lines.push_back("Blit " + c.source + " -> " + c.target + " with " + c.material + Where(c.rect));
            break;
        case K::SetGlobalFloat:
            lines.push_back(fmt::format("SetGlobalFloat {} {}", c.name, c.value));
            break;
        case K::SetGlobalVector:
            lines.push_back("SetGlobalVector " + c.name);
            break;
        case K::SetGlobalTexture:
            lines.push_back("SetGlobalTexture " + c.name + " " + c.source);
            break;
        case K::CopyDepth:
            lines.push_back("CopyDepth " + c.target);
            break;
        case K::BeginSample:
            lines.push_back("BeginSample " + c.name);
            break;
        case K::EndSample:
            lines.push_back("EndSample " + c.name);
            break;
        case K::Capture:
            lines.push_back("Capture");
            break;
        case K::EndCamera:
            lines.push_back("EndCamera");
            break;
        case K::Overlay:
            lines.push_back(fmt::format("Overlay {}", c.value));
            break;
        }
    }
    return lines;
}

} // namespace fe
