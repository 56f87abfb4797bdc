/*
 * Hands each platform service its desktop back end, with the mode deciding where shares go and
 * whether they are opened. The world must already know its data path, which is read here for both
 * the offscreen pictures folder and the outbox.
 */
#include "engine/platform/sdl/SdlDesktopServices.h"

#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/sdl/SdlRumble.h"
#include "engine/platform/sdl/SdlShareSheet.h"

namespace fe {

void SdlDesktopServices::Install(World& world, Mode mode) {
    world.Service<Haptics>().Install(std::make_unique<SdlRumble>());
    if (mode == Mode::Offscreen) {
        // Returning true counts as a successful open, so the share sheet logs no failure.
        auto keepClosed = [](const std::string&) { return true; };
        world.Service<ShareSheet>().Install(
            std::make_unique<SdlShareSheet>(world, world.DataPath() / "Pictures", keepClosed));
    } else {
        world.Service<ShareSheet>().Install(std::make_unique<SdlShareSheet>(world));
    }
    // Without a data folder (in-memory runs) the recording ports stay.
    if (!world.DataPath().empty()) world.Service<AnalyticsServices>().UseOutbox(world.DataPath());
}

} // namespace fe
