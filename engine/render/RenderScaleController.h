#pragma once
// Picks the share of the window's pixels (per side) the scene is drawn at, from what the frames
// really cost against a budget. It steps down fast when the frames run over and back up slowly once
// the next step up would still fit with room to spare, judging the median of the latest frames so one
// slow frame moves nothing. Pure logic: the caller measures and feeds every frame.

#include <array>
#include <vector>

namespace fe {

class RenderScaleController {
public:
    static constexpr std::array<float, 5> kSteps{0.5f, 0.625f, 0.75f, 0.875f, 1.0f};

    explicit RenderScaleController(double budget = 1.0 / 60.0, float scale = 1.0f);

    // One frame: what drawing it cost until the GPU was done (seconds) and the wall time since the
    // frame before (seconds).
    void Feed(double cost, double elapsed);

    float Scale() const { return kSteps[step_]; }
    double Budget() const { return budget_; }

private:
    double Median() const;
    void StepTo(int step);
    int StepFor(double median) const;

    double budget_;
    int step_;
    std::vector<double> costs_; // since the last change, newest last
    double overFor_ = 0.0;      // seconds the median has been over the budget
    double roomFor_ = 0.0;      // seconds the next step up would have fitted
    double sinceChange_ = 0.0;
};

} // namespace fe
