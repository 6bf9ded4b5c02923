// The experiment page's controls, in the layout's order: graphic controls
// paint in this order, a later one over an earlier one, and the entry fields
// lie above them all.

#include "ui/Unit1.h"

#include "assets/Pictures.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"

namespace {

enum Shown : bool { hidden = false, shown = true };
enum Enabled : bool { disabled = false, enabled = true };

} // namespace

void TmainForm::buildExperimentPage() {
    const QFont labelFont = ui::layoutFont(ui::Face::TimesNewRoman, 24, ui::BoldItalic);
    const QFont fieldFont = ui::layoutFont(ui::Face::MsSansSerif, 24);

    const auto picture = [this](const char* name, const QRect& geometry, const char* file,
                                const ui::Picture::Options& options) {
        auto* p = new ui::Picture(GB2, geometry, options);
        p->setObjectName(QLatin1String(name));
        if (file)
            p->setPicture(assets::builtInPicture(QLatin1String(file)));
        return p;
    };
    const auto label = [&](const char* name, const QRect& geometry, const char* caption,
                           const QColor& colour, Shown visible) {
        auto* l = new ui::Label(GB2, geometry, QString::fromUtf8(caption),
                                {.font = labelFont, .colour = colour, .visible = visible});
        l->setObjectName(QLatin1String(name));
        return l;
    };
    const auto stepButton = [this](const char* name, const QRect& geometry, const char* caption,
                                   Enabled on, void (TmainForm::*handler)(QObject*)) {
        auto* b = new ui::StepButton(GB2, geometry, QString::fromUtf8(caption), on);
        b->setObjectName(QLatin1String(name));
        QPalette pal = b->palette();
        pal.setColor(QPalette::Active, QPalette::ButtonText, ui::clWindowText);
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, ui::clWindowText);
        b->setPalette(pal);
        connectClick(b, handler);
        return b;
    };
    const auto entryField = [&](const char* name, const QRect& geometry,
                                void (TmainForm::*handler)(QObject*, QChar&)) {
        auto* e = new ui::EntryField(GB2, geometry, 5);
        e->setObjectName(QLatin1String(name));
        e->setFont(fieldFont);
        e->setTextColour(ui::clMenuText);
        connectKeys(e, handler);
        return e;
    };

    const ui::Picture::Options sizedTransparent{.autoSize = true, .transparent = true};
    const ui::Picture::Options sourceHidden{.transparent = true, .visible = false};

    Image6 = picture("Image6", {128, 50, 154, 476}, "dynamometer.gif", sizedTransparent);
    Img_gruz = picture("Img_gruz", {149, 206, 115, 151}, "hanger0.gif", sizedTransparent);
    Lbl_objav = label("Lbl_objav", {653, 44, 98, 28}, "записать", ui::clMaroon, hidden);
    Label17 =
        label("Label17", {701, 444, 276, 28}, "Сила упругости Fупр3, Н ", ui::clWindowText, shown);
    Lbl_f3 = label("Lbl_f3", {805, 480, 80, 28}, "ошибка", ui::clWindowText, hidden);
    Label15 = label("Label15", {805, 522, 168, 28}, "Удлинение l3, м", ui::clWindowText, shown);
    Lbl_l3 = label("Lbl_l3", {805, 558, 80, 28}, "ошибка", ui::clWindowText, hidden);
    Label18 =
        label("Label18", {693, 592, 286, 28}, "Жесткость пружины, Н/м", ui::clWindowText, shown);
    Lbl_uprug = label("Lbl_uprug", {805, 628, 80, 28}, "ошибка", ui::clWindowText, hidden);
    Image3 = picture("Image3", {33, 234, 91, 534}, "ruler.gif", {.autoSize = true});
    Img_gr_01 = picture("Img_gr_01", {368, 656, 86, 61}, "weight.gif", sizedTransparent);
    Img_gr_02 = picture("Img_gr_02", {480, 656, 86, 61}, "weight.gif", sizedTransparent);
    Img_gr_03 = picture("Img_gr_03", {592, 656, 86, 61}, "weight.gif", sizedTransparent);
    Img_1n_p = picture("Img_1n_p", {24, 528, 105, 17}, "hanger1.gif", sourceHidden);
    Img_2n_p = picture("Img_2n_p", {24, 552, 105, 17}, "hanger2.gif", sourceHidden);
    Img_3n_p = picture("Img_3n_p", {24, 576, 105, 25}, "hanger3.gif", sourceHidden);
    SBtn_gr1 = stepButton("SBtn_gr1", {304, 336, 210, 28}, "один груз ", enabled,
                          &TmainForm::SBtn_gr1Click);
    Img_pruz = picture("Img_pruz", {192, 86, 30, 120}, "spring.gif", {.stretch = true});
    SBtn_gr2 = stepButton("SBtn_gr2", {304, 368, 210, 28}, "два груза", disabled,
                          &TmainForm::SBtn_gr2Click);
    SBtn_gr3 = stepButton("SBtn_gr3", {304, 400, 210, 28}, "три груза", disabled,
                          &TmainForm::SBtn_gr3Click);
    SBtn_graf = stepButton("SBtn_graf", {304, 440, 210, 28}, "показать график", disabled,
                           &TmainForm::SBtn_grafClick);
    SBtn_prov = stepButton("SBtn_prov", {304, 472, 210, 28}, "проверить", disabled,
                           &TmainForm::SBtn_provClick);
    SBtn_zaver = stepButton("SBtn_zaver", {304, 504, 210, 28}, "завершить", disabled,
                            &TmainForm::SBtn_zaverClick);
    SBtn_sbros = stepButton("SBtn_sbros", {792, 692, 180, 28}, "сброс", enabled,
                            &TmainForm::SBtn_sbrosClick);
    Label10 =
        label("Label10", {707, 108, 276, 28}, "Сила упругости Fупр1, Н ", ui::clWindowText, shown);
    Lbl_f1 = label("Lbl_f1", {805, 144, 80, 28}, "ошибка", ui::clWindowText, hidden);
    Label14 = label("Label14", {813, 202, 168, 28}, "Удлинение l1, м", ui::clWindowText, shown);
    Lbl_l1 = label("Lbl_l1", {805, 246, 80, 28}, "ошибка", ui::clWindowText, hidden);
    Label20 =
        label("Label20", {701, 280, 276, 28}, "Сила упругости Fупр2, Н ", ui::clWindowText, shown);
    Lbl_f2 = label("Lbl_f2", {805, 324, 80, 28}, "ошибка", ui::clWindowText, hidden);
    Label22 = label("Label22", {813, 366, 168, 28}, "Удлинение l2, м", ui::clWindowText, shown);
    Lbl_l2 = label("Lbl_l2", {805, 402, 80, 28}, "ошибка", ui::clWindowText, hidden);
    Img_graf = picture("Img_graf", {304, 48, 340, 210}, "graph.gif",
                       {.autoSize = true, .transparent = true, .visible = false});
    Img_podv = picture("Img_podv", {5, 54, 115, 151}, "hanger0.gif",
                       {.autoSize = true, .transparent = true, .visible = false});
    Edit_f3 = entryField("Edit_f3", {888, 472, 81, 37}, &TmainForm::Edit_f3KeyPress);
    Edit_l3 = entryField("Edit_l3", {888, 550, 81, 37}, &TmainForm::Edit_l3KeyPress);
    Edit_uprug = entryField("Edit_uprug", {888, 620, 81, 37}, &TmainForm::Edit_uprugKeyPress);
    Edit_f1 = entryField("Edit_f1", {888, 136, 81, 37}, &TmainForm::Edit_f1KeyPress);
    Edit_l1 = entryField("Edit_l1", {888, 238, 81, 37}, &TmainForm::Edit_f3KeyPress);
    Edit_f2 = entryField("Edit_f2", {888, 316, 81, 37}, &TmainForm::Edit_f2KeyPress);
    Edit_l2 = entryField("Edit_l2", {888, 394, 81, 37}, &TmainForm::Edit_f3KeyPress);
}
