#include "ShopFixture.h"

#include "game/shop/ShopPurchases.h"
#include "game/shop/UpgradableItem.h"
#include "game/shop/UpgradableUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/SpriteLibrary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace frostova;
using shoptest::ShopWorld;

namespace {

constexpr int kUpgrades = 7;

// Visibility is judged by the mesh's own object, since the item and its index remain while the
// mesh is hidden.
bool Shown(const UpgradableItem* item) {
    return item->meshRenderer->gameObject()->ActiveSelf();
}
// Compares the material itself, not its look: an owned upgrade wears its original material, and a
// preview has another one in its place.
bool Real(const UpgradableItem* item) {
    return item->meshRenderer->SharedMaterial() == item->originalMaterial;
}
std::vector<int> TagIndices(const ShopUpgradeManager& m) {
    std::vector<int> indices;
    for (const auto& tag : m.itemUIList)
        indices.push_back(tag->index);
    return indices;
}
// Searches by index because positions shift once something is owned: with upgrade 3 bought before
// the menu opens, the tag of upgrade 5 is fifth in the list, not sixth. Gives null when the
// upgrade has no tag; a hidden tag is still found.
UpgradableUI* TagFor(const ShopUpgradeManager& m, int index) {
    for (const auto& tag : m.itemUIList)
        if (tag->index == index) return tag.Get();
    return nullptr;
}
// The save file's list as the game would read it back.
std::vector<int> Saved(const std::filesystem::path& path) {
    auto text = fe::AtomicFile::Read(path);
    // No upgrade has the index -1, so a file that is absent cannot be confused with a saved empty
    // list.
    if (!text) return {-1};
    return nlohmann::json::parse(*text).get<std::vector<int>>();
}

// The shop opened over a save file (or none), with its order placed.
struct Upgrades : ShopWorld {
    explicit Upgrades(int balance, std::optional<std::string> save = {}) : ShopWorld(balance) {
        // The file must be there before Visit, because the purchases are read while the shop
        // starts.
        if (save) fe::AtomicFile::Write(SaveFile(), *save);
        Visit();
        // Long enough for the client to arrive and order, so the tests begin with the shop at
        // rest.
        StepFor(3.5f);
    }
    ShopUpgradeManager& M() { return *upgrades.manager; }
    bool RedDot() { return upgrades.redDot->gameObject()->ActiveSelf(); }
};

TEST(ShopUpgrades, StartFromTheSaveFile) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::vector<int> bought;
        bool redDot;          // with 250 cash: only the first upgrade (220) is affordable
        bool cleaned = false; // the file is rewritten without what it should not hold
    };
    const Case cases[] = {
        {"no file", std::nullopt, {}, true},
        {"two, out of order", "[2, 0]", {2, 0}, false},
        {"all", "[0, 1, 2, 3, 4, 5, 6]", {0, 1, 2, 3, 4, 5, 6}, false},
        {"corrupt", "{\"not\": \"a list\"}", {}, true},
        {"ids past the list", "[10, 11, 12, 13, 14, 15, 16]", {}, true, true},
        {"repeats and strays", "[3, 3, -1, 7, 3, 3, 3]", {3}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fe::LogCapture log;
        Upgrades shop(250, c.file);
        if (c.cleaned) {
            EXPECT_EQ(Saved(shop.SaveFile()), c.bought);
            EXPECT_TRUE(log.Contains("name no upgrade or repeat one"));
            int aside = 0;
            for (auto& entry : std::filesystem::directory_iterator(shop.SaveFile().parent_path()))
                aside += entry.path().filename().string().starts_with("shopPurchase.txt.corrupt-");
            EXPECT_EQ(aside, 1) << "the file as it was is kept";
        }
        ASSERT_EQ(shop.upgrades.items.size(), static_cast<std::size_t>(kUpgrades));
        EXPECT_EQ(shop.M().purchasedIndices, c.bought);
        EXPECT_EQ(shop.RedDot(), c.redDot);
        auto bought = [&](int i) { return std::count(c.bought.begin(), c.bought.end(), i) > 0; };
        for (int i = 0; i < kUpgrades; ++i) {
            UpgradableItem* item = shop.upgrades.items[static_cast<std::size_t>(i)];
            EXPECT_EQ(item->index, i);
            EXPECT_EQ(Shown(item), bought(i)) << "outside the menu, upgrade " << i;
            EXPECT_EQ(Real(item), bought(i)) << i;
        }
        shop.Tap(shop.upgrades.openButton->transform());
        std::vector<int> tags;
        for (int i = 0; i < kUpgrades; ++i) {
            UpgradableItem* item = shop.upgrades.items[static_cast<std::size_t>(i)];
            EXPECT_TRUE(Shown(item)) << "in the menu, upgrade " << i;
            EXPECT_EQ(Real(item), bought(i)) << "previews wear the preview material: " << i;
            if (!bought(i)) tags.push_back(i);
        }
        EXPECT_EQ(TagIndices(shop.M()), tags) << "tags for what is left, in index order";
        EXPECT_EQ(shop.M().isItemUIInitialized, !tags.empty());
        shop.Tap(shop.upgrades.closeButton->transform());
        for (int i = 0; i < kUpgrades; ++i)
            EXPECT_EQ(Shown(shop.upgrades.items[static_cast<std::size_t>(i)]), bought(i))
                << "closed again: " << i;
        EXPECT_EQ(shop.RedDot(), c.redDot);
    }
}

TEST(ShopUpgrades, APurchaseSavesTheListPaysAndSwitchesTheTags) {
    // Upgrade 3 is owned from the start, which leaves six tags and shows that a purchase is added
    // behind the saved ones.
    Upgrades shop(650, "[3]");
    shop.Tap(shop.upgrades.openButton->transform());
    UpgradableUI* clock = TagFor(shop.M(), 1); // 300
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->bgImg->SourceSprite(), clock->availableSprite);
    EXPECT_EQ(TagFor(shop.M(), 5)->bgImg->SourceSprite(), TagFor(shop.M(), 5)->defaultSprite) << "750 > 650";
    shop.Tap(clock->transform());
    EXPECT_EQ(Saved(shop.SaveFile()), (std::vector<int>{3, 1})) << "the whole list, in purchase order";
    EXPECT_EQ(shop.cash->currencyAmount, 350);
    // The new balance must also be in the stored preferences, not just in the running manager, or
    // the next start would give the money back.
    EXPECT_EQ(shop.world.Service<fe::Prefs>().GetInt("Frostova_Currency"), 350);
    EXPECT_FALSE(clock->gameObject()->ActiveSelf()) << "hidden, not removed";
    EXPECT_EQ(shop.M().itemUIList.size(), 6u);
    UpgradableItem* item = shop.upgrades.items[1];
    EXPECT_TRUE(Real(item));
    // One frame into a 0.3 s out-back pop from half size: 0.5 + 0.5 x OutBack(1 / 15).
    float t = 0.02f / 0.3f - 1.0f;
    // The out-back curve with t = 1/15 - 1 = -0.933 gives about 0.286, so the scale after one
    // frame is about 0.643.
    float outBack = 1.0f + 2.70158f * t * t * t + 1.70158f * t * t;
    EXPECT_NEAR(item->meshRenderer->transform()->LocalScale().x, 0.5f + 0.5f * outBack, 1e-4f)
        << "pops from half size";
    EXPECT_TRUE(item->unlockParticle->IsPlaying());
    EXPECT_EQ(shop.audio->uiSource->Clip(), shop.audio->upgradeClip);
    // 380 was affordable and is not any more; the red dot waits for the menu to close.
    EXPECT_EQ(TagFor(shop.M(), 2)->bgImg->SourceSprite(), TagFor(shop.M(), 2)->defaultSprite);
    EXPECT_EQ(TagFor(shop.M(), 0)->bgImg->SourceSprite(), TagFor(shop.M(), 0)->availableSprite)
        << "220 <= 350";
    // The pop lasts 0.3 s, so after 0.4 s more the mesh must be back at full size with nothing
    // left over from the curve.
    shop.StepFor(0.4f);
    EXPECT_NEAR(item->meshRenderer->transform()->LocalScale().x, 1.0f, 1e-4f);

    // The second purchase takes 350 down to 130, less than any upgrade still left. The dot goes
    // out when the menu closes, not at the purchase.
    shop.Tap(TagFor(shop.M(), 0)->transform()); // 220: the last that 350 covers
    EXPECT_EQ(Saved(shop.SaveFile()), (std::vector<int>{3, 1, 0}));
    EXPECT_TRUE(shop.RedDot()) << "not refreshed during purchases";
    shop.Tap(shop.upgrades.closeButton->transform());
    EXPECT_FALSE(shop.RedDot());
    EXPECT_EQ(shop.cash->currencyAmount, 130);
}

// The preferences as a run left them: cash and the pending list of a purchase whose save file may lag.
nlohmann::json StoredPrefs(const ShopWorld& shop) {
    return nlohmann::json::parse(fe::AtomicFile::Read(shop.folder.path / "prefs.json").value());
}

TEST(ShopUpgrades, APurchaseCutShortAfterItsCommitIsFinishedOnTheNextVisit) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::string pending;
        std::vector<int> bought;
    };
    const Case cases[] = {
        {"killed before the save file", "[3]", "[3, 1]", {3, 1}},
        {"killed before the first save file", std::nullopt, "[1]", {1}},
        {"killed after the save file", "[3, 1]", "[3, 1]", {3, 1}},
        {"a pending index past the list", "[3]", "[3, 99, -1]", {3}},
        {"a damaged pending list", "[3]", "[3,", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopWorld shop(430);
        shop.world.Service<fe::Prefs>().SetString(ShopPurchases::pendingKey, c.pending);
        if (c.file) fe::AtomicFile::Write(shop.SaveFile(), *c.file);
        shop.Visit();
        EXPECT_EQ(shop.upgrades.manager->purchasedIndices, c.bought);
        EXPECT_EQ(Saved(shop.SaveFile()), c.bought);
        EXPECT_EQ(shop.cash->currencyAmount, 430) << "paid once, at the commit";
        EXPECT_FALSE(StoredPrefs(shop).contains(ShopPurchases::pendingKey));
        EXPECT_TRUE(Shown(shop.upgrades.items[c.bought.back()]));
    }
}

TEST(ShopUpgrades, TheCashIsTakenAndTheListKeptBeforeTheSaveFileIsWritten) {
    Upgrades shop(650, "[3]");
    // The save file cannot be replaced: the purchase stands on the preferences alone.
    std::filesystem::remove(shop.SaveFile());
    std::filesystem::create_directories(shop.SaveFile() / "in-the-way");
    shop.Tap(shop.upgrades.openButton->transform());
    shop.Tap(TagFor(shop.M(), 1)->transform()); // 300
    shop.Frame();
    const nlohmann::json stored = StoredPrefs(shop);
    EXPECT_EQ(stored["Frostova_Currency"], 350);
    EXPECT_EQ(stored[ShopPurchases::pendingKey], "[3,1]");
    shop.Leave();
    std::filesystem::remove_all(shop.SaveFile());
    shop.Visit();
    EXPECT_EQ(Saved(shop.SaveFile()), (std::vector<int>{3, 1}));
    EXPECT_EQ(shop.cash->currencyAmount, 350);
}

TEST(ShopUpgrades, APurchaseThePreferencesCannotKeepWritesNoSaveFile) {
    Upgrades shop(650);
    // A full disk or a read-only folder as the preferences see it: their file's place is taken.
    std::filesystem::remove(shop.folder.path / "prefs.json");
    std::filesystem::create_directories(shop.folder.path / "prefs.json" / "in-the-way");
    shop.Tap(shop.upgrades.openButton->transform());
    shop.Tap(TagFor(shop.M(), 1)->transform());
    EXPECT_FALSE(std::filesystem::exists(shop.SaveFile())) << "an upgrade kept without its cash taken";
    EXPECT_EQ(shop.M().purchasedIndices, (std::vector<int>{1})) << "the run plays on from memory";
    EXPECT_EQ(shop.cash->currencyAmount, 350);
}

TEST(ShopUpgrades, AnUnaffordableTagOnlyPlaysTheNegativeSound) {
    Upgrades shop(250);
    shop.Tap(shop.upgrades.openButton->transform());
    UpgradableUI* board = TagFor(shop.M(), 3); // 480
    shop.Tap(board->transform());
    // The clip left on the interface source tells which sound was asked for last; the checks after
    // it make sure that the refused tap changed neither the cash, the list, the file nor the tag.
    EXPECT_EQ(shop.audio->uiSource->Clip(), shop.audio->negativeClip);
    EXPECT_EQ(shop.cash->currencyAmount, 250);
    EXPECT_TRUE(shop.M().purchasedIndices.empty());
    EXPECT_FALSE(std::filesystem::exists(shop.SaveFile())) << "absent until the first purchase";
    EXPECT_TRUE(board->gameObject()->ActiveSelf());
    EXPECT_FALSE(Real(shop.upgrades.items[3]));
}

TEST(ShopUpgrades, DraggingTurnsTheViewWithinSevenDegreesAndClosingTurnsItBack) {
    Upgrades shop(0);
    ShopUpgradeManager& m = shop.M();
    shop.Tap(shop.upgrades.openButton->transform());
    EXPECT_TRUE(shop.upgrades.hand->gameObject()->ActiveSelf());
    auto pointer = [](float x) {
        fe::PointerEventData e;
        e.position = {x, 480.0f};
        return e;
    };
    // The press sets the point the first drag is measured from, and it also puts away the hand
    // hint.
    m.OnPointerDown(pointer(270.0f));
    EXPECT_FALSE(shop.upgrades.hand->gameObject()->ActiveSelf());
    // A tenth of the width to the left: 4 degrees.
    m.OnDrag(pointer(216.0f));
    // The move is 270 - 216 = 54 of 540 pixels, a tenth of the width, and a full width is worth 40
    // degrees.
    EXPECT_NEAR(m.rotationY, 4.0f, 1e-3f);
    EXPECT_NEAR(shop.set.camHolder->EulerAngles().y, 4.0f, 1e-3f);
    // Each drag counts from the previous pointer position: 216 pixels more would add 16 degrees to
    // the 4, and the sum of 20 is cut to 7.
    m.OnDrag(pointer(0.0f)); // far more: held at the limit
    EXPECT_NEAR(m.rotationY, 7.0f, 1e-4f);
    // The turn starts from the held 7, not from the 20 that was asked for: 7 - 40 = -33, cut to
    // -7.
    m.OnDrag(pointer(540.0f)); // the whole width back: 40 degrees, held at the other limit
    EXPECT_NEAR(m.rotationY, -7.0f, 1e-4f);
    // The holder reports its angles from 0 to 360, so -7 degrees reads as 353.
    EXPECT_NEAR(shop.set.camHolder->EulerAngles().y, 353.0f, 1e-2f);
    shop.Tap(shop.upgrades.closeButton->transform());
    // The stored angle is zero at once, while the camera holder takes some time to turn back,
    // hence the wait before its rotation is checked.
    EXPECT_EQ(m.rotationY, 0.0f);
    shop.StepFor(0.4f);
    // Taken from the quaternion, a tiny negative remainder stays close to zero, where the holder's
    // own reading could give nearly 360.
    EXPECT_NEAR(glm::length(glm::eulerAngles(shop.set.camHolder->Rotation())), 0.0f, 1e-3f);
}

TEST(ShopUpgrades, QuickMenuTogglesWidenAndNarrowTheViewByTenEachTime) {
    Upgrades shop(0);
    float rest = shop.set.camera->fieldOfView;
    // The gaps close the menu at different moments of the opening move, 0.04 s being after just
    // two frames. The same shop is used for all three, so an error left by one round would show in
    // the next.
    for (float gap : {0.1f, 0.5f, 0.04f}) {
        SCOPED_TRACE(gap);
        shop.Tap(shop.upgrades.openButton->transform());
        shop.StepFor(gap);
        shop.Tap(shop.upgrades.closeButton->transform());
        // Reopening after 0.1 s can catch the closing move half-way. The view must still settle at
        // ten degrees above the resting value, not ten above wherever it was interrupted.
        shop.StepFor(0.1f);
        shop.Tap(shop.upgrades.openButton->transform());
        shop.StepFor(0.5f);
        EXPECT_NEAR(shop.set.camera->fieldOfView, rest + 10.0f, 1e-3f);
        shop.Tap(shop.upgrades.closeButton->transform());
        shop.StepFor(0.5f);
        EXPECT_NEAR(shop.set.camera->fieldOfView, rest, 1e-3f) << "never narrower than it started";
    }
}

// Items of an earlier visit are gone; the static menu event reaches only this visit's.
TEST(ShopUpgrades, ASecondVisitHearsOnlyItsOwnItemsAndKeepsThePurchases) {
    // 300 pays for the 220 upgrade and leaves 80. The world and its data folder stay for both
    // visits, so the second one finds the save file of the first.
    ShopWorld shop(300);
    shop.Visit();
    shop.StepFor(3.5f);
    shop.Tap(shop.upgrades.openButton->transform());
    shop.Tap(TagFor(*shop.upgrades.manager, 0)->transform());
    shop.Leave();
    // The event is static and outlives the visit, so each item has to unsubscribe when it is
    // destroyed; a subscription left behind would point to an object that is gone.
    EXPECT_EQ(ShopUpgradeManager::OnUpgradeMenuVisible.SubscriberCount(), 0u);
    shop.Visit();
    // One subscriber for each item: more would mean leftovers from the first visit, fewer an item
    // that does not react to the menu.
    EXPECT_EQ(ShopUpgradeManager::OnUpgradeMenuVisible.SubscriberCount(),
              static_cast<std::size_t>(kUpgrades));
    EXPECT_EQ(shop.upgrades.manager->purchasedIndices, std::vector<int>{0});
    EXPECT_TRUE(Shown(shop.upgrades.items[0]) && Real(shop.upgrades.items[0]));
    EXPECT_FALSE(Shown(shop.upgrades.items[1]));
    EXPECT_FALSE(shop.upgrades.redDot->gameObject()->ActiveSelf()) << "80 left buys nothing";
    shop.StepFor(3.5f);
    shop.Tap(shop.upgrades.openButton->transform());
    EXPECT_EQ(TagIndices(*shop.upgrades.manager), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "tags made afresh";
    EXPECT_TRUE(Shown(shop.upgrades.items[1]));
}

// Tags float over their objects, placed every frame through the shop camera.
TEST(ShopUpgrades, TagsFollowTheirObjectsOnScreen) {
    Upgrades shop(0);
    shop.Tap(shop.upgrades.openButton->transform());
    // The camera is still moving after the menu opens, so the test waits for it to settle before
    // it compares positions.
    shop.StepFor(0.5f);
    fe::Camera& camera = *shop.set.camera;
    for (const auto& tag : shop.M().itemUIList) {
        UpgradableItem* item = shop.upgrades.items[static_cast<std::size_t>(tag->index)];
        // The offsets are added in world space and the sum is then projected, so they are world
        // units and not pixels.
        glm::vec3 above = item->transform()->Position() + glm::vec3(item->uiOffsetX, item->uiOffsetY, 0.0f);
        glm::vec2 expected = glm::vec2(camera.WorldToScreenPoint(above));
        glm::vec2 at = glm::vec2(tag->transform()->Position());
        // The tag's position is read directly as screen pixels, and half a pixel of difference is
        // allowed.
        EXPECT_NEAR(glm::distance(at, expected), 0.0f, 0.5f) << item->gameObject()->Name();
        EXPECT_TRUE(at.x > 0 && at.x < 540 && at.y > 0 && at.y < 960)
            << "on screen: " << item->gameObject()->Name();
    }
}

// The tag's point lands on its own object as the player sees it (inside the object's outline on
// screen), not above it in the wall's empty upper part, where the tags bunched together.
TEST(ShopUpgrades, EveryTagPointsAtItsObjectOnScreen) {
    Upgrades shop(0);
    shop.Tap(shop.upgrades.openButton->transform());
    shop.StepFor(0.5f);
    fe::Camera& camera = *shop.set.camera;
    for (const auto& tag : shop.M().itemUIList) {
        UpgradableItem* item = shop.upgrades.items[static_cast<std::size_t>(tag->index)];
        const fe::Bounds& box = item->meshRenderer->SharedMesh()->LocalBounds();
        glm::mat4 toWorld = item->meshRenderer->transform()->LocalToWorld();
        // The limits start far outside any screen position, so the first corner replaces both.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner number choose between min and max on x, y and z: corner
            // 5, binary 101, takes max x, min y and max z. Together the eight numbers give every
            // corner of the box once.
            glm::vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z};
            glm::vec2 screen =
                glm::vec2(camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local, 1.0f))));
            lo = glm::min(lo, screen);
            hi = glm::max(hi, screen);
        }
        glm::vec2 at = glm::vec2(tag->transform()->Position());
        // The tag is tested against the upright rectangle around the projected corners, which can
        // be somewhat larger than the object's visible shape.
        EXPECT_TRUE(at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y)
            << item->gameObject()->Name() << ": tag at (" << at.x << ", " << at.y << "), object from ("
            << lo.x << ", " << lo.y << ") to (" << hi.x << ", " << hi.y << ")";
    }
}

} // namespace
