// The procedure page (GB1): goal, equipment and procedure, each under a
// dark-red heading in a grey frame, and two photographs of force-measuring
// instruments. Static: nothing here has a handler or takes the focus.

#include "pages/ReadingLook.h"
#include "ui/Unit1.h"

using namespace pages;

// Stores each control in its form member and creates the outlines before the labels that lie
// inside them. The three headings are created together, so creation order is not reading order; a
// label or picture added here also needs its place in the list at the end.
void TmainForm::buildProcedurePage() {
    QWidget* const page = GB1;
    Shape4 = ui::outline(page, "Shape4", {8, 156, 785, 69}, ui::clGray);
    Shape5 = ui::outline(page, "Shape5", {8, 276, 785, 205}, ui::clGray);
    Shape3 = ui::outline(page, "Shape3", {8, 52, 785, 69}, ui::clGray);
    Label2 = ui::label(page, "Label2", {8, 24, 145, 27}, "Цель работы", arial(ui::clMaroon));
    Label3 = ui::label(page, "Label3", {8, 128, 163, 27}, "Оборудование", arial(ui::clMaroon));
    Label4 = ui::label(page, "Label4", {8, 244, 129, 27}, "Ход работы", arial(ui::clMaroon));
    // Does not wrap: the text breaks only at its own line break, unlike Label6 and Label7, which
    // wrap at words.
    Label5 = ui::label(page, "Label5", {16, 56, 735, 54},
                       "Исследовать зависимость силы упругости от удлинения пружины \r\n"
                       "и определить коэффициент упругости пружины.",
                       arial(ui::clMenuText));
    Label6 = ui::label(
        page, "Label6", {16, 160, 769, 57},
        "Набор грузов по механике, динамометр лабораторный, штатив с держателем, линейка.",
        arial(ui::clMenuText, ui::Regular, Wrap::Words));
    Label7 =
        ui::label(page, "Label7", {16, 280, 736, 162},
                  "С помощью линейки определите расстояние между делениями динамометра: "
                  "0 и 1; 0 и 2; 0 и 3; 0 и 4 (удлинение пружины).\r\n"
                  "Вычислите значение коэффициента упругости пружины динамометра для каждого опыта "
                  "по формуле k = F/x. Результаты занесите в таблицу. Выбрав подходящий масштаб, "
                  "постройте график зависимости силы упругости от удлинения пружины.",
                  arial(ui::clMenuText, ui::Regular, Wrap::Words));
    Image5 =
        ui::picture(page, "Image5", {800, 32, 142, 550}, "dynamometer-photo.jpg", opaquePicture);
    // Shape5 reaches down to 276 + 205 = 481, so this frame, starting at 448, covers part of its
    // lower edge and has to be created after it. Label7 ends at 280 + 162 = 442, just above.
    Shape2 = ui::whiteFrame(page, "Shape2", {360, 448, 425, 313}, ui::clBlack);
    // Sits 8 px in from Shape2's left and top edges, so the two have to move together.
    Image7 = ui::picture(page, "Image7", {368, 456, 409, 300}, "gauge-photo.jpg", opaquePicture);
    // Each heading is read before its text.
    GB1->setReadingOrder({Label2, Label5, Label3, Label6, Label4, Label7, Image5, Image7});
}
