// Random clicks, keys and pastes, some of them arriving in the middle of an
// animation, with the bench checked after each one (see RandomPupil.h): a
// quick walk of thousands of actions, and long walks from several fixed
// seeds, tens of thousands of actions in all, half of them also typing and
// pasting arbitrary characters. LAB7_RANDOM_SEED and LAB7_RANDOM_ACTIONS
// replay or lengthen the quick walk; LAB7_RANDOM_LONG_ACTIONS sets the
// length of each long one, 8000 actions unless told.

#include "RandomPupil.h"

Q_DECLARE_METATYPE(RandomPupil::Input)

namespace {

int fromEnvironment(const char* name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

} // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

private slots:
    // Each walk with what it must have done to mean something: more clicks
    // on enabled step buttons, more actions inside animations and more
    // checks of the answers than these (-1: no check needed).
    void walk_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<RandomPupil::Input>("input");
        QTest::addColumn<int>("actions");
        QTest::addColumn<int>("minAnimations");
        QTest::addColumn<int>("minNested");
        QTest::addColumn<int>("minChecks");
        using Input = RandomPupil::Input;
        const quint32 quickSeed = quint32(fromEnvironment("LAB7_RANDOM_SEED", 20250611));
        QTest::addRow("quick, seed %u", quickSeed)
            << quickSeed << Input::Keyboard << fromEnvironment("LAB7_RANDOM_ACTIONS", 4000) << 100
            << 100 << -1;
        const int actions = fromEnvironment("LAB7_RANDOM_LONG_ACTIONS", 8000);
        for (const quint32 seed : {1u, 2u, 3u})
            QTest::addRow("long, keyboard, seed %u", seed)
                << seed << Input::Keyboard << actions << actions / 20 << actions / 20
                << actions / 200;
        for (const quint32 seed : {4u, 5u, 20250611u})
            QTest::addRow("long, any input, seed %u", seed)
                << seed << Input::Anything << actions << actions / 20 << actions / 20
                << actions / 200;
    }

    void walk() {
        QFETCH(quint32, seed);
        QFETCH(RandomPupil::Input, input);
        QFETCH(int, actions);
        QFETCH(int, minAnimations);
        QFETCH(int, minNested);
        QFETCH(int, minChecks);
        BenchFixture fx(BenchFixture::Unshown);
        RandomPupil pupil(fx.f(), seed, input);
        int done = 0;
        for (; done < actions && pupil.failure.isEmpty(); ++done)
            pupil.act(done);
        qInfo("seed %u: %d actions, %d clicks on enabled step buttons, %d checks, %d actions "
              "inside animations",
              seed, done, pupil.animations, pupil.checks, pupil.nestedActions);
        QVERIFY2(pupil.failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, ").arg(seed) + pupil.failure));
        QVERIFY(pupil.animations > minAnimations);
        QVERIFY(pupil.nestedActions > minNested);
        if (minChecks >= 0)
            QVERIFY(pupil.checks > minChecks);
    }
};

QTEST_MAIN(RandomInputTest)
#include "tst_random_input.moc"
