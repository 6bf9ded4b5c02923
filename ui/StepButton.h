#pragma once

#include <QAbstractButton>

namespace ui {

// A step button of the experiment page: drawn like a push button, but never
// takes the keyboard focus and has no accelerator, so it is worked with the
// mouse only. A disabled one shows a greyed caption and ignores clicks.
class StepButton : public QAbstractButton {
    Q_OBJECT
public:
    StepButton(QWidget* parent, const QRect& geometry, const QString& caption, bool enabled);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
