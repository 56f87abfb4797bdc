// The web build packs one face, Quicksand Bold, into its asset package; every pattern gets it.

#include "engine/platform/SystemFont.h"

#include <stdexcept>

namespace fe {

std::filesystem::path SystemFont::Find(const std::string& pattern) {
    std::filesystem::path file = "/fonts/Quicksand-Bold.ttf";
    if (!std::filesystem::exists(file))
        throw std::runtime_error("no font for \"" + pattern + "\": " + file.string() +
                                 " is not in the package");
    return file;
}

} // namespace fe
