/*
 * Asks fontconfig for the best match to a pattern and returns that font's file path. The
 * configuration, pattern and match are released by hand, before the final check can throw.
 */
#include "engine/platform/SystemFont.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace fe {

std::filesystem::path SystemFont::Find(const std::string& pattern) {
    // A configuration of our own, released after the lookup: the shared one is never freed.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw std::runtime_error("fontconfig failed to load its configuration");
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) {
        FcConfigDestroy(config);
        throw std::runtime_error("fontconfig cannot parse font pattern \"" + pattern + "\"");
    }
    // FcFontMatch needs both substitutions done first: they apply the configured rules and fill in
    // properties the pattern leaves unset.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    FcPatternDestroy(pat);
    std::filesystem::path file;
    if (match) {
        FcChar8* path = nullptr;
        // The string belongs to match, so it is copied into file before match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<char*>(path);
        FcPatternDestroy(match);
    }
    FcConfigDestroy(config);
    if (file.empty()) throw std::runtime_error("fontconfig found no font for \"" + pattern + "\"");
    return file;
}

} // namespace fe
