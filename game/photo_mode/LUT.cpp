/*
 * Copies one filter's table and strength into the shared post-processing settings, then calls
 * Create to rebuild the feature with them.
 */
#include "game/photo_mode/LUT.h"

#include "game/photo_mode/PhotoModeFilterManager.h"
#include "game/rendering/PostProcessFeature.h"

namespace frostova {

void LUT::Set() const {
    PhotoModeFilterManager* manager = PhotoModeFilterManager::instance;
    if (!manager || !manager->PostProcessFeature) return;
    PostProcessSettings& settings = manager->PostProcessFeature->settings;
    // Switched on again each time, because picking entry 0 leaves it off.
    settings.LUT = true;
    settings.SourceLut = lutTexture;
    settings.LutAmount = amount;
    manager->PostProcessFeature->Create();
}

} // namespace frostova
