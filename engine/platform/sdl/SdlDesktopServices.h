#pragma once
// Installs the desktop back ends of the platform ports into a world: controller rumble for haptics,
// the Pictures-folder share sheet, and the analytics outbox in the data folder. Offscreen runs (tests,
// CI, benchmarks) share into <data folder>/Pictures/Frostova and open nothing, so they never touch
// the user's own folders or desktop.

namespace fe {

class World;

class SdlDesktopServices {
public:
    enum class Mode { Desktop, Offscreen };
    static void Install(World& world, Mode mode = Mode::Desktop);
};

} // namespace fe
