#include "engine/ui/SpriteLibrary.h"

#include "engine/render/SvgDocument.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace fe {

namespace {

// The value of the first data-slice="..." attribute. A plain scan: std::regex recurses once per
// character, so a long value overflowed the stack.
std::optional<std::string> SliceAttribute(const std::string& text) {
    constexpr std::string_view name = "data-slice";
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        std::size_t i = at + name.size();
        auto skipSpaces = [&] {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
        };
        skipSpaces();
        if (i == text.size() || text[i] != '=') continue;
        ++i;
        skipSpaces();
        if (i == text.size() || text[i] != '"') continue;
        auto close = text.find('"', i + 1);
        if (close == std::string::npos) return std::nullopt;
        return text.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

} // namespace

SpriteLibrary::SpriteLibrary(World&) : dir_(std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "ui") {}

std::shared_ptr<Sprite> SpriteLibrary::Get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    auto file = dir_ / (name + ".svg");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open SVG file");
    std::stringstream text;
    text << in.rdbuf();
    auto sprite = std::make_shared<Sprite>();
    sprite->svg = SvgDocument::FromText(text.str(), file.string());
    sprite->size = sprite->svg->IntrinsicSize();
    if (auto slice = SliceAttribute(text.str())) {
        std::istringstream values(*slice);
        glm::vec4 b;
        if (!(values >> b.x >> b.y >> b.z >> b.w))
            throw std::runtime_error(file.string() +
                                     ": data-slice needs four numbers \"left bottom right top\"");
        sprite->border = b;
    }
    loaded_[name] = sprite;
    return sprite;
}

} // namespace fe
