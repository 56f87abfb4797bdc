#pragma once
// A backend's GPU copy of a mesh, texture or shader, kept in a slot on the resource itself so that it
// dies with the resource. Only the backend that made it knows its concrete type.

#include <cstdint>
#include <memory>

namespace fe {

class GpuResource {
public:
    virtual ~GpuResource() = default;
};

struct GpuSlot {
    std::unique_ptr<GpuResource> resource;
    std::uint64_t uploadedVersion = 0; // the CPU version the GPU copy holds
};

} // namespace fe
