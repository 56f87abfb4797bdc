/*
 * Keeps released buffers in one static list and hands out the latest one first, creating a buffer
 * only when the list is empty.
 */
#include "engine/render/CommandBufferPool.h"

#include <vector>

namespace fe {

namespace {

std::vector<std::unique_ptr<CommandBuffer>>& Pool() {
    static std::vector<std::unique_ptr<CommandBuffer>> pool;
    return pool;
}

} // namespace

std::unique_ptr<CommandBuffer> CommandBufferPool::Get(std::string name) {
    auto& pool = Pool();
    if (pool.empty()) return std::make_unique<CommandBuffer>(std::move(name));
    auto buffer = std::move(pool.back());
    pool.pop_back();
    // Clearing leaves the old name in place, so it is replaced on every reuse.
    buffer->name = std::move(name);
    return buffer;
}

void CommandBufferPool::Release(std::unique_ptr<CommandBuffer> buffer) {
    if (!buffer) return;
    // Lets go of the recorded meshes and materials now, while the vector keeps its capacity for
    // the next user.
    buffer->Clear();
    Pool().push_back(std::move(buffer));
}

std::size_t CommandBufferPool::PooledCount() {
    return Pool().size();
}

} // namespace fe
