/*
 * Loads SVG files into shared sprites on first request and hands out the same sprite afterwards.
 * The file text is read once and used twice, for the document itself and for a search for the
 * slice borders.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/render/SvgDocument.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace fe {

SpriteLibrary::SpriteLibrary(World&) : dir_(std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "ui") {}

std::shared_ptr<Sprite> SpriteLibrary::Get(const std::string& name) {
    // The key is the name alone, so sprites already loaded stay in use after SetDirectory.
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    auto file = dir_ / (name + ".svg");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open SVG file");
    std::stringstream text;
    text << in.rdbuf();
    auto sprite = std::make_shared<Sprite>();
    sprite->svg = SvgDocument::FromText(text.str(), file.string());
    sprite->size = sprite->svg->IntrinsicSize();
    static const std::regex slice(R"re(data-slice\s*=\s*"([^"]*)")re");
    std::smatch m;
    std::string content = text.str();
    if (std::regex_search(content, m, slice)) {
        std::istringstream values(m[1].str());
        glm::vec4 b;
        if (!(values >> b.x >> b.y >> b.z >> b.w))
            throw std::runtime_error(file.string() +
                                     ": data-slice needs four numbers \"left bottom right top\"");
        sprite->border = b;
    }
    // Stored only after parsing succeeded: a failed load throws earlier, and the next request
    // tries the file again.
    loaded_[name] = sprite;
    return sprite;
}

} // namespace fe
