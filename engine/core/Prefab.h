#pragma once
// A prefab is a named factory that builds a fresh object tree under a parent. Instantiate runs it
// inside a build batch, so every Awake of the new tree runs once the whole tree exists.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fe {

class GameObject;
class Transform;

class Prefab {
public:
    using Factory = std::function<GameObject*(Transform* parent)>;

    Prefab() = default;
    Prefab(std::string name, Factory factory)
        : name_(std::move(name)), factory_(std::make_shared<Factory>(std::move(factory))) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return factory_ != nullptr; }
    GameObject* Build(Transform* parent) const { return (*factory_)(parent); }

private:
    std::string name_;
    std::shared_ptr<const Factory> factory_;
};

// Master data names prefabs; the content registers a factory under each name.
class PrefabRegistry {
public:
    Prefab Register(const std::string& name, Prefab::Factory factory);
    std::optional<Prefab> Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return prefabs_.count(name) > 0; }

private:
    std::map<std::string, Prefab> prefabs_;
};

} // namespace fe
