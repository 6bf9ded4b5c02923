// The step pause's arithmetic, as the Windows pause uses it: what is left of
// a pause on the performance counter, the waitable timer's due time and the
// fallback's Sleep argument. None of them may make a pause shorter than
// asked.

#include "experiment/StepPause.h"

#include <QtTest>

#include <chrono>
#include <cstdint>

using namespace std::chrono;

// Feeds fixed numbers to three conversion functions of experiment::pause, then times the real
// pause on the running system. Each slot ending in _data fills the table for the slot it is named
// after, which runs once per row and compares one result. The rows fix the direction of rounding:
// elapsed time goes down, and both wait arguments go up. The tables need no real clock or timer,
// while the last test changes the step pause setting and puts it back after its loop.
class StepPauseTest : public QObject {
    Q_OBJECT

private slots:
    void left_data() {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("frequency");
        QTest::addColumn<qint64>("lengthNs");
        QTest::addColumn<qint64>("leftNs");

        // Nearly all rows ask for this length, which at 10 MHz is 100'000 ticks of 100 ns.
        const qint64 tenMs = 10'000'000;
        QTest::addRow("just begun")
            << qint64(5) << qint64(5) << qint64(10'000'000) << tenMs << tenMs;
        QTest::addRow("half way, 10 MHz")
            << qint64(0) << qint64(50'000) << qint64(10'000'000) << tenMs << qint64(5'000'000);
        // 99'999 ticks are 9'999'900 ns, so exactly one tick of 100 ns must remain.
        QTest::addRow("one tick short")
            << qint64(0) << qint64(99'999) << qint64(10'000'000) << tenMs << qint64(100);
        QTest::addRow("exactly over")
            << qint64(0) << qint64(100'000) << qint64(10'000'000) << tenMs << qint64(0);
        // An overrun comes back negative, not cut to zero: 15'600'000 ns have gone by of
        // 10'000'000.
        QTest::addRow("overslept")
            << qint64(0) << qint64(156'000) << qint64(10'000'000) << tenMs << qint64(-5'600'000);
        // A tick of a 3 Hz counter is 333 333 333.3 ns: taken as 333 333 333.
        QTest::addRow("rounded down")
            << qint64(0) << qint64(1) << qint64(3) << qint64(400'000'000) << qint64(66'666'667);
        // The start is close to the top of a signed 64-bit number, so scaling it to nanoseconds
        // would overflow. The difference is only 30'000'000 ticks, which is 10 ms.
        QTest::addRow("counter far along, 3 GHz")
            << qint64(9'000'000'000'000'000'000) << qint64(9'000'000'000'030'000'000)
            << qint64(3'000'000'000) << tenMs << qint64(0);
        // Here the difference itself is large: 3e11 ticks times 1e9 is 3e20, beyond the 9.2e18 a
        // signed 64-bit number holds, so multiplying before dividing would fail.
        QTest::addRow("100 s at 3 GHz, no overflow")
            << qint64(0) << qint64(300'000'000'000) << qint64(3'000'000'000) << tenMs
            << qint64(tenMs - 100'000'000'000);
        // An earlier reading than the start counts as no time gone, leaving the full length.
        QTest::addRow("counter went back")
            << qint64(1000) << qint64(10) << qint64(10'000'000) << tenMs << tenMs;
        // A frequency of zero must give nothing left, not a division by zero.
        QTest::addRow("no counter") << qint64(0) << qint64(0) << qint64(0) << tenMs << qint64(0);
    }
    void left() {
        QFETCH(qint64, start);
        QFETCH(qint64, now);
        QFETCH(qint64, frequency);
        QFETCH(qint64, lengthNs);
        QFETCH(qint64, leftNs);
        QCOMPARE(
            qint64(experiment::pause::left(start, now, frequency, nanoseconds(lengthNs)).count()),
            leftNs);
    }

    // The due time is in units of 100 ns, and a negative value means relative to now. Every row
    // therefore expects a negative number, with part units rounded away from zero: 101 ns takes
    // two units, -2.
    void waitableDueTime_data() {
        QTest::addColumn<qint64>("waitNs");
        QTest::addColumn<qint64>("due");
        QTest::addRow("10 ms") << qint64(10'000'000) << qint64(-100'000);
        QTest::addRow("1 ns rounds up to one unit") << qint64(1) << qint64(-1);
        QTest::addRow("one unit") << qint64(100) << qint64(-1);
        QTest::addRow("one unit and 1 ns") << qint64(101) << qint64(-2);
        QTest::addRow("15.6 ms") << qint64(15'625'000) << qint64(-156'250);
        // Zero would be an absolute time, the start of 1601: never that.
        QTest::addRow("nothing left") << qint64(0) << qint64(-1);
        QTest::addRow("overslept") << qint64(-3) << qint64(-1);
    }
    void waitableDueTime() {
        QFETCH(qint64, waitNs);
        QFETCH(qint64, due);
        QCOMPARE(qint64(experiment::pause::waitableDueTime(nanoseconds(waitNs))), due);
    }

    // Part milliseconds round up, so 1'000'001 ns becomes 2, but zero and negative waits give 0.
    // The last row is 9e12 ms, more than 32 bits hold, and must stop one below INFINITE.
    void sleepMilliseconds_data() {
        QTest::addColumn<qint64>("waitNs");
        QTest::addColumn<quint64>("ms");
        QTest::addRow("10 ms") << qint64(10'000'000) << quint64(10);
        QTest::addRow("1 ns is still a sleep") << qint64(1) << quint64(1);
        QTest::addRow("just over 1 ms") << qint64(1'000'001) << quint64(2);
        QTest::addRow("nothing left") << qint64(0) << quint64(0);
        QTest::addRow("overslept") << qint64(-1'000'000) << quint64(0);
        // INFINITE (all ones) would never come back.
        QTest::addRow("longer than Sleep can say")
            << qint64(9'000'000'000'000'000'000) << quint64(0xFFFF'FFFE);
    }
    void sleepMilliseconds() {
        QFETCH(qint64, waitNs);
        QFETCH(quint64, ms);
        QCOMPARE(quint64(experiment::pause::sleepMilliseconds(nanoseconds(waitNs))), ms);
    }

    // On this system: the pause is never shorter than asked.
    void pauseIsNeverShort() {
        // The setting belongs to the experiment namespace, not to this object, so it outlasts the
        // method and is kept here to be put back.
        const milliseconds saved = experiment::stepPause();
        experiment::setStepPause(milliseconds(3));
        const experiment::FineTimerScope fine;
        for (int i = 0; i < 20; ++i) {
            // Both clock readings lie outside the call, so the cost of calling can only lengthen
            // the measured time. Only the lower bound is tested, as a busy system may wake the
            // thread late.
            const auto start = steady_clock::now();
            experiment::pauseStep();
            const auto took = steady_clock::now() - start;
            QVERIFY2(took >= milliseconds(3),
                     qPrintable(QString::number(duration_cast<nanoseconds>(took).count())));
        }
        experiment::setStepPause(saved);
    }
};

// Runs without a GUI application, since nothing here uses a window.
QTEST_GUILESS_MAIN(StepPauseTest)
#include "tst_step_pause.moc"
