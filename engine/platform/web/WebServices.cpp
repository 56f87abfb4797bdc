/*
 * Sets up the browser back ends of a world, with the outbox and the storage copy only for a world
 * that has a data path.
 */
#include "engine/platform/web/WebServices.h"

#include "engine/core/World.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/web/WebSceneReporter.h"
#include "engine/platform/web/WebShareSheet.h"
#include "engine/platform/web/WebStorage.h"

namespace fe {

void WebServices::Install(World& world) {
    world.Service<ShareSheet>().Install(std::make_unique<WebShareSheet>(world));
    // The result is unused: the call makes the service exist, and its constructor adds the frame
    // hook.
    world.Service<WebSceneReporter>();
    if (!world.DataPath().empty()) {
        world.Service<AnalyticsServices>().UseOutbox(world.DataPath());
        world.Service<WebStorage>();
    }
}

} // namespace fe
