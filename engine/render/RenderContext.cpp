/*
 * Hands each command buffer to the backend with the current camera's data.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/RenderBackend.h"

namespace fe {

void RenderContext::ExecuteCommandBuffer(const CommandBuffer& cmd) {
    backend_.Execute(cmd, data_);
}

} // namespace fe
