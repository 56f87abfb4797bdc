#pragma once
// The photo's colour grade. It builds one button per filter in the filter row, writes the chosen
// lookup table into the shared post-processing feature, and switches the lookup off when the photo
// has been taken. At start-up and when its scene unloads it writes the default grade (without a
// rebuild: the feature reads its settings every frame), so every level is tinted by it.

#include "game/photo_mode/LUT.h"

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace frostova {

class FilterItemUI;
class PostProcessFeature;

class PhotoModeFilterManager : public fe::Component {
public:
    static fe::Ref<PhotoModeFilterManager> instance;
    static constexpr float DefaultLutAmount = 0.1f;

    fe::ScreenCapture::ImageFormat format = fe::ScreenCapture::ImageFormat::PNG; // of SavePhoto's files
    std::vector<fe::Ref<FilterItemUI>> _filterItemUis;                           // in filter order
    std::shared_ptr<fe::Texture> defaultLUT;
    // An asset shared by every scene: it outlives this manager.
    std::shared_ptr<frostova::PostProcessFeature> PostProcessFeature;
    fe::Prefab itemUIPrefab; // one filter button, carrying a FilterItemUI
    fe::Ref<fe::Transform> container;
    std::vector<LUT> luts;                    // entry 0 is "no filter": only its thumbnail is used
    fe::Ref<fe::ScreenCapture> screenCapture; // the scene's, for SavePhoto

    void OnFilterSelect(int index);
    void OnPhotoModeComplete();
    // Saves what the camera sees, graded, as an image file next to the game's data.
    void SavePhoto();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void WriteDefaultLut();
    void TurnLutOff();
};

} // namespace frostova
