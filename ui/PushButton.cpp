/*
 * Sets up a focusable button, leaves its painting to the shared button face, and lets Return and
 * Enter click it.
 */
#include "ui/PushButton.h"

#include "ui/ButtonFace.h"
#include "ui/Fonts.h"

#include <QKeyEvent>

namespace ui {

PushButton::PushButton(QWidget* parent, const QRect& geometry, const QString& caption)
    : QAbstractButton(parent) {
    setText(caption);
    setFont(layoutFont(Face::Arial, 24));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setGeometry(geometry);
}

void PushButton::paintEvent(QPaintEvent*) {
    paintButtonFace(*this);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    // Repeats of a held key are passed on to the base class, so holding Enter clicks only once
    // here.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace ui
