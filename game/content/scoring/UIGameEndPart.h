#pragma once
// Builds the results screen on the gameplay canvas, over the finished cake: a light veil, the star row,
// the tilted polaroid with the photo (a placeholder until one is handed over), its moving copy and the
// likes, the cash pill, the round share button and the big next button, the heart, emoji and coin
// bursts, and the gallery button's spot for the photo's flight. Hidden until photo mode ends.

#include "engine/core/WorldFwd.h"

#include <vector>

namespace fe {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace fe

namespace frostova {

class UIGameEnd;
class UIStarPanel;

class UIGameEndPart {
public:
    struct Built {
        UIGameEnd* screen = nullptr;
        UIStarPanel* stars = nullptr;
        fe::RectTransform* panel = nullptr;
        fe::Image* photo = nullptr;
        fe::Image* movingPhoto = nullptr;
        fe::Text* likes = nullptr;
        fe::Text* cash = nullptr;
        fe::Button* shareButton = nullptr;
        fe::Button* nextButton = nullptr;
        fe::RectTransform* galleryTarget = nullptr;
        fe::ParticleSystem* hearts = nullptr;
        std::vector<fe::ParticleSystem*> emojis; // for 3, 2 and 1 stars
        fe::ParticleSystem* coins = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
