#include "ui/EntryField.h"

#include "ui/Label.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace ui {
namespace {

constexpr char16_t backspaceCode = 8;

bool isControlCode(QChar c) {
    return c.unicode() < 32 || c.unicode() == 127;
}

// Keys that edit or move the caret without typing anything.
bool isEditingKey(int key) {
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace

EntryField::EntryField(QWidget* parent, const QRect& geometry, int maxLength) : QLineEdit(parent) {
    setMaxLength(maxLength);
    setFrame(true);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(geometry);
}

QColor EntryField::textColour() const {
    return palette().color(QPalette::Active, QPalette::Text);
}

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
        return QChar(ctrl ? 127 : backspaceCode);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QChar(13);
    if (key == Qt::Key_Escape)
        return QChar(27);
    if (isEditingKey(key))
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
            return QChar(0); // Ctrl with a digit or a sign types nothing
        }
    }
    const QString text = event.text();
    if (text.isEmpty() || isControlCode(text.at(0)))
        return QChar(0);
    return text.at(0);
}

bool EntryField::event(QEvent* e) {
    // A key that types a character is the field's own: no shortcut of the
    // window or the application takes it first.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (typedCharacter(*key).unicode() != 0) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void EntryField::type(QChar c) {
    if (hook_)
        hook_(*this, c);
    if (c.unicode() == backspaceCode) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QLineEdit::keyPressEvent(&backspace);
        return;
    }
    if (c.unicode() == 0 || isControlCode(c))
        return; // dropped, or a control character that types nothing
    // Inserted at the caret over the selection, within the maximum length.
    insert(QString(c));
}

void EntryField::typeText(int position, const QString& text) {
    setCursorPosition(position);
    for (const QChar c : text)
        type(c);
}

void EntryField::setLabels(Label* caption, Label* verdict) {
    caption_ = caption;
    verdict_ = verdict;
    if (verdict_) {
        verdict_->installEventFilter(this);
        connect(verdict_, &Label::captionChanged, this, [this] {
            if (!verdict_->isHidden())
                announceVerdict();
        });
    }
}

QString EntryField::shownVerdict() const {
    return verdict_ && !verdict_->isHidden() ? verdict_->caption() : QString();
}

void EntryField::announceVerdict() {
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

bool EntryField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verdict_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        announceVerdict();
    return QLineEdit::eventFilter(watched, event);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    const QChar c = typedCharacter(*event);
    if (c.unicode() == 0) {
        // Ctrl with a key that is no letter types nothing; the line edit
        // would still insert its text where another modifier comes with it
        // (Ctrl on the keypad, Ctrl+Meta), past the hook.
        const QString text = event->text();
        if (text.isEmpty() || isControlCode(text.at(0))) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (!isEditingKey(event->key())) {
            event->accept();
            return;
        }
        // An editing key edits; text that comes with it (Alt+Home with a
        // character from an odd keyboard map) is not typed either.
        QKeyEvent bare(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                       event->isAutoRepeat(), static_cast<quint16>(event->count()),
                       event->device());
        QLineEdit::keyPressEvent(&bare);
        event->setAccepted(bare.isAccepted());
        return;
    }
    event->accept();
    type(c);
}

QMenu* EntryField::createContextMenu() {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return nullptr;
    // The pupils' language, and no shortcut hints: those keys do nothing in
    // the field.
    static const std::pair<const char*, const char*> russian[] = {
        {"Undo", "Отменить"},          {"Redo", "Повторить"}, {"Cut", "Вырезать"},
        {"Copy", "Копировать"},        {"Paste", "Вставить"}, {"Delete", "Удалить"},
        {"Select All", "Выделить всё"}};
    for (QAction* action : menu->actions()) {
        QString text = action->text().section(u'\t', 0, 0);
        const QString plain = QString(text).remove(u'&');
        for (const auto& [english, translated] : russian) {
            if (plain == QLatin1String(english))
                text = QString::fromUtf8(translated);
        }
        action->setText(text);
    }
    return menu;
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
    if (const QPointer<QMenu> menu = createContextMenu()) {
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
}

QVariant EntryField::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void EntryField::inputMethodEvent(QInputMethodEvent* event) {
    // Nothing is composed in the field; committed text is typed.
    for (const QChar c : event->commitString())
        type(c);
    event->accept();
}

} // namespace ui
