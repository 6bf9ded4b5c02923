// The procedure page (GB1): goal, equipment and procedure, each under a
// dark-red heading in a grey frame, and two photographs of force-measuring
// instruments. Static: nothing here has a handler or takes the focus.

#include "pages/ReadingKit.h"
#include "ui/Unit1.h"

using namespace pages;

void TmainForm::buildProcedurePage() {
    QWidget* const page = GB1;
    // clang-format off
    Shape4 = outline(page, {8, 156, 785, 69}, ui::clGray);
    Shape5 = outline(page, {8, 276, 785, 205}, ui::clGray);
    Shape3 = outline(page, {8, 52, 785, 69}, ui::clGray);
    Label2 = arialLabel(page, {8, 24, 145, 27}, "Цель работы", ui::clMaroon);
    Label3 = arialLabel(page, {8, 128, 163, 27}, "Оборудование", ui::clMaroon);
    Label4 = arialLabel(page, {8, 244, 129, 27}, "Ход работы", ui::clMaroon);
    Label5 = arialLabel(page, {16, 56, 735, 54},
        "Исследовать зависимость силы упругости от удлинения пружины \r\n"
        "и определить коэффициент упругости пружины.",
        ui::clMenuText);
    Label6 = arialLabel(page, {16, 160, 769, 57},
        "Набор грузов по механике, динамометр лабораторный, штатив с держателем, линейка.",
        ui::clMenuText, ui::Regular, Wrap::Words);
    Label7 = arialLabel(page, {16, 280, 736, 162},
        "С помощью линейки определите расстояние между делениями динамометра: "
        "0 и 1; 0 и 2; 0 и 3; 0 и 4 (удлинение пружины).\r\n"
        "Вычислите значение коэффициента упругости пружины динамометра для каждого опыта "
        "по формуле k = F/x. Результаты занесите в таблицу. Выбрав подходящий масштаб, "
        "постройте график зависимости силы упругости от удлинения пружины.",
        ui::clMenuText, ui::Regular, Wrap::Words);
    Image5 = picture(page, {800, 32, 142, 550}, "dynamometer-photo.jpg", false);
    Shape2 = whiteFrame(page, {360, 448, 425, 313}, ui::clBlack);
    Image7 = picture(page, {368, 456, 409, 300}, "gauge-photo.jpg", false);
    // clang-format on
}
