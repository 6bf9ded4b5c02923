// The navigation bar: which page is on show is held in the pages' widths.

#include "ui/Unit1.h"

namespace {

constexpr int markerTops[] = {580, 620, 660, 700};

} // namespace

void TmainForm::showPage(int index) {
    ui::Page* const pages[] = {GB0, GB1, GB2, GB3};
    for (int i = 0; i < 4; ++i)
        pages[i]->setWidth(i == index ? shownWidth : 0);
    Img_ind->move(Img_ind->x(), markerTops[index]);
}

void TmainForm::Btn_titClick(QObject*) {
    showPage(0);
}
void TmainForm::Btn_teorClick(QObject*) {
    showPage(1);
}
void TmainForm::Btn_exp1Click(QObject*) {
    showPage(2);
}
void TmainForm::Btn_voprClick(QObject*) {
    showPage(3);
}

void TmainForm::Btn_closeClick(QObject* Sender) {
    if (GB0->width() == shownWidth)
        requestClose();
    else
        Btn_titClick(Sender);
}
