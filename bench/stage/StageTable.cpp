#include "bench/stage/StageTable.h"

#include <nlohmann/json.hpp>
#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace frostova {

namespace {

// Nearest-rank percentile, 0 < p <= 1.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    std::size_t rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace

void StageTable::Add(const std::string& stage, const FrameSample& sample) {
    samples_[stage].push_back(sample);
}

void StageTable::NotePeak(const std::string& stage, double mib) {
    double& peak = peaks_[stage];
    peak = std::max(peak, mib);
}

void StageTable::AddBreakdown(const std::string& stage, const std::map<std::string, DrawTally>& drawn) {
    for (const auto& [label, tally] : drawn) {
        DrawTally& sum = breakdown_[stage][label];
        sum.fragments += tally.fragments;
        sum.draws += tally.draws;
        sum.triangles += tally.triangles;
        sum.milliseconds += tally.milliseconds;
    }
}

StageFigures StageTable::Figures(const std::string& stage) const {
    StageFigures figures;
    auto found = samples_.find(stage);
    if (found == samples_.end()) return figures;
    std::vector<double> ms, perPixel;
    for (const FrameSample& s : found->second) {
        if (s.timed) ms.push_back(s.milliseconds);
        if (s.counted) perPixel.push_back(s.fragments / screenPixels_);
    }
    figures.frames = static_cast<int>(ms.size());
    figures.frameMs = ms;
    figures.medianMs = Percentile(ms, 0.5);
    figures.p95Ms = Percentile(ms, 0.95);
    figures.longestMs = ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
    figures.medianFragmentsPerPixel = Percentile(perPixel, 0.5);
    figures.p95FragmentsPerPixel = Percentile(perPixel, 0.95);
    auto peak = peaks_.find(stage);
    figures.peakMiB = peak == peaks_.end() ? 0.0 : peak->second;
    return figures;
}

std::vector<std::string> StageTable::Ordered(const std::vector<std::string>& order) const {
    std::vector<std::string> stages;
    for (const std::string& s : order)
        if (Has(s)) stages.push_back(s);
    for (const auto& [s, _] : samples_)
        if (std::find(order.begin(), order.end(), s) == order.end()) stages.push_back(s);
    return stages;
}

std::string StageTable::Table(const std::vector<std::string>& order) const {
    std::string out = fmt::format("{:<16}{:>7}{:>10}{:>10}{:>10}{:>10}{:>10}{:>10}\n", "stage", "frames",
                                  "median", "p95", "longest", "frag/px", "p95 f/px", "peak MiB");
    for (const std::string& stage : Ordered(order)) {
        StageFigures f = Figures(stage);
        out += fmt::format("{:<16}{:>7}{:>10.1f}{:>10.1f}{:>10.1f}{:>10.2f}{:>10.2f}{:>10.0f}\n", stage,
                           f.frames, f.medianMs, f.p95Ms, f.longestMs, f.medianFragmentsPerPixel,
                           f.p95FragmentsPerPixel, f.peakMiB);
    }
    return out;
}

std::string StageTable::Breakdown(const std::vector<std::string>& order) const {
    std::string out;
    for (const std::string& stage : Ordered(order)) {
        auto found = breakdown_.find(stage);
        if (found == breakdown_.end()) continue;
        std::vector<std::pair<std::string, DrawTally>> rows(found->second.begin(), found->second.end());
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a.second.fragments > b.second.fragments; });
        double frames = static_cast<double>(samples_.at(stage).size());
        DrawTally total;
        for (const auto& [label, t] : rows) {
            total.draws += t.draws;
            total.triangles += t.triangles;
            total.milliseconds += t.milliseconds;
        }
        out +=
            fmt::format("{}: {:.0f} draws, {:.1f}k triangles, {:.1f} ms in draws a frame\n", stage,
                        total.draws / frames, total.triangles / frames / 1000.0, total.milliseconds / frames);
        for (const auto& [label, t] : rows)
            if (t.fragments / frames / screenPixels_ >= 0.01 || t.triangles / frames >= 1000.0 ||
                t.milliseconds / frames >= 0.2)
                out += fmt::format("  {:8.2f} f/px {:6.0f} draws {:7.1f}k tris {:6.1f} ms  {}\n",
                                   t.fragments / frames / screenPixels_, t.draws / frames,
                                   t.triangles / frames / 1000.0, t.milliseconds / frames, label);
    }
    return out;
}

bool StageTable::WriteJson(const std::filesystem::path& path, const std::vector<std::string>& order,
                           const std::map<std::string, std::string>& run) const {
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    double peak = 0.0;
    for (const std::string& stage : Ordered(order)) {
        StageFigures f = Figures(stage);
        peak = std::max(peak, f.peakMiB);
        stages.push_back({{"stage", stage},
                          {"frames", f.frames},
                          {"median_ms", f.medianMs},
                          {"p95_ms", f.p95Ms},
                          {"longest_ms", f.longestMs},
                          {"fragments_per_pixel_median", f.medianFragmentsPerPixel},
                          {"fragments_per_pixel_p95", f.p95FragmentsPerPixel},
                          {"peak_rss_mib", f.peakMiB},
                          {"frame_ms", f.frameMs}});
    }
    nlohmann::ordered_json doc{{"run", run}, {"peak_rss_mib", peak}, {"stages", stages}};
    std::ofstream file(path);
    file << doc.dump(2) << '\n';
    return static_cast<bool>(file);
}

} // namespace frostova
