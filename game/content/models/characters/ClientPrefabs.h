#pragma once
// Registers the client models the master data names: each is a ClientBody on a root that carries the
// ClientEntity, its Animator (idle, walk, three greetings behind "Gesture_01".."Gesture_03", two happy
// and two sad reactions), a voice source at the client's own pitch, and, above the head, a speech
// bubble and an order-picture holder on world-space canvases.

#include "engine/core/WorldFwd.h"

#include <filesystem>
#include <string>
#include <vector>

namespace frostova {

class ClientPrefabs {
public:
    // `audioFolder` holds the greeting blips (voice_greet_1.wav ...).
    static void Register(fe::World& world, const std::vector<std::string>& names,
                         const std::filesystem::path& audioFolder);
};

} // namespace frostova
