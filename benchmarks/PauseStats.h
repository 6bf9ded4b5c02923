#pragma once

// How long the animation's step pauses really took, in one line that the
// Windows pause probe prints and the benchmark reads. No Qt: the probe is
// built with the Windows compiler alone.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace benchmark {

struct PauseStats {
    int count = 0;
    double meanMs = 0, minMs = 0, maxMs = 0;
    int shorter = 0; // pauses that ended before the time asked
};

inline PauseStats pauseStats(const std::vector<double>& ms, double askedMs) {
    PauseStats s;
    if (ms.empty())
        return s;
    s.count = static_cast<int>(ms.size());
    double sum = 0;
    for (const double m : ms) {
        sum += m;
        s.shorter += m < askedMs;
    }
    s.meanMs = sum / s.count;
    s.minMs = *std::min_element(ms.begin(), ms.end());
    s.maxMs = *std::max_element(ms.begin(), ms.end());
    return s;
}

// "NAME COUNT MEAN MIN MAX SHORTER", the times in ms.
inline std::string pauseLine(const char* name, const PauseStats& s) {
    char line[160];
    std::snprintf(line, sizeof line, "%s %d %.4f %.4f %.4f %d", name, s.count, s.meanMs, s.minMs,
                  s.maxMs, s.shorter);
    return line;
}

// The line for NAME read back; false when it is not that line.
inline bool readPauseLine(const std::string& line, const std::string& name, PauseStats& s) {
    if (line.compare(0, name.size() + 1, name + " ") != 0)
        return false;
    return std::sscanf(line.c_str() + name.size(), " %d %lf %lf %lf %d", &s.count, &s.meanMs,
                       &s.minMs, &s.maxMs, &s.shorter) == 5;
}

} // namespace benchmark
