// The title, procedure and questions pages (being built).

#include "ui/Unit1.h"

void TmainForm::buildTitlePage() {}
void TmainForm::buildProcedurePage() {}
void TmainForm::buildQuestionsPage() {}
