#pragma once

#include <QAbstractButton>

namespace ui {

// A push button of the navigation bar: a tab stop that takes the focus when
// clicked and is pressed with Space or Enter while it holds the focus.
class PushButton : public QAbstractButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QRect& geometry, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
