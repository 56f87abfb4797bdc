#pragma once
// Installs the desktop back ends of the platform ports into a world: controller rumble for haptics,
// the Pictures-folder share sheet, and the analytics outbox in the data folder.

namespace fe {

class World;

class SdlDesktopServices {
public:
    static void Install(World& world);
};

} // namespace fe
