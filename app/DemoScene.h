#pragma once
// A small lit test scene shown until the game's own scenes exist: a pastel layered cake on a plate.

namespace fe {
class World;
}

namespace frostova {

void BuildDemoScene(fe::World& world);

} // namespace frostova
