// Time from process start to the first painted window, and peak memory, of
// lab7's window against a bare Qt window, each in a fresh process.
//
//   bench_startup [runs]          run both a number of times, print a table
//   bench_startup --child lab7    (internal) start one window, report, exit
//   bench_startup --child bare

#include "app/DisplayMode.h"
#include "app/Startup.h"
#include "assets/Pictures.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QPixmap>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// Reports once the watched window has painted for the first time.
class FirstPaint : public QObject {
public:
    // done_ lets only the first paint through, so each process prints one line. The event is still
    // passed on, so the window paints as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // The filter sees the event before the window handles it, so the report waits on a
            // zero timer, which fires once control is back in the event loop. The peak then
            // includes the paint; on Linux ru_maxrss is in KiB.
            QTimer::singleShot(0, qApp, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("painted %ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

// Each window gets the filter before it is shown, so its first paint cannot be missed. exec()
// returns when the report calls exit(0).
int child(int argc, char** argv, bool lab7) {
    app::prepareEnvironment();
    QApplication application(argc, argv);
    FirstPaint watch;
    if (!lab7) {
        QWidget bare;
        bare.resize(1220, 830);
        bare.installEventFilter(&watch);
        bare.show();
        return QApplication::exec();
    }
    app::applyFixedLook(application);
    ui::registerBuiltInFonts();
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(assets::builtInPicture("icon.gif").image)));
    // Declared before the scope object that refers to it and before the form, so it is destroyed
    // after both.
    const auto backend = app::makePlatformDisplayBackend();
    const app::ScopedDisplayBackend use(*backend);
    TmainForm form;
    form.installEventFilter(&watch);
    form.showAtStart();
    const int rc = QApplication::exec();
    form.destroyWindow();
    return rc;
}

struct Sample {
    double ms = 0;
    long peakKiB = 0;
};

// False when the child does not finish within 30 s or its output does not begin with the painted
// line. The clock runs from just before the launch until the child has exited.
bool runOnce(const QString& self, const char* kind, Sample& out) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(self, {QStringLiteral("--child"), QString::fromLatin1(kind)});
    if (!process.waitForFinished(30000))
        return false;
    out.ms = double(clock.nsecsElapsed()) / 1e6;
    const QByteArray text = process.readAllStandardOutput();
    long kib = 0;
    if (std::sscanf(text.constData(), "painted %ld", &kib) != 1)
        return false;
    out.peakKiB = kib;
    return true;
}

// Sorts its own copy. An even count gives the upper middle value: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QCoreApplication below: child() constructs its own QApplication, and a
    // process may hold only one application object at a time.
    if (argc >= 3 && std::string_view(argv[1]) == "--child")
        return child(argc, argv, std::string_view(argv[2]) == "lab7");

    QCoreApplication core(argc, argv);
    // atoi gives 0 for text that is not a number, which max raises to one run.
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 7;
    const QString self = QCoreApplication::applicationFilePath();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    std::vector<double> times[2];
    std::vector<double> memory[2];
    const char* kinds[2] = {"bare", "lab7"};
    for (int i = 0; i < runs; ++i) {
        // Alternating the kinds spreads a slow drift in the machine's load over both.
        for (int k = 0; k < 2; ++k) {
            Sample s;
            if (!runOnce(self, kinds[k], s)) {
                std::fprintf(stderr, "bench_startup: the %s window did not start\n", kinds[k]);
                return 1;
            }
            times[k].push_back(s.ms);
            memory[k].push_back(double(s.peakKiB));
        }
    }
    const double t0 = median(times[0]), t1 = median(times[1]);
    const double m0 = median(memory[0]), m1 = median(memory[1]);
    std::printf("platform: %s, %d runs each (medians)\n",
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                    ? "default"
                    : qgetenv("QT_QPA_PLATFORM").constData(),
                runs);
    std::printf("%-34s %12s %12s %8s\n", "", "bare Qt", "lab7", "ratio");
    std::printf("%-34s %12.1f %12.1f %8.2f\n", "start to first paint, ms", t0, t1, t1 / t0);
    std::printf("%-34s %12.0f %12.0f %8.2f\n", "peak resident memory, KiB", m0, m1, m1 / m0);
    return 0;
}
