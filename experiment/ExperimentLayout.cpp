// The experiment page's controls, in the layout's order: graphic controls
// paint in this order, a later one over an earlier one, and the entry fields
// lie above them all.

#include "ui/Unit1.h"

#include "ui/Colours.h"
#include "ui/ControlKit.h"
#include "ui/Fonts.h"

#include <tuple>

namespace {

enum Shown : bool { hidden = false, shown = true };
enum Enabled : bool { disabled = false, enabled = true };

} // namespace

// Builds the page in three steps: the controls, their handlers, then labels and reading order. The
// handlers and describeBench use the pointers assigned here without checking them, so this has to
// run before any of them. The starting values describe a bench with no weight on it, and
// SBtn_sbrosClick restores that state with its own copies of some numbers, so a change here may
// need one there.
void TmainForm::buildExperimentPage() {
    const QFont labelFont = ui::layoutFont(ui::Face::TimesNewRoman, 24, ui::BoldItalic);
    const QFont fieldFont = ui::layoutFont(ui::Face::MsSansSerif, 24);

    // Sets the font shared by the page's labels, leaving colour and visibility to vary.
    const auto caption = [&](const QColor& colour, Shown visible) {
        return ui::Label::Options{.font = labelFont, .colour = colour, .visible = visible};
    };

    const ui::Picture::Options sizedTransparent{.autoSize = true, .transparent = true};
    // For pictures that are never shown themselves: hangWeight passes them to Img_gruz as its new
    // image.
    const ui::Picture::Options sourceHidden{.transparent = true, .visible = false};

    // Three zeros must fall on one row: the dynamometer's 0 N mark at 50 + 184 = 234, the
    // pointer's edge at 206 + 28 = 234, and the ruler's top at 234. Moving one of these pictures
    // alone makes the readings wrong.
    Image6 = ui::picture(GB2, "Image6", {128, 50, 154, 476}, "dynamometer.gif", sizedTransparent);
    // Top 206 is repeated in SBtn_sbrosClick, which moves the hanger back there.
    Img_gruz = ui::picture(GB2, "Img_gruz", {149, 206, 115, 151}, "hanger0.gif", sizedTransparent);
    // This text is only a starting value: the click handlers set a caption before they show the
    // label.
    Lbl_objav =
        ui::label(GB2, "Lbl_objav", {653, 44, 98, 28}, "записать", caption(ui::clMaroon, hidden));
    Label17 = ui::label(GB2, "Label17", {701, 444, 276, 28}, "Сила упругости Fупр3, Н ",
                        caption(ui::clWindowText, shown));
    // As with the other verdict labels, SBtn_provClick sets the text and colour before showing it,
    // so the values given here are not what the pupil sees.
    Lbl_f3 =
        ui::label(GB2, "Lbl_f3", {805, 480, 80, 28}, "ошибка", caption(ui::clWindowText, hidden));
    Label15 = ui::label(GB2, "Label15", {805, 522, 168, 28}, "Удлинение l3, м",
                        caption(ui::clWindowText, shown));
    Lbl_l3 =
        ui::label(GB2, "Lbl_l3", {805, 558, 80, 28}, "ошибка", caption(ui::clWindowText, hidden));
    Label18 = ui::label(GB2, "Label18", {693, 592, 286, 28}, "Жесткость пружины, Н/м",
                        caption(ui::clWindowText, shown));
    Lbl_uprug = ui::label(GB2, "Lbl_uprug", {805, 628, 80, 28}, "ошибка",
                          caption(ui::clWindowText, hidden));
    Image3 = ui::picture(GB2, "Image3", {33, 234, 91, 534}, "ruler.gif", {.autoSize = true});
    Img_gr_01 = ui::picture(GB2, "Img_gr_01", {368, 656, 86, 61}, "weight.gif", sizedTransparent);
    Img_gr_02 = ui::picture(GB2, "Img_gr_02", {480, 656, 86, 61}, "weight.gif", sizedTransparent);
    Img_gr_03 = ui::picture(GB2, "Img_gr_03", {592, 656, 86, 61}, "weight.gif", sizedTransparent);
    Img_1n_p = ui::picture(GB2, "Img_1n_p", {24, 528, 105, 17}, "hanger1.gif", sourceHidden);
    Img_2n_p = ui::picture(GB2, "Img_2n_p", {24, 552, 105, 17}, "hanger2.gif", sourceHidden);
    Img_3n_p = ui::picture(GB2, "Img_3n_p", {24, 576, 105, 25}, "hanger3.gif", sourceHidden);
    // Only this button and the reset start enabled. Each later step button is enabled by the
    // handler of the step before it, which keeps the steps in order.
    SBtn_gr1 = ui::stepButton(GB2, "SBtn_gr1", {304, 336, 210, 28}, "один груз ", enabled);
    // The spring ends at 86 + 120 = 206, exactly the hanger's top. animate adds the same amount to
    // this height and to the hanger's position, so the two stay joined: after three weights the
    // height is 120 + 3 * 80 = 360 and the hanger's top is 446. The reset repeats the height 120.
    Img_pruz = ui::picture(GB2, "Img_pruz", {192, 86, 30, 120}, "spring.gif", {.stretch = true});
    SBtn_gr2 = ui::stepButton(GB2, "SBtn_gr2", {304, 368, 210, 28}, "два груза", disabled);
    SBtn_gr3 = ui::stepButton(GB2, "SBtn_gr3", {304, 400, 210, 28}, "три груза", disabled);
    SBtn_graf = ui::stepButton(GB2, "SBtn_graf", {304, 440, 210, 28}, "показать график", disabled);
    SBtn_prov = ui::stepButton(GB2, "SBtn_prov", {304, 472, 210, 28}, "проверить", disabled);
    SBtn_zaver = ui::stepButton(GB2, "SBtn_zaver", {304, 504, 210, 28}, "завершить", disabled);
    // Stays enabled while the bench is busy, since a click on it is what cancels a running
    // animation.
    SBtn_sbros = ui::stepButton(GB2, "SBtn_sbros", {792, 692, 180, 28}, "сброс", enabled);
    Label10 = ui::label(GB2, "Label10", {707, 108, 276, 28}, "Сила упругости Fупр1, Н ",
                        caption(ui::clWindowText, shown));
    Lbl_f1 =
        ui::label(GB2, "Lbl_f1", {805, 144, 80, 28}, "ошибка", caption(ui::clWindowText, hidden));
    Label14 = ui::label(GB2, "Label14", {813, 202, 168, 28}, "Удлинение l1, м",
                        caption(ui::clWindowText, shown));
    Lbl_l1 =
        ui::label(GB2, "Lbl_l1", {805, 246, 80, 28}, "ошибка", caption(ui::clWindowText, hidden));
    Label20 = ui::label(GB2, "Label20", {701, 280, 276, 28}, "Сила упругости Fупр2, Н ",
                        caption(ui::clWindowText, shown));
    Lbl_f2 =
        ui::label(GB2, "Lbl_f2", {805, 324, 80, 28}, "ошибка", caption(ui::clWindowText, hidden));
    Label22 = ui::label(GB2, "Label22", {813, 366, 168, 28}, "Удлинение l2, м",
                        caption(ui::clWindowText, shown));
    Lbl_l2 =
        ui::label(GB2, "Lbl_l2", {805, 402, 80, 28}, "ошибка", caption(ui::clWindowText, hidden));
    Img_graf = ui::picture(GB2, "Img_graf", {304, 48, 340, 210}, "graph.gif",
                           {.autoSize = true, .transparent = true, .visible = false});
    // Keeps the empty hanger's image, the same file Img_gruz starts with, so that finishing and
    // reset can put it back after a loaded hanger has replaced it.
    Img_podv = ui::picture(GB2, "Img_podv", {5, 54, 115, 151}, "hanger0.gif",
                           {.autoSize = true, .transparent = true, .visible = false});
    // The fields are not created in the order of judging; SBtn_provClick lists them itself in the
    // order of Answer.
    Edit_f3 = ui::entryField(GB2, "Edit_f3", {888, 472, 81, 37}, 5, fieldFont, ui::clMenuText);
    Edit_l3 = ui::entryField(GB2, "Edit_l3", {888, 550, 81, 37}, 5, fieldFont, ui::clMenuText);
    Edit_uprug =
        ui::entryField(GB2, "Edit_uprug", {888, 620, 81, 37}, 5, fieldFont, ui::clMenuText);
    Edit_f1 = ui::entryField(GB2, "Edit_f1", {888, 136, 81, 37}, 5, fieldFont, ui::clMenuText);
    Edit_l1 = ui::entryField(GB2, "Edit_l1", {888, 238, 81, 37}, 5, fieldFont, ui::clMenuText);
    Edit_f2 = ui::entryField(GB2, "Edit_f2", {888, 316, 81, 37}, 5, fieldFont, ui::clMenuText);
    Edit_l2 = ui::entryField(GB2, "Edit_l2", {888, 394, 81, 37}, 5, fieldFont, ui::clMenuText);

    // The handlers: the step buttons' clicks and the fields' keys.
    connectClick(SBtn_gr1, &TmainForm::SBtn_gr1Click);
    connectClick(SBtn_gr2, &TmainForm::SBtn_gr2Click);
    connectClick(SBtn_gr3, &TmainForm::SBtn_gr3Click);
    connectClick(SBtn_graf, &TmainForm::SBtn_grafClick);
    connectClick(SBtn_prov, &TmainForm::SBtn_provClick);
    connectClick(SBtn_zaver, &TmainForm::SBtn_zaverClick);
    // SBtn_zaverClick also relies on this connection: it resets the bench by calling click() on
    // this button.
    connectClick(SBtn_sbros, &TmainForm::SBtn_sbrosClick);
    connectKeys(Edit_f3, &TmainForm::Edit_f3KeyPress);
    connectKeys(Edit_l3, &TmainForm::Edit_l3KeyPress);
    connectKeys(Edit_uprug, &TmainForm::Edit_uprugKeyPress);
    connectKeys(Edit_f1, &TmainForm::Edit_f1KeyPress);
    // Edit_l1 and Edit_l2 share the handler of Edit_f3. That works because the handler filters
    // against the text of the field passed as Sender, not of a fixed field.
    connectKeys(Edit_l1, &TmainForm::Edit_f3KeyPress);
    connectKeys(Edit_f2, &TmainForm::Edit_f2KeyPress);
    connectKeys(Edit_l2, &TmainForm::Edit_f3KeyPress);

    // The answer column from top to bottom: each field with the label that
    // captions it and its verdict label, in the order a screen reader reads
    // the page after the bench and its buttons.
    const std::tuple<ui::EntryField*, ui::Label*, ui::Label*> answerColumn[] = {
        {Edit_f1, Label10, Lbl_f1},      {Edit_l1, Label14, Lbl_l1}, {Edit_f2, Label20, Lbl_f2},
        {Edit_l2, Label22, Lbl_l2},      {Edit_f3, Label17, Lbl_f3}, {Edit_l3, Label15, Lbl_l3},
        {Edit_uprug, Label18, Lbl_uprug}};
    // Controls hidden at the start, such as the graph and the prompt, are listed too, as they
    // appear later. The hanger source pictures are left out because they are never shown.
    QList<QWidget*> readingOrder{Image6,    Img_gruz,  Img_pruz,   Image3,   Img_gr_01,
                                 Img_gr_02, Img_gr_03, SBtn_gr1,   SBtn_gr2, SBtn_gr3,
                                 SBtn_graf, SBtn_prov, SBtn_zaver, Img_graf, Lbl_objav};
    // Caption, field and verdict are added together, so each verdict is read straight after the
    // answer it judges.
    for (const auto& [field, fieldCaption, verdict] : answerColumn) {
        field->setLabels(fieldCaption, verdict);
        readingOrder << fieldCaption << field << verdict;
    }
    readingOrder << SBtn_sbros;
    GB2->setReadingOrder(readingOrder);
    describeBench();
}
