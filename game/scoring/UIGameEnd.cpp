#include "game/scoring/UIGameEnd.h"

#include "game/core/CommonStuff.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/StoredCount.h"
#include "game/core/Utility.h"
#include "game/gallery/PhotoGalleryManager.h"
#include "game/scoring/AccuracyManager.h"
#include "game/scoring/CurrencyManager.h"
#include "game/scoring/UIStarPanel.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Sprite.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace frostova {

fe::Ref<UIGameEnd> UIGameEnd::instance;

namespace {

struct LikeRange {
    int min, max; // the upper bound is excluded
};

// By star count, 1 to 3.
constexpr LikeRange kLikes[] = {{1, 10}, {500, 1000}, {5000, 10000}};

constexpr float kLikeCountTime = 2.0f;
constexpr float kCashCountTime = 1.0f;
constexpr float kCashCountDelay = 1.0f;

void SetInput(fe::CanvasGroup* group, bool on) {
    group->SetBlocksRaycasts(on);
    group->SetInteractable(on);
}

} // namespace

int UIGameEnd::PhotoId() {
    // Photo ids start at 1: level 0 gives 1, and so does a run without a GameManager.
    return (GameManager::instance ? GameManager::GetCurrentLevel() : 0) + 1;
}

// --- start-up and hand-over

void UIGameEnd::Start() {
    // The screen waits invisible and deaf to input until photo mode ends.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
        SetInput(_canvasGroup.Get(), false);
    }
    if (nextBtnTransform) nextBtnTransform->SetLocalScale(glm::vec3(0.0f));
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeEndEvent.Subscribe(this, &UIGameEnd::SetupGameEndScreen);
    if (m_ShareButton) {
        // Clearing first leaves the share handler as the only one, so one click means one call.
        m_ShareButton->onClick.Clear();
        m_ShareButton->onClick.Subscribe(this, &UIGameEnd::OnClickShare);
    }
}

void UIGameEnd::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeEndEvent.Unsubscribe(this, &UIGameEnd::SetupGameEndScreen);
    // The button's pulse never ends by itself.
    if (nextBtnTransform) fe::TweenManager::Current().KillTarget(nextBtnTransform.Get());
}

void UIGameEnd::SetScreenShotImage(std::shared_ptr<fe::Sprite> sprite) {
    // SavePhoto needs this sprite, so it has to arrive before the likes are shown for the photo to
    // reach the gallery.
    screenShot_ = sprite;
    if (screenshotImg) screenshotImg->SetSprite(sprite);
    if (screenshotMoveImg) screenshotMoveImg->SetSprite(sprite);
}

// --- the sequence

void UIGameEnd::SetupGameEndScreen() {
    // This is the balance before payment; ShowPayment later counts on from it.
    if (cashText && CurrencyManager::instance)
        cashText->SetText(Utility::FormatN0(CurrencyManager::instance->currencyAmount));
    if (GameFlowManager* flow = GameFlowManager::instance) flow->OnGameCompleteEvent.Raise();
    // Input opens before the fade has begun, so share can be pressed before the photo is saved;
    // shareAsked_ covers that gap.
    if (_canvasGroup) SetInput(_canvasGroup.Get(), true);
    if (heartParticle) heartParticle->Play();

    if (scPanel) {
        scPanel->SetLocalScale(glm::vec3(5.0f));
        fe::TweenScale(scPanel.Get(), 1.0f, 0.4f).SetEase(fe::Ease::OutQuad).SetDelay(0.1f);
        fe::TweenPunchRotation(scPanel.Get(), {0.0f, 0.0f, 5.0f}, 0.3f, 10, 1.0f)
            .SetEase(fe::Ease::OutBack)
            .SetDelay(0.2f);
    }
    if (heartIconTransform) {
        // Beats until ShowPayment kills it, with a like sound at each step while the number counts
        // up.
        heartPunch_ = fe::TweenPunchScale(heartIconTransform.Get(), glm::vec3(-0.2f), 0.1f, 10, 1.0f)
                          .SetLoops(-1, fe::LoopType::Restart)
                          .SetDelay(0.4f)
                          .OnStepComplete([] {
                              if (AudioManager::instance) AudioManager::instance->PlayLikeSound();
                          });
    }
    fe::Ref<UIGameEnd> self = this;
    // ShowLikes needs the star count, which AccuracyManager sets on the same event. The 0.5 s of
    // delay and fade lets that handler finish first, whichever of the two subscribed earlier.
    if (_canvasGroup)
        fe::TweenAlpha(_canvasGroup.Get(), 1.0f, 0.2f).SetDelay(0.3f).OnComplete([self] {
            if (self) self->ShowLikes();
        });
    else
        ShowLikes();
}

void UIGameEnd::ShowLikes() {
    if (screenshotMoveImg) {
        fe::Transform* copy = screenshotMoveImg->transform();
        if (screenShot_ && m_GalleryButton) {
            fe::TweenJump(copy, m_GalleryButton->Position(), 0.1f, 1, 1.0f)
                .SetEase(fe::Ease::InOutCubic)
                .SetDelay(0.3f);
            fe::TweenScale(copy, 0.0f, 0.8f).SetDelay(0.3f);
        } else {
            copy->gameObject()->SetActive(false); // nothing goes to the gallery
        }
    }
    // Must come before SavePhoto, which stores likeCount with the picture.
    DrawLikes();
    SavePhoto();

    fe::Ref<UIGameEnd> self = this;
    auto counted = [self] {
        if (self) self->ShowPayment();
    };
    if (Utility* utility = Utility::instance) {
        utility->UpdateText(likeCountText, 0, likeCount, kLikeCountTime, {}, counted);
    } else {
        if (likeCountText) likeCountText->SetText(Utility::FormatN0(likeCount));
        counted();
    }
}

void UIGameEnd::DrawLikes() {
    int stars = AccuracyManager::starCount;
    if (stars < 1 || stars > static_cast<int>(std::size(kLikes))) return;
    const LikeRange& range = kLikes[stars - 1];
    likeCount = gameObject()->OwnerWorld().Rng().Range(range.min, range.max);
    // The list runs from the best result down: 3 stars play entry 0 and 1 star plays entry 2.
    std::size_t emoji = static_cast<std::size_t>(3 - stars);
    if (emoji < emojiParticles.size() && emojiParticles[emoji]) emojiParticles[emoji]->Play();
}

void UIGameEnd::SavePhoto() {
    PhotoGalleryManager* gallery = PhotoGalleryManager::Instance;
    // Without a photo or a gallery saved_ stays false, and OnClickShare goes on treating the photo
    // as unsaved.
    if (!screenShot_ || !gallery) return;
    gallery->SavePhoto(PhotoId(), screenShot_, likeCount, {});
    saved_ = true;
    // A share pressed before this point waits for the new file instead of sending the last one.
    if (shareAsked_) gallery->SharePhoto(PhotoId());
    // The waiting request is used up; later presses find saved_ set and share directly.
    shareAsked_ = false;
}

void UIGameEnd::ShowPayment() {
    if (m_StarPanel) m_StarPanel->Show(AccuracyManager::starCount);
    Utility::KillTween(heartPunch_, false);

    if (nextBtnTransform) {
        fe::Ref<fe::Transform> next = nextBtnTransform;
        fe::TweenScale(next.Get(), 1.0f, 0.3f).SetEase(fe::Ease::OutBack).OnComplete([next] {
            if (next) fe::TweenScale(next.Get(), 0.95f, 0.5f).SetLoops(-1, fe::LoopType::Yoyo);
        });
    }
    if (AudioManager::instance) AudioManager::instance->PlayCashSound();

    CurrencyManager* currency = CurrencyManager::instance;
    int payment = currency ? currency->GetPaymentAmount() : 0;
    if (cashParticle) {
        if (!cashParticle->emission.bursts.empty()) cashParticle->emission.bursts.front().count = payment / 2;
        cashParticle->Play();
    }
    if (!currency) return;
    int balance = currency->currencyAmount;
    int after = StoredCount::Add(balance, payment);
    fe::Ref<UIGameEnd> self = this;
    if (Utility* utility = Utility::instance) {
        // The count runs on the common scene's Utility: next may end this scene before it does.
        utility->UpdateText(
            cashText, balance, after, kCashCountTime,
            [self] {
                if (self && !self->leaving_) self->OnCashCountStart();
            },
            [self] {
                if (self) self->OnCashCountComplete();
            },
            {}, kCashCountDelay);
    } else if (cashText) {
        cashText->SetText(Utility::FormatN0(after));
    }
    currency->AddCash(); // stored at once, before the text has counted
}

void UIGameEnd::OnCashCountStart() {
    if (!cashText) return;
    cashPunch_ = fe::TweenPunchScale(cashText->transform(), glm::vec3(0.1f), 0.15f, 10, 1.0f).SetLoops(-1);
}

void UIGameEnd::OnCashCountComplete() {
    // The punch loops without end, so the finished count has to stop it.
    Utility::KillTween(cashPunch_, false);
}

// --- buttons

void UIGameEnd::OnClickShare() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    // Three cases: a saved photo goes out now, one still waiting to be saved is remembered, and
    // without a photo only the failure is logged.
    if (saved_) {
        if (PhotoGalleryManager::Instance) PhotoGalleryManager::Instance->SharePhoto(PhotoId());
    } else if (screenShot_) {
        shareAsked_ = true; // sent once the photo is on its way to the gallery
    } else {
        // The photo was never taken: there is nothing of this level to send.
        fe::Log::Info("Share result: Failed, selected app: ");
    }
    // Reports the press whatever became of the share.
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ButtonEvent(ButtonName::PHOTO_SHARE_CAPTURE);
}

void UIGameEnd::OnClickNext() {
    // Set before anything else, so a cash count that starts later sees it.
    leaving_ = true;
    fe::TweenManager::Current().KillAll(false);
    if (_canvasGroup) SetInput(_canvasGroup.Get(), false); // one trip to the shop
    gameObject()->OwnerWorld().Service<fe::Haptics>().Play(fe::HapticKind::Selection);
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    if (GameManager::instance) GameManager::instance->OnGameComplete();
    CommonStuff* common = CommonStuff::instance;
    if (common) common->LoadScene(common->ShopScene, common->GameplayScene);
}

} // namespace frostova
