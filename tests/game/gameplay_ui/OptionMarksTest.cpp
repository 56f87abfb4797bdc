// The cream and glitter choices must stay apart for players who confuse reds and greens: each
// button and the order picture are drawn, seen through a protanopia and a deuteranopia simulation,
// and the options are compared by their marks.

#include "game/content/gameplay_ui/IngredientButtonPrefabs.h"
#include "game/content/orders/IngredientMark.h"
#include "game/content/orders/OrderPicture.h"
#include "game/core/LevelDataFile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SvgRaster.h"
#include "engine/render/OverlayRaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <array>
#include <cmath>
#include <map>

using namespace frostova;

namespace {

const std::filesystem::path kAssets = FROSTOVA_SOURCE_ASSET_DIR;
constexpr int kGrid = 24; // a mark is compared on this many cells a side

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB (rows).
struct Vision {
    const char* name;
    glm::mat3 rows;
};
const Vision kVisions[] = {
    {"protanopia",
     {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f}},
    {"deuteranopia",
     {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f}},
};

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// How light the pixel looks to that reader (relative luminance of the simulated colour).
float SeenLightness(const Vision& vision, glm::vec3 srgb) {
    glm::vec3 linear{Linear(srgb.r), Linear(srgb.g), Linear(srgb.b)};
    glm::vec3 seen = glm::clamp(linear * vision.rows, 0.0f, 1.0f); // v * M == transpose(M) * v
    return glm::dot(seen, glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

// The dark cells of a square of a picture: the mark's shape as that reader sees it.
using Mask = std::array<bool, kGrid * kGrid>;

template <class Pixel>
Mask MaskOf(const Vision& vision, Pixel pixel, glm::vec2 topLeft, float side) {
    Mask mask{};
    constexpr int kSub = 3;
    for (int gy = 0; gy < kGrid; ++gy)
        for (int gx = 0; gx < kGrid; ++gx) {
            float sum = 0.0f;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    glm::vec2 at =
                        topLeft +
                        side * (glm::vec2(gx, gy) + (glm::vec2(sx, sy) + 0.5f) / float(kSub)) / float(kGrid);
                    sum += SeenLightness(vision, pixel(static_cast<int>(at.x), static_cast<int>(at.y)));
                }
            mask[gy * kGrid + gx] = sum / (kSub * kSub) < 0.2f;
        }
    return mask;
}

// Share of the cells dark in either mask that only one of them has dark: 0 the same shape, 1 disjoint.
float Difference(const Mask& a, const Mask& b) {
    int either = 0, one = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        either += a[i] || b[i];
        one += a[i] != b[i];
    }
    return either ? static_cast<float>(one) / static_cast<float>(either) : 0.0f;
}

constexpr float kApart = 0.35f; // two marks at least this different are told apart
constexpr float kAlike = 0.2f;  // the picture's mark and its button's at most this

struct OptionMarks : ::testing::Test {
    fe::World world;
    std::shared_ptr<LevelDataContainer> master = LevelDataFile::Load(LevelDataFile::PathIn(kAssets));
    fe::RectTransform* canvas = nullptr;
    static constexpr glm::vec2 kScreen{540.0f, 960.0f};

    OptionMarks() {
        world.Service<fe::Input>().SetScreenSize(kScreen);
        world.Service<fe::SpriteLibrary>().SetDirectory(kAssets / "ui");
        canvas = fe::ui::Canvas(world, "Canvas");
        IngredientButtonPrefabs::Register(world, *master);
    }

    // The button drawn alone, and its mark's square as the reader sees it.
    Mask ButtonMark(const std::string& prefab, const Vision& vision) {
        fe::GameObject* button = world.Instantiate(*world.Prefabs().Find(prefab), canvas);
        world.Step(0.02f);
        fe::OverlayDrawList list;
        world.Service<fe::OverlayRegistry>().Build(list, kScreen);
        fe::OverlayRaster raster(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), glm::vec3(0.9f));
        raster.Draw(list);
        auto* mark = static_cast<fe::RectTransform*>(button->transform()->Find("Holder")->Find("Mark"));
        fe::UiRect rect = mark->WorldRect();
        world.Destroy(button);
        world.Step(0.02f);
        return MaskOf(
            vision, [&](int x, int y) { return raster.At(x, y); }, {rect.x, kScreen.y - rect.y - rect.height},
            rect.width);
    }

    std::map<IngredientType, Mask> CreamMarks(const Vision& vision) {
        std::map<IngredientType, Mask> marks;
        for (const auto& cream : master->CreamOptions)
            marks[cream.CreamType] = ButtonMark(cream.creamButton, vision);
        return marks;
    }
    std::map<IngredientType, Mask> GlitterMarks(const Vision& vision) {
        std::map<IngredientType, Mask> marks;
        for (const auto& glitter : master->GlitterOptions)
            marks[glitter.GlitterType] = ButtonMark(glitter.glitterButton, vision);
        return marks;
    }
};

TEST_F(OptionMarks, EveryPairOfOptionsOnALevelIsToldApartByItsMark) {
    for (const Vision& vision : kVisions) {
        SCOPED_TRACE(vision.name);
        auto creams = CreamMarks(vision);
        auto glitters = GlitterMarks(vision);
        for (const LevelData& level : master->LevelData) {
            SCOPED_TRACE(level.name);
            auto pairs = [&](const std::vector<IngredientType>& offered,
                             std::map<IngredientType, Mask>& marks) {
                for (std::size_t i = 0; i < offered.size(); ++i)
                    for (std::size_t j = i + 1; j < offered.size(); ++j)
                        EXPECT_GE(Difference(marks[offered[i]], marks[offered[j]]), kApart)
                            << EnumName(offered[i]) << " and " << EnumName(offered[j]);
            };
            pairs(level.CreamOptions, creams);
            if (level.hasGlitters) pairs(level.GlitterOptions, glitters);
        }
    }
}

// A player matching the order picture to the buttons by shape alone finds each right answer: the
// picture's mark is nearest its own button's and far from every other option offered.
TEST_F(OptionMarks, TheOrderPictureShowsTheRightAnswersMarks) {
    constexpr int kPicture = 512;
    constexpr float kScale = kPicture / 256.0f;
    for (const Vision& vision : kVisions) {
        SCOPED_TRACE(vision.name);
        auto creams = CreamMarks(vision);
        auto glitters = GlitterMarks(vision);
        for (const LevelData& level : master->LevelData) {
            SCOPED_TRACE(level.name);
            std::string svg = fe::AtomicFile::Read(OrderPicture::PathIn(kAssets / "ui", level)).value_or("");
            auto image = fe::SvgRaster(svg, level.TargetThumbnail).Draw(kPicture, kPicture);
            ASSERT_TRUE(image);
            auto pixel = [&](int x, int y) {
                const std::uint8_t* p = &image->rgba[(static_cast<std::size_t>(y) * kPicture + x) * 4];
                float a = p[3] / 255.0f; // over the panel's white
                return glm::vec3(p[0], p[1], p[2]) / 255.0f * a + glm::vec3(1.0f - a);
            };
            auto spots = OrderPicture::MarkSpots(level, *master);
            std::vector<std::pair<IngredientType, const OrderPicture::MarkSpot*>> answers;
            std::size_t cream = 0;
            for (const auto& spot : spots) {
                if (spot.glitter)
                    answers.push_back({level.correctGlitter, &spot});
                else if (cream < level.correctCreams.size())
                    answers.push_back({level.correctCreams[cream++], &spot});
            }
            EXPECT_EQ(cream, level.correctCreams.size()) << "a cream layer without its mark";
            EXPECT_EQ(answers.size(), level.correctCreams.size() + (level.hasGlitters ? 1 : 0));
            for (auto [answer, spot] : answers) {
                SCOPED_TRACE(EnumName(answer));
                Mask seen = MaskOf(vision, pixel, (spot->centre - spot->radius) * kScale,
                                   2.0f * spot->radius * kScale);
                auto& marks = spot->glitter ? glitters : creams;
                EXPECT_LE(Difference(seen, marks[answer]), kAlike);
                for (IngredientType other : spot->glitter ? level.GlitterOptions : level.CreamOptions)
                    if (other != answer) {
                        EXPECT_GE(Difference(seen, marks[other]), kApart) << EnumName(other);
                    }
            }
        }
    }
}

TEST(IngredientMarkArt, TheShippedMarksAreWhatTheDataToolBakes) {
    for (int i = 0; i < EnumCount<IngredientType>(); ++i) {
        auto type = static_cast<IngredientType>(i);
        EXPECT_EQ(fe::AtomicFile::Read(IngredientMark::PathIn(kAssets / "ui", type)).value_or(""),
                  IngredientMark::Svg(type))
            << EnumName(type) << ": run frostova-data bake";
    }
}

} // namespace
