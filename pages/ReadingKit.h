#pragma once

// The few kinds of control the reading pages are made of, each created with
// the look it has on these pages.

#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Picture.h"

#include <QString>

namespace pages {

enum class Wrap { None, Words };

// A label in Arial 24 px.
inline ui::Label* arialLabel(QWidget* page, const QRect& box, const char* utf8Text,
                             const QColor& colour, ui::FontStyle style = ui::Regular,
                             Wrap wrap = Wrap::None) {
    return new ui::Label(page, box, QString::fromUtf8(utf8Text),
                         {.font = ui::layoutFont(ui::Face::Arial, 24, style),
                          .colour = colour,
                          .wordWrap = wrap == Wrap::Words});
}

// A frame with no fill: what lies beneath stays visible.
inline ui::Frame* outline(QWidget* page, const QRect& box, const QColor& colour) {
    return new ui::Frame(page, box, colour, false);
}

// A frame filled white inside its outline.
inline ui::Frame* whiteFrame(QWidget* page, const QRect& box, const QColor& colour) {
    return new ui::Frame(page, box, colour, true);
}

// A built-in picture at its natural size from the control's top-left corner.
inline ui::Picture* picture(QWidget* page, const QRect& box, const char* resource,
                            bool transparent) {
    auto* control = new ui::Picture(page, box, {.autoSize = true, .transparent = transparent});
    control->setPicture(assets::builtInPicture(QString::fromLatin1(resource)));
    return control;
}

} // namespace pages
