#pragma once
// One tile of the gallery: a saved photo with its level title and like count, and the buttons that
// report a share, a zoom or a download to whatever handler the gallery screen has set.

#include "game/gallery/PhotoClickType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace fe {
class Button;
class Image;
class RectTransform;
class Text;
struct Sprite;
} // namespace fe

namespace frostova {

class PhotoUI : public fe::Component {
public:
    fe::Ref<fe::Image> m_PhotoImage;
    fe::Ref<fe::Text> m_PhotoTitle;
    fe::Ref<fe::Text> m_PhotoLikes;
    fe::Ref<fe::Button> m_ShareButton;               // may be absent
    fe::Ref<fe::Button> m_PhotoButton;               // may be absent
    fe::Ref<fe::Button> m_DownloadButton;            // may be absent
    fe::Ref<fe::RectTransform> m_PhotoRectTransform; // the tile's own rectangle, taken on start-up
    PhotoClickHandler OnPhotoClicked;

    // "#Level_03", "#Level_123".
    static std::string TitleOf(int photoId);
    // "42  Likes".
    static std::string LikesOf(int likes);

    fe::RectTransform* PhotoRectTransform() const { return m_PhotoRectTransform.Get(); }
    std::shared_ptr<fe::Sprite> PhotoSprite() const;
    void SetPhotoSprite(std::shared_ptr<fe::Sprite> sprite);
    // Loads the file into the photo; the picture lands a few frames later.
    void SetPhotoUrl(const std::string& path);
    int PhotoId() const { return _photoId; }
    void SetPhotoId(int photoId);
    int Likes() const { return _likes; }
    void SetLikes(int likes);

    void OnShareClicked() { Raise(PhotoClickType::SHARE); }
    void OnZoomClicked() { Raise(PhotoClickType::ZOOM_IN); }
    void OnDownloadClicked() { Raise(PhotoClickType::DOWNLOAD); }

protected:
    void Start() override;
    // Every time the list shows it, the tile pops in.
    void OnEnable() override;

private:
    void Attach(fe::Button* button, void (PhotoUI::*report)());
    void Raise(PhotoClickType type);

    fe::Tween popIn_;

    int _photoId = 0;
    int _likes = 0;
};

} // namespace frostova
