#pragma once

#include <QChar>
#include <QLineEdit>

#include <functional>

class QInputMethodEvent;
class QMenu;

namespace ui {

class Label;

// A single-line entry field with a key hook. Every key that types a
// character, control characters included, first goes to the hook, which may
// leave the character, replace it, or drop it by setting it to QChar(0).
// A dropped key does nothing at all: neither the character nor the editing
// shortcut the key would otherwise trigger (Ctrl+A, C, V, X, Y, Z, K, U,
// Ctrl+Shift+Z, Ctrl+Backspace, Enter, Escape...). Keys that type no
// character (Delete, arrows, Home, End, with or without Shift, Shift+Insert,
// Ctrl+Insert, Shift+Delete, Tab) work as usual, and so do the context menu
// and a middle-click paste: pasted text is not filtered, only cut to the
// maximum length. Input methods and drag and drop are off; text an input
// method commits all the same goes through the hook character by character.
// Focus from the keyboard selects the whole text, a mouse click selects
// nothing.
class EntryField : public QLineEdit {
    Q_OBJECT
public:
    using KeyHook = std::function<void(EntryField& field, QChar& key)>;

    EntryField(QWidget* parent, const QRect& geometry, int maxLength);

    void setKeyHook(KeyHook hook) { hook_ = std::move(hook); }

    // Types text at a position as if its characters were typed there one by
    // one: each goes through the key hook and the maximum length. Text given
    // by assistive technology reaches the field only this way.
    void typeText(int position, const QString& text);

    // The label captioning the field (its name for assistive technology) and
    // the label of its verdict (its description while shown).
    void setLabels(Label* caption, Label* verdict);
    Label* captionLabel() const { return caption_; }
    Label* verdictLabel() const { return verdict_; }
    // The verdict while its label is shown, otherwise empty.
    QString shownVerdict() const;
    QColor textColour() const;
    void setTextColour(const QColor& colour);

    // The character a key event types, as the field's key hook sees it:
    // Ctrl+letter gives its control code, Enter 13, Escape 27, Backspace 8
    // (Ctrl+Backspace 127); QChar(0) for a key that types nothing (editing
    // and navigation keys, Tab, Ctrl with a key that is no letter).
    static QChar typedCharacter(const QKeyEvent& event);

    // The context menu: undo, redo, cut, copy, paste, delete, select all,
    // without the shortcut hints of keys the field does not take.
    QMenu* createContextMenu();

    using QLineEdit::inputMethodQuery;
    // Tells the platform that the field takes no input method.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announceVerdict();

    // Runs one typed character through the hook and lets the field take
    // what comes out.
    void type(QChar c);

    KeyHook hook_;
    Label* caption_ = nullptr;
    Label* verdict_ = nullptr;
};

} // namespace ui
