#include "engine/render/RenderScaleController.h"

#include <algorithm>
#include <cmath>

namespace fe {

namespace {

constexpr std::size_t kWindow = 9;    // frames the median is taken over
constexpr std::size_t kMinFrames = 3; // frames at a new scale before it is judged
constexpr double kDownAfter = 0.25;   // seconds over the budget before stepping down
constexpr double kUpAfter = 1.0;      // seconds of room before stepping up
constexpr double kRoom = 0.8;         // the share of the budget a step up must fit in
constexpr double kLongestFrame = 0.1; // a pause counts as one ordinary slow frame
constexpr int kHalf = 4;              // the step of half scale, the lowest in windows of usual size

} // namespace

RenderScaleController::RenderScaleController(double budget, float scale)
    : budget_(budget), step_(kHalf), smallest_(kHalf) {
    while (step_ + 1 < static_cast<int>(kSteps.size()) && kSteps[step_] < scale)
        ++step_;
}

void RenderScaleController::SetWindowSide(int pixels) {
    int smallest = kHalf;
    while (smallest > 0 && kSteps[smallest - 1] * static_cast<float>(pixels) >= kSmallestSide)
        --smallest;
    smallest_ = smallest;
    if (step_ < smallest_) StepTo(smallest_);
}

void RenderScaleController::Feed(double cost, double elapsed) {
    elapsed = std::clamp(elapsed, 0.0, kLongestFrame);
    sinceChange_ += elapsed;
    costs_.push_back(cost);
    if (costs_.size() > kWindow) costs_.erase(costs_.begin());
    if (costs_.size() < kMinFrames) return;

    const double median = Median();
    overFor_ = median > budget_ ? overFor_ + elapsed : 0.0;
    const bool top = step_ + 1 == static_cast<int>(kSteps.size());
    // Cost grows at most with the pixel count, so this overestimates the next step's cost.
    const double ratio = top ? 0.0 : kSteps[step_ + 1] / kSteps[step_];
    roomFor_ = !top && median * ratio * ratio < budget_ * kRoom ? roomFor_ + elapsed : 0.0;

    if (overFor_ >= kDownAfter && step_ > smallest_)
        StepTo(StepFor(median));
    else if (roomFor_ >= kUpAfter && sinceChange_ >= kUpAfter)
        StepTo(step_ + 1);
}

double RenderScaleController::Median() const {
    std::vector<double> sorted = costs_;
    auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

// The largest step whose pixels would fit the budget if cost followed the pixel count; always at
// least one below the current.
int RenderScaleController::StepFor(double median) const {
    const double fits = kSteps[step_] * std::sqrt(budget_ * 0.9 / median);
    int step = step_ - 1;
    while (step > smallest_ && kSteps[step] > fits)
        --step;
    return step;
}

void RenderScaleController::StepTo(int step) {
    step_ = step;
    costs_.clear();
    overFor_ = roomFor_ = sinceChange_ = 0.0;
}

} // namespace fe
