// The entry fields' key filter: the plain function on its own, then the
// fields as a pupil works them, with real key events: typing, the editing
// keys that work, the shortcuts that are swallowed, pasting, focus and
// selection, input methods and drag and drop.

#include "BenchFixture.h"
#include "FieldMenu.h"
#include "experiment/KeyFilter.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>

#include <memory>

// Checks what reaches an entry field's text by each route: the filter function called directly,
// key events, the clipboard, the context menu and an input method's commit. Most tests are driven
// by rows: a _data slot fills the table and the slot of the same name fetches one row, readies a
// field through prepare(), sends events and compares text, selection or clipboard. init() builds a
// new form for each row and puts a known word on the clipboard, so no row sees the edits or undo
// history of the one before. Expected values depend on focus, caret and selection being set before
// the first key is sent.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// The cast yields null when the control found is not an EntryField, so prepare() can test a single
// pointer.
ui::EntryField* fieldNamed(const TmainForm& f, const QString& name) {
    return qobject_cast<ui::EntryField*>(controlNamed(f, name));
}

// One typed character as the keyboard delivers it (shortcut override first).
void typeChar(QWidget* w, QChar c) {
    // For printable Latin-1 characters Qt's key codes equal the upper-case character code, so 'e'
    // is sent as Qt::Key_E while the text stays "e". A character outside the listed classes, such
    // as a control character, goes out as Key_unknown.
    Qt::Key key = Qt::Key_unknown;
    if (c.isLetterOrNumber() || c.isPunct() || c.isSymbol() || c == u' ')
        key = Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, w, key, QString(c), Qt::NoModifier);
}

} // namespace

// Qt Test runs the private slots as tests, except init(), cleanup() and the _data slots. init()
// and cleanup() enclose every row, not just every slot, so fx_ holds a form only while a row is
// running.
class KeyFilterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BenchFixture> fx_;

    // A field made ready: text, selection, focus from the mouse.
    ui::EntryField* prepare(const QString& name, const QString& text, int selStart = -1,
                            int selLength = 0) {
        // With the default selStart of -1 the caret stays where setText() leaves it, at the end of
        // the text. A selStart with no length places the caret there, and a positive length
        // selects from there on. The result is null if the form has no entry field of that name.
        ui::EntryField* e = fieldNamed(fx_->f(), name);
        if (!e)
            return nullptr;
        e->setFocus(Qt::MouseFocusReason);
        // setText() clears the selection and the undo history, so it has to come before the
        // selection is made. It also means that undo in a test can only reach what was typed after
        // this call.
        e->setText(text);
        if (selStart >= 0 && selLength > 0)
            e->setSelection(selStart, selLength);
        else if (selStart >= 0)
            e->setCursorPosition(selStart);
        return e;
    }

private slots:
    void init() {
        // Built anew for each row; cleanup() has already destroyed the form before it.
        fx_ = std::make_unique<BenchFixture>();
        // Focus needs an active window: until then QApplication::focusWidget() would not report
        // the field under test.
        QVERIFY(QTest::qWaitForWindowActive(fx_->form.get()));
        // Empties the answer fields, so that a test which sets up one field knows what the others
        // hold.
        for (ui::EntryField* e : answerFields(fx_->f()))
            e->clear();
        // A marker that the swallowed shortcuts must leave in place. The clipboard belongs to the
        // whole application and outlives the form, so it is reset for every row.
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    }
    void cleanup() { fx_.reset(); }

    // The filter itself: (whole current text, typed character) -> what the
    // field receives, QChar(0) for dropped.
    void plainFilter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QChar>("result");
        // The filter has no separate flag for refusal: a null character in the result column means
        // that nothing is typed.
        const QChar dropped(0);
        const auto row = [](const char* name, const char* text, QChar typed, QChar result) {
            QTest::newRow(name) << QString::fromUtf8(text) << typed << result;
        };
        // newRow() copies the row name, so the temporary string behind qPrintable() need only live
        // until the call returns.
        for (char d = '0'; d <= '9'; ++d)
            row(qPrintable(QStringLiteral("digit %1").arg(QLatin1Char(d))), "", QChar(d), QChar(d));
        // "0,025" already has five characters, yet the filter lets the 6 through. The limit is
        // tested on real fields in typing_data().
        row("digit into a full text (the length is the field's affair)", "0,025", u'6', u'6');
        row("backspace", "", QChar(8), QChar(8));
        // The comma rule must not catch Backspace, or a text with a comma in it could no longer be
        // corrected.
        row("backspace after a comma", "0,0", QChar(8), QChar(8));
        // The full stop is turned into a comma first and then falls under the same rule: "0"
        // accepts it, while "0,0" below refuses it just as it refuses a typed comma.
        row("full stop becomes a comma", "0", u'.', u',');
        row("leading full stop", "", u'.', u',');
        row("comma", "0", u',', u',');
        row("leading comma", "", u',', u',');
        row("second comma", "0,0", u',', dropped);
        row("full stop after a comma", "0,0", u'.', dropped);
        row("comma after a lone comma", ",", u',', dropped);
        // The comma stands first here, so a check of the last character alone would miss it. The
        // filter is given no caret position; only the presence of a comma counts.
        row("comma anywhere in the text", ",12", u',', dropped);
        row("latin letter", "", u'a', dropped);
        row("letter e", "1", u'e', dropped);
        row("letter E", "1", u'E', dropped);
        row("cyrillic letter", "", QChar(0x0436), dropped);
        row("cyrillic capital", "", QChar(0x0417), dropped);
        row("space", "1", u' ', dropped);
        row("minus", "", u'-', dropped);
        row("plus", "", u'+', dropped);
        row("slash", "1", u'/', dropped);
        // QChar::isDigit() is true for this character and the fullwidth one, and isNumber() for
        // the superscript as well. These three rows hold the filter to the plain digits '0' to
        // '9'; a Unicode-wide test in its place would fail them.
        row("arabic-indic digit", "", QChar(0x0663), dropped);
        row("fullwidth digit", "", QChar(0xFF11), dropped);
        row("superscript two", "", QChar(0x00B2), dropped);
        // From here on come control characters as the keyboard produces them. Ctrl with a letter
        // gives the letter's place in the alphabet, so C is 3, V is 22 and Z is 26. Character 8,
        // which is both Ctrl+H and Backspace, is the one that passes.
        row("enter", "1", QChar(13), dropped);
        row("escape", "1", QChar(27), dropped);
        row("ctrl+c", "1", QChar(3), dropped);
        row("ctrl+v", "1", QChar(22), dropped);
        row("ctrl+x", "1", QChar(24), dropped);
        row("ctrl+z", "1", QChar(26), dropped);
        row("ctrl+a", "1", QChar(1), dropped);
        row("tab character", "1", QChar(9), dropped);
        row("ctrl+backspace", "1", QChar(127), dropped);
        // Null goes in and null comes out, which is the same value as a refusal.
        row("nul", "1", QChar(0), dropped);
    }

    void plainFilter() {
        QFETCH(QString, text);
        QFETCH(QChar, typed);
        QFETCH(QChar, result);
        // No widget takes part: the result depends on the two arguments alone, so a failure here
        // points to the filter and not to the field's key handling.
        QCOMPARE(experiment::filterKey(text, typed), result);
    }

    // Real key strokes into a real field: (field, text, selection, typed
    // characters) -> the field's text.
    void typing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        const auto row = [](const char* name, const char* field, const char* text, int selStart,
                            int selLength, const char* typed, const char* result) {
            QTest::newRow(name) << QString::fromLatin1(field) << QString::fromUtf8(text) << selStart
                                << selLength << QString::fromUtf8(typed)
                                << QString::fromUtf8(result);
        };
        // The second character arrives as a full stop, finds "0" without a comma and goes in as
        // one; the digits after it are unaffected.
        row("0.02 typed", "Edit_l1", "", 0, 0, "0.02", "0,02");
        row("full stop into an empty field", "Edit_l2", "", 0, 0, ".", ",");
        row("comma, then more", "Edit_l3", "", 0, 0, ",06", ",06");
        row("second comma refused", "Edit_f1", "0,0", 3, 0, ",", "0,0");
        row("full stop after a comma refused", "Edit_f2", "0,0", 3, 0, ".", "0,0");
        // The whole text is selected, so the typed character would have replaced the old comma. It
        // is still refused, because the filter is given the full current text, including the
        // selected part. A refused character must leave the selected text in place too.
        row("comma refused even over the selected comma", "Edit_f3", "0,02", 0, 4, ",", "0,02");
        row("full stop refused over the selected comma", "Edit_uprug", "0,02", 1, 1, ".", "0,02");
        row("digit replaces the selection", "Edit_l1", "0,02", 0, 4, "5", "5");
        // Positions 2 and 3, the "02" after the comma, give way to the 6, which leaves "0,6".
        row("digit replaces part of the text", "Edit_l1", "0,02", 2, 2, "6", "0,6");
        row("sixth character refused", "Edit_l3", "0,025", 5, 0, "6", "0,025");
        // The caret stands after the first character. At full length a new character is refused
        // wherever it is typed; it neither overwrites nor pushes out the last one.
        row("sixth character refused in the middle", "Edit_l3", "0,025", 1, 0, "6", "0,025");
        row("digits up to five", "Edit_uprug", "", 0, 0, "1234567", "12345");
        row("letters dropped", "Edit_f1", "1", 1, 0, "abcxyzE", "1");
        row("cyrillic letters dropped", "Edit_f2", "", 0, 0, "жЖзпр", "");
        // Each character is judged by itself: a refused one does not stop the ones after it, so
        // the 1 and the 2 get through and join up as "12".
        row("signs and spaces dropped", "Edit_f3", "", 0, 0, "-+ e1 -2", "12");
        row("exponent cannot be typed", "Edit_uprug", "", 0, 0, "5e1", "51");
        // The comma goes in at the caret, not at the end: "0" and "04" become "0,04".
        row("caret in the middle", "Edit_l2", "004", 1, 0, ".", "0,04");
        row("backspace", "Edit_l1", "0,02", 4, 0, "\b", "0,0");
        row("backspace over a selection", "Edit_l1", "0,02", 1, 2, "\b", "02");
        // Backspace removes the only comma and leaves "0", so the full stop is accepted again.
        // This would fail if the field remembered having had a comma instead of looking at its
        // present text.
        row("backspace, then a comma again", "Edit_l1", "0,", 2, 0, "\b.", "0,");
    }

    void typing() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        ui::EntryField* e = prepare(field, text, selStart, selLength);
        QVERIFY(e);
        for (const QChar c : typed) {
            // In the typed column \b stands for the Backspace key. It is sent as a real key press,
            // since typeChar() would give it Key_unknown.
            if (c == u'\b')
                QTest::keyClick(e, Qt::Key_Backspace);
            else
                typeChar(e, c);
        }
        QCOMPARE(e->text(), result);
    }

    // Each field refuses a comma by its own text alone.
    void commaByOwnTextAlone() {
        TmainForm& f = fx_->f();
        for (ui::EntryField* e : answerFields(f)) {
            prepare(e->objectName(), QStringLiteral("1,5"));
        }
        // The one field emptied while its neighbours keep "1,5". A filter that looked at another
        // field, or kept one flag for the form, would refuse the comma typed next.
        ui::EntryField* e = prepare(QStringLiteral("Edit_uprug"), QString());
        typeChar(e, u',');
        QCOMPARE(e->text(), QStringLiteral(","));
        for (ui::EntryField* other : answerFields(f)) {
            if (other == e)
                continue;
            // Mouse focus and end(false) leave the caret at the end with nothing selected, so an
            // accepted full stop would show as a changed text. By now Edit_uprug has a comma of
            // its own as well.
            other->setFocus(Qt::MouseFocusReason);
            other->end(false);
            typeChar(other, u'.');
            QCOMPARE(other->text(), QStringLiteral("1,5"));
        }
    }

    // Keys that type nothing edit and move as usual: (text, caret or
    // selection, keys) -> text, selected text.
    void editingKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QList<int>>("keys"); // key | modifiers
        QTest::addColumn<QString>("then");    // typed afterwards
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("selected");
        // Converted to int so that joining it to a key gives a plain int, which fits the
        // QList<int> column.
        const int shift = int(Qt::ShiftModifier);
        const auto row = [](const char* name, const char* text, int selStart, int selLength,
                            QList<int> keys, const char* then, const char* result,
                            const char* selected) {
            QTest::newRow(name) << QString::fromUtf8(text) << selStart << selLength << keys
                                << QString::fromUtf8(then) << QString::fromUtf8(result)
                                << QString::fromUtf8(selected);
        };
        row("delete", "123", 0, 0, {Qt::Key_Delete}, "", "23", "");
        row("delete a selection", "0,02", 1, 2, {Qt::Key_Delete}, "", "02", "");
        // The caret is not compared directly. The character typed afterwards shows where it went:
        // from the end of "13" Left moves it to 1, and the 2 lands between the digits.
        row("left, then type", "13", 2, 0, {Qt::Key_Left}, "2", "123", "");
        row("right, then type", "13", 0, 0, {Qt::Key_Right}, "2", "123", "");
        row("home, then type", "23", 2, 0, {Qt::Key_Home}, "1", "123", "");
        row("end, then type", "12", 0, 0, {Qt::Key_End}, "3", "123", "");
        row("shift+home selects", "0,02", 4, 0, {Qt::Key_Home | shift}, "", "0,02", "0,02");
        // The selection runs from the caret at 1 to the end, so the leading 0 is left out.
        row("shift+end selects", "0,02", 1, 0, {Qt::Key_End | shift}, "", "0,02", ",02");
        row("shift+left selects", "0,02", 4, 0, {Qt::Key_Left | shift, Qt::Key_Left | shift}, "",
            "0,02", "02");
        row("shift+right selects", "0,02", 0, 0, {Qt::Key_Right | shift}, "", "0,02", "0");
        row("selection replaced by a digit", "0,02", 4, 0, {Qt::Key_Home | shift}, "7", "7", "");
        // The two steps to the left select "23", and Delete removes both characters at once.
        row("shift+left and delete", "123", 3, 0,
            {Qt::Key_Left | shift, Qt::Key_Left | shift, Qt::Key_Delete}, "", "1", "");
    }

    void editingKeys() {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QList<int>, keys);
        QFETCH(QString, then);
        QFETCH(QString, result);
        QFETCH(QString, selected);
        ui::EntryField* e = prepare(QStringLiteral("Edit_l1"), text, selStart, selLength);
        // Splits the packed value again: the modifier bits lie above the key codes, so the mask
        // separates the two without loss.
        for (const int k : keys)
            QTest::keyClick(e, Qt::Key(k & ~int(Qt::KeyboardModifierMask)),
                            Qt::KeyboardModifiers(k & int(Qt::KeyboardModifierMask)));
        for (const QChar c : then)
            typeChar(e, c);
        QCOMPARE(e->text(), result);
        QCOMPARE(e->selectedText(), selected);
    }

    // An editing key that arrives with a character (an odd keyboard map)
    // edits or moves as usual and types nothing.
    void editingKeyWithText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("selected");
        const Qt::KeyboardModifiers none;
        // The text column is compared together with the selection, so a mark that slipped in would
        // be noticed even though it has no width on screen.
        QTest::newRow("alt+home with a zero-width mark")
            << "12" << 2 << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::AltModifier)
            << QString(QChar(0xFEFF)) << "12" << QString();
        QTest::newRow("home with a letter") << "12" << 2 << int(Qt::Key_Home) << none << "a"
                                            << "12" << QString();
        QTest::newRow("left with a cyrillic letter") << "13" << 2 << int(Qt::Key_Left) << none
                                                     << QString::fromUtf8("ж") << "13" << QString();
        // The key does its own work and its text is ignored: the 1 is deleted and no comma appears
        // in its place.
        QTest::newRow("delete with a full stop") << "123" << 0 << int(Qt::Key_Delete) << none << "."
                                                 << "23" << QString();
        // ",02" must remain selected. Had the space been typed as well, it would have replaced the
        // selection.
        QTest::newRow("shift+end with a space")
            << "0,02" << 1 << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ShiftModifier) << " "
            << "0,02"
            << ",02";
        QTest::newRow("insert with a digit") << "1" << 1 << int(Qt::Key_Insert) << none << "5"
                                             << "1" << QString();
    }

    void editingKeyWithText() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QString, keyText);
        QFETCH(QString, result);
        QFETCH(QString, selected);
        ui::EntryField* e = prepare(QStringLiteral("Edit_l1"), text, caret);
        // The text is passed explicitly, because keyClick() would derive it from the key and could
        // not pair Home with a letter.
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key(key), keyText, mods);
        QCOMPARE(e->text(), result);
        QCOMPARE(e->selectedText(), selected);
    }

    // Shortcuts whose key types a control character do nothing at all: no
    // text, no selection, no clipboard, no undo or redo.
    void swallowedShortcuts_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("ctrl+c") << int(Qt::Key_C) << ctrl;
        QTest::newRow("ctrl+v") << int(Qt::Key_V) << ctrl;
        QTest::newRow("ctrl+x") << int(Qt::Key_X) << ctrl;
        // This and the next two rows are the usual undo and redo keys. They show something only
        // because the test leaves one step available in each direction.
        QTest::newRow("ctrl+z") << int(Qt::Key_Z) << ctrl;
        QTest::newRow("ctrl+y") << int(Qt::Key_Y) << ctrl;
        QTest::newRow("ctrl+shift+z") << int(Qt::Key_Z) << (ctrl | Qt::ShiftModifier);
        QTest::newRow("ctrl+a") << int(Qt::Key_A) << ctrl;
        QTest::newRow("ctrl+k") << int(Qt::Key_K) << ctrl;
        QTest::newRow("ctrl+u") << int(Qt::Key_U) << ctrl;
        QTest::newRow("ctrl+w") << int(Qt::Key_W) << ctrl;
        QTest::newRow("ctrl+backspace") << int(Qt::Key_Backspace) << ctrl;
        // Ctrl with a key that is no letter types nothing, whatever comes with it.
        QTest::newRow("ctrl+digit") << int(Qt::Key_1) << ctrl;
        // Without Ctrl a full stop would become a comma here, since the field holds "12" when the
        // key arrives. With "1" selected, the text would turn into ",2".
        QTest::newRow("ctrl+keypad full stop")
            << int(Qt::Key_Period) << (ctrl | Qt::KeypadModifier);
        QTest::newRow("ctrl+keypad digit") << int(Qt::Key_5) << (ctrl | Qt::KeypadModifier);
        QTest::newRow("ctrl+keypad star") << int(Qt::Key_Asterisk) << (ctrl | Qt::KeypadModifier);
        QTest::newRow("ctrl+meta full stop") << int(Qt::Key_Period) << (ctrl | Qt::MetaModifier);
        QTest::newRow("enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("keypad enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
    }

    void swallowedShortcuts() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        TmainForm& f = fx_->f();
        // "12" and ",5" typed as two edits, the second undone through the
        // context menu, so that both undo and redo have something to do;
        // then part of the text selected.
        ui::EntryField* e = prepare(QStringLiteral("Edit_f1"), QString());
        // Left and Right bring the caret back to where it was, but they end the run of typing.
        // Without them undo would take back "12,5" as a whole and leave an empty field.
        QTest::keyClicks(e, QStringLiteral("12"));
        QTest::keyClick(e, Qt::Key_Left);
        QTest::keyClick(e, Qt::Key_Right);
        QTest::keyClicks(e, QStringLiteral(",5"));
        {
            // The caller owns the menu. The inner block destroys it before the shortcut is sent.
            const std::unique_ptr<QMenu> menu(e->createContextMenu());
            QAction* undo = menuAction(*menu, "Отменить");
            QVERIFY(undo && undo->isEnabled());
            undo->trigger();
        }
        QCOMPARE(e->text(), QStringLiteral("12"));
        // The typed "12" can still be undone and ",5" redone. An edit made by the shortcut would
        // clear the redo step, so the same check afterwards also catches a change that left the
        // text looking the same.
        QVERIFY(e->isUndoAvailable() && e->isRedoAvailable());
        // Selecting only the 1 exposes several effects at once: a copy would put "1" on the
        // clipboard, a cut would leave "2", Ctrl+A would widen the selection and a typed character
        // would replace it.
        e->setSelection(0, 1);
        const QString before = e->text();
        const QString selectedBefore = e->selectedText();
        // Must exist before the key is sent, as it records only the signals emitted from then on.
        QSignalSpy returns(e, &QLineEdit::returnPressed);

        QTest::keyClick(e, Qt::Key(key), mods);

        QCOMPARE(e->text(), before);
        QCOMPARE(e->selectedText(), selectedBefore);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clip"));
        QVERIFY(e->isUndoAvailable() && e->isRedoAvailable());
        // Enter must not be reported as a finished entry.
        QCOMPARE(returns.count(), 0);
        // Neither Enter nor Escape may move the focus on, and the form must stay open without
        // having been asked to close.
        QCOMPARE(QApplication::focusWidget(), e);
        QVERIFY(!f.closeRequested());
        QVERIFY(f.isVisible());
    }

    // Ctrl+H types the Backspace character, and acts as Backspace.
    void ctrlHIsBackspace() {
        // H is the eighth letter, so Ctrl+H gives character 8, the one control character the
        // filter lets through. With the caret after "12" it removes the 2.
        ui::EntryField* e = prepare(QStringLiteral("Edit_f2"), QStringLiteral("12"), 2);
        QTest::keyClick(e, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral("1"));
    }

    // Pasted text is not filtered, only cut to five characters.
    void paste_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("result");
        // The full stop stays as it is; typed by hand, the same text would end up as "0,02".
        QTest::newRow("full stop") << QString() << 0 << "0.02"
                                   << "0.02";
        QTest::newRow("letters") << QString() << 0 << "abc"
                                 << "abc";
        // "1" and the pasted text make "1 ,2,3", of which the first five characters remain, both
        // commas included.
        QTest::newRow("spaces and a second comma") << "1" << 1 << " ,2,3"
                                                   << "1 ,2,";
        QTest::newRow("cut to five") << QString() << 0 << "123456789"
                                     << "12345";
        // Two characters are there already, so only the first three of the pasted ones fit.
        QTest::newRow("cut to what is left") << "12" << 2 << "3456789"
                                             << "12345";
        QTest::newRow("into a full field") << "0,025" << 5 << "9"
                                           << "0,025";
    }

    void paste() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, clipboard);
        QFETCH(QString, result);
        // Shift+Insert, and the context menu's paste.
        ui::EntryField* e = prepare(QStringLiteral("Edit_l2"), text, caret);
        // Replaces the marker set by init(). It is done before either route is tried, so both
        // paste the same text.
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(e->text(), result);

        // The second route uses another field prepared in the same way, so what the first paste
        // left behind cannot affect it.
        e = prepare(QStringLiteral("Edit_f3"), text, caret);
        const std::unique_ptr<QMenu> menu(e->createContextMenu());
        QAction* pasteAction = menuAction(*menu, "Вставить");
        QVERIFY(pasteAction);
        pasteAction->trigger();
        QCOMPARE(e->text(), result);
    }

    // Copy and cut through Ctrl+Insert, Shift+Delete and the context menu.
    void copyAndCut() {
        // Every step selects something different, so the clipboard goes from "clip" to "02", "0,",
        // "0" and "2". A step that did nothing would leave the previous value and fail.
        ui::EntryField* e = prepare(QStringLiteral("Edit_l1"), QStringLiteral("0,02"), 2, 2);
        QTest::keyClick(e, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("02"));
        QCOMPARE(e->text(), QStringLiteral("0,02"));

        // Cutting the first two characters of "0,02" leaves "02", the text the next step works on.
        e->setSelection(0, 2);
        QTest::keyClick(e, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0,"));
        QCOMPARE(e->text(), QStringLiteral("02"));

        e->setSelection(0, 1);
        {
            const std::unique_ptr<QMenu> menu(e->createContextMenu());
            QAction* cut = menuAction(*menu, "Вырезать");
            QVERIFY(cut);
            cut->trigger();
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0"));
        QCOMPARE(e->text(), QStringLiteral("2"));
        // Only the "2" is left by now.
        e->selectAll();
        {
            const std::unique_ptr<QMenu> menu(e->createContextMenu());
            QAction* copy = menuAction(*menu, "Копировать");
            QVERIFY(copy);
            copy->trigger();
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2"));
    }

    // Focus from the keyboard selects the whole text; a mouse click
    // selects nothing.
    void focusSelection() {
        TmainForm& f = fx_->f();
        // The texts are set directly, without prepare(), because the focus itself is under test
        // here and must arrive by the Tab key.
        f.Edit_l3->setText(QStringLiteral("0,06"));
        f.Edit_uprug->setText(QStringLiteral("50"));
        // A starting point without a selection; the next Tab is the first focus change made from
        // the keyboard.
        f.Edit_f3->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(f.Edit_f3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Edit_l3);
        QCOMPARE(f.Edit_l3->selectedText(), QStringLiteral("0,06"));
        QTest::keyClick(f.Edit_l3, Qt::Key_Tab);
        QCOMPARE(f.Edit_uprug->selectedText(), QStringLiteral("50"));
        // Going backwards counts as the keyboard too, and the field left behind must give up its
        // selection.
        QTest::keyClick(f.Edit_uprug, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), f.Edit_l3);
        QCOMPARE(f.Edit_l3->selectedText(), QStringLiteral("0,06"));
        QVERIFY(!f.Edit_uprug->hasSelectedText());

        // The pupil clicks into a field: the caret goes there, nothing is
        // selected, and what is typed is inserted.
        QTest::mouseClick(f.Edit_uprug, Qt::LeftButton, {}, QPoint(f.Edit_uprug->width() - 4, 18));
        QCOMPARE(QApplication::focusWidget(), f.Edit_uprug);
        QVERIFY(!f.Edit_uprug->hasSelectedText());
        // The click fell near the right edge, beyond the short text, so the caret is after "50"
        // and the 0 makes "500". If the field had selected its text on the click, only "0" would
        // remain.
        typeChar(f.Edit_uprug, u'0');
        QCOMPARE(f.Edit_uprug->text(), QStringLiteral("500"));
    }

    // Input methods are off for the fields; text an input method commits
    // all the same is typed through the filter.
    void inputMethods() {
        TmainForm& f = fx_->f();
        ui::EntryField* e = prepare(QStringLiteral("Edit_l1"), QString());
        // Gives the field a first character, so the commit further down has to add to existing
        // text.
        QTest::keyClicks(e, QStringLiteral("0"));
        for (ui::EntryField* field : answerFields(f)) {
            QVERIFY(!field->testAttribute(Qt::WA_InputMethodEnabled));
            // Asks the field as the platform's input method would. The attribute and the answer to
            // the query are separate, so both are checked.
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(field, &query);
            QVERIFY(!query.value(Qt::ImEnabled).toBool());
        }
        // Text still being composed is not part of text(), so the field must go on reporting "0".
        QInputMethodEvent preedit(QStringLiteral("ж"), {});
        QCoreApplication::sendEvent(e, &preedit);
        QCOMPARE(e->text(), QStringLiteral("0"));
        QInputMethodEvent commit;
        // Traced through the filter: the full stop becomes a comma, 0 passes, a is dropped, 2
        // passes, the second comma is dropped because the first is already in the text, ж is
        // dropped and 5 passes. Together with the "0" already there this gives "0,025", exactly
        // five characters.
        commit.setCommitString(QStringLiteral(".0a2,ж5"));
        QCoreApplication::sendEvent(e, &commit);
        QCOMPARE(e->text(), QStringLiteral("0,025"));
    }

    // The context menu offers its commands in Russian, without hints of
    // shortcuts the field does not take.
    void contextMenuWithoutShortcutHints() {
        ui::EntryField* e = prepare(QStringLiteral("Edit_f1"), QStringLiteral("1"));
        const std::unique_ptr<QMenu> menu(e->createContextMenu());
        QStringList commands;
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // Qt menus show whatever follows a tab character in an action's text as its shortcut,
            // so a text without a tab shows no hint.
            QVERIFY2(!a->text().contains(u'\t'), qPrintable(a->text()));
            // text() returns a copy, so removing the mnemonic marks leaves the menu itself alone.
            commands << a->text().remove(u'&');
        }
        // In the pupils' language.
        QCOMPARE(commands,
                 (QStringList{QString::fromUtf8("Отменить"), QString::fromUtf8("Повторить"),
                              QString::fromUtf8("Вырезать"), QString::fromUtf8("Копировать"),
                              QString::fromUtf8("Вставить"), QString::fromUtf8("Удалить"),
                              QString::fromUtf8("Выделить всё")}));
    }

    // Nothing can be dragged into a field, nor out of one.
    void dragAndDropOff() {
        for (const ui::EntryField* e : answerFields(fx_->f())) {
            // QLineEdit accepts drops by default, so the field has to switch this off itself. A
            // drop would insert text without any key event.
            QVERIFY(!e->acceptDrops());
            QVERIFY(!e->dragEnabled());
        }
    }
};

// Creates the application object that the widgets and the clipboard need, then runs the slots. The
// moc output is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(KeyFilterTest)
#include "tst_key_filter.moc"
