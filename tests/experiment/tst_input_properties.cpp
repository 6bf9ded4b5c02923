// The pupil's input over arbitrary characters and strings, from fixed seeds
// (printed with every failure): the key filter over every 16-bit unit and
// random texts, the answer check over random texts near and far from the
// answers, and the real entry fields under random key strokes, long pastes
// and input-method text. What must always hold: nothing crashes, a field
// never holds more than five characters, the filter lets through only a
// digit, Backspace or a first comma, and the check's verdicts are only
// "верно" in green or "ошибка" in red, decided by the text alone.

#include "ArbitraryText.h"
#include "BenchFixture.h"
#include "FieldMenu.h"
#include "experiment/AnswerCheck.h"
#include "experiment/KeyFilter.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace {

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool holdsComma(const QString& s) {
    return std::find(s.utf16(), s.utf16() + s.size(), u',') != s.utf16() + s.size();
}

// Equal unit for unit, without QString's own comparison.
bool sameUnits(const QString& a, const QString& b) {
    return a.size() == b.size() && std::equal(a.utf16(), a.utf16() + a.size(), b.utf16());
}

QString unit(QChar c) {
    return QStringLiteral("U+%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
}

// What is wrong with the filter's answer for one (text, character); empty
// when nothing is.
QString filterFault(const QString& text, QChar typed) {
    const QChar out = experiment::filterKey(text, typed);
    const char16_t o = out.unicode();
    const char16_t t = typed.unicode();
    const bool comma = holdsComma(text);
    if (!(o == 0 || o == 8 || isAsciiDigit(o) || o == u','))
        return QStringLiteral("lets %1 through").arg(unit(out));
    if (o != 0 && o != t && !(t == u'.' && o == u','))
        return QStringLiteral("turns it into %1").arg(unit(out));
    if (o == u',' && comma)
        return QStringLiteral("lets a second comma in");
    if ((isAsciiDigit(t) || t == 8) && o != t)
        return QStringLiteral("drops it");
    if ((t == u'.' || t == u',') && !comma && o != u',')
        return QStringLiteral("refuses the first comma (gives %1)").arg(unit(out));
    if (experiment::filterKey(text, typed) != out)
        return QStringLiteral("answers differently the second time");
    if (experiment::filterKey(comma ? QStringLiteral(",") : QString(), typed) != out)
        return QStringLiteral("looks at more of the text than its comma");
    return {};
}

// A text near a right answer: one small change of the kind a pupil, a
// paste or a careless program makes. It may come out equal to the answer.
QString nearMiss(ArbitraryText& g, const QString& right) {
    QString s = right;
    const qsizetype at = g.below(int(s.size()) + 1);
    switch (g.below(13)) {
    case 0:
        return s.insert(at, g.anyChar());
    case 1:
        return s.size() > 1 ? s.remove(std::min(at, s.size() - 1), 1) : s + g.anyChar();
    case 2:
        s[std::min(at, s.size() - 1)] = g.anyChar();
        return s;
    case 3:
        return g.oneIn(2) ? s + u' ' : u' ' + s;
    case 4:
        return holdsComma(s) ? s.replace(u',', u'.') : s + QStringLiteral(".0");
    case 5:
        return s + QChar(0) + g.anyChar(); // a C string would end at the NUL
    case 6:
        return u'0' + s;
    case 7:
        return s + u',';
    case 8: // one ASCII digit as its full-width form
        for (QChar& c : s) {
            if (isAsciiDigit(c.unicode())) {
                c = QChar(char16_t(0xFF10 + (c.unicode() - u'0')));
                break;
            }
        }
        return s;
    case 9:
        return s + QChar(0x0301);
    case 10:
        return QChar(0xFEFF) + s;
    case 11:
        return s.repeated(2);
    default:
        return s.left(at);
    }
}

using Texts = std::array<QString, experiment::AnswerCount>;

// What is wrong with the check's outcome for the texts; empty when nothing.
QString checkFault(const Texts& typed, const experiment::CheckOutcome& out) {
    const QStringList expected = rightAnswers();
    const bool anyEmpty =
        std::any_of(typed.begin(), typed.end(), [](const QString& t) { return t.size() == 0; });
    if (out.judged == anyEmpty)
        return out.judged ? QStringLiteral("judged with a field empty")
                          : QStringLiteral("not judged with every field filled");
    if (!out.judged) {
        if (!out.promptShown || out.prompt != missingPrompt)
            return QStringLiteral("prompt '%1' for a missing answer").arg(out.prompt);
        if (out.stage != experiment::Stage::GraphShown)
            return QStringLiteral("stage changed by an incomplete check");
        for (const experiment::Verdict& v : out.verdicts)
            if (!v.text.isEmpty() || v.right)
                return QStringLiteral("a verdict given by an incomplete check");
        return {};
    }
    int rightCount = 0;
    for (int i = 0; i < experiment::AnswerCount; ++i) {
        const experiment::Verdict& v = out.verdicts[i];
        const bool shouldBeRight = sameUnits(typed[i], expected[i]);
        rightCount += shouldBeRight;
        if (v.text != rightVerdict && v.text != wrongVerdict)
            return QStringLiteral("field %1: verdict '%2'").arg(i).arg(v.text);
        if (v.right != shouldBeRight)
            return QStringLiteral("field %1 %2 judged %3")
                .arg(i)
                .arg(ArbitraryText::describe(typed[i]), v.right ? "right" : "wrong");
        if ((v.text == rightVerdict) != v.right)
            return QStringLiteral("field %1: text '%2' for a %3 answer")
                .arg(i)
                .arg(v.text, v.right ? "right" : "wrong");
    }
    const bool allRight = rightCount == experiment::AnswerCount;
    if ((out.stage == experiment::Stage::Verified) != allRight)
        return QStringLiteral("stage %1 with %2 of 7 right").arg(int(out.stage)).arg(rightCount);
    if (out.promptShown == allRight || (!allRight && out.prompt != errorsPrompt))
        return QStringLiteral("prompt '%1' (shown %2) with %3 of 7 right")
            .arg(out.prompt)
            .arg(out.promptShown)
            .arg(rightCount);
    return {};
}

bool sameOutcome(const experiment::CheckOutcome& a, const experiment::CheckOutcome& b) {
    if (a.judged != b.judged || a.promptShown != b.promptShown || a.prompt != b.prompt ||
        a.stage != b.stage)
        return false;
    for (int i = 0; i < experiment::AnswerCount; ++i) {
        const experiment::Verdict& x = a.verdicts[i];
        const experiment::Verdict& y = b.verdicts[i];
        if (x.right != y.right || x.text != y.text)
            return false;
    }
    return true;
}

QString fieldState(const ui::EntryField* e) {
    return QStringLiteral("%1 %2, selection %3+%4, caret %5")
        .arg(e->objectName(), ArbitraryText::describe(e->text()))
        .arg(e->selectionStart())
        .arg(e->selectionLength())
        .arg(e->cursorPosition());
}

// Drives the seven real fields with random input and checks every field
// after every action.
class FieldDriver {
public:
    FieldDriver(TmainForm& f, quint32 seed) : f_(f), g_(seed) {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            fields_[i] = answerFields(f)[i];
            fields_[i]->setText(QString());
            onlyTyped_[i] = true;
        }
    }

    QString failure;
    int modelled = 0; // actions whose outcome was predicted exactly
    int pastes = 0;
    int longPastes = 0;

    void act(int index) {
        index_ = index;
        which_ = std::size_t(g_.below(int(fields_.size())));
        ui::EntryField* e = fields_[which_];
        // Whatever an unexpected paste would bring in keeps typed text typed.
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        const int kind = g_.below(100);
        if (kind < 40)
            characterKey(e);
        else if (kind < 55)
            otherKey(e);
        else if (kind < 70)
            paste(e);
        else if (kind < 80)
            inputMethod(e);
        else if (kind < 90)
            moveCaret(e);
        else if (kind < 96)
            menuCommand(e);
        else
            emptyField(e);
        if (index % 16 == 0)
            QCoreApplication::processEvents(); // painted too, whatever they hold
        checkAll();
    }

private:
    void fail(const QString& what) {
        if (failure.isEmpty())
            failure = QStringLiteral("action %1 (%2): %3").arg(index_).arg(action_, what);
    }

    void checkAll() {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const QString t = fields_[i]->text();
            if (t.size() > 5)
                fail(QStringLiteral("holds more than five: ") + fieldState(fields_[i]));
            if (!onlyTyped_[i])
                continue;
            const bool typedOnly = std::all_of(
                t.begin(), t.end(), [](QChar c) { return isAsciiDigit(c.unicode()) || c == u','; });
            if (!typedOnly || t.count(u',') > 1)
                fail(QStringLiteral("typed text holds more than digits and a comma: ") +
                     fieldState(fields_[i]));
        }
        if (f_.closeRequested())
            fail(QStringLiteral("the window was asked to close"));
    }

    // The text a typed character leaves: the selection (or nothing, at the
    // caret) replaced by what the filter lets through, unless that would
    // make the text longer than five characters.
    static QString afterTyping(const ui::EntryField* e, QChar typed) {
        const QString before = e->text();
        if (typed.unicode() < 32 || typed.unicode() == 127)
            return before;
        const QChar out = experiment::filterKey(before, typed);
        if (out.unicode() == 0)
            return before;
        const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        const int length = e->hasSelectedText() ? e->selectionLength() : 0;
        if (before.size() - length + 1 > 5)
            return before;
        return before.left(start) + out + before.mid(start + length);
    }

    Qt::KeyboardModifiers someModifiers(bool withCtrl) {
        Qt::KeyboardModifiers mods;
        const Qt::KeyboardModifier all[] = {Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier,
                                            Qt::KeypadModifier, Qt::GroupSwitchModifier};
        for (const Qt::KeyboardModifier m : all)
            if (g_.oneIn(5))
                mods |= m;
        if (withCtrl)
            mods |= Qt::ControlModifier;
        return mods;
    }

    // A key that types a character, with any modifiers but Ctrl: exactly
    // what the filter lets through is inserted.
    void characterKey(ui::EntryField* e) {
        QString text;
        const int units = g_.oneIn(8) ? 2 + g_.below(3) : 1;
        for (int i = 0; i < units; ++i)
            text += g_.anyChar();
        const QChar first = text.at(0);
        Qt::Key key = Qt::Key(first.toUpper().unicode());
        if (g_.oneIn(4) || key == 0)
            key = Qt::Key(0x20 + g_.below(0xFFE0)); // a key code unrelated to the text
        const Qt::KeyboardModifiers mods = someModifiers(false);
        action_ = QStringLiteral("key %1 text %2 mods %3 into %4")
                      .arg(int(key), 0, 16)
                      .arg(ArbitraryText::describe(text))
                      .arg(int(mods), 0, 16)
                      .arg(fieldState(e));
        const QString expected = afterTyping(e, first);
        QTest::sendKeyEvent(QTest::Click, e, key, text, mods);
        ++modelled;
        if (!sameUnits(e->text(), expected))
            fail(QStringLiteral("expected %1, got %2")
                     .arg(ArbitraryText::describe(expected), ArbitraryText::describe(e->text())));
    }

    // Editing, navigation, function and media keys, Ctrl with anything,
    // with arbitrary text.
    void otherKey(ui::EntryField* e) {
        static const Qt::Key keys[] = {
            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Up,
            Qt::Key_Down,      Qt::Key_Home,   Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Insert,    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
            Qt::Key_Escape,    Qt::Key_F1,     Qt::Key_F4,      Qt::Key_F14,    Qt::Key_F16,
            Qt::Key_F18,       Qt::Key_F20,    Qt::Key_Paste,   Qt::Key_Copy,   Qt::Key_Cut,
            Qt::Key_Undo,      Qt::Key_Redo,   Qt::Key_Clear,   Qt::Key_Menu,   Qt::Key_Back,
            Qt::Key_Close,     Qt::Key_Cancel, Qt::Key_unknown, Qt::Key_A,      Qt::Key_H,
            Qt::Key_V,         Qt::Key_Z,      Qt::Key_Period,  Qt::Key_Comma,  Qt::Key_5,
        };
        const Qt::Key key = keys[g_.below(int(std::size(keys)))];
        const bool ctrl = g_.oneIn(3);
        const Qt::KeyboardModifiers mods = someModifiers(ctrl);
        const QString text = g_.oneIn(2) ? QString() : QString(g_.anyChar());
        action_ = QStringLiteral("key %1 text %2 mods %3 into %4")
                      .arg(int(key), 0, 16)
                      .arg(ArbitraryText::describe(text))
                      .arg(int(mods), 0, 16)
                      .arg(fieldState(e));
        const QString before = e->text();
        QTest::sendKeyEvent(QTest::Click, e, key, text, mods);
        // Ctrl with a letter types a control character, which is dropped
        // (Ctrl+H, Backspace, excepted), and with it the shortcut.
        const bool ctrlLetter = ctrl && !mods.testFlag(Qt::AltModifier) && key >= Qt::Key_A &&
                                key <= Qt::Key_Z && key != Qt::Key_H;
        if (ctrlLetter) {
            ++modelled;
            if (!sameUnits(e->text(), before))
                fail(QStringLiteral("text changed to ") + ArbitraryText::describe(e->text()));
        }
    }

    // A paste of arbitrary text, long ones included, through Shift+Insert or
    // the context menu: unfiltered, cut to what five characters leave.
    void paste(ui::EntryField* e) {
        const bool isLong = g_.oneIn(3);
        const QString clip = isLong ? g_.anyString(6000) : g_.anyString(9);
        if (g_.oneIn(3))
            e->selectAll();
        QGuiApplication::clipboard()->setText(clip);
        const QString offered = QGuiApplication::clipboard()->text();
        const bool byMenu = g_.oneIn(2);
        action_ = QStringLiteral("paste %1 by %2 into %3")
                      .arg(ArbitraryText::describe(clip), byMenu ? "menu" : "Shift+Insert",
                           fieldState(e));
        const QString before = e->text();
        const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        const int length = e->hasSelectedText() ? e->selectionLength() : 0;
        const qsizetype room = 5 - (before.size() - length);
        QString expected = before;
        if (!offered.isEmpty() || length > 0)
            expected = before.left(start) + offered.left(room) + before.mid(start + length);
        if (byMenu) {
            const std::unique_ptr<QMenu> menu(e->createContextMenu());
            QAction* pasteAction = menu ? menuAction(*menu, "Вставить") : nullptr;
            if (!pasteAction) {
                fail(QStringLiteral("no paste in the context menu"));
                return;
            }
            // The menu offers to paste only what there is.
            if (pasteAction->isEnabled() == offered.isEmpty())
                fail(QStringLiteral("paste offered: %1").arg(pasteAction->isEnabled()));
            if (!pasteAction->isEnabled())
                expected = before;
            pasteAction->trigger();
        } else {
            QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
        }
        onlyTyped_[which_] = false;
        ++pastes;
        longPastes += clip.size() > 5;
        ++modelled;
        if (!sameUnits(e->text(), expected))
            fail(QStringLiteral("expected %1, got %2")
                     .arg(ArbitraryText::describe(expected), ArbitraryText::describe(e->text())));
    }

    // Text an input method commits (with a preedit string now and then):
    // typed through the filter character by character.
    void inputMethod(ui::EntryField* e) {
        const QString commit = g_.anyString(40);
        const QString preedit = g_.oneIn(3) ? g_.anyString(6) : QString();
        action_ = QStringLiteral("input method %1 (preedit %2) into %3")
                      .arg(ArbitraryText::describe(commit), ArbitraryText::describe(preedit),
                           fieldState(e));
        const QString before = e->text();
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QCoreApplication::sendEvent(e, &event);
        const bool anyTyped = std::any_of(commit.begin(), commit.end(), [](QChar c) {
            return isAsciiDigit(c.unicode()) || c == u',' || c == u'.' || c.unicode() == 8;
        });
        if (!anyTyped) {
            ++modelled;
            if (!sameUnits(e->text(), before))
                fail(QStringLiteral("text changed to ") + ArbitraryText::describe(e->text()));
        }
    }

    void moveCaret(ui::EntryField* e) {
        const int length = int(e->text().size());
        switch (g_.below(4)) {
        case 0:
            action_ = QStringLiteral("select all in ") + e->objectName();
            e->selectAll();
            break;
        case 1: {
            const int start = g_.below(length + 1);
            const int count = g_.below(length - start + 1);
            action_ = QStringLiteral("select %1+%2 in %3").arg(start).arg(count).arg(fieldState(e));
            e->setSelection(start, count);
            break;
        }
        case 2:
            action_ = QStringLiteral("mouse into ") + fieldState(e);
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(2 + g_.below(77), 4 + g_.below(30)));
            break;
        default:
            action_ = QStringLiteral("focus from the keyboard into ") + e->objectName();
            e->setFocus(Qt::TabFocusReason);
            break;
        }
    }

    // Undo, redo, cut, delete or select all from the context menu; undo
    // may bring back pasted text, so the field counts as pasted into.
    void menuCommand(ui::EntryField* e) {
        static const char* const commands[] = {"Отменить", "Повторить", "Вырезать", "Удалить",
                                               "Выделить всё"};
        const char* command = commands[g_.below(int(std::size(commands)))];
        action_ = QStringLiteral("menu %1 in %2").arg(QString::fromUtf8(command), fieldState(e));
        const std::unique_ptr<QMenu> menu(e->createContextMenu());
        if (QAction* a = menu ? menuAction(*menu, command) : nullptr; a && a->isEnabled())
            a->trigger();
    }

    void emptyField(ui::EntryField* e) {
        action_ = QStringLiteral("emptied ") + e->objectName();
        e->setText(QString());
        onlyTyped_[which_] = true;
    }

    TmainForm& f_;
    ArbitraryText g_;
    std::array<ui::EntryField*, 7> fields_{};
    std::array<bool, 7> onlyTyped_{};
    std::size_t which_ = 0;
    int index_ = 0;
    QString action_;
};

QtMessageHandler previousHandler = nullptr;

// Fonts without shaping tables for a script say so, once per font; with
// text of every script in the fields that says nothing about the fields.
void withoutShapingNotes(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("OpenType support missing for")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

class InputPropertiesTest : public QObject {
    Q_OBJECT

    static void addSeeds() {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1u, 7u, 20250611u, 0xC0FFEEu})
            QTest::addRow("seed %u", seed) << seed;
    }

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(withoutShapingNotes); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    // Every 16-bit unit into texts with and without a comma.
    void filterOverEveryUnit_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("a lone comma") << QStringLiteral(",");
        QTest::newRow("0,0") << QStringLiteral("0,0");
        QTest::newRow("five digits") << QStringLiteral("12345");
        QTest::newRow("a full stop, no comma") << QStringLiteral("0.5");
        QTest::newRow("look-alikes of a comma") << QString::fromUtf8("1\uFF0C\u060C\u066B\u201A");
        QTest::newRow("a long text, its comma last") << QString(300, u'9') + u',';
        QTest::newRow("a long text without a comma") << QString(300, u'.');
    }
    void filterOverEveryUnit() {
        QFETCH(QString, text);
        for (int u = 0; u <= 0xFFFF; ++u) {
            const QChar typed{char16_t(u)};
            const QString fault = filterFault(text, typed);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 typed into %2: %3")
                                     .arg(unit(typed))
                                     .arg(ArbitraryText::describe(text))
                                     .arg(fault)));
        }
    }

    // Random characters into random texts of up to thousands of units.
    void filterOverAnyInput_data() { addSeeds(); }
    void filterOverAnyInput() {
        QFETCH(quint32, seed);
        ArbitraryText g(seed);
        for (int i = 0; i < 10000; ++i) {
            const QString text = g.anyString(3000);
            const QChar typed = g.anyChar();
            const QString fault = filterFault(text, typed);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, case %2: %3 into %4: %5")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(unit(typed))
                                     .arg(ArbitraryText::describe(text))
                                     .arg(fault)));
        }
    }

    // Seven texts at a time, each the answer, a near miss of it, empty or
    // anything at all; every outcome checked, then checked again (the same
    // texts give the same outcome) and with one field changed (only that
    // field's verdict may change).
    void checkOverAnyTexts_data() { addSeeds(); }
    void checkOverAnyTexts() {
        QFETCH(quint32, seed);
        ArbitraryText g(seed);
        const QStringList answers = rightAnswers();
        int judged = 0;
        int verified = 0;
        for (int n = 0; n < 5000; ++n) {
            Texts typed;
            for (int i = 0; i < experiment::AnswerCount; ++i) {
                const int kind = g.below(100);
                if (kind < 45)
                    typed[i] = answers[i];
                else if (kind < 80)
                    typed[i] = nearMiss(g, answers[i]);
                else if (kind < 82)
                    typed[i] = QString();
                else
                    typed[i] = g.anyString(2000);
            }
            const experiment::CheckOutcome out = experiment::checkAnswers(typed);
            const auto where = [&](const QString& fault) {
                QStringList shown;
                for (const QString& t : typed)
                    shown << ArbitraryText::describe(t);
                return QStringLiteral("seed %1, case %2, texts %3: %4")
                    .arg(seed)
                    .arg(n)
                    .arg(shown.join(u' '), fault);
            };
            if (const QString fault = checkFault(typed, out); !fault.isEmpty())
                QFAIL(qPrintable(where(fault)));
            if (!sameOutcome(out, experiment::checkAnswers(typed)))
                QFAIL(qPrintable(where(QStringLiteral("a second check came out differently"))));
            judged += out.judged;
            verified += out.stage == experiment::Stage::Verified;
            if (!out.judged)
                continue;
            const int changed = g.below(experiment::AnswerCount);
            Texts other = typed;
            other[changed] = g.oneIn(2) ? nearMiss(g, answers[changed]) : answers[changed];
            if (other[changed].isEmpty())
                other[changed] = QStringLiteral(",");
            const experiment::CheckOutcome again = experiment::checkAnswers(other);
            if (const QString fault = checkFault(other, again); !fault.isEmpty())
                QFAIL(qPrintable(where(QStringLiteral("field %1 changed: ").arg(changed) + fault)));
            for (int i = 0; i < experiment::AnswerCount; ++i) {
                if (i != changed && again.verdicts[i].right != out.verdicts[i].right)
                    QFAIL(qPrintable(where(
                        QStringLiteral("changing field %1 changed field %2").arg(changed).arg(i))));
            }
        }
        // The mix must have reached every outcome to mean something.
        QVERIFY2(judged > 1000 && judged < 5000, qPrintable(QString::number(judged)));
        QVERIFY2(verified > 0, "no case had all seven right");
    }

    // The real fields under random key strokes of any character with any
    // modifiers, long pastes of arbitrary text, input-method text and caret
    // moves; the window is shown so that whatever the fields hold is also
    // painted.
    void fieldsUnderAnyInput_data() { addSeeds(); }
    void fieldsUnderAnyInput() {
        QFETCH(quint32, seed);
        BenchFixture fx(BenchFixture::Shown);
        FieldDriver driver(fx.f(), seed);
        constexpr int actions = 3000;
        for (int i = 0; i < actions && driver.failure.isEmpty(); ++i)
            driver.act(i);
        qInfo("seed %u: %d outcomes predicted, %d pastes (%d longer than a field)", seed,
              driver.modelled, driver.pastes, driver.longPastes);
        QVERIFY2(driver.failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, ").arg(seed) + driver.failure));
        QVERIFY(driver.modelled > actions / 3);
        QVERIFY(driver.longPastes > 50);
    }
};

QTEST_MAIN(InputPropertiesTest)
#include "tst_input_properties.moc"
