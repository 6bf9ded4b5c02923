// The questions page (GB3): four control questions, each a bold dark-red
// heading over a white frame with the question's text, in two columns.
// Static: nothing here has a handler or takes the focus.

#include "pages/ReadingLook.h"
#include "ui/Unit1.h"

using namespace pages;

void TmainForm::buildQuestionsPage() {
    QWidget* const page = GB3;
    Shape10 = ui::whiteFrame(page, "Shape10", {24, 72, 433, 73}, ui::clGray);
    Label40 =
        ui::label(page, "Label40", {8, 32, 110, 29}, "Вопрос 1", arial(ui::clMaroon, ui::Bold));
    Label41 =
        ui::label(page, "Label41", {8, 192, 110, 29}, "Вопрос 2", arial(ui::clMaroon, ui::Bold));
    Label42 =
        ui::label(page, "Label42", {432, 32, 110, 29}, "Вопрос 3", arial(ui::clMaroon, ui::Bold));
    Label43 =
        ui::label(page, "Label43", {440, 184, 110, 29}, "Вопрос 4", arial(ui::clMaroon, ui::Bold));
    Label44 = ui::label(page, "Label44", {40, 88, 235, 54}, "Приведите примеры упругих деформаций",
                        arial(ui::clWindowText, ui::Regular, Wrap::Words));
    Shape11 = ui::whiteFrame(page, "Shape11", {24, 232, 433, 73}, ui::clGray);
    Label45 = ui::label(page, "Label45", {40, 248, 409, 33}, "Сформулируйте закон Гука",
                        arial(ui::clWindowText, ui::Regular, Wrap::Words));
    Shape12 = ui::whiteFrame(page, "Shape12", {480, 72, 457, 73}, ui::clGray);
    Label46 = ui::label(page, "Label46", {496, 88, 433, 49}, "Как направлена сила упругости?",
                        arial(ui::clWindowText, ui::Regular, Wrap::Words));
    Shape13 = ui::whiteFrame(page, "Shape13", {480, 232, 465, 89}, ui::clGray);
    Label47 = ui::label(page, "Label47", {488, 248, 449, 57},
                        "Какая зависимость силы упругости от удлинения пружины?",
                        arial(ui::clWindowText, ui::Regular, Wrap::Words));
    // Question by question, each heading before its text.
    GB3->setReadingOrder({Label40, Label44, Label41, Label45, Label42, Label46, Label43, Label47});
}
