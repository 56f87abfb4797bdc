#pragma once
// The UI art of the game: SVG files under the asset folder's ui/ directory, loaded once by name
// ("star" -> ui/star.svg) and shared. A `data-slice="l b r t"` attribute on the root element marks
// the borders that a sliced image keeps at their natural size (rounded panels and buttons).

#include "engine/core/World.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace fe {

class SpriteLibrary : public WorldService {
public:
    explicit SpriteLibrary(World&);
    static SpriteLibrary& Current() { return World::Current().Service<SpriteLibrary>(); }

    void SetDirectory(std::filesystem::path dir) { dir_ = std::move(dir); }
    const std::filesystem::path& Directory() const { return dir_; }
    // Throws std::runtime_error (file and reason) when the file is missing or broken.
    std::shared_ptr<Sprite> Get(const std::string& name);

private:
    std::filesystem::path dir_;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> loaded_;
};

} // namespace fe
