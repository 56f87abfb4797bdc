#include "game/gallery/PhotoZoomUI.h"

#include "game/gallery/PhotoUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace frostova {

void PhotoZoomUI::Start() {
    if (m_BackButton) {
        m_BackButton->onClick.Clear();
        m_BackButton->onClick.Subscribe(this, &PhotoZoomUI::OnBackClicked);
    }
    if (m_ShareButton) {
        m_ShareButton->onClick.Clear();
        m_ShareButton->onClick.Subscribe(this, &PhotoZoomUI::OnShareClicked);
    }
}

void PhotoZoomUI::OnBackClicked() {
    fe::Log::Info("ZOOM_OUT");
    // The handler runs before the tile is forgotten, so a Hide called from it still knows where to
    // fly. Once both are cleared, a second press reports nothing.
    if (OnButtonClicked) OnButtonClicked(PhotoClickType::ZOOM_OUT, _photoUI.Get());
    OnButtonClicked = nullptr;
    _photoUI = nullptr;
}

void PhotoZoomUI::OnShareClicked() {
    fe::Log::Info("SHARE");
    if (OnButtonClicked) OnButtonClicked(PhotoClickType::SHARE, _photoUI.Get());
}

void PhotoZoomUI::StopAnimations() {
    for (fe::Tween& tween : running_)
        tween.Kill(false);
    // Finished tweens stay listed too, until the next Show or Hide empties the list here.
    running_.clear();
}

void PhotoZoomUI::Show(PhotoUI* tile, PhotoClickHandler handler) {
    StopAnimations();
    shown_ = true;
    gameObject()->SetActive(true);
    _photoUI = tile;
    OnButtonClicked = std::move(handler);
    if (m_BackgroundImage) m_BackgroundImage->SetAlpha(0.0f); // at once
    if (m_BackButton) m_BackButton->transform()->SetLocalScale(glm::vec3(0.0f));
    if (m_BottomPanel) m_BottomPanel->SetPivot({0.0f, 1.0f});
    if (tile) {
        if (m_PhotoTitle) m_PhotoTitle->SetText(PhotoUI::TitleOf(tile->PhotoId()));
        if (m_PhotoLikes) m_PhotoLikes->SetText(PhotoUI::LikesOf(tile->Likes()));
    }
    if (m_PhotoRectTransform) {
        if (tile && tile->PhotoRectTransform())
            m_PhotoRectTransform->SetPosition(tile->PhotoRectTransform()->Position());
        m_PhotoRectTransform->SetSizeDelta(glm::vec2(tileSize));
    }
    if (m_PhotoImage && tile) m_PhotoImage->SetSprite(tile->PhotoSprite());

    if (m_BackgroundImage) Animate(fe::TweenAlpha(m_BackgroundImage.Get(), 1.0f, 0.15f));
    if (m_BackButton) Animate(fe::TweenScale(m_BackButton->transform(), 1.0f, 0.3f));
    if (m_BottomPanel) Animate(fe::TweenPivotY(m_BottomPanel.Get(), 0.0f, 0.2f));
    if (m_PhotoRectTransform) {
        Animate(fe::TweenLocalMove(m_PhotoRectTransform.Get(), glm::vec3(0.0f), 0.3f));
        Animate(fe::TweenSize(m_PhotoRectTransform.Get(), glm::vec2(zoomedSize), 0.3f));
    }
}

void PhotoZoomUI::Hide() {
    StopAnimations();
    shown_ = false;
    if (m_BackgroundImage) m_BackgroundImage->SetAlpha(1.0f); // at once
    if (m_BackButton) m_BackButton->transform()->SetLocalScale(glm::vec3(1.0f));
    if (m_BottomPanel) m_BottomPanel->SetPivot({0.0f, 0.0f});
    if (m_PhotoRectTransform) {
        m_PhotoRectTransform->SetLocalPosition(glm::vec3(0.0f));
        m_PhotoRectTransform->SetSizeDelta(glm::vec2(zoomedSize));
    }

    if (m_BottomPanel) Animate(fe::TweenPivotY(m_BottomPanel.Get(), 1.0f, 0.15f));
    if (m_BackButton) Animate(fe::TweenScale(m_BackButton->transform(), 0.0f, 0.15f));
    if (m_BackgroundImage) Animate(fe::TweenAlpha(m_BackgroundImage.Get(), 0.0f, 0.2f));
    fe::Ref<fe::GameObject> view = gameObject();
    if (!m_PhotoRectTransform) {
        view->SetActive(false);
        return;
    }
    if (_photoUI && _photoUI->PhotoRectTransform())
        Animate(fe::TweenMove(m_PhotoRectTransform.Get(), _photoUI->PhotoRectTransform()->Position(), 0.2f));
    Animate(fe::TweenSize(m_PhotoRectTransform.Get(), glm::vec2(tileSize), 0.2f).OnComplete([view] {
        if (view) view->SetActive(false);
    }));
}

} // namespace frostova
