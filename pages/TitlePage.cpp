// The title page (GB0): the framed illustration, the title banner and the
// author line. Static: nothing here has a handler or takes the focus.

#include "pages/ReadingKit.h"
#include "ui/Unit1.h"

using namespace pages;

void TmainForm::buildTitlePage() {
    QWidget* const page = GB0;
    // clang-format off
    Image1 = picture(page, {24, 40, 276, 176}, "title.jpg", false);
    Shape1 = outline(page, {22, 38, 280, 180}, ui::clWindowFrame);
    Image2 = picture(page, {312, 64, 411, 99}, "banner.gif", true);
    Label1 = new ui::Label(page, {758, 750, 219, 21},
                           QString::fromUtf8("Виртуальная лаборатория"),
                           {.font = ui::layoutFont(ui::Face::ArialUnicodeMs, 16),
                            .colour = ui::clWindowFrame});
    // clang-format on
}
