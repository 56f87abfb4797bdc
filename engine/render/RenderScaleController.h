#pragma once
// Picks the share of the window's pixels (per side) the scene is drawn at, from what the frames
// really cost against a budget. It steps down fast when the frames run over and back up slowly once
// the next step up would still fit with room to spare, judging the median of the latest frames so one
// slow frame moves nothing. It goes down to half the window's size, and further in a large window as
// long as the scene keeps kSmallestSide pixels on its shorter side. Pure logic: the caller measures
// and feeds every frame.

#include <array>
#include <vector>

namespace fe {

class RenderScaleController {
public:
    static constexpr std::array<float, 9> kSteps{0.25f,  0.3125f, 0.375f, 0.4375f, 0.5f,
                                                 0.625f, 0.75f,   0.875f, 1.0f};
    // The scene is never drawn with a shorter side below this (pixels) to get under half scale.
    static constexpr int kSmallestSide = 270;

    explicit RenderScaleController(double budget = 1.0 / 60.0, float scale = 1.0f);

    // The window's shorter side (pixels): how far below half scale the scene may go.
    void SetWindowSide(int pixels);

    // One frame: what drawing it cost until the GPU was done (seconds) and the wall time since the
    // frame before (seconds).
    void Feed(double cost, double elapsed);

    float Scale() const { return kSteps[step_]; }
    float Smallest() const { return kSteps[smallest_]; }
    double Budget() const { return budget_; }

private:
    double Median() const;
    void StepTo(int step);
    int StepFor(double median) const;

    double budget_;
    int step_;
    int smallest_;              // the lowest step it may take
    std::vector<double> costs_; // since the last change, newest last
    double overFor_ = 0.0;      // seconds the median has been over the budget
    double roomFor_ = 0.0;      // seconds the next step up would have fitted
    double sinceChange_ = 0.0;
};

} // namespace fe
