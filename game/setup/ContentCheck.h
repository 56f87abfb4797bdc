#pragma once
// Every name the master data gives a client, sticker, dress, cake decoration or ingredient button must
// be one the game's content builds: an unknown one would play as a stand-in (another client's look,
// the strawberry, an empty dress) with nothing said.

#include "game/core/LevelDataCheck.h"
#include "game/core/LevelDataContainer.h"

#include <vector>

namespace frostova {

class ContentCheck {
public:
    static std::vector<LevelDataProblem> Run(const LevelDataContainer& master);
};

} // namespace frostova
