/*
 * Compares each easing curve in a table with reference values at three inner points, then checks
 * both ends. The inner points allow a small tolerance, the ends none. A new curve needs its own
 * row in the table, since the test visits nothing else.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

using namespace fe;

namespace {

// Values of the standard Penner formulas at t = 0.2, 0.5 and 0.7, computed independently.
const std::vector<std::pair<Ease, std::array<float, 3>>> kKnownValues = {
    {Ease::Linear, {0.2f, 0.5f, 0.7f}},
    {Ease::InSine, {0.0489435f, 0.2928932f, 0.5460095f}},
    {Ease::OutSine, {0.3090170f, 0.7071068f, 0.8910065f}},
    {Ease::InOutSine, {0.0954915f, 0.5000000f, 0.7938926f}},
    {Ease::InQuad, {0.0400000f, 0.2500000f, 0.4900000f}},
    {Ease::OutQuad, {0.3600000f, 0.7500000f, 0.9100000f}},
    {Ease::InOutQuad, {0.0800000f, 0.5000000f, 0.8200000f}},
    {Ease::InCubic, {0.0080000f, 0.1250000f, 0.3430000f}},
    {Ease::OutCubic, {0.4880000f, 0.8750000f, 0.9730000f}},
    {Ease::InOutCubic, {0.0320000f, 0.5000000f, 0.8920000f}},
    {Ease::InQuart, {0.0016000f, 0.0625000f, 0.2401000f}},
    {Ease::OutQuart, {0.5904000f, 0.9375000f, 0.9919000f}},
    {Ease::InOutQuart, {0.0128000f, 0.5000000f, 0.9352000f}},
    {Ease::InQuint, {0.0003200f, 0.0312500f, 0.1680700f}},
    {Ease::OutQuint, {0.6723200f, 0.9687500f, 0.9975700f}},
    {Ease::InOutQuint, {0.0051200f, 0.5000000f, 0.9611200f}},
    {Ease::InExpo, {0.0039062f, 0.0312500f, 0.1250000f}},
    {Ease::OutExpo, {0.7500000f, 0.9687500f, 0.9921875f}},
    {Ease::InOutExpo, {0.0078125f, 0.5000000f, 0.9687500f}},
    {Ease::InCirc, {0.0202041f, 0.1339746f, 0.2858572f}},
    {Ease::OutCirc, {0.6000000f, 0.8660254f, 0.9539392f}},
    {Ease::InOutCirc, {0.0417424f, 0.5000000f, 0.9000000f}},
    {Ease::InBack, {-0.0464506f, -0.0876975f, 0.0928677f}},
    {Ease::OutBack, {0.7058022f, 1.0876975f, 1.0801995f}},
    {Ease::InOutBack, {-0.0925557f, 0.5000000f, 1.0788335f}},
    {Ease::InElastic, {-0.0019531f, -0.0156250f, 0.1250000f}},
    {Ease::OutElastic, {1.1250000f, 1.0156250f, 1.0039062f}},
    {Ease::InOutElastic, {-0.0039062f, 0.5000000f, 0.9760611f}},
    {Ease::InBounce, {0.0600000f, 0.2343750f, 0.3193750f}},
    {Ease::OutBounce, {0.3025000f, 0.7656250f, 0.9306250f}},
    {Ease::InOutBounce, {0.1137500f, 0.5000000f, 0.9550000f}},
};

} // namespace

// One row traced: InOutQuad at 0.7 is in its second half, 1 - 2 * 0.3 * 0.3 = 0.82. Values outside
// 0 to 1 are legitimate for the Back and Elastic curves, such as 1.125 for OutElastic at 0.2.
TEST(Ease, MatchesItsFormulaAndStartsAndEndsExactly) {
    // Same order as the three values in each row, as both are read with one index.
    constexpr std::array<float, 3> kPoints = {0.2f, 0.5f, 0.7f};
    for (const auto& [ease, values] : kKnownValues) {
        for (std::size_t i = 0; i < kPoints.size(); ++i)
            EXPECT_NEAR(EaseValue(ease, kPoints[i]), values[i], 2e-6f)
                << "ease " << static_cast<int>(ease) << " at " << kPoints[i];
        // Exact on purpose: the bare exponential 2^(10(t - 1)) gives about 0.00098 at 0, so InExpo
        // needs its end handled separately.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << static_cast<int>(ease);
        // Likewise 1 - 2^(-10t) stops near 0.99902 at 1, short of the end value.
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << static_cast<int>(ease);
    }
}
