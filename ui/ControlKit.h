#pragma once

// The one way the layout makes its controls: each is a child of its page (or
// of the window), named as the window's member that keeps it, at its box,
// with the look given. Tests find every control by that name.

#include "ui/EntryField.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Page.h"
#include "ui/Picture.h"
#include "ui/PushButton.h"
#include "ui/StepButton.h"

#include <QColor>
#include <QFont>
#include <QRect>

namespace ui {

Page* page(QWidget* window, const char* name, const QRect& box, const char* utf8Caption);

Label* label(QWidget* parent, const char* name, const QRect& box, const char* utf8Caption,
             const Label::Options& look);

// A frame with no fill (what lies beneath stays visible), and one filled
// white inside its outline.
Frame* outline(QWidget* parent, const char* name, const QRect& box, const QColor& colour);
Frame* whiteFrame(QWidget* parent, const char* name, const QRect& box, const QColor& colour);

// A built-in picture ("marker.gif", ...).
Picture* picture(QWidget* parent, const char* name, const QRect& box, const char* file,
                 const Picture::Options& look);

PushButton* pushButton(QWidget* parent, const char* name, const QRect& box,
                       const char* utf8Caption);

// A step button with its caption in the window text colour, enabled or not.
StepButton* stepButton(QWidget* parent, const char* name, const QRect& box, const char* utf8Caption,
                       bool enabled);

EntryField* entryField(QWidget* parent, const char* name, const QRect& box, int maxLength,
                       const QFont& font, const QColor& textColour);

} // namespace ui
