// The title page (GB0): the framed illustration, the title banner and the
// author line. Static: nothing here has a handler or takes the focus.

#include "pages/ReadingLook.h"
#include "ui/Unit1.h"

using namespace pages;

void TmainForm::buildTitlePage() {
    QWidget* const page = GB0;
    Image1 = ui::picture(page, "Image1", {24, 40, 276, 176}, "title.jpg", opaquePicture);
    Shape1 = ui::outline(page, "Shape1", {22, 38, 280, 180}, ui::clWindowFrame);
    Image2 = ui::picture(page, "Image2", {312, 64, 411, 99}, "banner.gif", transparentPicture);
    Label1 = ui::label(
        page, "Label1", {758, 750, 219, 21}, "Виртуальная лаборатория",
        {.font = ui::layoutFont(ui::Face::ArialUnicodeMs, 16), .colour = ui::clWindowFrame});
}
