#pragma once
// The gallery's zoomed view of one photo: it flies up from the tile to fill the screen's width over a
// dark backdrop, with the title and likes on a panel sliding up from below, a back button that flies
// it home to its tile and a share button that leaves it open.

#include "game/gallery/PhotoClickType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace fe {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace fe

namespace frostova {

class PhotoZoomUI : public fe::Component {
public:
    static constexpr float zoomedSize = 1080.0f; // the canvas's width
    static constexpr float tileSize = 520.0f;    // where the photo flies from and back to

    fe::Ref<fe::Image> m_PhotoImage;
    fe::Ref<fe::RectTransform> m_PhotoRectTransform;
    fe::Ref<fe::Text> m_PhotoTitle;
    fe::Ref<fe::Text> m_PhotoLikes;
    fe::Ref<fe::Button> m_BackButton;
    fe::Ref<fe::Button> m_ShareButton;
    fe::Ref<fe::Image> m_BackgroundImage;
    fe::Ref<fe::RectTransform> m_BottomPanel; // slides by its pivot
    PhotoClickHandler OnButtonClicked;
    fe::Ref<PhotoUI> _photoUI;

    void Show(PhotoUI* tile, PhotoClickHandler handler);
    void Hide();
    bool IsShown() const { return shown_; } // from Show until Hide

    void OnBackClicked();
    void OnShareClicked();

protected:
    void Start() override;

private:
    // A show started while the last hide is still flying (or the reverse) must not finish under it.
    void StopAnimations();
    void Animate(fe::Tween tween) { running_.push_back(tween); }

    bool shown_ = false;

    std::vector<fe::Tween> running_;
};

} // namespace frostova
