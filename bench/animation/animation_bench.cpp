// The bench's animations as the pupil sees them, timed: hanging a weight
// (80 steps) and finishing (240 steps) against their floors of 10 ms a step,
// how many of the steps were painted, and the cost of one step's repaint
// against the step's 10 ms pause (with a whole-page repaint beside it).
//
//   bench_animation [runs]     (default 3; offscreen unless a display is set)

#include "app/Startup.h"
#include "experiment/StepPause.h"
#include "ui/EventPump.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace {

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
        return static_cast<int>(tops_.size() - tops_.count(startTop));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &hanger_ && event->type() == QEvent::Paint)
            tops_.insert(hanger_.y());
        return false;
    }

private:
    QWidget& hanger_;
    std::set<int> tops_;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Timing {
    std::vector<double> seconds;
    std::vector<double> painted; // moves painted, the last one included
};

// Runs one step button's handler, then lets the last move be drawn.
void timeClick(TmainForm& f, QAbstractButton& button, PaintedSteps& painted, Timing& into) {
    painted.reset();
    const int startTop = f.Img_gruz->y();
    QElapsedTimer clock;
    clock.start();
    button.click();
    into.seconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    ui::pumpEvents();
    into.painted.push_back(painted.movesPainted(startTop));
}

void typeRightAnswers(TmainForm& f) {
    const std::pair<ui::EntryField*, const char*> answers[] = {
        {f.Edit_f1, "1"}, {f.Edit_l1, "0,02"}, {f.Edit_f2, "2"},    {f.Edit_l2, "0,04"},
        {f.Edit_f3, "3"}, {f.Edit_l3, "0,06"}, {f.Edit_uprug, "50"}};
    for (const auto& [field, text] : answers)
        field->setText(QString::fromLatin1(text));
}

// Milliseconds per step of the loop without its pause: move, resize, pump
// (which paints); and the same with the whole page repainted instead.
std::pair<double, double> repaintCost(TmainForm& f, int steps) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < steps; ++i) {
        const int d = (i / 80) % 2 == 0 ? 1 : -1;
        f.Img_gruz->move(f.Img_gruz->x(), f.Img_gruz->y() + d);
        f.Img_pruz->resize(f.Img_pruz->width(), f.Img_pruz->height() + d);
        ui::pumpEvents();
    }
    const double step = static_cast<double>(clock.nsecsElapsed()) / 1e6 / steps;
    clock.restart();
    for (int i = 0; i < steps; ++i) {
        f.GB2->update();
        ui::pumpEvents();
    }
    const double page = static_cast<double>(clock.nsecsElapsed()) / 1e6 / steps;
    return {step, page};
}

} // namespace

int main(int argc, char** argv) {
    app::prepareEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QApplication application(argc, argv);
    app::applyFixedLook(application);
    ui::registerBuiltInFonts();

    TmainForm f; // the neutral display backend: no mode is changed
    f.showAtStart();
    for (int i = 0; i < 20; ++i)
        ui::pumpEvents();
    f.Btn_exp1->click();
    ui::pumpEvents();
    PaintedSteps painted(*f.Img_gruz);

    Timing hang;
    Timing finish;
    for (int run = 0; run < runs; ++run) {
        timeClick(f, *f.SBtn_gr1, painted, hang);
        timeClick(f, *f.SBtn_gr2, painted, hang);
        timeClick(f, *f.SBtn_gr3, painted, hang);
        f.SBtn_graf->click();
        typeRightAnswers(f);
        f.SBtn_prov->click();
        timeClick(f, *f.SBtn_zaver, painted, finish);
    }
    const auto [stepMs, pageMs] = repaintCost(f, 400);
    const double pauseMs = static_cast<double>(experiment::stepPause().count());

    std::printf("lab7 animation benchmark: platform %s, %d runs, medians\n",
                qPrintable(QGuiApplication::platformName()), runs);
    std::printf("%-22s %6s %8s %9s %9s %11s %14s\n", "animation", "steps", "painted", "wall s",
                "floor s", "wall/floor", "painted/steps");
    const auto row = [](const char* name, int steps, const Timing& t) {
        const double wall = median(t.seconds);
        const double floor = steps * 0.010;
        const double paintedSteps = median(t.painted);
        std::printf("%-22s %6d %8.0f %9.3f %9.3f %11.3f %14.3f\n", name, steps, paintedSteps, wall,
                    floor, wall / floor, paintedSteps / steps);
    };
    row("hang a weight", 80, hang);
    row("finish", 240, finish);
    std::printf("one step's repaint: %.3f ms = %.3f of the %.0f ms pause; whole-page repaint %.3f "
                "ms = %.3f\n",
                stepMs, stepMs / pauseMs, pauseMs, pageMs, pageMs / pauseMs);
    f.destroyWindow();
    return 0;
}
