// The photo filters built by their part: what each press, the end of the photo and the unload of
// the scene leave in the shared post-processing feature, which buttons show their frame, and the
// shipped grades as frostova-luts makes them.

#include "PhotoWorld.h"
#include "tools/frostova-luts/LutGrades.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using namespace frostova;
using namespace frostova::testing;

namespace {

// Index counts along the button row: 0 is "no filter", and 1 upwards pick a grade.
struct Press {
    int index;
};
struct PhotoTaken {};
struct Unload {};    // the gameplay scene goes: the manager is destroyed
struct NextLevel {}; // a new gameplay scene starts
using Step = std::variant<Press, PhotoTaken, Unload, NextLevel>;

// Default and Filter both mean the lookup is on and differ in the table and amount they expect;
// Off means it is switched off.
enum class Grade { Default, Off, Filter };

struct Case {
    const char* name;
    std::vector<Step> steps;
    Grade grade;
    int filter = 0; // the filter in use for Grade::Filter
    // Total over the whole case, not per step, so a repeated press of the same button counts
    // again.
    int rebuilds = 0;
    std::vector<int> framed{}; // unchecked after an unload without a next level
};

// Each case gets its own PhotoWorld, so rebuild counts and settings can't leak from one row of the
// table to the next. The steps run in order and the feature is checked once, after the last of
// them.
TEST(PhotoModeFilter, EachPressThePhotoAndTheUnloadLeaveTheFeatureAsTheTableSays) {
    const Case cases[] = {
        {"start-up: the default grade, no rebuild, no-filter framed", {}, Grade::Default, 0, 0, {0}},
        {"a filter", {Press{3}}, Grade::Filter, 3, 1, {3}},
        {"the selected one again: applied again, still framed",
         {Press{3}, Press{3}},
         Grade::Filter,
         3,
         2,
         {3}},
        {"another one", {Press{2}, Press{6}}, Grade::Filter, 6, 2, {6}},
        {"no filter: the lookup off altogether", {Press{4}, Press{0}}, Grade::Off, 0, 2, {0}},
        {"no filter first", {Press{0}}, Grade::Off, 0, 1, {0}},
        {"the photo taken", {Press{5}, PhotoTaken{}}, Grade::Off, 0, 2, {5}},
        {"the photo taken without a pick", {PhotoTaken{}}, Grade::Off, 0, 1, {0}},
        {"unloaded after the photo: the default, no rebuild",
         {Press{5}, PhotoTaken{}, Unload{}},
         Grade::Default,
         0,
         2},
        {"unloaded with a filter on", {Press{1}, Unload{}}, Grade::Default, 0, 1},
        {"the next level starts with the default",
         {Press{2}, PhotoTaken{}, Unload{}, NextLevel{}},
         Grade::Default,
         0,
         2,
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoWorld rig;
        PhotoParts parts = rig.Build();
        // Taken before any step, because an unload destroys the manager while the check for the
        // default still needs the table to compare with.
        std::shared_ptr<fe::Texture> defaultTable = parts.FilterManager()->defaultLUT;
        std::vector<LUT> luts = parts.FilterManager()->luts;
        bool loaded = true;
        for (const Step& step : c.steps) {
            if (auto* press = std::get_if<Press>(&step)) parts.PressFilter(press->index);
            if (std::holds_alternative<PhotoTaken>(step)) parts.hub->OnPhotoModeEndEvent.Raise();
            if (std::holds_alternative<Unload>(step)) {
                // The list reads both objects out of parts before the first Destroy, so neither
                // lookup goes through a destroyed manager.
                for (fe::GameObject* object : {parts.FilterManager()->gameObject(), parts.hub->gameObject()})
                    fe::Destroy(object);
                rig.world.Step(0.02f);
                loaded = false;
            }
            if (std::holds_alternative<NextLevel>(step)) {
                // The checks compare table pointers, so the default must be fetched again from the
                // new manager. The copy in luts stays that of the first build, which is enough
                // while no row picks a filter after NextLevel.
                parts = rig.Build();
                defaultTable = parts.FilterManager()->defaultLUT;
                loaded = true;
            }
        }
        // The settings belong to the rig's feature and not to the manager, so they can still be
        // read after an unload.
        const PostProcessSettings& s = rig.feature->settings;
        switch (c.grade) {
        case Grade::Default:
            EXPECT_TRUE(s.LUT);
            EXPECT_FLOAT_EQ(s.LutAmount, PhotoModeFilterManager::DefaultLutAmount);
            EXPECT_EQ(s.SourceLut, defaultTable);
            break;
        case Grade::Off:
            // Only the switch counts here; whatever table and amount remain in the settings are
            // not checked.
            EXPECT_FALSE(s.LUT);
            break;
        case Grade::Filter:
            EXPECT_TRUE(s.LUT);
            EXPECT_EQ(s.SourceLut, luts.at(c.filter).lutTexture);
            EXPECT_FLOAT_EQ(s.LutAmount, luts.at(c.filter).amount);
            break;
        }
        // For Press 5, PhotoTaken, Unload the press makes one rebuild, the end of the photo a
        // second and the unload none, which gives 2.
        EXPECT_EQ(rig.feature->rebuilds, c.rebuilds);
        // After an unload parts still refers to the destroyed manager, so its buttons must not be
        // read until a next level has replaced parts.
        if (loaded) {
            EXPECT_EQ(parts.FramedFilters(), c.framed);
        }
    }
}

// The sequence visits 0 to 6 and presses 4 and 0 twice running, so a frame toggled off by a second
// press would show up.
TEST(PhotoModeFilter, AfterAnyPressOnlyThePressedButtonShowsItsFrame) {
    PhotoWorld rig;
    PhotoParts parts = rig.Build();
    ASSERT_EQ(parts.FilterManager()->_filterItemUis.size(), FilterRowPart::Grades().size() + 1);
    for (int index : {4, 4, 0, 6, 1, 0, 0, 3, 5, 2, 6}) {
        parts.PressFilter(index);
        // Comparing the whole list fails on a missing frame and on a stale second one alike.
        EXPECT_EQ(parts.FramedFilters(), std::vector<int>{index}) << "after pressing " << index;
    }
}

TEST(PhotoModeFilter, TheButtonsAreNamedInRowOrderAndShowTheirFiltersPictures) {
    PhotoWorld rig;
    PhotoParts parts = rig.Build();
    const auto& items = parts.FilterManager()->_filterItemUis;
    const auto& luts = parts.FilterManager()->luts;
    // The loop uses one index for both lists, so it must not start when their lengths differ.
    ASSERT_EQ(items.size(), luts.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->gameObject()->Name(), "FilterItem" + std::to_string(i));
        EXPECT_EQ(items[i]->index, static_cast<int>(i));
        EXPECT_EQ(items[i]->thumbnail->SourceSprite(), luts[i].thumbnail);
        EXPECT_FALSE(items[i]->filterNameText->gameObject()->ActiveSelf());
    }
}

TEST(PhotoModeFilter, TheGameShipsTheToolsGradesAtTheToolsStrengths) {
    const std::vector<luts::Grade> made = luts::PhotoGrades();
    const std::vector<FilterRowPart::Grade>& shipped = FilterRowPart::Grades();
    ASSERT_EQ(shipped.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(shipped[i].name, made[i].name);
        EXPECT_EQ(shipped[i].file, made[i].file);
        EXPECT_FLOAT_EQ(shipped[i].amount, made[i].amount)
            << "the thumbnail shows the grade at the tool's strength";
    }
    PhotoWorld rig;
    PhotoParts parts = rig.Build();
    // This local hides the namespace of the same name in plain uses, but luts::kSize below still
    // finds the namespace, since a name before :: is looked up among namespaces and types only.
    const auto& luts = parts.FilterManager()->luts;
    ASSERT_EQ(luts.size(), made.size() + 1);
    // Starts at 1 because entry 0 is "no filter", which has no counterpart among the tool's
    // grades.
    for (std::size_t i = 1; i < luts.size(); ++i)
        EXPECT_EQ(luts[i].lutTexture->Width(), luts::kSize * luts::kSize) << luts[i].lutName;
}

} // namespace
