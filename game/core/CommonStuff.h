#pragma once
// Services of the common scene, which is loaded first and never unloaded: the fade panel, the scene
// switch (unload fully, then load additively, make active), the top bar with its gallery button, the
// holder that carries the order thumbnail across a switch, the metaball / post-processing switches,
// and the Esc key, read once a frame.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace frostova {

class CommonStuff : public fe::Component {
public:
    static fe::Ref<CommonStuff> instance;

    int CommonScene = 0;
    int ShopScene = 1;
    int GameplayScene = 2;
    fe::Ref<fe::CanvasGroup> fadeCanvasGroup; // alpha 1 is fully covered
    fe::Ref<fe::Image> fadeImage;
    fe::Ref<fe::GameObject> galleryButton;
    fe::Ref<fe::GameObject> topHolder;
    fe::Ref<fe::Image> titleLogoImg;             // laid out only; nothing drives it
    fe::Ref<fe::CanvasGroup> loadingCanvasGroup; // laid out only; nothing drives it
    fe::Ref<fe::Transform> thumbnailHolder;
    fe::Ref<fe::CanvasGroup> thumbnailCG;
    fe::Ref<fe::RectTransform> thumbnailRect; // the order thumbnail being carried

    void FadeOut();
    void FadeIn(std::function<void()> OnComplete, float duration);
    // Build indices; a negative index means none.
    void LoadScene(int SceneToLoad, int SceneToUnload);
    void SetThumbnail(fe::RectTransform* holder, std::function<void()> OnComplete);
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
    void Update() override;

private:
    void ShowThumbnailHolder(bool show);
};

} // namespace frostova
