// The random pupil of tst_random_input on long walks from several fixed
// seeds: tens of thousands of actions in all, half of the walks also typing
// and pasting arbitrary characters, with the bench checked after every
// action (see RandomPupil.h). LAB7_RANDOM_LONG_ACTIONS sets the length of
// each walk, 8000 actions unless told.

#include "RandomPupil.h"

Q_DECLARE_METATYPE(RandomPupil::Input)

class RandomInputLongTest : public QObject {
    Q_OBJECT

private slots:
    void longWalk_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<RandomPupil::Input>("input");
        using Input = RandomPupil::Input;
        for (const quint32 seed : {1u, 2u, 3u})
            QTest::addRow("keyboard, seed %u", seed) << seed << Input::Keyboard;
        for (const quint32 seed : {4u, 5u, 20250611u})
            QTest::addRow("any input, seed %u", seed) << seed << Input::Anything;
    }

    void longWalk() {
        QFETCH(quint32, seed);
        QFETCH(RandomPupil::Input, input);
        const int actions = qEnvironmentVariableIsSet("LAB7_RANDOM_LONG_ACTIONS")
                                ? qEnvironmentVariableIntValue("LAB7_RANDOM_LONG_ACTIONS")
                                : 8000;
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
        // The walk must have gone everywhere to mean something.
        QVERIFY(pupil.animations > actions / 20);
        QVERIFY(pupil.nestedActions > actions / 20);
        QVERIFY(pupil.checks > actions / 200);
    }
};

QTEST_MAIN(RandomInputLongTest)
#include "tst_random_input_long.moc"
