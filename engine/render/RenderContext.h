#pragma once
// What a pass executes its command buffers on during one camera's frame.

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderingData.h"

namespace fe {

class RenderBackend;

class RenderContext {
public:
    RenderContext(RenderBackend& backend, const RenderingData& data) : backend_(backend), data_(data) {}
    void ExecuteCommandBuffer(const CommandBuffer& cmd);

private:
    RenderBackend& backend_;
    const RenderingData& data_;
};

} // namespace fe
