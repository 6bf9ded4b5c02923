#pragma once

#include <string>
#include <vector>

namespace benchmark {

// One figure of the benchmark beside its baseline.
struct Row {
    std::string figure;
    std::string baseline;
    std::string lab7;
    std::string ratio;
    std::string target;
    bool met = false;
};

// The rows as one Markdown table, after a header line.
std::string formatTable(const std::string& header, const std::vector<Row>& rows);

// One figure of the Linux program beside the Windows program's under wine:
// information, with no target.
struct Comparison {
    std::string figure;
    std::string onLinux;
    std::string underWine;
    std::string ratio;
};

std::string formatComparison(const std::string& header, const std::vector<Comparison>& rows);

// printf into a std::string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

} // namespace benchmark
