// Thousands of random clicks, keys and pastes, some of them arriving in the
// middle of an animation. After each one the bench must be consistent: at
// rest exactly one of the six step buttons enabled and the whole stage as
// its table says; always the hanger's top at 86 + the spring's height, the
// spring between 120 and 360, and no field longer than five characters.
// LAB7_RANDOM_SEED and LAB7_RANDOM_ACTIONS replay or lengthen a run.

#include "BenchFixture.h"

#include <QClipboard>
#include <QRandomGenerator>

using experiment::Stage;

namespace {

constexpr QEvent::Type injectEvent = QEvent::Type(QEvent::User + 72);

class RandomPupil : public QObject {
public:
    RandomPupil(TmainForm& f, quint32 seed) : f_(f), rng_(seed) {}

    QString failure; // the first broken invariant, with what led to it
    int nestedActions = 0;
    int animations = 0;

    // One action at rest; an injector rides along in the event queue and
    // acts now and then in the animation's pumps.
    void act(int index) {
        index_ = index;
        QCoreApplication::postEvent(this, new QEvent(injectEvent));
        randomAction(false);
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
        checkAlways(QStringLiteral("during an animation"));
        if (rng_.bounded(100) < 3) {
            ++nestedActions;
            randomAction(true);
            checkAlways(QStringLiteral("after a nested ") + lastAction_);
        }
        QCoreApplication::postEvent(this, new QEvent(injectEvent));
        return true;
    }

private:
    void fail(const QString& what) {
        if (failure.isEmpty())
            failure = QStringLiteral("action %1 (%2): %3").arg(index_).arg(lastAction_, what);
    }

    void checkAlways(const QString& when) {
        const int spring = f_.Img_pruz->height();
        if (f_.Img_gruz->y() != 86 + spring)
            fail(QStringLiteral("%1: hanger top %2, spring %3")
                     .arg(when)
                     .arg(f_.Img_gruz->y())
                     .arg(spring));
        if (spring < 120 || spring > 360)
            fail(QStringLiteral("%1: spring height %2").arg(when).arg(spring));
        if (f_.Img_gruz->x() != 149 || f_.Img_pruz->y() != 86 || f_.Img_pruz->width() != 30)
            fail(when + QStringLiteral(": hanger or spring moved sideways"));
        for (const ui::EntryField* e : answerFields(f_))
            if (e->text().size() > 5)
                fail(QStringLiteral("%1: %2 holds '%3'").arg(when, e->objectName(), e->text()));
    }

    void checkAtRest() {
        checkAlways(QStringLiteral("at rest"));
        const std::optional<Stage> stage = stageOf(f_);
        if (!stage) {
            fail(QStringLiteral("not exactly one step button enabled"));
            return;
        }
        const int weights = std::min(int(*stage), 3);
        if (f_.Img_pruz->height() != 120 + 80 * weights)
            fail(QStringLiteral("spring %1 in stage %2")
                     .arg(f_.Img_pruz->height())
                     .arg(int(*stage)));
        const ui::Picture* const sources[] = {f_.Img_podv, f_.Img_1n_p, f_.Img_2n_p, f_.Img_3n_p};
        if (!(f_.Img_gruz->image() == sources[weights]->image()))
            fail(QStringLiteral("wrong hanger picture in stage %1").arg(int(*stage)));
        const ui::Picture* const bench[] = {f_.Img_gr_01, f_.Img_gr_02, f_.Img_gr_03};
        for (int i = 0; i < 3; ++i)
            if (bench[i]->isHidden() != (i < weights))
                fail(QStringLiteral("weight %1 on the bench in stage %2")
                         .arg(i + 1)
                         .arg(int(*stage)));
        if (f_.Img_graf->isHidden() != (*stage < Stage::GraphShown))
            fail(QStringLiteral("graph in stage %1").arg(int(*stage)));
        if (!f_.SBtn_sbros->isEnabled())
            fail(QStringLiteral("reset disabled"));
    }

    ui::EntryField* randomField() { return answerFields(f_)[rng_.bounded(7u)]; }

    void randomAction(bool nested) {
        const int kind = int(rng_.bounded(100));
        if (kind < 30) {
            // Mostly the button the stage offers, sometimes any of them.
            const auto buttons = stepButtons(f_);
            ui::StepButton* b = nullptr;
            if (rng_.bounded(2) == 0) {
                for (ui::StepButton* s : buttons)
                    if (s->isEnabled())
                        b = s;
            }
            if (!b)
                b = rng_.bounded(7) == 0 ? f_.SBtn_sbros : buttons[rng_.bounded(6u)];
            lastAction_ = QStringLiteral("click ") + b->objectName();
            if (!nested && b->isEnabled() && b != f_.SBtn_sbros)
                ++animations;
            clickOn(b);
        } else if (kind < 36) {
            ui::PushButton* const nav[] = {f_.Btn_tit, f_.Btn_teor, f_.Btn_exp1, f_.Btn_vopr,
                                           f_.Btn_close};
            ui::PushButton* b = nav[rng_.bounded(5)];
            lastAction_ = QStringLiteral("navigation ") + b->text();
            clickOn(b);
        } else if (kind < 78) {
            pressKey();
        } else if (kind < 93) {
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

    TmainForm& f_;
    QRandomGenerator rng_;
    int index_ = 0;
    QString lastAction_;
};

} // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

private slots:
    void randomPupil() {
        const quint32 seed = qEnvironmentVariableIsSet("LAB7_RANDOM_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("LAB7_RANDOM_SEED"))
                                 : 20250611u;
        const int actions = qEnvironmentVariableIsSet("LAB7_RANDOM_ACTIONS")
                                ? qEnvironmentVariableIntValue("LAB7_RANDOM_ACTIONS")
                                : 4000;
        BenchFixture fx(BenchFixture::Unshown);
        RandomPupil pupil(fx.f(), seed);
        int done = 0;
        for (; done < actions && pupil.failure.isEmpty(); ++done)
            pupil.act(done);
        qInfo(
            "seed %u: %d actions, %d clicks on enabled step buttons, %d actions inside animations",
            seed, done, pupil.animations, pupil.nestedActions);
        QVERIFY2(pupil.failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, ").arg(seed) + pupil.failure));
        // The walk must have gone everywhere to mean something.
        QVERIFY(pupil.animations > 100);
        QVERIFY(pupil.nestedActions > 100);
    }
};

QTEST_MAIN(RandomInputTest)
#include "tst_random_input.moc"
