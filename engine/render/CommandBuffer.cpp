/*
 * Turns each call into a command appended to one list; nothing is drawn or allocated on the GPU
 * here. The list keeps the order of the calls, so a target has to be set before the clears and
 * draws meant for it. Arguments are stored in the command, and shader property names are turned
 * into ids while recording.
 */
#include "engine/render/CommandBuffer.h"

namespace fe {

void CommandBuffer::GetTemporaryRT(int id, const RenderTextureDescriptor& descriptor) {
    commands_.push_back(command::GetTemporary{id, descriptor});
}

void CommandBuffer::GetTemporaryRT(int id, int width, int height, int depthBits, FilterMode filter,
                                   TextureFormat format) {
    // The descriptor takes format before depthBits and filter, unlike this parameter list.
    GetTemporaryRT(id, RenderTextureDescriptor{width, height, format, depthBits, filter});
}

void CommandBuffer::ReleaseTemporaryRT(int id) {
    commands_.push_back(command::ReleaseTemporary{id});
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color) {
    // CameraTarget names only the camera's colour, so its depth needs an identifier of its own;
    // any other target stands for both its colour and its depth.
    RenderTargetIdentifier depth = color.kind == RenderTargetIdentifier::Kind::CameraTarget
                                       ? RenderTargetIdentifier::CameraDepth()
                                       : color;
    commands_.push_back(command::SetTarget{color, depth});
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color,
                                    const RenderTargetIdentifier& depth) {
    // The depth is recorded as given, so None here really means drawing without a depth
    // attachment.
    commands_.push_back(command::SetTarget{color, depth});
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const glm::vec4& color,
                                      std::optional<PixelRect> rect) {
    commands_.push_back(command::Clear{clearDepth, clearColor, color, rect});
}

void CommandBuffer::DrawRenderers(LayerMask mask, QueueRange queues, SortCriteria sort) {
    commands_.push_back(command::DrawRenderers{mask, queues, sort});
}

void CommandBuffer::DrawMesh(std::shared_ptr<Mesh> mesh, const glm::mat4& matrix,
                             std::shared_ptr<Material> material, int subMesh) {
    // The command shares ownership of mesh and material, which keeps them alive until the buffer
    // is cleared or destroyed, even if the caller drops them first. The matrix is a copy, so later
    // movement does not change the recorded draw.
    commands_.push_back(command::DrawMesh{std::move(mesh), matrix, std::move(material), subMesh});
}

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
                         std::shared_ptr<Material> material, std::optional<PixelRect> rect) {
    commands_.push_back(command::Blit{source, destination, std::move(material), rect});
}

void CommandBuffer::SetGlobalVector(std::string_view name, const glm::vec4& value) {
    // Only the id is kept, so the text behind name need not outlive the call.
    commands_.push_back(command::SetGlobalVector{Shader::PropertyToID(name), value});
}

void CommandBuffer::SetGlobalTexture(std::string_view name, const RenderTargetIdentifier& texture) {
    commands_.push_back(command::SetGlobalTexture{Shader::PropertyToID(name), texture});
}

} // namespace fe
