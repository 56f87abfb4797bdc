/*
 * Maps names to shared materials; Find returns null for an unknown name, while Get builds on it
 * and throws instead.
 */
#include "engine/render/MaterialLibrary.h"

#include <stdexcept>

namespace fe {

void MaterialLibrary::Register(const std::string& name, std::shared_ptr<Material> material) {
    if (!material) throw std::invalid_argument("material '" + name + "' registered without a material");
    // Renames the shared object itself, so a material registered under two names keeps the later
    // one.
    material->name = name;
    materials_[name] = std::move(material);
}

std::shared_ptr<Material> MaterialLibrary::Find(const std::string& name) const {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second;
}

std::shared_ptr<Material> MaterialLibrary::Get(const std::string& name) const {
    if (auto material = Find(name)) return material;
    std::string known;
    for (const std::string& n : Names())
        known += (known.empty() ? "" : ", ") + n;
    throw std::out_of_range("no material named '" + name + "'; known: " + (known.empty() ? "none" : known));
}

std::vector<std::string> MaterialLibrary::Names() const {
    std::vector<std::string> names;
    // The map iterates in key order, which is what makes the result sorted.
    for (const auto& [name, material] : materials_)
        names.push_back(name);
    return names;
}

} // namespace fe
