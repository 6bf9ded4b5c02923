// How the desktop's size is read from answers that can be wrong for a
// moment: the area spanned by the monitors must hold the primary screen.

#include "app/DesktopReading.h"

#include <QList>
#include <QSize>
#include <QTest>

namespace {

// Answers in turn; the last one is repeated once they run out.
class Answers {
public:
    // The list must hold at least one size, since next() repeats the last one.
    explicit Answers(QList<QSize> sizes) : sizes_(std::move(sizes)) {}
    app::ScreenSize next() {
        // With two answers the index runs 0, 1, 1 and so on; asked_ itself keeps counting past the
        // end, so it is the number of readings.
        const QSize s = sizes_.at(std::min<qsizetype>(asked_, sizes_.size() - 1));
        ++asked_;
        return {static_cast<std::uint16_t>(s.width()), static_cast<std::uint16_t>(s.height())};
    }
    int asked() const { return static_cast<int>(asked_); }

private:
    QList<QSize> sizes_;
    qsizetype asked_ = 0;
};

} // namespace

class TestDesktopReading : public QObject {
    Q_OBJECT

private slots:
    void readsUntilTheAreaHoldsThePrimaryScreen_data();
    void readsUntilTheAreaHoldsThePrimaryScreen();
};

void TestDesktopReading::readsUntilTheAreaHoldsThePrimaryScreen_data() {
    QTest::addColumn<QList<QSize>>("spanned");
    QTest::addColumn<QList<QSize>>("primary");
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<int>("readings");

    const QSize hd(1600, 900);
    const QSize empty(0, 0);
    QTest::newRow("right at once") << QList{hd} << QList{hd} << hd << 1;
    QTest::newRow("two monitors") << QList{QSize(3520, 1080)} << QList{hd} << QSize(3520, 1080)
                                  << 1;
    QTest::newRow("empty once, as wine after a mode change")
        << QList{empty, hd} << QList{hd} << hd << 2;
    QTest::newRow("no width once") << QList{QSize(0, 900), hd} << QList{hd} << hd << 2;
    QTest::newRow("empty three times")
        << QList{empty, empty, empty, hd} << QList{hd} << hd << app::desktopReadings;
    QTest::newRow("never right: the primary screen stands in")
        << QList{empty} << QList{hd} << hd << app::desktopReadings;
    // Each dimension is filled in on its own: the missing width becomes the primary screen's 1600,
    // while 1080 stays although the primary screen is 900 high.
    QTest::newRow("only the width missing: the height stays")
        << QList{QSize(0, 1080)} << QList{hd} << QSize(1600, 1080) << app::desktopReadings;
    // An unknown primary screen, 0 x 0, fits into 1600 x 900, so the first reading is accepted.
    QTest::newRow("the primary screen unknown for a moment")
        << QList{hd} << QList{empty, hd} << hd << 1;
    // An empty area is not accepted even though it would hold a 0 x 0 primary screen: the readings
    // are used up and the result stays empty.
    QTest::newRow("nothing known at all")
        << QList{empty} << QList{empty} << empty << app::desktopReadings;
}

void TestDesktopReading::readsUntilTheAreaHoldsThePrimaryScreen() {
    QFETCH(QList<QSize>, spanned);
    QFETCH(QList<QSize>, primary);
    QFETCH(QSize, desktop);
    QFETCH(int, readings);

    Answers area(spanned);
    Answers screen(primary);
    // The lambdas capture by reference, so the counters advance in these very objects and can be
    // read afterwards. Only the area's readings are checked, not the primary screen's.
    const app::ScreenSize got =
        app::readDesktop([&] { return area.next(); }, [&] { return screen.next(); });
    QCOMPARE(QSize(got.width, got.height), desktop);
    QCOMPARE(area.asked(), readings);
}

// No GUI application is needed: sizes are plain values and both sources are faked.
QTEST_GUILESS_MAIN(TestDesktopReading)
#include "tst_desktop_reading.moc"
