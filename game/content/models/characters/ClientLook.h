#pragma once
// What makes one client look and sound like themselves: skin, hair and its style, outfit, an
// accessory, eyes and blush, the pitch of their voice, how fast they walk and what they say.

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace frostova {

enum class HairStyle { Pigtails, Bob, Curly, Ponytail, Bun, Tufts };
enum class Accessory { Bows, Glasses, Flower, Cap, Headphones, Beanie };

struct ClientLook {
    std::string name;
    glm::vec3 skin{1.0f};
    glm::vec3 hair{1.0f};
    HairStyle hairStyle = HairStyle::Bob;
    glm::vec3 outfit{1.0f};
    glm::vec3 outfitAccent{1.0f};
    glm::vec3 legs{1.0f}; // trousers, tights or skin
    glm::vec3 shoes{1.0f};
    bool dress = false; // a flared skirt instead of a straight top
    Accessory accessory = Accessory::Bows;
    glm::vec3 accessoryColor{1.0f};
    glm::vec3 eyes{1.0f};
    glm::vec3 blush{1.0f};
    float voicePitch = 1.0f;
    float moveSpeed = 1.3f; // world units per second
    std::vector<std::string> happyLines;
    std::vector<std::string> sadLines;
};

} // namespace frostova
