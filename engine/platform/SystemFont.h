#pragma once
// Finds an installed font file for a fontconfig pattern such as "Quicksand:weight=bold": fontconfig on
// the desktop; the web build has no fonts installed and answers with the face packed beside its assets.

#include <filesystem>
#include <string>

namespace fe {

class SystemFont {
public:
    // Throws std::runtime_error when no font matches.
    static std::filesystem::path Find(const std::string& pattern);
};

} // namespace fe
