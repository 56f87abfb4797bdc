/*
 * Drives the photo gallery on its own: stored ids and likes become tiles, a tile opens the zoomed
 * view, and the buttons share, zoom and close. The shared rig seeds the prefs, opens the gallery
 * through the photo store, raises button events by hand and reads the result off the widgets.
 * Order matters: likes must be stored before the frame that builds the list, and a test that zooms
 * steps once more after opening so that new tiles have started up. Sharing and analytics go to
 * recorders, and the photos to a temporary folder.
 */
#include "engine/platform/PlatformTestSupport.h"

#include "game/content/core/CommonStuffPart.h"
#include "game/content/gallery/GalleryUIPart.h"
#include "game/content/gallery/PhotoGalleryManagerPart.h"
#include "game/content/gallery/PhotoUIPart.h"
#include "game/core/CommonStuff.h"
#include "game/gallery/GalleryUI.h"
#include "game/gallery/PhotoGalleryManager.h"
#include "game/gallery/PhotoUI.h"
#include "game/gallery/PhotoZoomUI.h"
#include "game/services/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ImageLoader.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/RecordingShareSheet.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/analytics/RecordingGameAnalytics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FileImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace frostova;

namespace {

constexpr float kFrame = 0.02f;

// The common canvas's gallery on its own: the photo store, a gallery button, a fade and the screens.
struct GalleryRig {
    // Declared before the world, which keeps its data in it; members are destroyed in reverse
    // order, so the world is gone before the folder is.
    fe::test::TempFolder folder;
    // Also ahead of the world, so that it captures from the world's construction on.
    fe::LogCapture log;
    fe::World world{fe::WorldSettings{.dataDir = folder.path, .seed = 1}};
    fe::Prefs& prefs = world.Service<fe::Prefs>();
    // The service owns the recorder; the reference returned lets the tests read what was
    // requested.
    fe::RecordingShareSheet& sheet =
        world.Service<fe::ShareSheet>().Install(std::make_unique<fe::RecordingShareSheet>());
    fe::RecordingGameAnalytics& analytics =
        world.Service<fe::AnalyticsServices>().Install(std::make_unique<fe::RecordingGameAnalytics>());
    PhotoGalleryManager* store = nullptr;
    fe::Button* galleryButton = nullptr;
    GalleryUIPart::Built gallery;

    GalleryRig() {
        // Set before the canvas is built, so the screens are made for a portrait display.
        world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
        world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        store = PhotoGalleryManagerPart::Build(world).manager;
        fe::RectTransform* canvas = fe::ui::Canvas(world, "CommonCanvas", 100);
        fe::RectTransform* button = fe::ui::Rect(world, "GalleryButton", canvas, {.size = {150.0f, 150.0f}});
        fe::ui::Image(button);
        galleryButton = button->gameObject()->AddComponent<fe::Button>();
        // A stand-alone panel in place of the common scene's fade; the gallery needs one to place
        // itself against.
        fe::RectTransform* fade = fe::ui::Fill(world, "FadePanel", canvas);
        gallery = GalleryUIPart::Build(world, *canvas, *button->gameObject(), *fade);
    }

    // Likes and the highest id as a save leaves them, without the files.
    void Stored(std::map<int, int> likes) {
        int last = 0;
        for (auto [id, count] : likes) {
            prefs.SetInt("frostovaLikes_" + std::to_string(id), count);
            // The highest id and not the number of entries: likes for 1 and 3 give 3, which leaves
            // a gap at id 2.
            last = std::max(last, id);
        }
        // An empty map writes 0, which is how a store with nothing saved looks.
        prefs.SetInt("pgLastPhotoId", last);
    }
    std::string PathOf(int id) const {
        return (folder.path / ("frostova_" + std::to_string(id) + ".png")).string();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    // Half a frame is added before the cut to a whole number, so 0.16 s gives 8 frames even if the
    // division comes out just below 8.
    void StepFor(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    void Open() {
        // Goes through the store as the game does; the frame after it lets the screen settle
        // before a test looks at it.
        store->SetActive(true);
        Step();
    }

    // Includes the hidden tiles, which stay in the list for later use; ShownTiles() leaves them
    // out.
    const std::vector<fe::Transform*>& Children() const { return gallery.list->Content()->Children(); }
    std::vector<PhotoUI*> ShownTiles() const {
        std::vector<PhotoUI*> shown;
        for (fe::Transform* child : Children())
            if (child->gameObject()->ActiveSelf())
                shown.push_back(child->gameObject()->GetComponent<PhotoUI>());
        return shown;
    }
    // Title and likes as the shown tiles read, in list order.
    std::vector<std::pair<std::string, std::string>> ShownTexts() const {
        std::vector<std::pair<std::string, std::string>> texts;
        for (PhotoUI* tile : ShownTiles())
            texts.emplace_back(tile->m_PhotoTitle->Content(), tile->m_PhotoLikes->Content());
        return texts;
    }
    // Looks only among the shown tiles, so it returns null for an id whose tile is hidden as well
    // as for an unknown one.
    PhotoUI* Tile(int id) const {
        for (PhotoUI* tile : ShownTiles())
            if (tile->PhotoId() == id) return tile;
        return nullptr;
    }
    // Counts the clicks reported under this key. Tests compare it with an exact number, so a
    // handler attached twice shows up as 2.
    int Designs(const std::string& key) const {
        int count = 0;
        for (const auto& design : analytics.designs)
            count += design.eventId == "button_click:" + key;
        return count;
    }
    PhotoZoomUI& Zoom() const { return *gallery.zoom; }
    bool ZoomShown() const { return Zoom().gameObject()->ActiveSelf(); }
    fe::RectTransform& ZoomPhoto() const { return *Zoom().m_PhotoRectTransform; }
    float BackdropAlpha() const { return Zoom().m_BackgroundImage->Alpha(); }
    float BackScale() const { return Zoom().m_BackButton->transform()->LocalScale().x; }
    // The panel slides by its pivot: 1 puts it away below the view and 0 brings it in.
    float PanelPivotY() const { return Zoom().m_BottomPanel->Pivot().y; }
    void ZoomInto(PhotoUI* tile) {
        // A failed assertion here returns from this helper only: the test is marked as failed, but
        // the caller carries on.
        ASSERT_TRUE(tile);
        tile->m_PhotoButton->onClick.Raise();
    }
};

struct GalleryFixture : GalleryRig, ::testing::Test {};

// --- the list

TEST(GalleryUI, TilesFollowTheStoredEntriesByListPosition) {
    struct Case {
        const char* name;
        std::map<int, int> likes;
        // How often the gallery is opened after start-up has already built the list once.
        int opens;
        // Tiles that exist, hidden ones included, so it can be larger than the number shown.
        std::size_t children;
        std::vector<std::pair<std::string, std::string>> shown;
        bool emptyNote;
    };
    const std::vector<std::pair<std::string, std::string>> oneAndThree{{"#Level_01", "10  Likes"},
                                                                       {"#Level_03", "1234  Likes"}};
    // Id 2 has no likes: it keeps its list position, so a later set-up adds a tile for id 3 at child
    // 2 and leaves child 1 hidden; from then on the positions line up.
    const Case cases[] = {
        {"nothing saved", {}, 1, 0, {}, true},
        {"ids 3 and 1 saved, 2 not: start-up only", {{1, 10}, {3, 1234}}, 0, 2, oneAndThree, false},
        {"opened once", {{1, 10}, {3, 1234}}, 1, 3, oneAndThree, false},
        {"opened twice", {{1, 10}, {3, 1234}}, 2, 3, oneAndThree, false},
        {"a photo stored with 0 likes", {{1, 0}, {2, 5}}, 1, 2, {{"#Level_02", "5  Likes"}}, false},
        {"only a photo with 0 likes", {{1, 0}}, 1, 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own prefs and list, since tiles made in one pass are used again by
        // the next.
        GalleryRig fixture;
        fixture.Stored(c.likes);
        fixture.Step(); // start-up builds the list once
        for (int i = 0; i < c.opens; ++i)
            fixture.Open();
        EXPECT_EQ(fixture.Children().size(), c.children);
        EXPECT_EQ(fixture.ShownTexts(), c.shown);
        EXPECT_EQ(fixture.gallery.emptyNote->ActiveSelf(), c.emptyNote);
    }
}

TEST_F(GalleryFixture, WithNothingSavedEveryTileIsHidden) {
    Stored({{1, 10}, {2, 20}});
    Step();
    Open();
    ASSERT_EQ(ShownTiles().size(), 2u);
    EXPECT_FALSE(gallery.emptyNote->ActiveSelf());
    // Removes the stored entries while the two tiles exist, so the next opening has to hide them
    // and not merely make none.
    store->DeletePhotoData();
    Open();
    EXPECT_TRUE(ShownTiles().empty());
    EXPECT_TRUE(gallery.emptyNote->ActiveSelf()) << "an empty list says how it fills";
    EXPECT_EQ(Children().size(), 2u) << "kept for later";
}

TEST_F(GalleryFixture, ReopeningNeverStacksHandlers) {
    Stored({{1, 10}});
    Step();
    // With the pass at start-up the tile is set up four times, so handlers that piled up would
    // share four times on one click.
    for (int i = 0; i < 3; ++i)
        Open();
    Step();
    Tile(1)->m_ShareButton->onClick.Raise();
    EXPECT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(Designs("photo_share_gallery"), 1);
}

TEST(PhotoUI, TitlesPadTheIdToTwoDigitsAndLikesAreUngrouped) {
    fe::World world;
    // The tile is built alone, without a store or a list, so only its own formatting is tested.
    PhotoUI* tile = PhotoUIPart::Build(world, nullptr).tile;
    struct Case {
        int id, likes;
        const char* title;
        const char* likesText;
    };
    // The ids cover one, two and three digits: 3 is padded to 03, while 12 and 123 stay as they
    // are. 12345 likes shows that no separator is put in.
    for (const Case& c : {Case{3, 0, "#Level_03", "0  Likes"}, Case{12, 7, "#Level_12", "7  Likes"},
                          Case{123, 12345, "#Level_123", "12345  Likes"}}) {
        tile->SetPhotoId(c.id);
        tile->SetLikes(c.likes);
        EXPECT_EQ(tile->m_PhotoTitle->Content(), c.title);
        EXPECT_EQ(tile->m_PhotoLikes->Content(), c.likesText);
        EXPECT_EQ(tile->PhotoId(), c.id);
        EXPECT_EQ(tile->Likes(), c.likes);
    }
}

TEST_F(GalleryFixture, ARealPhotoFillsItsTile) {
    auto photo = std::make_shared<fe::PixelImage>();
    photo->width = photo->height = 6;
    // 36 pixels for 6 by 6. Green is i * 7, at most 245, so it fits a byte and differs in each
    // pixel; a flipped or shifted picture would not compare equal.
    for (int i = 0; i < 36; ++i)
        photo->rgba.insert(photo->rgba.end(), {250, static_cast<std::uint8_t>(i * 7), 120, 255});
    bool saved = false;
    store->SavePhoto(2, fe::Sprite::FromImage(photo), 40, [&] { saved = true; });
    // Saving finishes some frames later, so the world is stepped until the callback has run;
    // opening earlier could miss the photo.
    ASSERT_TRUE(fe::test::StepUntil(world, [&] { return saved; }));
    Open();
    PhotoUI* tile = Tile(2);
    ASSERT_TRUE(tile);
    fe::FileImage& filler = fe::FileImage::Of(*tile->m_PhotoImage);
    EXPECT_EQ(filler.Path(), PathOf(2));
    // The file is loaded in the background, so the path is known at once but the pixels only when
    // loading ends.
    ASSERT_TRUE(fe::test::StepUntil(world, [&] { return !filler.Loading(); }));
    ASSERT_TRUE(tile->PhotoSprite() && tile->PhotoSprite()->image);
    // Equal to the byte, which is fair to ask because PNG keeps pixels without loss.
    EXPECT_EQ(tile->PhotoSprite()->image->rgba, photo->rgba);
    EXPECT_FALSE(filler.ShowsPlaceholder());
}

// --- opening and closing

TEST_F(GalleryFixture, TheGalleryButtonOpensItAndTheBackButtonClosesIt) {
    Step();
    // The closed screen is told by its canvas group: it is clear and lets touches through to what
    // lies beneath.
    EXPECT_EQ(gallery.group->Alpha(), 0.0f);
    EXPECT_FALSE(gallery.group->BlocksRaycasts());
    galleryButton->onClick.Raise();
    EXPECT_EQ(gallery.group->Alpha(), 1.0f) << "at once";
    EXPECT_TRUE(gallery.group->BlocksRaycasts());
    EXPECT_TRUE(gallery.group->Interactable());
    EXPECT_EQ(Designs("gallery"), 1);
    gallery.backButton->onClick.Raise();
    EXPECT_EQ(gallery.group->Alpha(), 0.0f);
    EXPECT_FALSE(gallery.group->BlocksRaycasts());
}

TEST(GalleryScreens, TheButtonOutlivesTheTopBarAndTheScreenDrawsUnderTheFade) {
    fe::World world;
    // Declared outside the batch, because the checks need the parts after the batch has closed and
    // the objects have woken.
    CommonStuffPart::Built common;
    GalleryUIPart::Built gallery;
    {
        fe::World::BuildBatch scene(world); // as the common scene is built
        fe::RectTransform* canvas = fe::ui::Canvas(world, "CommonCanvas", 100);
        common = CommonStuffPart::Build(world, *canvas);
        gallery = GalleryUIPart::Build(world, *canvas, *common.galleryButton, *common.fade->transform());
    }
    // The common scene hides its bar when it wakes, gallery button shown.
    EXPECT_FALSE(common.topHolder->ActiveInHierarchy());
    EXPECT_TRUE(common.galleryButton->ActiveInHierarchy());
    // The first argument shows the bar and the second the gallery button, each independent of the
    // other; the button must therefore not be a child of the bar, or hiding the bar would hide it.
    common.common->ToggleTopHolder(true, false);
    EXPECT_FALSE(common.galleryButton->ActiveInHierarchy());
    common.common->ToggleTopHolder(false, true);
    EXPECT_TRUE(common.galleryButton->ActiveInHierarchy());
    // Later siblings draw on top, so the screen must come after the bar and the button but before
    // the fade and the thumbnail.
    int screen = gallery.gallery->transform()->SiblingIndex();
    EXPECT_GT(screen, common.topHolderRect->SiblingIndex());
    EXPECT_GT(screen, common.galleryButton->transform()->SiblingIndex());
    EXPECT_LT(screen, common.fade->transform()->SiblingIndex());
    EXPECT_LT(screen, common.thumbnailHolder->SiblingIndex());
}

// --- the zoomed view

TEST_F(GalleryFixture, AZoomFliesUpFromTheTile) {
    Stored({{1, 10}, {3, 30}});
    Step();
    Open();
    Step(); // the tiles start up
    PhotoUI* tile = Tile(3);
    ASSERT_TRUE(tile);
    // An empty sprite is enough, as only its identity is compared: the view must show the tile's
    // own sprite and not load another.
    auto sprite = std::make_shared<fe::Sprite>();
    tile->SetPhotoSprite(sprite);
    ZoomInto(tile);
    EXPECT_EQ(Designs("photo_zoom_gallery"), 1);
    ASSERT_TRUE(ZoomShown());
    EXPECT_EQ(Zoom().m_PhotoTitle->Content(), "#Level_03");
    EXPECT_EQ(Zoom().m_PhotoLikes->Content(), "30  Likes");
    EXPECT_EQ(Zoom().m_PhotoImage->SourceSprite(), sprite);
    // At once: from the tile, small, with the backdrop clear and the controls away.
    EXPECT_EQ(ZoomPhoto().Position(), tile->PhotoRectTransform()->Position());
    EXPECT_EQ(ZoomPhoto().SizeDelta(), glm::vec2(520.0f));
    EXPECT_EQ(BackdropAlpha(), 0.0f);
    EXPECT_EQ(BackScale(), 0.0f);
    EXPECT_EQ(PanelPivotY(), 1.0f);
    // The parts finish one after another: the backdrop by 0.16 s, the bottom panel by 0.2, and the
    // photo and back button by 0.3. Each wait adds to the one before.
    StepFor(0.16f);
    EXPECT_FLOAT_EQ(BackdropAlpha(), 1.0f);
    EXPECT_LT(BackScale(), 1.0f);
    StepFor(0.04f);
    EXPECT_FLOAT_EQ(PanelPivotY(), 0.0f);
    EXPECT_NE(ZoomPhoto().SizeDelta(), glm::vec2(1080.0f));
    StepFor(0.1f);
    EXPECT_EQ(ZoomPhoto().SizeDelta(), glm::vec2(1080.0f));
    EXPECT_EQ(ZoomPhoto().LocalPosition(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(BackScale(), 1.0f);
}

TEST_F(GalleryFixture, ZoomedShareKeepsTheViewAndBackStillFliesHome) {
    Stored({{4, 40}});
    Step();
    Open();
    Step();
    PhotoUI* tile = Tile(4);
    ZoomInto(tile);
    // The zoom is done after 0.3 s, so the buttons are pressed on a view at rest.
    StepFor(0.4f);
    Zoom().m_ShareButton->onClick.Raise();
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].file, PathOf(4));
    EXPECT_EQ(Designs("photo_share_gallery"), 1);
    EXPECT_TRUE(log.Contains("SHARE"));
    // Flying back takes 0.2 s, so a share that wrongly closed the view would have hidden it by
    // now.
    StepFor(0.4f);
    EXPECT_TRUE(ZoomShown()) << "sharing keeps the view open";

    Zoom().m_BackButton->onClick.Raise();
    EXPECT_TRUE(log.Contains("ZOOM_OUT"));
    // The callback and the tile are let go as soon as back is pressed, while the view itself is
    // still on screen for the fly-back.
    EXPECT_FALSE(Zoom().OnButtonClicked) << "cleared after it was raised";
    EXPECT_FALSE(Zoom()._photoUI);
    // Nothing has moved yet: the fly-back starts from the fully open state.
    EXPECT_EQ(BackdropAlpha(), 1.0f);
    EXPECT_EQ(PanelPivotY(), 0.0f);
    StepFor(0.16f);
    EXPECT_FLOAT_EQ(PanelPivotY(), 1.0f);
    EXPECT_FLOAT_EQ(BackScale(), 0.0f);
    EXPECT_TRUE(ZoomShown());
    // 0.2 s in all: the photo is back at the tile's place and size, and only then is the view
    // switched off.
    StepFor(0.04f);
    EXPECT_FALSE(ZoomShown()) << "hidden once the photo has shrunk";
    EXPECT_EQ(ZoomPhoto().SizeDelta(), glm::vec2(520.0f));
    EXPECT_EQ(ZoomPhoto().Position(), tile->PhotoRectTransform()->Position());
    EXPECT_FLOAT_EQ(BackdropAlpha(), 0.0f);
    EXPECT_EQ(Designs("photo_zoom_gallery"), 1) << "only zooming in reports";
}

TEST_F(GalleryFixture, ClosingTheGalleryWhileZoomedHidesTheViewAtOnce) {
    Stored({{1, 10}});
    Step();
    Open();
    Step();
    PhotoUI* tile = Tile(1);
    ZoomInto(tile);
    // In the middle of the 0.3 s zoom, so closing has to stop running tweens and not just a view
    // at rest.
    StepFor(0.1f);
    gallery.backButton->onClick.Raise();
    EXPECT_FALSE(ZoomShown()) << "no fly-back";
    EXPECT_EQ(gallery.group->Alpha(), 0.0f);
    // Zoomed out and closed in the middle of the fly-back, reopened and zoomed again at once: the
    // old fly-back must not hide the new view when it would have ended.
    Open();
    ZoomInto(tile);
    StepFor(0.4f);
    Zoom().m_BackButton->onClick.Raise();
    Step();
    // One frame into the fly-back, closed through the store and not by a button; its remaining
    // tweens and the hiding at their end must be dropped here.
    store->SetActive(false);
    Open();
    ZoomInto(tile);
    // Longer than both the old fly-back's 0.2 s and the new zoom's 0.3 s, so a leftover hide would
    // have struck by now, and the photo must be at full size.
    StepFor(0.5f);
    EXPECT_TRUE(ZoomShown());
    EXPECT_EQ(ZoomPhoto().SizeDelta(), glm::vec2(1080.0f));
}

} // namespace
