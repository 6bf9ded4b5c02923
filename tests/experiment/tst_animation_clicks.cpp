// Clicks, keys and close requests that arrive while an animation runs, in
// its event pump as a pupil's would: step clicks do nothing, "сброс" ends
// the animation at once in stage Unloaded, navigation, the fields and the
// close box stay live, and a close waits for the handler to return.

#include "AnimationWatch.h"
#include "BenchFixture.h"
#include "ui/Colours.h"

using experiment::Stage;

namespace {

// One animation's uninterrupted course: the stage it needs before its button is clicked, the stage
// it leaves behind, and the number of moves it makes.
struct Run {
    Stage from;
    Stage to;
    int steps;
};

// Names are matched only for gr1 to gr3; everything else gets the 240-move run from Verified. A
// new animation therefore needs its own branch above the last return.
Run runOf(const QString& animation) {
    if (animation == QLatin1String("gr1"))
        return {Stage::Unloaded, Stage::OneWeight, 80};
    if (animation == QLatin1String("gr2"))
        return {Stage::OneWeight, Stage::TwoWeights, 80};
    if (animation == QLatin1String("gr3"))
        return {Stage::TwoWeights, Stage::ThreeWeights, 80};
    return {Stage::Verified, Stage::Unloaded, 240};
}

// Expected spring height at rest: 120 when empty and 80 more per weight, so an 80-move run changes
// it by one pixel a move. The default covers ThreeWeights and Verified alike, and the way back
// from 360 to 120 accounts for the 240 moves of "zaver".
int springFor(Stage s) {
    switch (s) {
    case Stage::Unloaded:
        return 120;
    case Stage::OneWeight:
        return 200;
    case Stage::TwoWeights:
        return 280;
    default:
        return 360;
    }
}

} // namespace

class AnimationClicksTest : public QObject {
    Q_OBJECT

private slots:
    void duringAnimation_data() {
        QTest::addColumn<QString>("animation");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("atMove");
        QTest::addColumn<bool>("cancels");
        for (const char* a : {"gr1", "gr2", "gr3", "zaver"}) {
            const int steps = runOf(QLatin1String(a)).steps;
            // Ten rows for each animation; the numeric step in the row name keeps the repeated
            // actions apart.
            const auto row = [&](const char* action, int atMove, bool cancels) {
                QTest::addRow("%s: %s at step %d", a, action, atMove)
                    << QString::fromLatin1(a) << QString::fromLatin1(action) << atMove << cancels;
            };
            row("second click", 1, false);
            // The last pump in which the run is still unfinished: step 79 of 80, or 239 of 240.
            row("second click", steps - 1, false);
            row("every step button", steps / 2, false);
            row("reset", 1, true);
            row("reset", steps / 2, true);
            row("reset", steps - 1, true);
            row("reset, then the first step button", steps / 2, true);
            row("navigation", steps / 2, false);
            row("close", steps / 2, false);
            row("typing", steps / 2, false);
        }
    }

    void duringAnimation() {
        QFETCH(QString, animation);
        QFETCH(QString, action);
        QFETCH(int, atMove);
        QFETCH(bool, cancels);
        BenchFixture fx;
        TmainForm& f = fx.f();
        const Run run = runOf(animation);
        walkTo(f, run.from);
        // The stage value doubles as the index of the button that leads out of it, so the order of
        // the enum and of stepButtons must agree.
        ui::StepButton* const button = stepButtons(f)[std::size_t(run.from)];
        QVERIFY(button->isEnabled());

        // Created after walkTo, so that the moves made on the way to the starting stage are not
        // counted.
        AnimationWatch watch(f);
        bool acted = false;
        int movesBeforeAction = -1;
        // The move callback only arms the action, which then runs from the event pump. The reset's
        // own move comes later under a higher number, so it does not arm the action again.
        watch.onMove = [&](int move) {
            if (move != atMove)
                return;
            watch.atNextPump([&] {
                acted = true;
                // Read before acting, because a reset adds a move of its own.
                movesBeforeAction = watch.count(AnimationWatch::Event::Move);
                QCOMPARE(f.runningHandlers(), 1); // inside the animation's handler
                if (action == QLatin1String("second click")) {
                    // A failed check in this lambda returns from the lambda only; the animation
                    // and the checks after the click still go on.
                    clickOn(button);
                } else if (action == QLatin1String("every step button")) {
                    for (ui::StepButton* b : stepButtons(f))
                        clickOn(b);
                } else if (action == QLatin1String("reset")) {
                    clickOn(f.SBtn_sbros);
                    // Done at once, before the animation's handler returns.
                    QCOMPARE(f.Img_gruz->y(), 206);
                    QCOMPARE(f.Img_pruz->height(), 120);
                    QCOMPARE(stageOf(f), std::optional<Stage>(Stage::Unloaded));
                } else if (action == QLatin1String("reset, then the first step button")) {
                    clickOn(f.SBtn_sbros);
                    // That this click starts nothing shows later: one move after the reset and a
                    // final stage of Unloaded.
                    clickOn(f.SBtn_gr1); // enabled now, but the bench is busy
                } else if (action == QLatin1String("navigation")) {
                    clickOn(f.Btn_tit);
                    QCOMPARE(f.GB0->width(), TmainForm::shownWidth);
                    QCOMPARE(f.GB2->width(), 0);
                } else if (action == QLatin1String("close")) {
                    f.close();
                    QVERIFY(f.closeRequested());
                    QVERIFY(!f.loopEnded());
                    QVERIFY(f.isVisible());
                } else if (action == QLatin1String("typing")) {
                    f.Edit_f1->setFocus(Qt::MouseFocusReason);
                    f.Edit_f1->selectAll();
                    // The field turns the typed point into a comma.
                    QTest::keyClicks(f.Edit_f1, QStringLiteral("1.5"));
                    QCOMPARE(f.Edit_f1->text(), QStringLiteral("1,5"));
                }
            });
        };
        // The click returns only when the animation is over, so the locals captured by reference
        // outlive both callbacks.
        clickOn(button);
        // Without this, a pump that never came would leave the checks inside the lambda silently
        // unrun.
        QVERIFY(acted);
        QCOMPARE(f.runningHandlers(), 0);

        // The action came in the pump after the chosen step; after "сброс"
        // the only further move is the reset's own.
        QCOMPARE(movesBeforeAction, atMove);
        const int moves = watch.count(AnimationWatch::Event::Move);
        const Stage end = cancels ? Stage::Unloaded : run.to;
        // A reset at step 40 of gr1 gives 41 moves. At step 79 it gives 80, the same as a full
        // run, and only the final stage tells the two apart.
        QCOMPARE(moves, cancels ? atMove + 1 : run.steps);
        QCOMPARE(watch.count(AnimationWatch::Event::Resize), moves);
        QCOMPARE(stageOf(f), std::optional<Stage>(end));
        QCOMPARE(f.Img_pruz->height(), springFor(end));
        // The weight hangs 86 below the spring's height value: y is 206 when empty and 286 with
        // one weight.
        QCOMPARE(f.Img_gruz->y(), 86 + springFor(end));
        QVERIFY(f.SBtn_sbros->isEnabled());
        // Reached by a cancelled run and by a completed "zaver" alike; both must leave the same
        // empty bench.
        if (end == Stage::Unloaded) {
            QVERIFY(f.Img_gruz->image() == f.Img_podv->image());
            QCOMPARE(f.Img_gruz->size(), QSize(115, 151));
            QVERIFY(!f.Img_gr_01->isHidden() && !f.Img_gr_02->isHidden() &&
                    !f.Img_gr_03->isHidden());
            QVERIFY(f.Img_graf->isHidden());
            QVERIFY(f.Lbl_objav->isHidden());
            for (const ui::EntryField* e : answerFields(f))
                QVERIFY(e->text().isEmpty());
        } else {
            QCOMPARE(f.Lbl_objav->caption(), QString::fromUtf8("Записать данные"));
            QVERIFY(!f.Lbl_objav->isHidden());
        }
        if (action == QLatin1String("navigation"))
            QCOMPARE(f.GB0->width(), TmainForm::shownWidth);
        else
            QCOMPARE(f.GB2->width(), TmainForm::shownWidth);
        if (action == QLatin1String("close")) {
            QVERIFY(f.loopEnded()); // once the handler had returned
        } else {
            QVERIFY(!f.closeRequested());
        }
        // Typed text survives a loading run, but a finished "zaver" clears it.
        if (action == QLatin1String("typing"))
            QCOMPARE(f.Edit_f1->text(), end == Stage::Unloaded ? QString() : QStringLiteral("1,5"));

        // Back at rest, the enabled step button works as always.
        if (end == Stage::Unloaded || end == Stage::OneWeight || end == Stage::TwoWeights) {
            // A fresh watch counts from zero, while the first one still holds the moves of the
            // interrupted run.
            AnimationWatch next(f);
            clickOn(stepButtons(f)[std::size_t(end)]);
            QCOMPARE(next.count(AnimationWatch::Event::Move), 80);
            QCOMPARE(stageOf(f), std::optional<Stage>(Stage(int(end) + 1)));
            QCOMPARE(f.Img_gruz->y(), 86 + springFor(Stage(int(end) + 1)));
        }
    }

    // "сброс" during "завершить" skips its last actions, the programmatic
    // reset among them: exactly one reset runs, the pupil's.
    void resetDuringFinishRunsOneReset() {
        BenchFixture fx;
        TmainForm& f = fx.f();
        walkTo(f, Stage::Verified);
        int resets = 0;
        // Qt emits clicked for a click() made from code as well as for the mouse, so a second
        // reset triggered that way would be counted too.
        connect(f.SBtn_sbros, &QAbstractButton::clicked, &f, [&] { ++resets; });
        AnimationWatch watch(f);
        watch.onMove = [&](int move) {
            if (move == 100)
                watch.atNextPump([&] { clickOn(f.SBtn_sbros); });
        };
        clickOn(f.SBtn_zaver);
        QCOMPARE(resets, 1);
        QCOMPARE(watch.count(AnimationWatch::Event::Move), 100 + 1); // the last by the reset
        QCOMPARE(stageOf(f), std::optional<Stage>(Stage::Unloaded));
    }
};

QTEST_MAIN(AnimationClicksTest)
#include "tst_animation_clicks.moc"
