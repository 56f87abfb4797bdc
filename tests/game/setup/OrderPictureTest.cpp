/*
 * Ties the order pictures to the level data they show. OrderPicture::Svg draws a level's picture
 * from its answers, and the tests compare that text with the files in the asset folder and with
 * the pictures of altered levels. OrderPictureCheck then looks for the files themselves, and
 * SetupGame turns a missing one into a LevelDataError.
 */
#include "game/content/orders/OrderPicture.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/core/LevelDataError.h"
#include "game/core/LevelDataFile.h"
#include "game/setup/GameSetup.h"
#include "game/setup/OrderPictureCheck.h"

#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/SvgDocument.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace frostova;

namespace {

const std::filesystem::path kAssets = FROSTOVA_SOURCE_ASSET_DIR;

// Clamps each channel to 0..1, scales it to 255 and rounds, leaving alpha out. For example (1,
// 0.5, 0) becomes #FF8000, as 127.5 rounds up to 128. The digits are upper case and must match the
// SVG's spelling, because the test searches for the text.
std::string Hex(glm::vec4 c) {
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(c.r), channel(c.g), channel(c.b));
}

// The committed pictures are what the data tool draws from today's levels: run
// `frostova-data bake` after changing a level's answers.
TEST(OrderPicture, TheShippedPicturesAreBakedFromTheLevelsAnswers) {
    auto master = LevelDataFile::Load(LevelDataFile::PathIn(kAssets));
    ASSERT_FALSE(master->LevelData.empty());
    for (const LevelData& level : master->LevelData) {
        SCOPED_TRACE(level.name);
        std::string svg = OrderPicture::Svg(level, *master);
        // A missing file reads as empty text and shows up as a mismatch for that level, so the
        // loop goes on to the others.
        EXPECT_EQ(fe::AtomicFile::Read(OrderPicture::PathIn(kAssets / "ui", level)).value_or(""), svg);
        auto document = fe::SvgDocument::FromText(svg, level.TargetThumbnail);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->IntrinsicSize(), glm::vec2(256.0f));
        // Every right cream is drawn in the catalogue's own colour.
        for (IngredientType cream : level.correctCreams)
            EXPECT_NE(svg.find(Hex(master->CreamOptions[static_cast<std::size_t>(cream)].color)),
                      std::string::npos)
                << EnumName(cream);
    }
}

TEST(OrderPicture, LevelsDifferingInAnAnswerGetDifferentPictures) {
    auto master = LevelDataFile::Load(LevelDataFile::PathIn(kAssets));
    const LevelData& base = master->LevelData[0];
    std::string plain = OrderPicture::Svg(base, *master);
    // The lambdas capture nothing and so convert to plain function pointers. Each fixed answer
    // must differ from what the first level ships with: if its first cream were already
    // LightGreen, nothing would change and the pictures would be equal.
    const struct {
        const char* what;
        void (*change)(LevelData&);
    } cases[] = {
        {"cream", [](LevelData& l) { l.correctCreams[0] = IngredientType::LightGreen; }},
        {"background", [](LevelData& l) { l.correctBgColor = BackgroundColorType::Yellow; }},
        {"effect", [](LevelData& l) { l.correctEffect = EffectType::Diamond; }},
        {"wings", [](LevelData& l) { l.hasWings = !l.hasWings; }},
        {"glitter", [](LevelData& l) { l.hasGlitters = !l.hasGlitters; }},
    };
    for (auto c : cases) {
        // A fresh copy per case, so exactly one answer differs from the base picture.
        LevelData changed = base;
        c.change(changed);
        EXPECT_NE(OrderPicture::Svg(changed, *master), plain) << c.what;
    }
}

TEST(OrderPictureCheck, AMissingPictureIsReportedAndTheGameRefusesToStart) {
    fe::test::TempFolder folder;
    // Copying a file does not create its parent folder, so data has to exist first; ui is created
    // by the folder copy.
    std::filesystem::create_directories(folder.path / "data");
    std::filesystem::copy(kAssets / "ui", folder.path / "ui");
    std::filesystem::copy(LevelDataFile::PathIn(kAssets), LevelDataFile::PathIn(folder.path));
    auto master = LevelDataFile::Load(LevelDataFile::PathIn(folder.path));
    // The complete copy has to pass first, which shows that the one problem found below comes from
    // the removed picture.
    EXPECT_TRUE(OrderPictureCheck::Run(*master, folder.path / "ui").empty());

    std::filesystem::remove(OrderPicture::PathIn(folder.path / "ui", master->LevelData[2]));
    auto problems = OrderPictureCheck::Run(*master, folder.path / "ui");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].entry, "LevelData[2] (Level03).TargetThumbnail");
    EXPECT_NE(problems[0].message.find("'OrderLevel03' has no picture"), std::string::npos);
    fe::World world;
    try {
        // The same fault must also stop the real start, under the same entry path that the check
        // reports.
        SetupGame(world, {"common", folder.path});
        ADD_FAILURE() << "started without an order picture";
    } catch (const LevelDataError& e) {
        EXPECT_EQ(e.File(), LevelDataFile::PathIn(folder.path).string());
        EXPECT_EQ(e.Entry(), "LevelData[2] (Level03).TargetThumbnail");
    }
}

} // namespace
