#pragma once
// Services of the common scene, which is loaded first and never unloaded: the fade panel, the scene
// switch (unload fully, then load additively, make active), the top bar with its gallery button, the
// holder that carries the order thumbnail across a switch, and the metaball / post-processing switches.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>

namespace frostova {

class CommonStuff : public fe::Component {
public:
    static fe::Ref<CommonStuff> instance;

    int CommonScene = 0;
    int ShopScene = 1;
    int GameplayScene = 2;
    fe::Ref<fe::GameObject> galleryButton;
    fe::Ref<fe::GameObject> topHolder;
    fe::Ref<fe::GameObject> thumbnailHolder;
    fe::Ref<fe::Transform> thumbnailRect;

    // The fade panel's alpha, 1 fully covered (the panel's canvas group follows it).
    float FadeAlpha() const { return fadeAlpha_; }

    void FadeOut();
    void FadeIn(std::function<void()> OnComplete, float duration);
    // Fades the panel to `alpha`; the gameplay environment uses it to open the screen.
    void FadeTo(float alpha, float duration, std::function<void()> OnComplete = {});
    // Build indices; a negative index means none.
    void LoadScene(int SceneToLoad, int SceneToUnload);
    void SetThumbnail(fe::Transform* holder, std::function<void()> OnComplete);
    void DisableThumbnailHolder();
    void ToggleMetaballRendering(bool state, float delay);
    void TogglePostProcessing(bool state);
    void ToggleTopHolder(bool state, bool showGallery);
    void OnMoveToPhotoMode();

    fe::Routine _LoadScene(int SceneToLoad, int SceneToUnload);
    fe::Routine _ToggleMetaballRendering(bool state, float delay);

protected:
    void Awake() override;
    void Start() override;

private:
    fe::Routine _Fade(float to, float duration, std::function<void()> OnComplete);
    fe::Routine _SetThumbnail(fe::Ref<fe::Transform> holder, std::function<void()> OnComplete);

    float fadeAlpha_ = 1.0f;
};

} // namespace frostova
