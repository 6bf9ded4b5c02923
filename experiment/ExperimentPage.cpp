// The experiment page's controls and handlers (being built).

#include "ui/Unit1.h"

void TmainForm::buildExperimentPage() {}

void TmainForm::SBtn_gr1Click(QObject*) {}
void TmainForm::SBtn_gr2Click(QObject*) {}
void TmainForm::SBtn_gr3Click(QObject*) {}
void TmainForm::SBtn_grafClick(QObject*) {}
void TmainForm::SBtn_provClick(QObject*) {}
void TmainForm::SBtn_zaverClick(QObject*) {}
void TmainForm::SBtn_sbrosClick(QObject*) {}
// Leaves the key as it came, so the character is not filtered here; the same holds for the key
// handlers below.
void TmainForm::Edit_f1KeyPress(QObject*, QChar&) {}
void TmainForm::Edit_f2KeyPress(QObject*, QChar&) {}
void TmainForm::Edit_f3KeyPress(QObject*, QChar&) {}
void TmainForm::Edit_l3KeyPress(QObject*, QChar&) {}
void TmainForm::Edit_uprugKeyPress(QObject*, QChar&) {}
// Moves nothing and runs no events; true tells a caller that the animation reached its end.
bool TmainForm::animate(int, int) { return true; }
