#pragma once
// Builds the photo filters: the filter manager (on its own object, so it runs while its row is
// hidden) with the shipped grades, and the row of round filter buttons (`FilterItem0`, "no filter",
// then one per grade) filling the given rectangle, shrunk to fit its width. Tables and pictures come
// from the asset folder's luts/ (written by frostova-luts); the feature is the renderer's second.

#include "engine/core/WorldFwd.h"

#include <vector>

namespace fe {
class RectTransform;
}

namespace frostova {

class PhotoModeFilterManager;

class FilterRowPart {
public:
    struct Built {
        PhotoModeFilterManager* manager = nullptr;
        fe::RectTransform* row = nullptr;
    };

    // One shipped grade, as frostova-luts makes it.
    struct Grade {
        const char* name;
        const char* file; // in luts/ and luts/thumbnails/
        float amount;
    };
    static const std::vector<Grade>& Grades();
    static constexpr const char* NoFilterThumbnail = "none.png";

    // Throws std::runtime_error naming the file when a table or picture cannot be read.
    static Built Build(fe::World& world, fe::RectTransform& parent);
};

} // namespace frostova
