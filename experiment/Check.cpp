// "проверить": the answers judged, and what the pupil sees of the verdicts.

#include "ui/Unit1.h"

#include "experiment/AnswerCheck.h"
#include "ui/Colours.h"

void TmainForm::SBtn_provClick(QObject*) {
    if (animating_)
        return;
    const std::array<ui::EntryField*, experiment::AnswerCount> fields{
        Edit_f1, Edit_l1, Edit_f2, Edit_l2, Edit_f3, Edit_l3, Edit_uprug};
    const std::array<ui::Label*, experiment::AnswerCount> verdictLabels{
        Lbl_f1, Lbl_l1, Lbl_f2, Lbl_l2, Lbl_f3, Lbl_l3, Lbl_uprug};
    std::array<QString, experiment::AnswerCount> typed;
    for (int i = 0; i < experiment::AnswerCount; ++i)
        typed[i] = fields[i]->text();

    const experiment::CheckOutcome outcome = experiment::checkAnswers(typed);
    if (outcome.judged) {
        for (int i = 0; i < experiment::AnswerCount; ++i) {
            const experiment::Verdict& v = outcome.verdicts[i];
            // Green for a right answer, red for a wrong one: the verdict and
            // the field's text alike.
            const QColor& colour = v.right ? ui::clGreen : ui::clRed;
            fields[i]->setTextColour(colour);
            verdictLabels[i]->setCaption(v.text);
            verdictLabels[i]->setColour(colour);
            verdictLabels[i]->show();
        }
    }
    if (outcome.promptShown) {
        Lbl_objav->setCaption(outcome.prompt);
        Lbl_objav->show();
    } else {
        Lbl_objav->hide();
    }
    if (outcome.stage == experiment::Stage::Verified) {
        SBtn_prov->setEnabled(false);
        SBtn_zaver->setEnabled(true);
    }
}
