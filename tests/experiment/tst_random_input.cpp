// Thousands of random clicks, keys and pastes, some of them arriving in the
// middle of an animation, with the bench checked after each one (see
// RandomPupil.h). LAB7_RANDOM_SEED and LAB7_RANDOM_ACTIONS replay or
// lengthen a run.

#include "RandomPupil.h"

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
