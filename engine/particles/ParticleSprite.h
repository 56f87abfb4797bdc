#pragma once
// The sprite of particles that name none: a soft round dot, white with alpha falling off to the rim,
// made once in main memory and shared (the renderer uploads it like any other PixelImage).

#include <memory>

namespace fe {

struct PixelImage;

class ParticleSprite {
public:
    static std::shared_ptr<const PixelImage> SoftDot();
};

} // namespace fe
