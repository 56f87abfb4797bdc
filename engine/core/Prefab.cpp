/*
 * Stores prefabs by name; registering a name again replaces the entry, while copies handed out
 * earlier keep their own factory.
 */
#include "engine/core/Prefab.h"

namespace fe {

Prefab PrefabRegistry::Register(const std::string& name, Prefab::Factory factory) {
    Prefab prefab(name, std::move(factory));
    prefabs_[name] = prefab;
    return prefab;
}

std::optional<Prefab> PrefabRegistry::Find(const std::string& name) const {
    auto it = prefabs_.find(name);
    if (it == prefabs_.end()) return std::nullopt;
    return it->second;
}

} // namespace fe
