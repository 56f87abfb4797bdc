#pragma once
// The figures of each stage: frame times, fragments per screen pixel and the peak resident memory;
// printed as a table and written as JSON.

#include "bench/stage/DrawCounter.h"
#include "bench/stage/FrameProbe.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace frostova {

struct StageFigures {
    int frames = 0;
    double medianMs = 0.0, p95Ms = 0.0, longestMs = 0.0;
    double medianFragmentsPerPixel = 0.0, p95FragmentsPerPixel = 0.0;
    double peakMiB = 0.0;
    std::vector<double> frameMs; // the timed frames, in the order played
};

class StageTable {
public:
    explicit StageTable(double screenPixels) : screenPixels_(screenPixels) {}

    void Add(const std::string& stage, const FrameSample& sample);
    void NotePeak(const std::string& stage, double mib);
    // One frame's draws by shader and target (the draw counter's breakdown).
    void AddBreakdown(const std::string& stage, const std::map<std::string, DrawTally>& drawn);
    bool Has(const std::string& stage) const { return samples_.contains(stage); }

    StageFigures Figures(const std::string& stage) const;
    // Stages in `order` first, then any other stage seen.
    std::string Table(const std::vector<std::string>& order) const;
    // Per stage, the fragments per pixel, draws and triangles per frame of each shader and target,
    // most fragments first.
    std::string Breakdown(const std::vector<std::string>& order) const;
    bool WriteJson(const std::filesystem::path& path, const std::vector<std::string>& order,
                   const std::map<std::string, std::string>& run) const;

private:
    std::vector<std::string> Ordered(const std::vector<std::string>& order) const;

    double screenPixels_;
    std::map<std::string, std::vector<FrameSample>> samples_;
    std::map<std::string, double> peaks_;
    std::map<std::string, std::map<std::string, DrawTally>> breakdown_;
};

} // namespace frostova
