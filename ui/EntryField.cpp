#include "ui/EntryField.h"

#include <QKeyEvent>

namespace ui {

EntryField::EntryField(QWidget* parent, const QRect& geometry, int maxLength) : QLineEdit(parent) {
    setMaxLength(maxLength);
    setFrame(true);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(geometry);
}

QColor EntryField::textColour() const { return palette().color(QPalette::Active, QPalette::Text); }

void EntryField::setTextColour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::Text, colour);
    pal.setColor(QPalette::Inactive, QPalette::Text, colour);
    setPalette(pal);
}

QChar EntryField::typedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier);
    if (key == Qt::Key_Backspace)
        return QChar(ctrl ? 127 : 8);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QChar(13);
    if (key == Qt::Key_Escape)
        return QChar(27);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return QChar(0);
    if (ctrl) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QChar(key - Qt::Key_A + 1);
        switch (key) {
        case Qt::Key_BracketLeft:
            return QChar(27);
        case Qt::Key_Backslash:
            return QChar(28);
        case Qt::Key_BracketRight:
            return QChar(29);
        default:
            break;
        }
    }
    const QString text = event.text();
    if (text.isEmpty())
        return QChar(0);
    const QChar c = text.at(0);
    // Keys such as Delete report a control character as their text; they
    // type nothing.
    if (c.unicode() < 32 || c.unicode() == 127)
        return ctrl ? c : QChar(0);
    return c;
}

bool EntryField::event(QEvent* e) {
    // A key the hook drops must not act as an editing shortcut either.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (typedCharacter(*key).unicode() != 0) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    QChar c = typedCharacter(*event);
    if (c.unicode() == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (hook_)
        hook_(*this, c);
    event->accept();
    if (c.unicode() == 0)
        return;
    if (c.unicode() == 8) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QLineEdit::keyPressEvent(&backspace);
        return;
    }
    if (c.unicode() < 32 || c.unicode() == 127)
        return; // a control character the hook let through types nothing
    // Insert the (possibly replaced) character as a plain keystroke.
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QLineEdit::keyPressEvent(&plain);
}

} // namespace ui
