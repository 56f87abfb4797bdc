/*
 * Fills one gallery tile and passes its button presses on. Start ties the share, download and
 * photo buttons to this tile; a press ends in Raise, which calls the single handler the owner has
 * set, with the kind of press and the tile itself. The setters tolerate missing widgets.
 */
#include "game/gallery/PhotoUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FileImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace frostova {

std::string PhotoUI::TitleOf(int photoId) {
    return fmt::format("#Level_{:02}", photoId);
}

std::string PhotoUI::LikesOf(int likes) {
    return std::to_string(likes) + "  Likes";
}

void PhotoUI::Start() {
    Attach(m_ShareButton.Get(), &PhotoUI::OnShareClicked);
    Attach(m_DownloadButton.Get(), &PhotoUI::OnDownloadClicked);
    Attach(m_PhotoButton.Get(), &PhotoUI::OnZoomClicked);
    m_PhotoRectTransform = dynamic_cast<fe::RectTransform*>(transform());
}

void PhotoUI::OnEnable() {
    popIn_.Kill(false);
    transform()->SetLocalScale(glm::vec3(0.0f));
    // A row after row ripple, the first rows only: a long list must not keep the last tiles waiting.
    float delay = 0.04f * static_cast<float>(std::min(transform()->SiblingIndex(), 8));
    // Siblings start 0.04 s apart: the fourth tile (index 3) waits 0.12 s, and index 8 or later
    // waits 0.32 s.
    popIn_ = fe::TweenScale(transform(), 1.0f, 0.3f).SetEase(fe::Ease::OutBack).SetDelay(delay);
}

void PhotoUI::Attach(fe::Button* button, void (PhotoUI::*report)()) {
    if (!button) return;
    // Clearing first keeps one press to one report, but it also drops subscriptions made
    // elsewhere.
    button->onClick.Clear();
    button->onClick.Subscribe(this, report);
}

void PhotoUI::Raise(PhotoClickType type) {
    if (OnPhotoClicked) OnPhotoClicked(type, this);
}

std::shared_ptr<fe::Sprite> PhotoUI::PhotoSprite() const {
    return m_PhotoImage ? m_PhotoImage->SourceSprite() : nullptr;
}

void PhotoUI::SetPhotoSprite(std::shared_ptr<fe::Sprite> sprite) {
    if (m_PhotoImage) m_PhotoImage->SetSprite(std::move(sprite));
}

void PhotoUI::SetPhotoUrl(const std::string& path) {
    if (m_PhotoImage) fe::FileImage::Of(*m_PhotoImage).Load(path);
}

void PhotoUI::SetPhotoId(int photoId) {
    // Stored even without a title widget, because handlers and the zoomed view read it back.
    _photoId = photoId;
    if (m_PhotoTitle) m_PhotoTitle->SetText(TitleOf(photoId));
}

void PhotoUI::SetLikes(int likes) {
    _likes = likes;
    if (m_PhotoLikes) m_PhotoLikes->SetText(LikesOf(likes));
}

} // namespace frostova
