// The window's direct children in the layout's order: the marker, the title
// page, the navigation bar, then the other three pages.

#include "ui/Unit1.h"

#include "ui/ControlKit.h"

namespace {

const QRect pageGeometry(8, 8, TmainForm::shownWidth, 775);

QRect navButton(int top) {
    return {1012, top, 160, 28};
}

} // namespace

void TmainForm::buildWindowLayout() {
    Img_ind = ui::picture(this, "Img_ind", {999, 580, 10, 25}, "marker.gif", {.transparent = true});

    GB0 = ui::page(this, "GB0", pageGeometry, "Лабораторная работа");
    buildTitlePage();

    Btn_tit = ui::pushButton(this, "Btn_tit", navButton(580), "заставка");
    Btn_teor = ui::pushButton(this, "Btn_teor", navButton(620), "ход работы");
    Btn_exp1 = ui::pushButton(this, "Btn_exp1", navButton(660), "задание");
    Btn_vopr = ui::pushButton(this, "Btn_vopr", navButton(700), "вопросы");
    Btn_close = ui::pushButton(this, "Btn_close", navButton(740), "выход");
    connectClick(Btn_tit, &TmainForm::Btn_titClick);
    connectClick(Btn_teor, &TmainForm::Btn_teorClick);
    connectClick(Btn_exp1, &TmainForm::Btn_exp1Click);
    connectClick(Btn_vopr, &TmainForm::Btn_voprClick);
    connectClick(Btn_close, &TmainForm::Btn_closeClick);

    GB1 = ui::page(this, "GB1", pageGeometry, "Ход работы");
    buildProcedurePage();

    GB2 = ui::page(this, "GB2", pageGeometry, "Зависимость силы упругости от удлинения пружины");
    GB2->setOwnBackground(true);
    buildExperimentPage();

    GB3 = ui::page(this, "GB3", pageGeometry, "Вопросы");
    buildQuestionsPage();
}

// The Tab ring: the five navigation buttons, then the experiment page's
// fields in that page's own tab order, then back to "заставка".
void TmainForm::linkTabRing() {
    const QList<QWidget*> ring{Btn_tit, Btn_teor,   Btn_exp1, Btn_vopr, Btn_close, Edit_f3,
                               Edit_l3, Edit_uprug, Edit_f1,  Edit_l1,  Edit_f2,   Edit_l2};
    for (qsizetype i = 0; i + 1 < ring.size(); ++i)
        setTabOrder(ring[i], ring[i + 1]);
    setTabOrder(ring.last(), ring.first());
}
