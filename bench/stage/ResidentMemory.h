#pragma once
// The process's resident memory from /proc/self: the peak so far, which can be reset so that each
// stage gets a peak of its own.

namespace frostova {

class ResidentMemory {
public:
    // VmHWM in MiB; 0 when /proc is not readable.
    static double PeakMiB();
    // Restarts the peak at the current resident size (Linux 4.0 and later); false when refused.
    static bool ResetPeak();
};

} // namespace frostova
