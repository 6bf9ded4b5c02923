#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A rectangle whose 1-px outline runs along the control's outer edge, either
// without fill (what lies beneath stays visible) or filled white.
class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QRect& geometry, const QColor& outline, bool whiteFill);

    QColor outline() const { return outline_; }
    bool whiteFill() const { return whiteFill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor outline_;
    bool whiteFill_;
};

} // namespace ui
