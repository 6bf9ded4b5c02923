// The window's direct children in the layout's order: the marker, the title
// page, the navigation bar, then the other three pages.

#include "ui/Unit1.h"

#include "assets/Pictures.h"

namespace {

const QRect pageGeometry(8, 8, TmainForm::shownWidth, 775);

QRect navButton(int top) {
    return {1012, top, 160, 28};
}

} // namespace

void TmainForm::buildWindowLayout() {
    Img_ind = new ui::Picture(this, {999, 580, 10, 25}, {.transparent = true});
    Img_ind->setPicture(assets::builtInPicture(QStringLiteral("marker.gif")));

    GB0 = new ui::Page(this, QString::fromUtf8("Лабораторная работа"), pageGeometry);
    buildTitlePage();

    Btn_tit = new ui::PushButton(this, navButton(580), QString::fromUtf8("заставка"));
    Btn_teor = new ui::PushButton(this, navButton(620), QString::fromUtf8("ход работы"));
    Btn_exp1 = new ui::PushButton(this, navButton(660), QString::fromUtf8("задание"));
    Btn_vopr = new ui::PushButton(this, navButton(700), QString::fromUtf8("вопросы"));
    Btn_close = new ui::PushButton(this, navButton(740), QString::fromUtf8("выход"));
    connectClick(Btn_tit, &TmainForm::Btn_titClick);
    connectClick(Btn_teor, &TmainForm::Btn_teorClick);
    connectClick(Btn_exp1, &TmainForm::Btn_exp1Click);
    connectClick(Btn_vopr, &TmainForm::Btn_voprClick);
    connectClick(Btn_close, &TmainForm::Btn_closeClick);

    GB1 = new ui::Page(this, QString::fromUtf8("Ход работы"), pageGeometry);
    buildProcedurePage();

    GB2 = new ui::Page(this, QString::fromUtf8("Зависимость силы упругости от удлинения пружины"),
                       pageGeometry);
    GB2->setOwnBackground(true);
    buildExperimentPage();

    GB3 = new ui::Page(this, QString::fromUtf8("Вопросы"), pageGeometry);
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
