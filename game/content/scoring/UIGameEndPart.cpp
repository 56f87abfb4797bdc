/*
 * Assembles the results screen over the gameplay canvas and wires it to UIGameEnd. Build makes a
 * full-size root with a veil, then calls the helpers for stars, photo, cash and share, each of
 * which stores its widgets in the same Built. Later children lie over earlier ones, so the veil
 * comes first. When everything exists, the pointers are copied from Built to the screen and the
 * Next button is subscribed to it.
 */
#include "game/content/scoring/UIGameEndPart.h"

#include "game/content/core/GalleryButtonSpot.h"
#include "game/content/models/Palette.h"
#include "game/content/scoring/ResultBursts.h"
#include "game/content/ui/CountChip.h"
#include "game/content/ui/PastelButton.h"
#include "game/core/UIAnimation.h"
#include "game/scoring/UIGameEnd.h"
#include "game/scoring/UIStarPanel.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

// The finished cake stays in sight through it; it also keeps taps off the scene below.
constexpr glm::vec4 kVeil{1.0f, 0.9f, 0.94f, 0.35f};
constexpr glm::vec4 kTape{0.62f, 0.89f, 0.81f, 0.75f};

constexpr glm::vec2 kPolaroidPosition{0.0f, 130.0f}; // from the screen's centre
constexpr glm::vec2 kPolaroidSize{640.0f, 760.0f};
constexpr float kPhotoSide = 560.0f;
constexpr float kPhotoInset = 40.0f;
constexpr float kTilt = -4.0f; // degrees

constexpr float kStarSize = 170.0f;
constexpr float kStarGap = 210.0f;
constexpr float kMiddleStarLift = 36.0f;

constexpr float kRowY = 600.0f; // cash and share, from the bottom
constexpr glm::vec2 kCashSize{400.0f, 130.0f};
constexpr float kCoinSize = 96.0f;
constexpr float kShareSize = 170.0f;

void BuildStars(fe::World& world, fe::RectTransform* root, UIGameEndPart::Built& built) {
    fe::RectTransform* row = fe::ui::Rect(world, "StarRow", root,
                                          {.anchor = Anchor::TopCentre,
                                           .position = {0.0f, -300.0f},
                                           .size = {3.0f * kStarGap, kStarSize + kMiddleStarLift}});
    built.stars = row->gameObject()->AddComponent<UIStarPanel>();
    for (int k = 0; k < 3; ++k) {
        bool middle = k == 1;
        float side = middle ? kStarSize * 1.15f : kStarSize;
        fe::RectTransform* slot =
            fe::ui::Rect(world, "Star" + std::to_string(k), row,
                         {.position = {kStarGap * static_cast<float>(k - 1), middle ? kMiddleStarLift : 0.0f},
                          .size = {side, side}});
        // Gives +10, 0 and -10 degrees from left to right, so the outer stars fan away from the
        // middle.
        slot->SetLocalEulerAngles({0.0f, 0.0f, 10.0f * static_cast<float>(1 - k)});
        UIStar star;
        // The empty star is made first and the filled one lies over it, both filling the slot, so
        // the empty one shows only while the filled one is hidden or small.
        star.BackgroundImage = fe::ui::Image(fe::ui::Fill(world, "Empty", slot),
                                             {.sprite = "star_empty", .raycastTarget = false});
        star.StarImage =
            fe::ui::Image(fe::ui::Fill(world, "Filled", slot), {.sprite = "star", .raycastTarget = false});
        built.stars->m_StarList.push_back(star);
        // Pushed in step with m_StarList, so index k is the same star in both lists; a star added
        // to one needs its sparkle in the other.
        built.stars->sparkles.push_back(ResultBursts::Sparkle(world, slot));
    }
}

// Builds the tilted photo card. The tilt is set on the panel, so photo, copy, tape, heart and
// count all inherit it. The heart's transform goes out through the reference because the final
// links need it.
fe::RectTransform* BuildPolaroid(fe::World& world, fe::RectTransform* root, UIGameEndPart::Built& built,
                                 fe::Transform*& heartIcon) {
    built.panel =
        fe::ui::Rect(world, "PhotoPanel", root, {.position = kPolaroidPosition, .size = kPolaroidSize});
    built.panel->SetLocalEulerAngles({0.0f, 0.0f, kTilt});
    fe::ui::Image(built.panel,
                  {.sprite = "polaroid", .type = fe::Image::Type::Sliced, .raycastTarget = false});

    // One placement serves the photo and its copy, so the copy covers the photo exactly until it
    // moves. With a 560 photo in a 640 card, the side margins are (640 - 560) / 2 = 40, the same
    // as the inset at the top.
    const fe::ui::Placement photoPlace{.anchor = Anchor::TopCentre,
                                       .pivot = Anchor::TopCentre,
                                       .position = {0.0f, -kPhotoInset},
                                       .size = {kPhotoSide, kPhotoSide}};
    built.photo = fe::ui::Image(fe::ui::Rect(world, "Photo", built.panel, photoPlace),
                                {.sprite = "photo_placeholder", .raycastTarget = false});
    // Drawn over the photo: it lifts off and flies into the gallery.
    built.movingPhoto = fe::ui::Image(fe::ui::Rect(world, "MovingPhoto", built.panel, photoPlace),
                                      {.sprite = "photo_placeholder", .raycastTarget = false});

    fe::RectTransform* tape =
        fe::ui::Rect(world, "Tape", built.panel,
                     {.anchor = Anchor::TopCentre, .position = {0.0f, 0.0f}, .size = {210.0f, 64.0f}});
    tape->SetLocalEulerAngles({0.0f, 0.0f, 6.0f});
    fe::ui::Image(tape, {.color = kTape, .raycastTarget = false});

    // Middle of the strip left under the photo: 760 - 40 - 560 = 160 units high, so heart and
    // count are centred 80 above the card's bottom edge.
    const float captionY = (kPolaroidSize.y - kPhotoInset - kPhotoSide) * 0.5f;
    fe::RectTransform* heart = fe::ui::Rect(
        world, "HeartIcon", built.panel,
        {.anchor = Anchor::BottomCentre, .position = {-120.0f, captionY}, .size = {104.0f, 104.0f}});
    fe::ui::Image(heart, {.sprite = "heart", .raycastTarget = false});
    heartIcon = heart;
    // Pivoted at its left end, so the number grows to the right and the heart keeps its distance:
    // the heart ends at -68, the text box starts at -44.
    fe::RectTransform* likes = fe::ui::Rect(world, "LikeCount", built.panel,
                                            {.anchor = Anchor::BottomCentre,
                                             .pivot = Anchor::CentreLeft,
                                             .position = {-44.0f, captionY},
                                             .size = {300.0f, 100.0f}});
    built.likes = fe::ui::Label(
        likes, "0",
        {.fontSize = 76.0f, .color = Palette::Ink, .align = fe::Text::HorizontalAlign::Left, .wrap = false});
    return built.panel;
}

// The pill and the share button are centred as one group, 400 + 40 + 170 = 610 wide. Shifting the
// pill left by half of the button plus gap gives -105, so it spans -305 to 95.
void BuildCash(fe::World& world, fe::RectTransform* root, UIGameEndPart::Built& built) {
    fe::RectTransform* pill = fe::ui::Rect(world, "CashPill", root,
                                           {.anchor = Anchor::BottomCentre,
                                            .position = {-(kShareSize + 40.0f) * 0.5f, kRowY},
                                            .size = kCashSize});
    fe::ui::Image(pill, {.sprite = "cash_chip", .type = fe::Image::Type::Sliced, .raycastTarget = false});
    CountChip::Built chip = CountChip::Fill(world, *pill,
                                            {.iconName = "CashIcon",
                                             .iconSprite = "coin",
                                             .iconSize = kCoinSize,
                                             .countName = "CashAmount",
                                             .gap = 18.0f,
                                             .countSize = {240.0f, 96.0f},
                                             .fontSize = 64.0f});
    built.cash = chip.count;
    built.coins = ResultBursts::Coins(world, chip.icon);
}

// The other half of the group: shifted right by half of the pill plus gap, 220, it spans 135 to
// 305, which leaves 40 units to the pill. Its image keeps the default raycast setting, unlike the
// decorations, since the button needs the tap.
void BuildShare(fe::World& world, fe::RectTransform* root, UIGameEndPart::Built& built) {
    fe::RectTransform* share = fe::ui::Rect(world, "ShareButton", root,
                                            {.anchor = Anchor::BottomCentre,
                                             .position = {(kCashSize.x + 40.0f) * 0.5f, kRowY},
                                             .size = {kShareSize, kShareSize}});
    fe::ui::Image(share, {.sprite = "share_button"});
    built.shareButton = share->gameObject()->AddComponent<fe::Button>();
    share->gameObject()->AddComponent<UIAnimation>();
}

} // namespace

UIGameEndPart::Built UIGameEndPart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    fe::RectTransform* root = fe::ui::Fill(world, "GameEnd", &canvas);
    built.screen = root->gameObject()->AddComponent<UIGameEnd>();
    // On the root, so its alpha applies to the whole screen at once, veil included.
    auto* group = root->gameObject()->AddComponent<fe::CanvasGroup>();
    fe::ui::Image(fe::ui::Fill(world, "Veil", root), {.color = kVeil});

    BuildStars(world, root, built);
    fe::Transform* heartIcon = nullptr;
    BuildPolaroid(world, root, built, heartIcon);
    // Around the photo, but not inside its panel, which pops in from five times its size.
    fe::RectTransform* bursts = fe::ui::Rect(world, "PhotoBursts", root, {.position = kPolaroidPosition});
    built.hearts = ResultBursts::Hearts(world, bursts);
    // The order fixes the indices in emojiParticles: love 0, smile 1, meh 2. Code that picks a
    // face by index depends on it.
    for (const char* face : {"emoji_love", "emoji_smile", "emoji_meh"})
        built.emojis.push_back(ResultBursts::Emojis(world, bursts, face));
    BuildCash(world, root, built);
    BuildShare(world, root, built);
    // Its top edge is at 320 + 95 = 415, while the share button above reaches down to 600 - 85 =
    // 515, so 100 units stay free.
    built.nextButton = PastelButton::Build(
        world, "NextButton", root, "Next",
        {.anchor = Anchor::BottomCentre, .position = {0.0f, 320.0f}, .size = {560.0f, 190.0f}});
    // The photo's copy lands in the middle of the gallery button.
    fe::RectTransform* gallerySpot = fe::ui::Rect(world, "GallerySpot", root, GalleryButtonSpot::Placement());
    built.galleryTarget = fe::ui::Rect(world, "GalleryTarget", gallerySpot, {.size = {10.0f, 10.0f}});

    // links
    UIGameEnd* screen = built.screen;
    screen->heartIconTransform = heartIcon;
    screen->heartParticle = built.hearts;
    screen->likeCountText = built.likes;
    for (fe::ParticleSystem* emoji : built.emojis)
        screen->emojiParticles.push_back(emoji);
    screen->_canvasGroup = group;
    screen->scPanel = built.panel;
    screen->screenshotImg = built.photo;
    screen->screenshotMoveImg = built.movingPhoto;
    screen->nextBtnTransform = built.nextButton->transform();
    screen->m_ShareButton = built.shareButton;
    screen->m_GalleryButton = built.galleryTarget;
    screen->m_StarPanel = built.stars;
    screen->cashText = built.cash;
    screen->cashParticle = built.coins;
    built.nextButton->onClick.Subscribe(screen, &UIGameEnd::OnClickNext);
    return built;
}

} // namespace frostova
