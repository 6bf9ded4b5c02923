/*
 * Runs inside the benchmark's child processes and reports on stdout in short lines that a parent
 * can parse. The start-up path puts a one-shot event filter on a window, shows it, prints the
 * monotonic time of its first paint and stays in the event loop. The animation path clicks the
 * form's buttons in a fixed order while a filter on the hanger notes the positions painted, and it
 * gathers times and counts into two records that are printed at the end.
 */
#include "Children.h"

#include "Launch.h"

#include "app/DisplayMode.h"
#include "app/Startup.h"
#include "assets/Pictures.h"
#include "experiment/StepPause.h"
#include "ui/EventPump.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace benchmark {
namespace {

// Prints the time once the watched window's first paint is done.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Queued: it runs once the paint has been composed and flushed.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    // The raw clock reading, not a duration: CLOCK_MONOTONIC is shared by the
                    // whole system, so the parent can subtract its own start time. The flush
                    // matters because stdout to a pipe is buffered and this process does not exit
                    // by itself.
                    std::printf("painted %lld\n", monotonicNs());
                    std::fflush(stdout);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Counts the hanger positions that reached the screen.
class PaintedSteps : public QObject {
public:
    explicit PaintedSteps(QWidget& hanger) : hanger_(hanger) { hanger.installEventFilter(this); }
    ~PaintedSteps() override { hanger_.removeEventFilter(this); }
    PaintedSteps(const PaintedSteps&) = delete;
    PaintedSteps& operator=(const PaintedSteps&) = delete;

    void reset() { tops_.clear(); }
    // Positions painted other than the one the animation started from.
    int movesPainted(int startTop) const {
        // A set holds each position once, however often it was painted. With a start at 100 and
        // paints at 100, 101 and 102 the result is 3 - 1 = 2; if the start was never painted,
        // nothing is taken off.
        return static_cast<int>(tops_.size() - tops_.count(startTop));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &hanger_ && event->type() == QEvent::Paint)
            tops_.insert(hanger_.y());
        // False lets the event go on to the hanger, which still has to paint itself.
        return false;
    }

private:
    QWidget& hanger_;
    std::set<int> tops_;
};

// One entry in seconds per click, while painted and steps are sums over all clicks. Three runs of
// three 80-step clicks give 9 times and 720 steps.
struct Timing {
    std::vector<double> seconds;
    int painted = 0;
    int steps = 0;
};

// Runs one step button's handler, then lets its last move be drawn.
void timeClick(QAbstractButton& button, int steps, const QWidget& hanger, PaintedSteps& painted,
               Timing& into) {
    painted.reset();
    const int startTop = hanger.y();
    QElapsedTimer clock;
    clock.start();
    // click() calls the handler directly and returns when it is done, so the clock covers the
    // whole animation. The pump that draws the last move comes after the reading and is not timed.
    button.click();
    into.seconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    ui::pumpEvents();
    into.painted += painted.movesPainted(startTop);
    into.steps += steps;
}

// The numbers agree with one another: 1 / 0.02, 2 / 0.04 and 3 / 0.06 all give the 50 of the last
// field. Change one and the others must follow. The decimal sign is a comma.
void typeRightAnswers(TmainForm& f) {
    const std::pair<ui::EntryField*, const char*> answers[] = {
        {f.Edit_f1, "1"}, {f.Edit_l1, "0,02"}, {f.Edit_f2, "2"},    {f.Edit_l2, "0,04"},
        {f.Edit_f3, "3"}, {f.Edit_l3, "0,06"}, {f.Edit_uprug, "50"}};
    for (const auto& [field, text] : answers)
        field->setText(QString::fromLatin1(text));
}

// Milliseconds per step of the loop without its pause: the hanger's move,
// the spring's resize and the pump that paints them.
double repaintCost(TmainForm& f, int steps) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < steps; ++i) {
        // Down for 80 steps, then up for 80, so the hanger stays near its place. 400 steps make
        // five such stretches and end 80 px below the start.
        const int d = (i / 80) % 2 == 0 ? 1 : -1;
        f.Img_gruz->move(f.Img_gruz->x(), f.Img_gruz->y() + d);
        f.Img_pruz->resize(f.Img_pruz->width(), f.Img_pruz->height() + d);
        ui::pumpEvents();
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6 / steps;
}

} // namespace

int startupChild(int argc, char** argv, bool lab7) {
    FirstPaint watch;
    if (!lab7) {
        // Set before the QApplication is constructed, as Qt reads it while starting up.
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        QApplication application(argc, argv);
        QWidget bare;
        bare.resize(1220, 830);
        bare.installEventFilter(&watch);
        bare.show();
        return QApplication::exec();
    }
    app::prepareEnvironment();
    QApplication application(argc, argv);
    // Keeps the event loop running when the window closes, so closing it does not by itself end
    // the process.
    QApplication::setQuitOnLastWindowClosed(false);
    app::applyFixedLook(application);
    ui::registerBuiltInFonts();
    const QImage icon = assets::builtInPicture(QStringLiteral("icon.gif")).image;
    if (!icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    const auto backend = app::makePlatformDisplayBackend();
    const app::ScopedDisplayBackend use(*backend);
    TmainForm form;
    form.installEventFilter(&watch);
    form.showAtStart();
    const int rc = QApplication::exec();
    form.destroyWindow();
    return rc;
}

int animationChild(int argc, char** argv, int runs, int pauseMs) {
    app::prepareEnvironment();
    QApplication application(argc, argv);
    app::applyFixedLook(application);
    ui::registerBuiltInFonts();
    // Set before the first click, so every timed animation uses the pause that is printed at the
    // end.
    experiment::setStepPause(std::chrono::milliseconds(pauseMs));

    TmainForm f; // the neutral display backend: no mode is changed
    f.showAtStart();
    // Works off the events left from showing the form, so they do not fall into the first timed
    // click.
    for (int i = 0; i < 20; ++i)
        ui::pumpEvents();
    f.Btn_exp1->click();
    ui::pumpEvents();
    // Declared after the form, so the filter is removed while the form object still exists.
    PaintedSteps painted(*f.Img_gruz);

    Timing hang;
    Timing finish;
    for (int run = 0; run < runs; ++run) {
        timeClick(*f.SBtn_gr1, 80, *f.Img_gruz, painted, hang);
        timeClick(*f.SBtn_gr2, 80, *f.Img_gruz, painted, hang);
        timeClick(*f.SBtn_gr3, 80, *f.Img_gruz, painted, hang);
        f.SBtn_graf->click();
        typeRightAnswers(f);
        f.SBtn_prov->click();
        timeClick(*f.SBtn_zaver, 240, *f.Img_gruz, painted, finish);
    }
    const double stepMs = repaintCost(f, 400);
    std::printf("hang %.6f %d %d\n", median(hang.seconds), hang.painted, hang.steps);
    std::printf("finish %.6f %d %d\n", median(finish.seconds), finish.painted, finish.steps);
    std::printf("repaint %.6f\n", stepMs);
    std::printf("pause %d\n", pauseMs);
    std::fflush(stdout);
    f.destroyWindow();
    return 0;
}

} // namespace benchmark
