#pragma once
// A loaded scene: its build index and name. Its objects are the game objects whose scene it is.

#include <string>

namespace fe {

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }

private:
    friend class SceneManager;
    int buildIndex_;
    std::string name_;
    bool loaded_ = false;
};

} // namespace fe
