#pragma once
// Scores the finished cake against the order. It records the player's picks as the stage events come
// in (creams in pour order, the last glitter, background colour and effect), keeps one accuracy per
// stage, and when photo mode ends turns their sum into one to three stars, kept for the rest of the
// run in the static starCount and in GameManager's copy.

#include "engine/core/Component.h"

#include <vector>

namespace frostova {

class AccuracyManager : public fe::Component {
public:
    static int starCount; // 0 until the first level of the run is scored

    int creamStageAccuracy = 0;
    int glitterStageAccuracy = 0;
    int bgColorAccuracy = 0;
    int effectAccuracy = 0;
    std::vector<int> selectedCreams; // one per pour, in pour order
    std::vector<int> correctCreams;
    int selectedGlitter = 0;
    int selectedBGColor = 0;
    int selecteEffect = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCreamSelect(int index);
    void OnGlitterSelect(int index);
    void OnBGColorSelect(int index);
    void OnEffectSelect(int index);
    void CalculateCreamAccuracy();
    void CalculateGlitterAccuracy();
    void CalculateBGColorAccuracy();
    void CalculateEffectAccuracy();
    void CalculateFinalAccuracy();
};

} // namespace frostova
