#pragma once
// Cuts the square photo out of a screen capture. A wide capture keeps its middle; a tall one keeps the
// square a little above the middle (the spare rows split about 69 % below, 31 % above), where the
// photo-mode screen leaves the cake in view. The result is a new texture; the source stays as it was.

#include <memory>

namespace fe {
struct Sprite;
}

namespace frostova {

class SpriteCrop {
public:
    // Pixels of the source texture, rows counted up from its bottom edge.
    struct Square {
        int x = 0, y = 0, side = 0;
        bool operator==(const Square&) const = default;
    };
    static Square SquareOf(int width, int height);

    // A side x side RGBA8 texture and a sprite covering all of it (its pivot the bottom-left corner).
    // Null when the sprite has no texture pixels to cut.
    static std::shared_ptr<fe::Sprite> Crop(const fe::Sprite& sprite);
};

} // namespace frostova
