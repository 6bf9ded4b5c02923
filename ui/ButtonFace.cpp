/*
 * Draws the style's bevel, then the focus rectangle if there is focus, then the caption on top.
 * The painter opens on the button itself, so call it from the button's paint event.
 */
#include "ui/ButtonFace.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace ui {

void paintButtonFace(QAbstractButton& button) {
    QPainter p(&button);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = QStyleOptionButton::None;
    if (button.isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, &button);
    if (button.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        focus.rect = button.rect().adjusted(3, 3, -3, -3);
        button.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, &button);
    }
    const QPalette::ColorGroup group = button.isEnabled() ? QPalette::Active : QPalette::Disabled;
    p.setPen(button.palette().color(group, QPalette::ButtonText));
    p.setFont(button.font());
    const QFontMetrics fm(button.font());
    const int textWidth = fm.horizontalAdvance(button.text());
    // Negative for a caption wider than the button: 50 in 40 starts at -5 and overruns both sides
    // equally.
    const int x = (button.width() - textWidth) / 2;
    // drawText wants the baseline: height 25, font height 15 and ascent 12 give 17, or 18 while
    // pressed.
    const int y = (button.height() - fm.height()) / 2 + fm.ascent() + (button.isDown() ? 1 : 0);
    p.drawText(x, y, button.text());
}

} // namespace ui
