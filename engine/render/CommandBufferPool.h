#pragma once
// Reuses command buffers so passes do not allocate one per frame: Get one, fill it, execute it, and
// Release it back (which clears it).

#include "engine/render/CommandBuffer.h"

#include <memory>
#include <string>

namespace fe {

class CommandBufferPool {
public:
    static std::unique_ptr<CommandBuffer> Get(std::string name = {});
    static void Release(std::unique_ptr<CommandBuffer> buffer);
    static std::size_t PooledCount();
};

} // namespace fe
