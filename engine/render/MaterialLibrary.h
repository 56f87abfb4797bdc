#pragma once
// The materials the master data names ("CreamPink", "EnvironmentMint"...), registered by the content
// once at start and shared by every renderer that asks for one. Renderers hold the shared material;
// one that needs its own colour copies it through Renderer::GetMaterial().

#include "engine/core/World.h"
#include "engine/render/Material.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fe {

class MaterialLibrary : public WorldService {
public:
    MaterialLibrary() = default; // one of its own, outside any world (the data tool's checks)
    explicit MaterialLibrary(World&) {}

    // Replaces a material registered under the same name; the material takes the name.
    void Register(const std::string& name, std::shared_ptr<Material> material);
    bool Contains(const std::string& name) const { return materials_.count(name) > 0; }
    // Null when no material has the name.
    std::shared_ptr<Material> Find(const std::string& name) const;
    // Throws std::out_of_range naming the material and the known ones when it is missing.
    std::shared_ptr<Material> Get(const std::string& name) const;
    // Every registered name, sorted.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::shared_ptr<Material>> materials_;
};

} // namespace fe
