// lab7's benchmark: every figure next to its baseline, measured in one run.
//
//   benchmark_lab7 [--runs N] [--animation-runs N] [--idle S] [--note TEXT]
//              [--lab7 PATH] [--bare PATH] [--smoke]
//              [--lab7-exe PATH --wine-prefix DIR --pause-probe PATH]
//
// On an X display (DISPLAY set, Damage extension present) the real program
// file (--lab7) and the bare window (--bare, benchmark_bare_window) are started
// as they are and watched from outside; offscreen the benchmark's own
// stand-ins report their first paint themselves. scripts/benchmark.sh builds
// everything and runs this on a private Xorg server.
//
// With the Windows program (--lab7-exe, wine installed, an X display) a
// second table follows: lab7.exe under wine beside the Linux program, each
// wine run in a copy of the prepared prefix --wine-prefix, and the step
// pause timed under wine by --pause-probe (pauseprobe.exe).
//
// Internal: benchmark_lab7 --child bare|lab7|animation ...

#include "Children.h"
#include "Launch.h"
#include "OnScreen.h"
#include "Table.h"
#include "Wine.h"
#include "WineColumn.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using benchmark::format;

// The defaults of a full run; parseOptions overwrites them from the command line. pauseMs is
// handed to the animation child and has no option of its own: --smoke alone changes it.
struct Options {
    int runs = 9;
    int animationRuns = 3;
    int pauseMs = 10;
    double idleSeconds = 10;
    double settleMs = 1000;
    std::string note;
    std::string lab7;
    std::string bare;
    benchmark::WineOptions wine; // wine.exe empty: no Windows program
};

// Takes a copy, so the samples stay in the order they were measured. Nine runs give v[4], the true
// middle; an even count gives the upper of the two middle values. Without samples the result is 0,
// which must not end up as a divisor in the ratios.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// A program to start and what was measured on it. sample() appends one entry to both vectors for
// each successful start, so they stay equally long.
struct Subject {
    const char* name;
    std::vector<std::string> argv;
    std::vector<double> ms{};
    std::vector<double> kib{};
};

// Starts a subject once: time to its first paint, and its peak memory once
// it has settled for a moment.
bool sample(Subject& s, benchmark::Watch watch, double settleMs) {
    const auto launched = benchmark::Launched::start(s.argv, watch);
    if (!launched)
        return false;
    const std::optional<double> ms = launched->waitFirstPaint(20000);
    if (!ms)
        return false;
    // The peak can still grow after the first paint, so the window gets a moment before its memory
    // is read. The first paint's time is already fixed by then.
    benchmark::sleepMs(settleMs);
    s.ms.push_back(*ms);
    s.kib.push_back(static_cast<double>(launched->peakKiB()));
    return true;
}

// Wake-ups of each thread between two readings, the busy ones named.
std::string wakeUps(const benchmark::Switches& before, const benchmark::Switches& after,
                    long long& sum) {
    std::string named;
    sum = 0;
    // Goes by the later reading: a thread that appeared in between counts from 0, and one missing
    // from the later reading is left out. A thread at 100 before and 103 after adds 3 to the sum
    // and is listed with 3; one that did not move adds 0 and is not named.
    for (const auto& [thread, n] : after) {
        const auto was = before.find(thread);
        const long long d = n - (was == before.end() ? 0 : was->second);
        sum += d;
        if (d > 0)
            named += format("%s%s %lld", named.empty() ? "" : ", ", thread.c_str(), d);
    }
    return named.empty() ? "none" : named;
}

// One animation child's output: the times of its two animations, one repaint, and the painted and
// run steps of both animations added together.
struct AnimationResult {
    double hangS = 0, finishS = 0, repaintMs = 0;
    int painted = 0, steps = 0, pauseMs = 10;
};

// Starts this same executable again in its animation mode and reads the figures from its standard
// output. The separate channels keep anything it writes on stderr out of the parsed text.
std::optional<AnimationResult> runAnimations(const QString& self, const Options& o) {
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(self, {QStringLiteral("--child"), QStringLiteral("animation"),
                       QString::number(o.animationRuns), QString::number(o.pauseMs)});
    // Ten minutes for all the repetitions together; a timeout or a non-zero exit code gives
    // nothing.
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return std::nullopt;
    AnimationResult r;
    int hangPainted = 0, hangSteps = 0, finishPainted = 0, finishSteps = 0;
    int found = 0;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        // A line counts when its leading word matches and all its numbers were read. On another
        // line sscanf stops at the word and stores nothing, so every pattern can be tried on every
        // line.
        found += std::sscanf(line.constData(), "hang %lf %d %d", &r.hangS, &hangPainted,
                             &hangSteps) == 3;
        found += std::sscanf(line.constData(), "finish %lf %d %d", &r.finishS, &finishPainted,
                             &finishSteps) == 3;
        found += std::sscanf(line.constData(), "repaint %lf", &r.repaintMs) == 1;
        found += std::sscanf(line.constData(), "pause %d", &r.pauseMs) == 1;
    }
    // One line each of hang, finish, repaint and pause is expected. Any other count means that the
    // output is incomplete or repeated, and the figures are not used.
    if (found != 4)
        return std::nullopt;
    r.painted = hangPainted + finishPainted;
    r.steps = hangSteps + finishSteps;
    return r;
}

// Returns the exit code, so that main can report and leave in one statement.
int fail(const char* what) {
    std::fprintf(stderr, "benchmark_lab7: %s\n", what);
    return 1;
}

// The command line; nothing where it asks for something unknown.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that takes a value is recognised only when another argument follows. A
        // trailing "--runs" therefore falls through to the last branch and is refused like an
        // unknown option.
        const bool more = i + 1 < argc;
        // Sets several values at once, and the arguments are taken from left to right: "--smoke
        // --runs 3" makes three runs, "--runs 3 --smoke" makes one.
        if (a == "--smoke") {
            o.runs = 1;
            o.animationRuns = 1;
            o.pauseMs = 1;
            o.idleSeconds = 0.2;
            o.settleMs = 100;
            o.wine.pauses = 20;
        } else if (a == "--runs" && more) {
            // atoi gives 0 for text that is not a number, which becomes 1 here. At least one run
            // is needed for the medians and ratios to have samples.
            o.runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--animation-runs" && more) {
            o.animationRuns = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--idle" && more) {
            // The lower limit also turns text that is not a number into a short idle time.
            o.idleSeconds = std::max(0.1, std::atof(argv[++i]));
        } else if (a == "--note" && more) {
            o.note = argv[++i];
        } else if (a == "--lab7" && more) {
            o.lab7 = argv[++i];
        } else if (a == "--bare" && more) {
            o.bare = argv[++i];
        } else if (a == "--lab7-exe" && more) {
            o.wine.exe = argv[++i];
        } else if (a == "--wine-prefix" && more) {
            o.wine.prefix = argv[++i];
        } else if (a == "--pause-probe" && more) {
            o.wine.probe = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    // Copied after the loop, so that the wine side makes as many starts wherever --runs or --smoke
    // stood.
    o.wine.runs = o.runs;
    const bool wine = !o.wine.exe.empty();
    // Each comparison asks whether one path is given while the program is not, or the other way
    // round. With all three or none of them both are equal; with the program alone, true differs
    // from false and the command line is refused.
    if (wine != !o.wine.prefix.empty() || wine != !o.wine.probe.empty())
        return std::nullopt; // the Windows program needs all three
    return o;
}

// Every subject started once a run, in an order that turns with each run.
bool sampleStartups(const std::vector<Subject*>& subjects, benchmark::Watch watch, int runs) {
    for (int run = 0; run < runs; ++run)
        for (size_t k = 0; k < subjects.size(); ++k) {
            // With three subjects run 0 starts them as 0, 1, 2, run 1 as 1, 2, 0 and run 2 as 2,
            // 0, 1, so that going first or last does not always fall to the same one.
            Subject& s = *subjects[(k + static_cast<size_t>(run)) % subjects.size()];
            if (!sample(s, watch, 300)) {
                fail(format("the %s window was not painted", s.name).c_str());
                return false;
            }
        }
    return true;
}

struct IdleResult {
    long long bare = 0, lab7 = 0;
    std::string lab7Named; // lab7's busy threads
};

// Both windows at once, idle side by side.
std::optional<IdleResult> measureIdle(const Subject& bare, const Subject& lab7,
                                      benchmark::Watch watch, const Options& o) {
    // Both are started before either is waited for, and both stay alive until the function
    // returns, so each window idles under the same conditions as the other.
    const auto b = benchmark::Launched::start(bare.argv, watch);
    const auto l = benchmark::Launched::start(lab7.argv, watch);
    if (!b || !l || !b->waitFirstPaint(20000) || !l->waitFirstPaint(20000))
        return std::nullopt;
    // Lets the work that follows a first paint die down, so that it is not counted as idle
    // wake-ups.
    benchmark::sleepMs(o.settleMs);
    // The two processes are read in the same order before and after the sleep, which keeps their
    // intervals nearly equal in length.
    const benchmark::Switches b0 = b->switches(), l0 = l->switches();
    benchmark::sleepMs(o.idleSeconds * 1000);
    const benchmark::Switches b1 = b->switches(), l1 = l->switches();
    IdleResult r;
    // Called for the sum alone; the bare window's thread names are not reported.
    wakeUps(b0, b1, r.bare);
    r.lab7Named = wakeUps(l0, l1, r.lab7);
    return r;
}

// Every figure beside its baseline and its target.
std::vector<benchmark::Row> figureRows(const Subject& bare, const Subject& lab7,
                                       const AnimationResult& anim, const IdleResult& idle,
                                       const Options& o) {
    const double t0 = median(bare.ms), t1 = median(lab7.ms);
    const double m0 = median(bare.kib) / 1024, m1 = median(lab7.kib) / 1024;
    const double pause = anim.pauseMs;
    // The time the pauses alone would take, in seconds. With a 10 ms pause the floors are 0.8 and
    // 2.4, so the 1.06x targets allow 0.848 and 2.544. The pause is the one the child printed,
    // which keeps the floors right under --smoke.
    const double hangFloor = 80 * pause / 1000, finishFloor = 240 * pause / 1000;
    std::vector<benchmark::Row> rows;
    rows.push_back({"start to the first painted window", format("bare Qt window %.1f ms", t0),
                    format("%.1f ms", t1), format("%.2fx", t1 / t0), "<= 1.25x", t1 <= 1.25 * t0});
    rows.push_back({"peak memory (RSS) of the running program",
                    format("bare Qt window %.1f MB", m0), format("%.1f MB", m1),
                    format("%.2fx", m1 / m0), "<= 1.30x", m1 <= 1.30 * m0});
    rows.push_back({"80-step loading animation, wall time",
                    format("floor 80 x %.0f ms = %.3f s", pause, hangFloor),
                    format("%.3f s", anim.hangS), format("%.3fx", anim.hangS / hangFloor),
                    "<= 1.06x", anim.hangS <= 1.06 * hangFloor});
    rows.push_back({"240-step unloading animation, wall time",
                    format("floor 240 x %.0f ms = %.3f s", pause, finishFloor),
                    format("%.3f s", anim.finishS), format("%.3fx", anim.finishS / finishFloor),
                    "<= 1.06x", anim.finishS <= 1.06 * finishFloor});
    // Met only when the counts are equal: a single step without its paint fails the row, even
    // where the ratio still prints as 1.00.
    rows.push_back({"steps painted per animation", format("%d steps run", anim.steps),
                    format("%d painted", anim.painted),
                    format("%.2f", static_cast<double>(anim.painted) / anim.steps), "1.00",
                    anim.painted == anim.steps});
    rows.push_back({"one animation step's repaint of the bench page",
                    format("the %.0f ms pause", pause), format("%.3f ms", anim.repaintMs),
                    format("%.3fx", anim.repaintMs / pause), "<= 0.10x",
                    anim.repaintMs <= 0.10 * pause});
    // The ratio column holds a signed difference here, because the bare window's count may be 0.
    // There is no tolerance: one wake-up more than the bare window misses the target.
    rows.push_back({format("CPU wake-ups while idle for %g s", o.idleSeconds),
                    format("bare Qt window: %lld", idle.bare), format("%lld", idle.lab7),
                    format("%+lld", idle.lab7 - idle.bare), "0 of our own",
                    idle.lab7 <= idle.bare});
    return rows;
}

// The table with its header, the busy threads and, on X, the label window
// for reference.
void printReport(const std::vector<benchmark::Row>& rows, const IdleResult& idle,
                 const Subject& bare, const Subject& label, bool onX, const Options& o) {
    std::string header =
        onX ? format("lab7 benchmark on X display %s (first paint seen through X Damage, "
                     "the real program file), %d runs each, medians",
                     qgetenv("DISPLAY").constData(), o.runs)
            : format("lab7 benchmark OFFSCREEN (no X display to watch: the benchmark's "
                     "stand-ins report their own first paint), %d runs each, medians",
                     o.runs);
    if (!o.note.empty())
        header += "\n" + o.note;
    std::fputs(benchmark::formatTable(header, rows).c_str(), stdout);
    std::printf("\nwake-ups of lab7's threads (its helper processes included) while idle: %s\n",
                idle.lab7Named.c_str());
    // The label subject is sampled on X alone; offscreen its vector is empty and there is nothing
    // to print.
    if (onX) {
        const double t0 = median(bare.ms), tl = median(label.ms);
        std::printf("for reference: a bare Qt window with one text label, %.1f ms to its first "
                    "paint = %.2fx the bare window: the font set-up (fontconfig reading the "
                    "system's font configuration) that any window with text pays\n",
                    tl, tl / t0);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Handled before the options, which would refuse "--child". The children started offscreen and
    // by runAnimations come in here and never reach the measuring code below.
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        const std::string kind = argv[2];
        if (kind == "animation" && argc >= 5)
            return benchmark::animationChild(argc, argv, std::max(1, std::atoi(argv[3])),
                                             std::max(0, std::atoi(argv[4])));
        // Any kind other than a complete animation call ends up here, and any name but "lab7"
        // gives the same as "bare".
        return benchmark::startupChild(argc, argv, kind == "lab7");
    }

    const std::optional<Options> parsed = parseOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "usage: benchmark_lab7 [--runs N] [--animation-runs N] [--idle S] "
                             "[--note TEXT] [--lab7 PATH] [--bare PATH] [--smoke]\n"
                             "          [--lab7-exe PATH --wine-prefix DIR --pause-probe PATH]\n");
        return 2;
    }
    const Options& o = *parsed;
    // Needed before applicationFilePath, which gives the path this program is started again with.
    QCoreApplication core(argc, argv);
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    // Watching the real programs needs both paths as well as the display. With one of them missing
    // the run falls back to this program's own child modes.
    const bool onX = benchmark::canWatchX() && !o.lab7.empty() && !o.bare.empty();
    const benchmark::Watch watch = onX ? benchmark::Watch::XDamage : benchmark::Watch::ChildReport;
    // A platform set by the user is kept. This has to come before the first child is started, as
    // the environment is what carries it over.
    if (!onX && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Checked before anything is measured, so that a missing requirement shows at once and not
    // after the first table's runs.
    if (!o.wine.exe.empty()) {
        if (!onX || !benchmark::canClickOnScreen())
            return fail("the Windows program is measured on an X display with XTest only");
        if (!benchmark::wineInstalled())
            return fail("wine is not installed (Debian package wine64)");
    }

    Subject bare{"bare", onX ? std::vector<std::string>{o.bare}
                             : std::vector<std::string>{self, "--child", "bare"}};
    Subject lab7{"lab7", onX ? std::vector<std::string>{o.lab7}
                             : std::vector<std::string>{self, "--child", "lab7"}};
    Subject label{"label", {o.bare, "label"}};
    // Pointers, so that the samples land in the objects the report reads below. The label window
    // joins them on X, where o.bare is known to be given.
    std::vector<Subject*> subjects{&bare, &lab7};
    if (onX)
        subjects.push_back(&label);
    // sampleStartups has already named the window that failed, so nothing more is printed here.
    if (!sampleStartups(subjects, watch, o.runs))
        return 1;

    // The animations run in this program's own child mode on X too, where the start-up figures
    // come from the real program file.
    const std::optional<AnimationResult> anim = runAnimations(QString::fromStdString(self), o);
    if (!anim)
        return fail("the animation run failed");
    const std::optional<IdleResult> idle = measureIdle(bare, lab7, watch, o);
    if (!idle)
        return fail("the idle windows were not painted");

    printReport(figureRows(bare, lab7, *anim, *idle, o), *idle, bare, label, onX, o);
    // Comes after the first table has been printed, so a failure under wine changes the exit code
    // but does not lose those figures.
    if (!o.wine.exe.empty() && !benchmark::printWineComparison(o.wine, o.lab7))
        return 1;
    return 0;
}
