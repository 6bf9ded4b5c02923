// The bench: hanging the weights, showing the graph, finishing, the reset
// and the animation they share.

#include "ui/Unit1.h"

#include "experiment/BenchReading.h"
#include "experiment/StepPause.h"
#include "ui/EventPump.h"

namespace {

const QString recordPrompt() {
    return QString::fromUtf8("Записать данные");
}

// Marks the bench busy for as long as an animation runs.
class BusyBench {
public:
    explicit BusyBench(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyBench() { busy_ = false; }
    BusyBench(const BusyBench&) = delete;
    BusyBench& operator=(const BusyBench&) = delete;

private:
    bool& busy_;
};

} // namespace

// Each step lets pending events run (the previous step's repaint among
// them), pauses, then moves the hanger and the spring's end together.
bool TmainForm::animate(int steps, int direction) {
    const BusyBench busy(animating_);
    const experiment::FineTimerScope fineTimer;
    animationCancelled_ = false;
    for (int left = steps; left > 0; --left) {
        ui::pumpEvents();
        if (animationCancelled_)
            return false;
        experiment::pauseStep();
        Img_gruz->move(Img_gruz->x(), Img_gruz->y() + direction);
        Img_pruz->resize(Img_pruz->width(), Img_pruz->height() + direction);
    }
    return true;
}

// The bench weight leaves the table and shows at once under the hanger,
// which then slides down with the spring. False when "сброс" ended it.
bool TmainForm::hangWeight(ui::Picture& benchWeight, const ui::Picture& loadedHanger) {
    benchWeight.hide();
    Img_gruz->assignPicture(loadedHanger);
    if (!animate(80, +1))
        return false;
    describeBench();
    return true;
}

// The dynamometer tells assistive technology what a sighted pupil reads off
// the bench at rest: where the pointer stands on its scale and on the ruler.
void TmainForm::describeBench() {
    Image6->setAccessibleDescription(
        QString::fromUtf8("Шкала от 0 до 3 Н. ") +
        experiment::pointerReading(Img_gruz->y() + experiment::readingEdgeBelowHangerTop,
                                   Image6->y() + experiment::zeroMarkRow, Image3->y()));
}

void TmainForm::SBtn_gr1Click(QObject*) {
    if (animating_ || !hangWeight(*Img_gr_01, *Img_1n_p))
        return;
    Lbl_objav->setCaption(recordPrompt());
    Lbl_objav->show();
    SBtn_gr1->setEnabled(false);
    SBtn_gr2->setEnabled(true);
}

void TmainForm::SBtn_gr2Click(QObject*) {
    if (animating_ || !hangWeight(*Img_gr_02, *Img_2n_p))
        return;
    SBtn_gr2->setEnabled(false);
    SBtn_gr3->setEnabled(true);
}

void TmainForm::SBtn_gr3Click(QObject*) {
    if (animating_ || !hangWeight(*Img_gr_03, *Img_3n_p))
        return;
    SBtn_gr3->setEnabled(false);
    SBtn_graf->setEnabled(true);
}

void TmainForm::SBtn_grafClick(QObject*) {
    if (animating_)
        return;
    Img_graf->show();
    Lbl_objav->setCaption(recordPrompt());
    Lbl_objav->show();
    SBtn_graf->setEnabled(false);
    SBtn_prov->setEnabled(true);
}

void TmainForm::SBtn_zaverClick(QObject*) {
    if (animating_)
        return;
    Img_gr_01->show();
    Img_gr_02->show();
    Img_gr_03->show();
    Img_gruz->assignPicture(*Img_podv);
    if (!animate(240, -1))
        return;
    Img_graf->hide();
    Lbl_objav->hide();
    SBtn_sbros->click();
    SBtn_zaver->setEnabled(false);
    SBtn_gr1->setEnabled(true);
}

// The whole reset at once, with no events between its actions. It also ends
// a running animation, whose handler then returns without its final actions.
void TmainForm::SBtn_sbrosClick(QObject*) {
    if (animating_)
        animationCancelled_ = true;
    const std::pair<ui::EntryField*, ui::Label*> answers[] = {
        {Edit_f1, Lbl_f1}, {Edit_f2, Lbl_f2}, {Edit_f3, Lbl_f3},      {Edit_l1, Lbl_l1},
        {Edit_l2, Lbl_l2}, {Edit_l3, Lbl_l3}, {Edit_uprug, Lbl_uprug}};
    for (const auto& [field, verdict] : answers) {
        field->setText(QString());
        verdict->hide();
    }
    Img_graf->hide();
    Lbl_objav->setCaption(QString());
    Lbl_objav->hide();
    Img_gr_01->show();
    Img_gr_02->show();
    Img_gr_03->show();
    Img_gruz->assignPicture(*Img_podv);
    SBtn_gr1->setEnabled(true);
    for (ui::StepButton* b : {SBtn_gr2, SBtn_gr3, SBtn_graf, SBtn_prov, SBtn_zaver})
        b->setEnabled(false);
    Img_pruz->resize(Img_pruz->width(), 120);
    Img_gruz->move(Img_gruz->x(), 206);
    describeBench();
}
