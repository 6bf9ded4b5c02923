/*
 * Measures two programs by the same steps and prints them side by side. printWineComparison
 * collects start, animation and memory samples through sampleOnce, one wine prefix per wine start,
 * then times the step pause natively and through the probe program. The table is built after all
 * measurements have succeeded; a failure before that ends the comparison with a message and no
 * table.
 */
#include "WineColumn.h"

#include "Launch.h"
#include "OnScreen.h"
#include "PauseStats.h"
#include "Table.h"
#include "Wine.h"

#include "experiment/StepPause.h"

#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace benchmark {
namespace {

struct Figures {
    std::vector<double> startMs, animationS, kib;
};

// Takes a copy, so the samples keep their order. With an even count it gives the upper middle
// value: of four, v[2].
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// "median (min-max)" of the values, each printed with `pattern`.
std::string spread(const std::vector<double>& v, const char* pattern) {
    // Needs at least one value: on an empty vector lo and hi would be the end iterator, which must
    // not be dereferenced.
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return format(pattern, median(v)) + " (" + format(pattern, *lo) + "–" + format(pattern, *hi) +
           ")";
}

// Returns false so that a caller can report and give up in one statement.
bool failed(const std::string& what) {
    std::fprintf(stderr, "benchmark_lab7: %s\n", what.c_str());
    return false;
}

// One start of a program: its first paint, then the first weight.
bool sampleOnce(const std::vector<std::string>& argv, bool underWine, Figures& into) {
    const char* name = underWine ? "lab7.exe under wine" : "the Linux program";
    const auto launched = Launched::start(argv, Watch::XDamage);
    if (!launched)
        return failed(format("%s could not be started", name));
    const std::optional<double> ms = launched->waitFirstPaint(60000);
    if (!ms)
        return failed(format("the window of %s was not painted", name));
    const std::optional<double> s = timeFirstWeight(launched->window(), 30);
    if (!s)
        return failed(format("%s: the first weight's reading did not show", name));
    // Stored once both waits have succeeded, so the three vectors stay equally long. The peak is
    // read while the process still runs, before it is asked to close.
    into.startMs.push_back(*ms);
    into.animationS.push_back(*s);
    into.kib.push_back(static_cast<double>(launched->peakKiB()));
    // The close box's way out, so that the program sets the display back
    // itself (the wine server's end would not).
    if (underWine && !launched->closeWindow(20000))
        return failed("lab7.exe did not end on the close message");
    return true;
}

// The process id keeps two benchmarks sharing a prepared prefix apart; n keeps the directories of
// one benchmark apart: 0 for the pause probe, run + 1 for the program's starts.
std::string runDir(const WineOptions& w, int n) {
    return format("%s-run-%d-%d", w.prefix.c_str(), static_cast<int>(getpid()), n);
}

// The step pause of this build, held as the animation holds it.
PauseStats linuxPause(int count) {
    std::vector<double> ms;
    // Held over the whole loop, not made anew for each pause, so that setting it up is not part of
    // the times.
    const experiment::FineTimerScope fine;
    for (int i = 0; i < count; ++i) {
        const long long start = monotonicNs();
        experiment::pauseStep();
        ms.push_back(static_cast<double>(monotonicNs() - start) / 1e6);
    }
    return pauseStats(ms, static_cast<double>(experiment::stepPause().count()));
}

struct WinePause {
    std::string timer;
    PauseStats pause, sleep10;
};

// Runs the probe in a prefix of its own and reads its three lines back. Gives nothing if the copy
// fails, the probe takes over two minutes or exits with an error, or a line is missing.
std::optional<WinePause> winePause(const WineOptions& w) {
    const WineRun prefix(w.prefix, runDir(w, 0));
    if (!prefix.ready())
        return std::nullopt;
    const std::vector<std::string> argv = prefix.command({w.probe, std::to_string(w.pauses)});
    QStringList args;
    // QProcess takes the program apart from its arguments, so argv[0] is left out here.
    for (size_t i = 1; i < argv.size(); ++i)
        args << QString::fromStdString(argv[i]);
    QProcess probe;
    probe.start(QString::fromStdString(argv[0]), args);
    if (!probe.waitForFinished(120000) || probe.exitCode() != 0)
        return std::nullopt;
    WinePause r;
    int found = 0;
    // The Windows program may end its lines with "\r\n"; a "\r" left in would end up in the
    // timer's name and so in the table.
    std::istringstream out(probe.readAllStandardOutput().replace('\r', "").toStdString());
    for (std::string line; std::getline(out, line);) {
        if (line.rfind("timer ", 0) == 0) {
            r.timer = line.substr(6);
            ++found;
        }
        // Each call adds 1 when the line is the one asked for and all five numbers were read,
        // otherwise 0.
        found += readPauseLine(line, "pause", r.pause);
        found += readPauseLine(line, "sleep10", r.sleep10);
    }
    if (found != 3)
        return std::nullopt;
    return r;
}

std::string describe(const PauseStats& s) {
    return format("mean %.3f ms, %.3f–%.3f; %d of %d shorter than asked", s.meanMs, s.minMs,
                  s.maxMs, s.shorter, s.count);
}

} // namespace

bool printWineComparison(const WineOptions& w, const std::string& linuxProgram) {
    Figures onLinux, underWine;
    for (int run = 0; run < w.runs; ++run)
        for (int k = 0; k < 2; ++k) {
            // The order swaps with each run: Linux then wine in run 0, wine then Linux in run 1.
            // Neither program is always the one that starts second.
            const bool wine = (k + run) % 2 == 1;
            if (!wine) {
                if (!sampleOnce({linuxProgram}, false, onLinux))
                    return false;
                continue;
            }
            // Lives for this pass of the loop. sampleOnce ends its process before returning, so
            // the prefix is removed after the program has gone.
            const WineRun prefix(w.prefix, runDir(w, run + 1));
            if (!prefix.ready())
                return failed("the wine prefix could not be copied");
            if (!sampleOnce(prefix.command({w.exe}), true, underWine))
                return false;
        }
    const PauseStats linux10 = linuxPause(w.pauses);
    const std::optional<WinePause> wine10 = winePause(w);
    if (!wine10)
        return failed("the pause probe did not run under wine");

    const double t0 = median(onLinux.startMs), t1 = median(underWine.startMs);
    const double a0 = median(onLinux.animationS), a1 = median(underWine.animationS);
    const double m0 = median(onLinux.kib) / 1024, m1 = median(underWine.kib) / 1024;
    // The least time 80 pauses can take, in seconds: with a 10 ms pause, 80 * 10 / 1000 = 0.8.
    const double floor = 80 * static_cast<double>(experiment::stepPause().count()) / 1000;
    std::vector<Comparison> rows;
    rows.push_back({"start to the first painted window", spread(onLinux.startMs, "%.0f ms"),
                    spread(underWine.startMs, "%.0f ms"), format("%.2fx", t1 / t0)});
    rows.push_back({format("first weight, 80 steps: click to the mark 1 reading on the screen "
                           "(floor %.3f s)",
                           floor),
                    spread(onLinux.animationS, "%.3f s"), spread(underWine.animationS, "%.3f s"),
                    format("%.3fx", a1 / a0)});
    rows.push_back({format("the step pause (%lld ms asked), %d timed",
                           static_cast<long long>(experiment::stepPause().count()), w.pauses),
                    describe(linux10), describe(wine10->pause) + " (" + wine10->timer + ")",
                    format("%.3fx", wine10->pause.meanMs / linux10.meanMs)});
    rows.push_back(
        {"for comparison: a plain Sleep(10)", "(a Windows call)", describe(wine10->sleep10), "-"});
    // The kib samples are in KiB; m0 and m1 were divided by 1024 above.
    rows.push_back({"peak memory (RSS) of the program's own process, after the animation",
                    format("%.1f MB", m0), format("%.1f MB", m1), format("%.2fx", m1 / m0)});

    const QFileInfo exe(QString::fromStdString(w.exe));
    const std::string header =
        format("lab7.exe under wine beside the Linux program, on the same display, %d starts "
               "each, medians (min–max); information only: wine is not Windows.\n",
               w.runs) +
        format("%s: %lld bytes (%.1f MiB), built %s. Each wine run in a private prefix copied "
               "from the prepared one; its start includes wine's own (wine server, services). "
               "Its memory is the program's process alone: the wine server and wine's service "
               "processes are not counted.",
               w.exe.c_str(), static_cast<long long>(exe.size()),
               static_cast<double>(exe.size()) / 1048576.0,
               exe.lastModified().toString(Qt::ISODate).toStdString().c_str());
    // A blank line sets this table off from the report printed before it.
    std::fputs("\n", stdout);
    std::fputs(formatComparison(header, rows).c_str(), stdout);
    return true;
}

} // namespace benchmark
