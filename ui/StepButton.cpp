#include "ui/StepButton.h"

#include "ui/ButtonFace.h"
#include "ui/Fonts.h"

namespace ui {

StepButton::StepButton(QWidget* parent, const QRect& geometry, const QString& caption, bool enabled)
    : QAbstractButton(parent) {
    // The caption is set without mnemonic parsing: no accelerator.
    setText(caption);
    setShortcut(QKeySequence());
    setFont(layoutFont(Face::Arial, 24));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setGeometry(geometry);
    setEnabled(enabled);
}

void StepButton::paintEvent(QPaintEvent*) {
    paintButtonFace(*this);
}

} // namespace ui
