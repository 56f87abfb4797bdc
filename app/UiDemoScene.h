#pragma once
// A UI screen built in code to look at the widgets together: a rounded panel with a title, buttons with
// icons, a slider, a scrolling list of rows with formatted numbers and coin/star counters over a soft
// background. Buttons add to the counters, the slider reports its value, the list scrolls by drag.

namespace fe {
class World;
}

namespace frostova {

void BuildUiDemoScene(fe::World& world);

} // namespace frostova
