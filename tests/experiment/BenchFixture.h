#pragma once

// A main window for the bench's tests, with the animation's pause cut to
// nothing so that the tests stay quick (the steps and their order are
// unchanged). Shown offscreen on the experiment page, every step is also
// repainted; tests that look at no pixel may leave the window unshown,
// which skips the painting.

#include "FormFixture.h"
#include "PageTexts.h"
#include "experiment/Stage.h"
#include "experiment/StepPause.h"

#include <QApplication>
#include <QTest>

#include <array>
#include <optional>

struct BenchFixture : FormFixture {
    enum Showing { Shown, Unshown };
    explicit BenchFixture(Showing showing = Shown) {
        experiment::setStepPause(std::chrono::milliseconds(0));
        if (showing == Shown) {
            form->showAtStart();
            QApplication::setActiveWindow(form.get());
            if (!QTest::qWaitForWindowExposed(form.get()))
                qWarning("the window was not exposed");
            form->Btn_exp1->click();
            QCoreApplication::processEvents();
        }
    }
    ~BenchFixture() { experiment::setStepPause(std::chrono::milliseconds(10)); }
    BenchFixture(const BenchFixture&) = delete;
    BenchFixture& operator=(const BenchFixture&) = delete;

    TmainForm& f() { return *form; }
};

// The six step buttons in the order of the stages they name.
inline std::array<ui::StepButton*, 6> stepButtons(const TmainForm& f) {
    return {f.SBtn_gr1, f.SBtn_gr2, f.SBtn_gr3, f.SBtn_graf, f.SBtn_prov, f.SBtn_zaver};
}

// The stage the step buttons name; nothing unless exactly one is enabled.
inline std::optional<experiment::Stage> stageOf(const TmainForm& f) {
    std::optional<experiment::Stage> stage;
    int enabledCount = 0;
    const auto buttons = stepButtons(f);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isEnabled()) {
            ++enabledCount;
            stage = static_cast<experiment::Stage>(i);
        }
    }
    return enabledCount == 1 ? stage : std::nullopt;
}

// The seven fields in the order the answers are judged, and the answers.
inline std::array<ui::EntryField*, 7> answerFields(const TmainForm& f) {
    return {f.Edit_f1, f.Edit_l1, f.Edit_f2, f.Edit_l2, f.Edit_f3, f.Edit_l3, f.Edit_uprug};
}
inline std::array<ui::Label*, 7> verdictLabels(const TmainForm& f) {
    return {f.Lbl_f1, f.Lbl_l1, f.Lbl_f2, f.Lbl_l2, f.Lbl_f3, f.Lbl_l3, f.Lbl_uprug};
}
inline QStringList rightAnswers() {
    return {QStringLiteral("1"),    QStringLiteral("0,02"), QStringLiteral("2"),
            QStringLiteral("0,04"), QStringLiteral("3"),    QStringLiteral("0,06"),
            QStringLiteral("50")};
}

// A pupil's click on a control (the mouse, not the program's click()).
inline void clickOn(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// Types the texts into the fields as key strokes.
inline void typeAnswers(const TmainForm& f, const QStringList& texts) {
    const auto fields = answerFields(f);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setFocus(Qt::MouseFocusReason);
        fields[i]->selectAll();
        QTest::keyClick(fields[i], Qt::Key_Delete);
        QTest::keyClicks(fields[i], texts.value(static_cast<qsizetype>(i)));
    }
}

// Clicks through the loading sequence up to the stage (right answers typed
// for "проверить").
inline void walkTo(TmainForm& f, experiment::Stage stage) {
    using experiment::Stage;
    const int target = static_cast<int>(stage);
    const auto buttons = stepButtons(f);
    for (int i = 0; i < target; ++i) {
        if (i == static_cast<int>(Stage::GraphShown))
            typeAnswers(f, rightAnswers());
        clickOn(buttons[static_cast<std::size_t>(i)]);
    }
}
