// The questions page (GB3): four control questions, each a bold dark-red
// heading over a white frame with the question's text, in two columns.
// Static: nothing here has a handler or takes the focus.

#include "pages/ReadingKit.h"
#include "ui/Unit1.h"

using namespace pages;

void TmainForm::buildQuestionsPage() {
    QWidget* const page = GB3;
    // clang-format off
    Shape10 = whiteFrame(page, {24, 72, 433, 73}, ui::clGray);
    Label40 = arialLabel(page, {8, 32, 110, 29}, "Вопрос 1", ui::clMaroon, ui::Bold);
    Label41 = arialLabel(page, {8, 192, 110, 29}, "Вопрос 2", ui::clMaroon, ui::Bold);
    Label42 = arialLabel(page, {432, 32, 110, 29}, "Вопрос 3", ui::clMaroon, ui::Bold);
    Label43 = arialLabel(page, {440, 184, 110, 29}, "Вопрос 4", ui::clMaroon, ui::Bold);
    Label44 = arialLabel(page, {40, 88, 235, 54}, "Приведите примеры упругих деформаций",
                         ui::clWindowText, ui::Regular, Wrap::Words);
    Shape11 = whiteFrame(page, {24, 232, 433, 73}, ui::clGray);
    Label45 = arialLabel(page, {40, 248, 409, 33}, "Сформулируйте закон Гука",
                         ui::clWindowText, ui::Regular, Wrap::Words);
    Shape12 = whiteFrame(page, {480, 72, 457, 73}, ui::clGray);
    Label46 = arialLabel(page, {496, 88, 433, 49}, "Как направлена сила упругости?",
                         ui::clWindowText, ui::Regular, Wrap::Words);
    Shape13 = whiteFrame(page, {480, 232, 465, 89}, ui::clGray);
    Label47 = arialLabel(page, {488, 248, 449, 57},
                         "Какая зависимость силы упругости от удлинения пружины?",
                         ui::clWindowText, ui::Regular, Wrap::Words);
    // clang-format on
}
