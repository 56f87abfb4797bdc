#include "TestLevels.h"

#include "game/core/LevelDataCheck.h"
#include "game/core/LevelDataError.h"
#include "game/core/LevelDataFile.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace frostova;
using frostova::testing::MakeMaster;
using IT = IngredientType;

namespace {

// The entry must match in full but the message only has to contain the words, and further problems
// in the list do no harm. A message can thus be reworded around the key phrase without breaking
// the table below.
bool HasProblem(const std::vector<LevelDataProblem>& problems, const std::string& entry,
                const std::string& words) {
    for (auto& p : problems)
        if (p.entry == entry && p.message.find(words) != std::string::npos) return true;
    return false;
}

// --- data preparation

TEST(UpdateData, GlitterOffForACakeThatCannotHaveItAndNeverBackOn) {
    auto master = MakeMaster(1);
    LevelData& level = master->LevelData[0];
    level.cake = "CakeThree"; // canHaveGlitter false
    level.UpdateData();
    EXPECT_FALSE(level.hasGlitters);
    // CakeOne may have glitter, yet the flag stays false: UpdateData can clear it but does not
    // restore it. Whoever changes a cake back has to set the flag again by hand.
    level.cake = "CakeOne";
    level.UpdateData();
    EXPECT_FALSE(level.hasGlitters) << "preparation never turns the glitter stage back on";
    // The cached cake item must follow the change of cake; one layer is CakeOne's count, whereas
    // CakeThree has three.
    ASSERT_TRUE(level._cakeItem);
    EXPECT_EQ(level._cakeItem->LayerCount, 1);
}

TEST(UpdateData, CakeWithoutDecorationsShowsNoDress) {
    auto master = MakeMaster(1);
    LevelData& level = master->LevelData[0];
    // CakeTwo is the cake in MakeMaster with an empty decoration list.
    level.cake = "CakeTwo";
    level.hasDress = true;
    auto dresses = level.GetDresses();
    ASSERT_TRUE(dresses);
    EXPECT_EQ(*dresses, master->DummyObject) << "the fallback list stands in for missing decorations";
    // Set again so that the check below depends on UpdateData alone, whatever GetDresses did to
    // the flag.
    level.hasDress = true;
    level.UpdateData();
    EXPECT_FALSE(level.hasDress);

    level.cake = "CakeOne"; // has a decoration: the dress stays as authored
    level.hasDress = true;
    level.UpdateData();
    EXPECT_TRUE(level.hasDress);
}

TEST(UpdateData, AnswersFollowTheCakesLayerCount) {
    struct Case {
        const char* cake;
        std::vector<IT> offered, authored, expected;
    };
    // Answers are kept when their number equals the cake's layer count, repeats included.
    // Otherwise they are rebuilt from the offered creams in order, one per layer. With one Purple
    // offered for three layers, position 0 becomes Purple and positions 1 and 2 stay Blue.
    const std::vector<Case> cases{
        // 3 layers with 3 answers: kept as authored
        {"CakeThree",
         {IT::Pink, IT::Blue, IT::Yellow},
         {IT::Yellow, IT::Yellow, IT::Blue},
         {IT::Yellow, IT::Yellow, IT::Blue}},
        // the cake changed to 2 layers: the first 2 offered creams
        {"CakeTwo",
         {IT::Pink, IT::Blue, IT::Yellow},
         {IT::Yellow, IT::Yellow, IT::Blue},
         {IT::Pink, IT::Blue}},
        // fewer offered than layers: unfilled positions keep Blue
        {"CakeThree", {IT::Purple}, {}, {IT::Purple, IT::Blue, IT::Blue}},
    };
    for (const Case& c : cases) {
        // A new container for each row, because UpdateData rewrites the level it is called on.
        auto master = MakeMaster(1);
        LevelData& level = master->LevelData[0];
        level.cake = c.cake;
        level.CreamOptions = c.offered;
        level.correctCreams = c.authored;
        level.UpdateData();
        EXPECT_EQ(level.correctCreams, c.expected) << c.cake;
    }
}

TEST(UpdateData, MissingCakeItemIsLoggedAndTheOtherLevelsAreStillUpdated) {
    auto master = MakeMaster(2);
    // An entry that is found by name but has no cake item, which is a different case from an
    // unknown cake name.
    master->cakePrefabs.push_back({"Bare", CakeType::Capsule, std::nullopt});
    LevelData& bare = master->LevelData[0];
    bare.cake = "Bare";
    bare.hasDress = true;
    // Neither the dress nor these two answers may change: without a cake item there is no layer
    // count or decoration list to go by.
    bare.correctCreams = {IT::Yellow, IT::Yellow};
    // This level comes after the failing one. It has one authored answer for a cake of two layers
    // and a dress the cake cannot show, so both values must change if the loop carried on.
    master->LevelData[1].cake = "CakeTwo";
    master->LevelData[1].hasDress = true;

    // Opened just before the call, so the counts and the last line belong to UpdateAllLevelData.
    fe::LogCapture log;
    master->UpdateAllLevelData();
    EXPECT_EQ(log.Count("NO CAKEITEM COMPONENT FOUND ON CAKE ENTITY"), 1);
    EXPECT_TRUE(bare.hasDress);
    EXPECT_EQ(bare.correctCreams, (std::vector<IT>{IT::Yellow, IT::Yellow})) << "left as it was";
    EXPECT_FALSE(master->LevelData[1].hasDress);
    EXPECT_EQ(master->LevelData[1].correctCreams.size(), 2u);
    ASSERT_FALSE(log.Lines().empty());
    // The closing line is logged last even when one of the levels could not be updated.
    EXPECT_EQ(log.Lines().back().text, "All level data updated");
}

TEST(UpdateData, ValidationRenamesCatalogueEntriesAndCreamOptionsAreLoggedInOrder) {
    auto master = MakeMaster(1);
    // Slot 5 belongs to LightGreen and slot 2 to Pink in the enum's order, and OnValidate writes
    // the names back from the type. A wrong name and a blank one are both replaced.
    master->CreamOptions[5]._name = "Mint typo";
    master->GlitterOptions[2]._name = "";
    master->OnValidate();
    EXPECT_EQ(master->CreamOptions[5]._name, "LightGreen");
    EXPECT_EQ(master->GlitterOptions[2]._name, "Pink");

    fe::LogCapture log;
    // Deliberately not in enum order, so the log shows that options come out as the level offers
    // them. The first expected line also relies on the name OnValidate has just restored.
    master->LevelData[0].CreamOptions = {IT::LightGreen, IT::Blue, IT::Pink};
    master->LevelData[0].GetCreamOptions();
    std::vector<std::string> lines;
    for (auto& l : log.Lines())
        lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"LightGreen", "Blue", "Pink"}));
}

// --- invariants the data tool checks

TEST(LevelDataCheck, FindsEachBrokenRule) {
    struct Case {
        const char* what;
        void (*breakIt)(LevelDataContainer&);
        const char* entry;
        const char* words;
    };
    const std::vector<Case> cases{
        {"catalogue out of place",
         [](LevelDataContainer& m) { std::swap(m.CreamOptions[0], m.CreamOptions[2]); }, "CreamOptions[0]",
         "must hold Blue"},
        {"answers of the wrong length", [](LevelDataContainer& m) { m.LevelData[1].correctCreams.clear(); },
         "LevelData[1] (L1).correctCreams", "expected 1"},
        {"fewer creams than layers",
         [](LevelDataContainer& m) {
             m.LevelData[0].cake = "CakeTwo";
             m.LevelData[0].CreamOptions = {IT::Pink};
         },
         "LevelData[0] (L0).CreamOptions", "offers 1 creams but the cake has 2 layers"},
        {"cake without CakeItem", [](LevelDataContainer& m) { m.cakePrefabs[0].cakeItem.reset(); },
         "LevelData[0] (L0).cake", "carries no CakeItem"},
        {"unknown cake", [](LevelDataContainer& m) { m.LevelData[0].cake = "Nope"; },
         "LevelData[0] (L0).cake", "not in cakePrefabs"},
        {"answer not offered", [](LevelDataContainer& m) { m.LevelData[0].correctGlitter = IT::Purple; },
         "LevelData[0] (L0).correctGlitter", "not among the offered"},
        {"missing background colour", [](LevelDataContainer& m) { m.BackgroundColors.pop_back(); },
         "BackgroundColors", "has 4 entries"},
        // Two queue and a newcomer must differ from both: with two models the draw never ends.
        {"two clients", [](LevelDataContainer& m) { m.ClientPrefabs.pop_back(); }, "ClientPrefabs",
         "has 2 client(s), expected at least 3"},
        {"two levels of one name", [](LevelDataContainer& m) { m.LevelData[1].name = "L0"; },
         "LevelData[1] (L0).name", "LevelData[0] (L0) already has the name 'L0'"},
        {"two cakes of one name", [](LevelDataContainer& m) { m.cakePrefabs[2].name = "CakeOne"; },
         "cakePrefabs[2].name", "cakePrefabs[0] already has the name 'CakeOne'"},
    };
    EXPECT_TRUE(LevelDataCheck::Run(*MakeMaster(2)).empty())
        << LevelDataCheck::Describe(LevelDataCheck::Run(*MakeMaster(2)));
    for (const Case& c : cases) {
        auto master = MakeMaster(2);
        c.breakIt(*master);
        auto problems = LevelDataCheck::Run(*master);
        EXPECT_TRUE(HasProblem(problems, c.entry, c.words)) << c.what << "\n"
                                                            << LevelDataCheck::Describe(problems);
    }
}

// --- the file

std::string ShippedText() {
    // Gives the raw text, since one test compares it character by character and others parse it as
    // the base for their edits.
    auto text = fe::AtomicFile::Read(LevelDataFile::PathIn(FROSTOVA_SOURCE_ASSET_DIR));
    return text.value_or("");
}

TEST(LevelDataFile, ShippedFileLoadsAndRoundTrips) {
    auto master = LevelDataFile::Load(LevelDataFile::PathIn(FROSTOVA_SOURCE_ASSET_DIR));
    EXPECT_GE(master->LevelData.size(), 10u);
    // Goes from a level to its container and back by index. Equal addresses show that the link
    // points at the container which really holds the level, not at a temporary one from loading.
    EXPECT_EQ(&master->LevelData[3].MasterDataContainer->LevelData[3], &master->LevelData[3]);
    // Text equality makes layout count as well: a hand edit with the same data but different
    // spacing or key order fails here until the file is written in the form ToJson gives.
    EXPECT_EQ(LevelDataFile::ToJson(*master), ShippedText()) << "the file is in the tool's own form";
    // A second pass through Parse and ToJson must change nothing, so no field is lost or altered
    // on reading.
    auto again = LevelDataFile::Parse(LevelDataFile::ToJson(*master), "copy");
    EXPECT_EQ(LevelDataFile::ToJson(*again), LevelDataFile::ToJson(*master));
}

TEST(LevelDataFile, AbsentLevelFieldsTakeTheirDefaults) {
    auto doc = nlohmann::json::parse(ShippedText());
    // Just the list of levels is replaced, by one level holding its cake, because Parse also
    // demands other top-level sections. The outer json::array is needed so that the braces become
    // a list with one object in it.
    doc["LevelData"] = nlohmann::json::array({{{"cake", "CakeDome"}}});
    auto master = LevelDataFile::Parse(doc.dump(), "t.json");
    const LevelData& level = master->LevelData.at(0);
    EXPECT_TRUE(level.hasDress);
    EXPECT_FALSE(level.hasWings);
    EXPECT_TRUE(level.hasGlitters);
    // Parse accepts a level without offered creams. Having fewer creams than layers is a matter
    // for LevelDataCheck.
    EXPECT_TRUE(level.CreamOptions.empty());
    EXPECT_EQ(level.correctGlitter, IT::Blue);
    EXPECT_EQ(level.correctBgColor, BackgroundColorType::Default);
    EXPECT_EQ(level.correctEffect, EffectType::Love);
}

TEST(LevelDataFile, BadFilesNameTheFileTheEntryAndWhatWasExpected) {
    using nlohmann::json;
    struct Case {
        void (*breakIt)(json&);
        const char* entry;
        const char* expected;
    };
    const std::vector<Case> cases{
        {[](json& d) { d["LevelData"][1]["CreamOptions"][0] = "Pinkk"; }, "LevelData[1].CreamOptions[0]",
         "'Pinkk' is not one of: Blue, Yellow, Pink, Purple, LightBlue, LightGreen"},
        {[](json& d) { d["LevelData"][2].erase("cake"); }, "LevelData[2].cake", "missing"},
        {[](json& d) { d["LevelData"][0]["hasWing"] = true; }, "LevelData[0].hasWing", "unknown field"},
        {[](json& d) { d["LevelData"][0]["hasDress"] = "yes"; }, "LevelData[0].hasDress",
         "expected true or false"},
        {[](json& d) { d["CreamOptions"][3]["color"][1] = 2.5; }, "CreamOptions[3].color[1]", "0 to 1"},
        {[](json& d) { d["cakePrefabs"][0]["CakeItem"]["LayerCount"] = 0; },
         "cakePrefabs[0].CakeItem.LayerCount", "at least 1"},
        {[](json& d) { d["cakePrefabs"][0]["CakeItem"]["LayerCount"] = 4294967297u; },
         "cakePrefabs[0].CakeItem.LayerCount", "fits in 32 bits, got 4294967297"},
        {[](json& d) { d["cakePrefabs"][1]["CakeItem"]["LayerCount"] = -4294967295; },
         "cakePrefabs[1].CakeItem.LayerCount", "fits in 32 bits"},
        {[](json& d) { d.erase("GlitterOptions"); }, "GlitterOptions", "required"},
        {[](json& d) { d["LevelData"] = json::array(); }, "LevelData", "at least one level"},
    };
    for (const Case& c : cases) {
        auto doc = json::parse(ShippedText());
        c.breakIt(doc);
        try {
            LevelDataFile::Parse(doc.dump(), "levels.json");
            ADD_FAILURE() << "accepted a bad file: " << c.entry;
        } catch (const LevelDataError& e) {
            EXPECT_EQ(e.File(), "levels.json");
            EXPECT_EQ(e.Entry(), c.entry);
            EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(LevelDataFile::Parse("{ \"LevelData\": [", "cut.json"), LevelDataError);
    EXPECT_THROW(LevelDataFile::Parse("{ \"LevelData\": [1e400] }", "huge.json"), LevelDataError)
        << "a number past a double's range is a bad file, not a crash";
    EXPECT_THROW(LevelDataFile::Load("/nonexistent/levels.json"), LevelDataError);
}

} // namespace
