/*
 * Carries out one random action per act() call and records the first rule the bench breaks. Before
 * each action act() posts an event to the pupil itself; when the action starts an animation that
 * pumps events, event() receives it there, checks the bench and now and then performs a second
 * action inside the first. That event is posted again as long as a handler runs and dies out at
 * rest. checkAlways() holds the rules valid at any moment, and checkAtRest() adds those that
 * depend on the stage. Both generators start from the one seed, which decides the choices.
 */
#pragma once

// A random pupil at the bench: clicks, keys and pastes, some of them
// arriving in the middle of an animation. After each action the bench must
// be consistent: at rest exactly one of the six step buttons enabled and
// the whole stage as its table says; always the hanger's top at 86 + the
// spring's height, the spring between 120 and 360, no field longer than
// five characters, and every verdict shown "верно" in green or "ошибка" in
// red, in the colour of its field's text.
//
// With Input::Anything the pupil also types arbitrary characters (any
// 16-bit unit, with any modifiers), pastes long arbitrary texts and sends
// input-method text.

#include "ArbitraryText.h"
#include "BenchFixture.h"
#include "ui/Colours.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QRandomGenerator>

// A QObject only to receive posted events. The form is held by reference and must outlive the
// pupil.
class RandomPupil : public QObject {
public:
    enum class Input { Keyboard, Anything };

    // The xor gives the second generator another seed, so that its stream does not simply repeat
    // the one of rng_.
    RandomPupil(TmainForm& f, quint32 seed, Input input = Input::Keyboard)
        : f_(f), rng_(seed), input_(input), any_(seed ^ 0x9E3779B9u) {}

    QString failure; // the first broken invariant, with what led to it
    // Rises only in event(), when an action is performed while a handler is still running.
    int nestedActions = 0;
    // Clicks made at rest on an enabled step button. Nested clicks and the reset button are not
    // counted.
    int animations = 0;
    int checks = 0; // clicks on an enabled "проверить"

    // One action at rest; an injector rides along in the event queue and
    // acts now and then in the animation's pumps.
    void act(int index) {
        index_ = index;
        // Posted before the action, because the click returns only when its handler has finished:
        // an event posted afterwards would never meet the animation's pumps.
        QCoreApplication::postEvent(this, new QEvent(injectEvent));
        randomAction(false);
        // Delivers the injector left in the queue. It finds no handler running and is not posted
        // again, so none is carried over into the next act().
        QCoreApplication::processEvents();
        if (failure.isEmpty())
            checkAtRest();
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() != injectEvent)
            return QObject::event(e);
        if (f_.runningHandlers() == 0)
            return true; // at rest: nothing runs, the injector retires
        // Checked before a nested action may start, so that a rule broken by the animation itself
        // is not blamed on that action.
        checkAlways(QStringLiteral("during an animation"));
        // True for 0, 1 and 2, that is in 3 of 100 deliveries on average, which leaves most
        // animations room to go on between disturbances.
        if (rng_.bounded(100) < 3) {
            ++nestedActions;
            randomAction(true);
            // lastAction_ is read after randomAction() has replaced it, so the message names the
            // nested action and not the outer one.
            checkAlways(QStringLiteral("after a nested ") + lastAction_);
        }
        // Posted again only after the nested action is over, so a single injector is in the queue
        // at a time.
        QCoreApplication::postEvent(this, new QEvent(injectEvent));
        return true;
    }

private:
    static constexpr QEvent::Type injectEvent = QEvent::Type(QEvent::User + 72);

    // Keeps the first failure only, since later ones are often its consequences. The last two
    // texts go into one arg() call, so a percent sign inside lastAction_ is not taken for a
    // placeholder.
    void fail(const QString& what) {
        if (failure.isEmpty())
            failure = QStringLiteral("action %1 (%2): %3").arg(index_).arg(lastAction_, what);
    }

    // Rules that must hold at every event pump, even halfway through an animation, so nothing here
    // asks for the stage.
    void checkAlways(const QString& when) {
        const int spring = f_.Img_pruz->height();
        // The hanger hangs from the spring's lower end: 120 gives a top of 206, 200 gives 286.
        // Both must therefore be changed before events are pumped, or this fails in mid-animation.
        if (f_.Img_gruz->y() != 86 + spring)
            fail(QStringLiteral("%1: hanger top %2, spring %3")
                     .arg(when)
                     .arg(f_.Img_gruz->y())
                     .arg(spring));
        // 120 is the unloaded spring; 360 is 120 + 3 * 80, the stretch under three weights.
        if (spring < 120 || spring > 360)
            fail(QStringLiteral("%1: spring height %2").arg(when).arg(spring));
        if (f_.Img_gruz->x() != 149 || f_.Img_pruz->y() != 86 || f_.Img_pruz->width() != 30)
            fail(when + QStringLiteral(": hanger or spring moved sideways"));
        const auto fields = answerFields(f_);
        const auto labels = verdictLabels(f_);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const ui::EntryField* e = fields[i];
            // The size is in 16-bit units, so a character beyond the 16-bit range counts as two of
            // the five.
            if (e->text().size() > 5)
                fail(QStringLiteral("%1: %2 holds %3")
                         .arg(when, e->objectName(), ArbitraryText::describe(e->text())));
            const QColor ink = e->textColour();
            if (ink != ui::clMenuText && ink != ui::clGreen && ink != ui::clRed)
                fail(QStringLiteral("%1: %2 in %3").arg(when, e->objectName(), ink.name()));
            const ui::Label* v = labels[i];
            // A hidden verdict binds neither its caption nor its colour; the field's text then
            // needs only one of the three allowed colours.
            if (v->isHidden())
                continue;
            const bool right = v->caption() == rightVerdict;
            if (!right && v->caption() != wrongVerdict)
                fail(QStringLiteral("%1: verdict '%2'").arg(when, v->caption()));
            const QColor verdictColour = right ? ui::clGreen : ui::clRed;
            // Label and field must agree while the verdict is shown. An edit that recoloured the
            // field but left its verdict standing would be caught here.
            if (v->colour() != verdictColour || ink != verdictColour)
                fail(QStringLiteral("%1: '%2' in %3 beside %4 in %5")
                         .arg(when, v->caption(), v->colour().name(), e->objectName(), ink.name()));
        }
        static const QStringList prompts{QString::fromUtf8("Записать данные"), missingPrompt,
                                         errorsPrompt};
        if (!f_.Lbl_objav->isHidden() && !prompts.contains(f_.Lbl_objav->caption()))
            fail(QStringLiteral("%1: prompt '%2'").arg(when, f_.Lbl_objav->caption()));
    }

    void checkAtRest() {
        checkAlways(QStringLiteral("at rest"));
        const std::optional<experiment::Stage> stage = stageOf(f_);
        // The checks below all need a stage, so there is nothing more to compare without one.
        if (!stage) {
            fail(QStringLiteral("not exactly one step button enabled"));
            return;
        }
        // Stages after the third weight keep all three on the hanger: stage 2 gives 2 and a height
        // of 280, stage 4 gives 3 and a height of 360.
        const int weights = std::min(int(*stage), 3);
        if (f_.Img_pruz->height() != 120 + 80 * weights)
            fail(QStringLiteral("spring %1 in stage %2")
                     .arg(f_.Img_pruz->height())
                     .arg(int(*stage)));
        // Indexed by the number of weights, with the empty hanger at 0. The images are compared,
        // not the widgets.
        const ui::Picture* const sources[] = {f_.Img_podv, f_.Img_1n_p, f_.Img_2n_p, f_.Img_3n_p};
        if (!(f_.Img_gruz->image() == sources[weights]->image()))
            fail(QStringLiteral("wrong hanger picture in stage %1").arg(int(*stage)));
        const ui::Picture* const bench[] = {f_.Img_gr_01, f_.Img_gr_02, f_.Img_gr_03};
        // Weights leave the bench in order: with two loaded, the first two are hidden and the
        // third still stands there.
        for (int i = 0; i < 3; ++i)
            if (bench[i]->isHidden() != (i < weights))
                fail(QStringLiteral("weight %1 on the bench in stage %2")
                         .arg(i + 1)
                         .arg(int(*stage)));
        if (f_.Img_graf->isHidden() != (*stage < experiment::Stage::GraphShown))
            fail(QStringLiteral("graph in stage %1").arg(int(*stage)));
        if (!f_.SBtn_sbros->isEnabled())
            fail(QStringLiteral("reset disabled"));
        // Only this stage fixes the verdicts. In the stage before it, they may be hidden, right or
        // wrong in any mixture.
        if (*stage == experiment::Stage::Verified) {
            for (const ui::Label* v : verdictLabels(f_))
                if (v->isHidden() || v->caption() != rightVerdict)
                    fail(
                        QStringLiteral("verified with %1 '%2'").arg(v->objectName(), v->caption()));
            if (!f_.Lbl_objav->isHidden())
                fail(QStringLiteral("verified with the prompt shown"));
        }
    }

    ui::EntryField* randomField() { return answerFields(f_)[rng_.bounded(7u)]; }

    // Shares out of 100: step buttons and reset 30, navigation 6, keys 42, pastes 15, the full set
    // of right answers 4, mouse clicks into a field 3. Without the right answers, random typing
    // would hardly ever reach the verified stage.
    void randomAction(bool nested) {
        const int kind = int(rng_.bounded(100));
        if (kind < 30) {
            // Mostly the button the stage offers, sometimes any of them.
            const auto buttons = stepButtons(f_);
            ui::StepButton* b = nullptr;
            // Finds nothing when no step button is enabled; b then stays null and the draw below
            // chooses instead.
            if (rng_.bounded(2) == 0) {
                for (ui::StepButton* s : buttons)
                    if (s->isEnabled())
                        b = s;
            }
            if (!b)
                b = rng_.bounded(7) == 0 ? f_.SBtn_sbros : buttons[rng_.bounded(6u)];
            lastAction_ = QStringLiteral("click ") + b->objectName();
            // Counted before the click, because afterwards the handler may have changed which
            // buttons are enabled.
            if (!nested && b->isEnabled() && b != f_.SBtn_sbros)
                ++animations;
            checks += b == f_.SBtn_prov && b->isEnabled();
            clickOn(b);
        } else if (kind < 36) {
            // No check depends on the page shown, so the bench's rules must hold whichever page is
            // left open.
            ui::PushButton* const nav[] = {f_.Btn_tit, f_.Btn_teor, f_.Btn_exp1, f_.Btn_vopr,
                                           f_.Btn_close};
            ui::PushButton* b = nav[rng_.bounded(5)];
            lastAction_ = QStringLiteral("navigation ") + b->text();
            clickOn(b);
        } else if (kind < 78) {
            // In Keyboard mode the condition ends before any_ is drawn from.
            if (input_ == Input::Anything && any_.oneIn(3))
                typeAnything();
            else
                pressKey();
        } else if (kind < 93) {
            if (input_ == Input::Anything && any_.oneIn(3))
                pasteAnything();
            else
                paste();
        } else if (kind < 97) {
            lastAction_ = QStringLiteral("right answers typed");
            typeAnswers(f_, rightAnswers());
        } else {
            ui::EntryField* e = randomField();
            lastAction_ = QStringLiteral("mouse into ") + e->objectName();
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(int(rng_.bounded(5, 76)), 18));
        }
    }

    void pressKey() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const char* text;
        };
        // Keys with empty text move, delete or act as shortcuts. Ctrl+V inserts whatever an
        // earlier paste left on the clipboard.
        static const Key keys[] = {
            {Qt::Key_0, {}, "0"},
            {Qt::Key_1, {}, "1"},
            {Qt::Key_2, {}, "2"},
            {Qt::Key_5, {}, "5"},
            {Qt::Key_6, {}, "6"},
            {Qt::Key_Period, {}, "."},
            {Qt::Key_Comma, {}, ","},
            {Qt::Key_Period, Qt::KeypadModifier, "."},
            {Qt::Key_A, {}, "a"},
            {Qt::Key_E, {}, "e"},
            {Qt::Key_Space, {}, " "},
            {Qt::Key_Minus, {}, "-"},
            {Qt::Key(0x0416), {}, "\xd0\xb6"},
            {Qt::Key_Backspace, {}, ""},
            {Qt::Key_Delete, {}, ""},
            {Qt::Key_Left, {}, ""},
            {Qt::Key_Right, {}, ""},
            {Qt::Key_Home, Qt::ShiftModifier, ""},
            {Qt::Key_End, {}, ""},
            {Qt::Key_V, Qt::ControlModifier, ""},
            {Qt::Key_Z, Qt::ControlModifier, ""},
            {Qt::Key_Y, Qt::ControlModifier, ""},
            {Qt::Key_A, Qt::ControlModifier, ""},
            {Qt::Key_Backspace, Qt::ControlModifier, ""},
            {Qt::Key_Return, {}, ""},
            {Qt::Key_Escape, {}, ""},
            {Qt::Key_Insert, Qt::ControlModifier, ""},
            {Qt::Key_Delete, Qt::ShiftModifier, ""},
            {Qt::Key_Tab, {}, ""},
        };
        const Key& k = keys[rng_.bounded(quint32(std::size(keys)))];
        ui::EntryField* e = randomField();
        e->setFocus(Qt::MouseFocusReason);
        lastAction_ = QStringLiteral("key %1+%2 into %3")
                          .arg(int(k.key), 0, 16)
                          .arg(int(k.mods), 0, 16)
                          .arg(e->objectName());
        QTest::sendKeyEvent(QTest::Click, e, k.key, QString::fromUtf8(k.text), k.mods);
    }

    void paste() {
        static const QString alphabet = QStringLiteral("0123456789.,a -");
        QString clip;
        // Lengths run from 0 to 8, so both an empty clipboard and texts longer than a field's five
        // characters occur.
        const int length = int(rng_.bounded(9));
        for (int i = 0; i < length; ++i)
            clip += alphabet[qsizetype(rng_.bounded(quint32(alphabet.size())))];
        QGuiApplication::clipboard()->setText(clip);
        ui::EntryField* e = randomField();
        e->setFocus(Qt::MouseFocusReason);
        if (rng_.bounded(3) == 0)
            e->selectAll();
        lastAction_ = QStringLiteral("paste '%1' into %2").arg(clip, e->objectName());
        QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
    }

    // Any character under any key with any modifiers, or input-method text.
    void typeAnything() {
        ui::EntryField* e = answerFields(f_)[std::size_t(any_.below(7))];
        e->setFocus(Qt::MouseFocusReason);
        // Input-method text arrives without any key event, so it tests a way into the field that
        // key handling alone does not cover.
        if (any_.oneIn(4)) {
            QInputMethodEvent commit;
            commit.setCommitString(any_.anyString(20));
            lastAction_ = QStringLiteral("input method %1 into %2")
                              .arg(ArbitraryText::describe(commit.commitString()), e->objectName());
            QCoreApplication::sendEvent(e, &commit);
            return;
        }
        const QChar c = any_.anyChar();
        // Half the keys match the character; the others come from Qt's range of special keys, so
        // key and text may contradict each other.
        const Qt::Key key = any_.oneIn(2) ? Qt::Key(c.toUpper().unicode())
                                          : Qt::Key(0x01000000 + any_.below(0x120));
        Qt::KeyboardModifiers mods;
        for (const Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier,
                                             Qt::AltModifier, Qt::MetaModifier, Qt::KeypadModifier})
            if (any_.oneIn(6))
                mods |= m;
        lastAction_ = QStringLiteral("key %1 text %2 mods %3 into %4")
                          .arg(int(key), 0, 16)
                          .arg(ArbitraryText::describe(QString(c)))
                          .arg(int(mods), 0, 16)
                          .arg(e->objectName());
        QTest::sendKeyEvent(QTest::Click, e, key, QString(c), mods);
    }

    // A paste of up to thousands of arbitrary units.
    void pasteAnything() {
        const QString clip = any_.anyString(4000);
        QGuiApplication::clipboard()->setText(clip);
        ui::EntryField* e = answerFields(f_)[std::size_t(any_.below(7))];
        e->setFocus(Qt::MouseFocusReason);
        if (any_.oneIn(3))
            e->selectAll();
        lastAction_ =
            QStringLiteral("paste %1 into %2").arg(ArbitraryText::describe(clip), e->objectName());
        QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
    }

    TmainForm& f_;
    QRandomGenerator rng_;
    Input input_;
    ArbitraryText any_; // for Input::Anything only, so that the keyboard walk stays as it is
    // A nested action is reported under the index of the act() it happened in.
    int index_ = 0;
    // Set before the action is carried out, so that a failure found during it already names it.
    QString lastAction_;
};
