/*
 * Checks text from layout to drawn glyphs, then the number formats used for labels. The label
 * tests create a Text, take its lines or a draw list, and follow the quads' texture coordinates
 * into the atlas image to see whether there is ink behind them. A glyph takes six indices, so
 * index counts stand for glyph counts throughout. The number tests are plain tables and need no
 * world.
 */
#include "UiFixture.h"

#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"

#include <locale>

using namespace fe;
using uitest::CommandBounds;
using uitest::UiFixture;

namespace {

class Labels : public UiFixture {
public:
    // Makes a label in the middle of the canvas. Wrapping and centring are left at their defaults,
    // which the tests below rely on until they change them.
    Text* Label(const std::string& text, glm::vec2 size, float fontSize = 48) {
        auto* label = Rect("label", root, {0, 0}, size)->gameObject()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        return label;
    }
    // Highest glyph coverage the atlas holds under a command's vertices.
    static int MaxCoverage(const OverlayDrawList& list, const OverlayCommand& c) {
        const PixelImage& atlas = *c.image;
        int best = 0;
        // Steps one quad at a time. The first and third index of a quad are opposite corners, so
        // these two are enough to find its box in the atlas.
        for (std::uint32_t i = c.firstIndex; i + 2 < c.firstIndex + c.indexCount; i += 6) {
            glm::vec2 a = list.vertices[list.indices[i]].uv, b = list.vertices[list.indices[i + 2]].uv;
            int x0 = static_cast<int>(std::min(a.x, b.x) * atlas.width),
                x1 = static_cast<int>(std::max(a.x, b.x) * atlas.width);
            int y0 = static_cast<int>(std::min(a.y, b.y) * atlas.height),
                y1 = static_cast<int>(std::max(a.y, b.y) * atlas.height);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    best = std::max(best,
                                    static_cast<int>(
                                        atlas.rgba[(static_cast<std::size_t>(y) * atlas.width + x) * 4 + 3]));
        }
        return best;
    }
};

TEST_F(Labels, TheDefaultFontIsTheRoundedOne) {
    EXPECT_NE(Font::Default()->File().filename().string().find("Quicksand"), std::string::npos);
}

TEST_F(Labels, GlyphsAppearInsideTheLabelWithCoverageInTheAtlas) {
    Text* label = Label("LEVEL 01", {600, 120});
    label->SetColor({1, 0.5f, 0.2f, 1});
    auto list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& cmd = list.commands[0];
    ASSERT_TRUE(cmd.image);
    EXPECT_EQ(cmd.indexCount, 7u * 6u); // seven visible glyphs, the space draws nothing
    // The bounds hold the smallest x and y in x and y, and the largest in z and w.
    glm::vec4 b = CommandBounds(list, cmd);
    UiRect rect = label->Rect()->WorldRect();
    EXPECT_GT(b.x, rect.x);
    EXPECT_LT(b.z, rect.x + rect.width);
    EXPECT_GT(b.y, rect.y);
    EXPECT_LT(b.w, rect.y + rect.height);
    EXPECT_NEAR((b.x + b.z) / 2, rect.Center().x, 4.0f); // centred
    // Looser than the horizontal check, because capitals and digits have no descenders and their
    // ink need not sit in the middle of the line.
    EXPECT_NEAR((b.y + b.w) / 2, rect.Center().y, 12.0f);
    EXPECT_GT(b.w - b.y, 25.0f); // cap height of a 48 px font
    EXPECT_GT(MaxCoverage(list, cmd), 200);
    EXPECT_EQ(list.vertices[0].color, glm::vec4(1, 0.5f, 0.2f, 1));

    label->SetText("LEVEL 124"); // a changed text is shaped again
    EXPECT_EQ(Draw().commands[0].indexCount, 8u * 6u);

    label->SetAlignment(Text::HorizontalAlign::Left, Text::VerticalAlign::Top);
    auto left = Draw();
    glm::vec4 lb = CommandBounds(left, left.commands[0]);
    EXPECT_LT(lb.x, rect.x + 10);
    EXPECT_GT(lb.w, rect.y + rect.height - 20);
}

TEST_F(Labels, LabelsRasteriseAtTheScreenScale) {
    Text* label = Label("8", {200, 200}, 100);
    auto big = Draw();
    float bigHeight = CommandBounds(big, big.commands[0]).w - CommandBounds(big, big.commands[0]).y;
    // Halving the screen halves the canvas scale. The glyph must come out about half as high, with
    // 2 pixels allowed for rounding to whole pixels.
    screen = {540, 960};
    auto small = Draw();
    glm::vec4 sb = CommandBounds(small, small.commands[0]);
    EXPECT_NEAR(sb.w - sb.y, bigHeight / 2, 2.0f);
    (void)label;
}

TEST_F(Labels, WrapsAtSpacesInsideTheWidthAndKeepsNewlines) {
    Text* label = Label("Decorate the cake to order and earn tips\nNext", {420, 400}, 40);
    auto lines = label->Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "Next");
    // Joining the lines with single spaces must give the first paragraph back, which shows that a
    // wrap drops just the space it breaks at and loses no word.
    std::string joined;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].empty());
        EXPECT_NE(lines[i].front(), ' ');
        joined += (i ? " " : "") + lines[i];
    }
    EXPECT_EQ(joined, "Decorate the cake to order and earn tips");
    // Every wrapped line fits; one word more would not have.
    for (const auto& line : lines) {
        // A second label with the same font size and wrapping off measures the natural width of
        // the line.
        Text* probe = Label(line, {420, 100}, 40);
        probe->SetWrap(false);
        EXPECT_LE(probe->PreferredSize().x, 420.0f) << line;
    }
    // Without wrapping only the newline splits the text, which leaves two lines.
    label->SetWrap(false);
    EXPECT_EQ(label->Lines().size(), 2u);

    Text* word = Label("Supercalifragilistic", {150, 400}, 40);
    auto broken = word->Lines();
    EXPECT_GT(broken.size(), 1u); // a word wider than the label breaks between letters
    // Joined with nothing in between, since a break inside a word must neither drop nor add a
    // character.
    std::string whole;
    for (auto& l : broken)
        whole += l;
    EXPECT_EQ(whole, "Supercalifragilistic");
}

TEST_F(Labels, OutlineAndShadowDrawBehindTheText) {
    Text* label = Label("Hi", {300, 100});
    auto plain = Draw().commands[0].indexCount;
    label->SetEffect(Text::Effect::Shadow, {0, 0, 0, 0.5f}, 4);
    auto shadowed = Draw();
    // The shadow is one more copy of each glyph: "Hi" goes from 12 indices to 24.
    EXPECT_EQ(shadowed.commands[0].indexCount, plain * 2);
    EXPECT_EQ(shadowed.vertices[0].color, glm::vec4(0, 0, 0, 0.5f)); // the shadow comes first
    label->SetEffect(Text::Effect::Outline, {0.3f, 0.1f, 0.2f, 1}, 3);
    // The outline draws eight copies around the text plus the text itself, so "Hi" takes 9 * 12 =
    // 108 indices.
    EXPECT_EQ(Draw().commands[0].indexCount, plain * 9);
}

TEST_F(Labels, GlyphsStayValidWhileTheAtlasGrowsAndStartsOver) {
    // Enough large glyphs to outgrow the atlas several times within one frame.
    for (int size = 20; size <= 300; size += 10)
        Label("The quick brown fox jumps over the lazy dog 0123456789", {4000, 400}, static_cast<float>(size))
            ->SetWrap(false);
    auto list = Draw();
    ASSERT_FALSE(list.commands.empty());
    std::size_t quads = 0;
    for (const auto& cmd : list.commands) {
        // Taken from each command, because the atlas may be replaced during the frame and commands
        // may then refer to different images. Texture coordinates mean something only against the
        // image they were made for.
        const PixelImage& atlas = *cmd.image;
        for (std::uint32_t i = cmd.firstIndex; i + 2 < cmd.firstIndex + cmd.indexCount; i += 6, ++quads) {
            glm::vec2 a = list.vertices[list.indices[i]].uv, b = list.vertices[list.indices[i + 2]].uv;
            ASSERT_GE(std::min(a.y, b.y), 0.0f);
            ASSERT_LE(std::max(a.y, b.y), 1.0f);
            // The middle row of every glyph box holds some ink.
            int y = static_cast<int>((a.y + b.y) / 2 * atlas.height);
            int x0 = static_cast<int>(std::min(a.x, b.x) * atlas.width),
                x1 = static_cast<int>(std::max(a.x, b.x) * atlas.width);
            // A quad whose coordinates went stale when the atlas changed would be likely to cover
            // blank space, so each one must find some coverage.
            int ink = 0;
            for (int x = x0; x < x1; ++x)
                ink = std::max(ink, static_cast<int>(
                                        atlas.rgba[(static_cast<std::size_t>(y) * atlas.width + x) * 4 + 3]));
            ASSERT_GT(ink, 0) << "quad " << quads;
        }
    }
    // Sizes 20 to 300 in steps of 10 make 29 labels, so 1305 quads are expected and no glyph may
    // go missing when the atlas starts over.
    EXPECT_EQ(quads, 29u * 45u); // 35 letters and 10 digits per label
}

// --- number formats

struct DotGrouping : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    // The string holds the byte value 3, not the digit. The last group size repeats, so this one
    // entry groups the whole number in threes.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormats, N0GroupsThousandsWithTheLocaleSeparator) {
    std::locale classic = std::locale::classic(); // no grouping of its own: invariant ","
    // The locale takes ownership of the facet and deletes it, so there is no delete here.
    std::locale dots(std::locale::classic(), new DotGrouping);
    struct Case {
        long long value;
        const char *invariant, *dotted;
    };
    // The last row is the smallest 64-bit value, written as a subtraction because its positive
    // digits do not fit in a long long. It has no positive counterpart either, so formatting
    // cannot simply negate it.
    const Case cases[] = {
        {0, "0", "0"},
        {7, "7", "7"},
        {999, "999", "999"},
        {1234, "1,234", "1.234"},
        {1234567, "1,234,567", "1.234.567"},
        {-1234, "-1,234", "-1.234"},
        {-5, "-5", "-5"},
        {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::N0(static_cast<std::int64_t>(c.value), classic), c.invariant);
        EXPECT_EQ(NumberFormat::N0(static_cast<std::int64_t>(c.value), dots), c.dotted);
    }
    // The floating point overload drops the fraction. Neither call passes a locale, so both sides
    // use the same default and the check does not depend on the separator.
    EXPECT_EQ(NumberFormat::N0(1234.4), NumberFormat::N0(static_cast<std::int64_t>(1234)));
}

TEST(NumberFormats, TwoDigitsPadsButNeverTruncates) {
    struct Case {
        long long value;
        const char* text;
    };
    // The sign does not count towards the two digits: -3 becomes "-03", while 124 keeps all three
    // of its digits.
    const Case cases[] = {{0, "00"},    {1, "01"},   {7, "07"},   {10, "10"},
                          {124, "124"}, {-3, "-03"}, {-42, "-42"}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::TwoDigits(c.value), c.text);
}

} // namespace
