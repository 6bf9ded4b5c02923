// Pixel truth on the experiment page as it is drawn: with n weights hung,
// the pointer's reading edge (its RGB(194,1,1) base row) lies on the row of
// the dynamometer's mark n and on the ruler's 2n cm line.

#include "BenchFixture.h"

#include <QImage>

using experiment::Stage;

namespace {

bool isDark(QRgb p) {
    return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
}
bool isReadingEdge(QRgb p) {
    return qRed(p) == 194 && qGreen(p) == 1 && qBlue(p) == 1;
}

QImage grabPage(TmainForm& f, int weights) {
    QCoreApplication::processEvents();
    const QImage page = f.GB2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("LAB7_SAVE_GRABS"))
        page.save(QStringLiteral("%1/bench-%2.png")
                      .arg(qEnvironmentVariable("LAB7_SAVE_GRABS"))
                      .arg(weights));
    return page;
}

} // namespace

class BenchPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void readingEdge_data() {
        QTest::addColumn<int>("weights");
        QTest::addRow("no weight, 0 N, 0 cm") << 0;
        QTest::addRow("one weight, 1 N, 2 cm") << 1;
        QTest::addRow("two weights, 2 N, 4 cm") << 2;
        QTest::addRow("three weights, 3 N, 6 cm") << 3;
    }

    void readingEdge() {
        QFETCH(int, weights);
        BenchFixture fx;
        TmainForm& f = fx.f();
        walkTo(f, Stage(weights));
        QCOMPARE(stageOf(f), std::optional<Stage>(Stage(weights)));
        const QImage page = grabPage(f, weights);
        QCOMPARE(page.size(), QSize(985, 775));
        const int row = 234 + 80 * weights;

        // The pointer's base row across its whole width, and nothing of that
        // colour on the row below it.
        for (int x = 149; x <= 263; ++x)
            QVERIFY2(isReadingEdge(page.pixel(x, row)),
                     qPrintable(QStringLiteral("pointer at x %1").arg(x)));
        QVERIFY(!isReadingEdge(page.pixel(150, row + 1)));
        QVERIFY(!isReadingEdge(page.pixel(262, row + 1)));

        // The dynamometer's mark n: where it shows beside the pointer on both
        // sides, a one-pixel black line on exactly this row.
        for (const int x : {132, 140, 147, 265, 272, 278}) {
            QVERIFY2(isDark(page.pixel(x, row)), qPrintable(QStringLiteral("mark at x %1").arg(x)));
            QVERIFY(!isDark(page.pixel(x, row - 1)));
            QVERIFY(!isDark(page.pixel(x, row + 1)));
        }

        // The ruler's 2n cm line: a centimetre tick (longer than the
        // half-centimetre one) on both edges, on exactly this row.
        for (const int x : {34, 50, 63, 93, 106, 122}) {
            QVERIFY2(isDark(page.pixel(x, row)),
                     qPrintable(QStringLiteral("ruler at x %1").arg(x)));
            QVERIFY(!isDark(page.pixel(x, row + 1)));
            if (weights > 0)
                QVERIFY(!isDark(page.pixel(x, row - 1)));
        }

        // The spring's end meets the hanger's top.
        QCOMPARE(f.Img_pruz->geometry().bottom() + 1, f.Img_gruz->y());
        // The page paints its own white where nothing lies.
        QCOMPARE(QColor(page.pixel(290, 620)), QColor(Qt::white));
    }
};

QTEST_MAIN(BenchPixelsTest)
#include "tst_bench_pixels.moc"
