/*
 * Builds the layout's controls: it constructs each one under the given parent, names it and
 * applies the look that its constructor does not take. The parent owns the result, so callers keep
 * the pointer but do not delete it. Captions are decoded as UTF-8, object names and picture files
 * as Latin-1.
 */
#include "ui/ControlKit.h"

#include "ui/Colours.h"

#include <QPalette>

namespace ui {
namespace {

// Returns the pointer with its own type, so a new expression can be wrapped and setters of the
// class called on the result.
template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

Page* page(QWidget* window, const char* name, const QRect& box, const char* utf8Caption) {
    return named(new Page(window, QString::fromUtf8(utf8Caption), box), name);
}

Label* label(QWidget* parent, const char* name, const QRect& box, const char* utf8Caption,
             const Label::Options& look) {
    return named(new Label(parent, box, QString::fromUtf8(utf8Caption), look), name);
}

Frame* outline(QWidget* parent, const char* name, const QRect& box, const QColor& colour) {
    return named(new Frame(parent, box, colour, false), name);
}

// Differs from outline only in the last argument, which turns the fill on.
Frame* whiteFrame(QWidget* parent, const char* name, const QRect& box, const QColor& colour) {
    return named(new Frame(parent, box, colour, true), name);
}

Picture* picture(QWidget* parent, const char* name, const QRect& box, const char* file,
                 const Picture::Options& look) {
    auto* control = named(new Picture(parent, box, look), name);
    control->setPicture(QLatin1String(file));
    return control;
}

PushButton* pushButton(QWidget* parent, const char* name, const QRect& box,
                       const char* utf8Caption) {
    return named(new PushButton(parent, box, QString::fromUtf8(utf8Caption)), name);
}

StepButton* stepButton(QWidget* parent, const char* name, const QRect& box, const char* utf8Caption,
                       bool enabled) {
    auto* button =
        named(new StepButton(parent, box, QString::fromUtf8(utf8Caption), enabled), name);
    // Changes a copy of the palette, which takes effect only through setPalette. Active and
    // Inactive are both set so the caption keeps its colour when the window loses activation; the
    // Disabled group is left as it was.
    QPalette pal = button->palette();
    pal.setColor(QPalette::Active, QPalette::ButtonText, clWindowText);
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, clWindowText);
    button->setPalette(pal);
    return button;
}

EntryField* entryField(QWidget* parent, const char* name, const QRect& box, int maxLength,
                       const QFont& font, const QColor& textColour) {
    auto* field = named(new EntryField(parent, box, maxLength), name);
    field->setFont(font);
    field->setTextColour(textColour);
    return field;
}

} // namespace ui
