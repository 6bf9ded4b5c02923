// The built-in pictures: natural sizes, transparency and palettes, and the
// pixels the bench's readings rest on (the dynamometer's marks and slot, the
// hanger's reading edge, rod and weights, the ruler's ticks, the graph's
// points); how the spring looks when the bench stretches it; that a
// transparent picture on the white page shows neither its key colour nor a
// dark fringe; and that the generator draws the same bytes every time.

#include "assets/GifDecoder.h"
#include "assets/JpegDecoder.h"
#include "assets/PictureList.h"
#include "assets/Pictures.h"
#include "ui/Picture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <thread>

namespace {

// What a region of a picture must hold, or what counts as ink.
enum class Kind {
    Transparent, // every pixel has the key colour
    Opaque,      // no pixel has it
    Exact,       // every pixel is exactly `colour`
    Near,        // every pixel within 10 of `colour` in each channel
    Dark,        // every pixel black-ish (each channel below 128), opaque
    Light,       // every pixel light (each channel 140 or more), opaque
    Red,         // every pixel clearly red, opaque
    Blue,        // every pixel clearly blue, opaque
    White,       // every pixel white (each channel 252 or more), opaque
    Ink,         // every pixel clearly darker than the beige panel (each channel below 200), opaque
};

bool holds(Kind kind, QRgb p, QRgb colour) {
    const bool opaque = qAlpha(p) == 255;
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    switch (kind) {
    case Kind::Transparent:
        return qAlpha(p) == 0;
    case Kind::Opaque:
        return opaque;
    case Kind::Exact:
        return opaque && (p | 0xff000000u) == (colour | 0xff000000u);
    case Kind::Near:
        return opaque && std::abs(r - qRed(colour)) <= 10 && std::abs(g - qGreen(colour)) <= 10 &&
               std::abs(b - qBlue(colour)) <= 10;
    case Kind::Dark:
        return opaque && r < 128 && g < 128 && b < 128;
    case Kind::Light:
        return opaque && r >= 140 && g >= 140 && b >= 140;
    case Kind::Red:
        return opaque && r >= 120 && r - g >= 90 && r - b >= 90;
    case Kind::Blue:
        return opaque && b - r >= 40 && b >= 100;
    case Kind::White:
        return opaque && r >= 252 && g >= 252 && b >= 252;
    case Kind::Ink:
        return opaque && r < 200 && g < 200 && b < 200;
    }
    return false;
}

const char* kindName(Kind kind) {
    static const char* names[] = {"transparent", "opaque", "exact", "near",  "dark",
                                  "light",       "red",    "blue",  "white", "ink"};
    return names[int(kind)];
}

// How an ink box is compared: all four edges, or the rows exactly and the
// columns only within (narrow digits such as "1" are centred in their box),
// or the columns exactly and the rows within.
enum class Fit { Exact, Rows, Columns };

const QImage& picture(const QString& name) {
    return assets::builtInPicture(name).image;
}

// The bounding box of the pixels of `kind` inside `area`.
QRect inkBox(const QImage& image, const QRect& area, Kind kind) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (holds(kind, image.pixel(x, y), 0))
                box |= QRect(x, y, 1, 1);
    return box;
}

QString describe(const QRect& r) {
    return QStringLiteral("x %1-%2 rows %3-%4")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom());
}

double luminance(QRgb p) {
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

constexpr int markRows[] = {184, 264, 344, 424};

// Runs of dark pixels down one column: one for every turn the column crosses.
int darkRuns(const QImage& image, int x) {
    int runs = 0;
    bool inside = false;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(x, y);
        const bool dark = luminance(p) < 150;
        if (dark && !inside)
            ++runs;
        inside = dark;
    }
    return runs;
}

// The middle rows of the runs of dark pixels down column x between two rows.
QList<int> darkRunRows(const QImage& image, int x, int fromRow, int toRow) {
    QList<int> middles;
    int start = -1;
    for (int y = fromRow; y <= toRow + 1; ++y) {
        const bool dark = y <= toRow && luminance(image.pixel(x, y)) < 150;
        if (dark && start < 0)
            start = y;
        if (!dark && start >= 0) {
            middles << (start + y - 1) / 2;
            start = -1;
        }
    }
    return middles;
}

// The pictures of assets/PictureList.h, in its order.
QStringList listedPictures() {
#define LAB7_PICTURE_NAME(file, width, height, palette, key, colours, draw) QStringLiteral(file),
    return {LAB7_PICTURE_LIST(LAB7_PICTURE_NAME)};
#undef LAB7_PICTURE_NAME
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Every picture the program is built with (assets/PictureList.h): its
    // natural size, whether it has a transparent colour and, for a GIF
    // picture, the palette's size and the transparent index.
    void format_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<int>("paletteSize"); // 0: a JPEG picture
        QTest::addColumn<int>("transparentIndex");
#define LAB7_PICTURE_ROW(file, width, height, palette, key, colours, draw)                         \
    QTest::newRow(file) << QStringLiteral(file) << QSize(width, height) << (key >= 0) << palette   \
                        << key;
        LAB7_PICTURE_LIST(LAB7_PICTURE_ROW)
#undef LAB7_PICTURE_ROW
    }

    void format() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        QFETCH(int, paletteSize);
        QFETCH(int, transparentIndex);
        const assets::BuiltInPicture& pic = assets::builtInPicture(name);
        QVERIFY2(!pic.isNull(), "not built in");
        QCOMPARE(pic.image.size(), size);
        QCOMPARE(pic.hasTransparentColour, transparent);

        bool keySeen = false;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                keySeen = keySeen || qAlpha(pic.image.pixel(x, y)) == 0;
        QCOMPARE(keySeen, transparent);

        if (name.endsWith(QLatin1String(".gif"))) {
            const assets::DecodedGif gif =
                assets::decodeGif(assets::builtInResource(QStringLiteral("pictures/") + name));
            QVERIFY(!gif.image.isNull());
            QCOMPARE(gif.paletteSize, paletteSize);
            QCOMPARE(gif.transparentIndex, transparentIndex);
            // The key colour is pure black; nothing else that is shown is.
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb p = gif.image.pixel(x, y);
                    if (qAlpha(p) == 0)
                        QCOMPARE(p & 0xffffffu, 0u);
                    else if (transparent)
                        QVERIFY2(
                            (p & 0xffffffu) != 0u,
                            qPrintable(QStringLiteral("pure black shown at %1,%2").arg(x).arg(y)));
                }
        }
    }

    // Regions that must hold one kind of pixel throughout.
    void calibration_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRgb>("colour");
        const auto row = [](const QString& label, const char* name, QRect region, Kind kind,
                            QRgb colour = 0) {
            QTest::newRow(qPrintable(label))
                << QString::fromLatin1(name) << region << int(kind) << colour;
        };
        const QRgb gold = qRgb(242, 210, 114);

        // The dynamometer: the slot, its frame, the outer frame, the marks.
        row("dynamometer slot", "dynamometer.gif", {49, 36, 59, 405}, Kind::Transparent);
        for (const QRect& r : {QRect(0, 0, 154, 36), QRect(0, 441, 154, 35), QRect(0, 36, 49, 405),
                               QRect(108, 36, 46, 405)})
            row(QStringLiteral("dynamometer panel opaque %1").arg(describe(r)), "dynamometer.gif",
                r, Kind::Opaque);
        for (const QRect& r : {QRect(47, 34, 2, 409), QRect(108, 34, 2, 409), QRect(47, 34, 63, 2),
                               QRect(47, 441, 63, 2), QRect(0, 0, 154, 2), QRect(0, 474, 154, 2),
                               QRect(0, 0, 2, 476), QRect(152, 0, 2, 476)})
            row(QStringLiteral("dynamometer golden frame %1").arg(describe(r)), "dynamometer.gif",
                r, Kind::Exact, gold);
        row("dynamometer panel colour", "dynamometer.gif", {60, 450, 30, 20}, Kind::Exact,
            qRgb(250, 230, 182));
        for (int mark : markRows) {
            for (const QRect& side : {QRect(2, mark, 45, 1), QRect(110, mark, 42, 1)}) {
                row(QStringLiteral("dynamometer mark %1 %2").arg(mark).arg(describe(side)),
                    "dynamometer.gif", side, Kind::Dark);
                row(QStringLiteral("dynamometer clear above mark %1 %2")
                        .arg(mark)
                        .arg(describe(side)),
                    "dynamometer.gif", side.translated(0, -1), Kind::Light);
                row(QStringLiteral("dynamometer clear below mark %1 %2")
                        .arg(mark)
                        .arg(describe(side)),
                    "dynamometer.gif", side.translated(0, 1), Kind::Light);
            }
            // The 3-px gap between each digit and its line.
            row(QStringLiteral("dynamometer gap above mark %1").arg(mark), "dynamometer.gif",
                {2, mark - 3, 45, 3}, Kind::Light);
            row(QStringLiteral("dynamometer gap above right mark %1").arg(mark), "dynamometer.gif",
                {110, mark - 3, 42, 3}, Kind::Light);
        }

        // The hanger pictures share their top part.
        for (int n = 0; n <= 3; ++n) {
            const QByteArray file = QByteArray("hanger") + QByteArray::number(n) + ".gif";
            const char* f = file.constData();
            const QString h = QStringLiteral("hanger%1 ").arg(n);
            row(h + "reading edge", f, {0, 28, 115, 1}, Kind::Exact, qRgb(194, 1, 1));
            for (const QRect& rows : {QRect(0, 0, 1, 14), QRect(0, 29, 1, 100)}) {
                row(h + "rod left " + describe(rows), f, rows.translated(56, 0), Kind::Exact,
                    qRgb(217, 217, 217));
                row(h + "rod middle " + describe(rows), f, rows.translated(57, 0), Kind::Exact,
                    qRgb(166, 166, 166));
                row(h + "rod right " + describe(rows), f, rows.translated(58, 0), Kind::Exact,
                    qRgb(142, 142, 142));
            }
            row(h + "nothing left of the rod at the top", f, {0, 0, 56, 14}, Kind::Transparent);
            row(h + "nothing right of the rod at the top", f, {59, 0, 56, 14}, Kind::Transparent);
            row(h + "nothing left of the rod below the pointer", f, {0, 29, 56, 102},
                Kind::Transparent);
            row(h + "nothing right of the rod below the pointer", f, {59, 29, 56, 102},
                Kind::Transparent);
            row(h + "sleeve", f, {53, 14, 9, 14}, Kind::Opaque);
            row(h + "pointer red left", f, {10, 26, 40, 2}, Kind::Red);
            row(h + "pointer red right", f, {65, 26, 40, 2}, Kind::Red);
            row(h + "pointer ends at both sides", f, {0, 27, 115, 1}, Kind::Opaque);
            row(h + "nothing above the pointer's wings", f, {0, 18, 45, 1}, Kind::Transparent);
            for (int k = 1; k <= n; ++k) {
                const int top = 154 + 53 * (k - 1);
                const QString w = h + QStringLiteral("weight %1 ").arg(k);
                row(w + "body across", f, {21, top + 25, 73, 1}, Kind::Opaque);
                row(w + "left of body", f, {0, top + 25, 21, 1}, Kind::Transparent);
                row(w + "right of body", f, {94, top + 25, 21, 1}, Kind::Transparent);
                row(w + "body down the middle", f, {57, top, 1, 50}, Kind::Opaque);
                row(w + "above body", f, {21, top - 1, 28, 1}, Kind::Transparent);
                if (k < n)
                    row(w + "below body", f, {21, top + 50, 28, 1}, Kind::Transparent);
            }
            if (n > 0) {
                row(h + "first ring's sides", f, {51, 148, 1, 1}, Kind::Opaque);
                row(h + "first ring's right side", f, {63, 148, 1, 1}, Kind::Opaque);
                row(h + "left of the first ring", f, {0, 131, 51, 23}, Kind::Transparent);
                row(h + "right of the first ring", f, {64, 131, 51, 23}, Kind::Transparent);
            }
        }

        // The loose weight.
        row("weight body across", "weight.gif", {7, 35, 73, 1}, Kind::Opaque);
        row("weight left of body", "weight.gif", {0, 35, 7, 1}, Kind::Transparent);
        row("weight right of body", "weight.gif", {80, 35, 6, 1}, Kind::Transparent);
        row("weight body down the middle", "weight.gif", {43, 11, 1, 50}, Kind::Opaque);
        row("weight beside the ring", "weight.gif", {0, 0, 37, 11}, Kind::Transparent);
        row("weight beside the ring, right", "weight.gif", {50, 0, 36, 11}, Kind::Transparent);

        // The spring's ground.
        for (const QRect& r : {QRect(27, 0, 10, 3), QRect(27, 194, 10, 3)})
            row("spring ground " + describe(r), "spring.gif", r, Kind::Exact, qRgb(254, 254, 253));

        // The ruler: a tick every 4 px, longer every 20 and 40, from the top row to row 520.
        for (int y = 0; y <= 520; y += 4) {
            const int length = y % 40 == 0 ? 35 : y % 20 == 0 ? 26 : 16;
            const QString t = QStringLiteral("ruler tick %1 ").arg(y);
            row(t + "left", "ruler.gif", {0, y, length, 1}, Kind::Dark);
            row(t + "right", "ruler.gif", {91 - length, y, length, 1}, Kind::Dark);
            row(t + "left end", "ruler.gif", {length, y, 1, 1}, Kind::Light);
            row(t + "right end", "ruler.gif", {90 - length, y, 1, 1}, Kind::Light);
            if (y < 520) {
                row(t + "clear below, left", "ruler.gif", {0, y + 1, 16, 3}, Kind::Light);
                row(t + "clear below, right", "ruler.gif", {75, y + 1, 16, 3}, Kind::Light);
            }
        }
        row("ruler metal", "ruler.gif", {20, 250, 10, 1}, Kind::Near, qRgb(182, 182, 182));
        row("ruler no tick below 13 cm, left", "ruler.gif", {0, 521, 36, 6}, Kind::Light);
        row("ruler no tick below 13 cm, right", "ruler.gif", {56, 521, 35, 6}, Kind::Light);
        row("ruler lower left corner", "ruler.gif", {0, 532, 3, 2}, Kind::White);
        row("ruler lower right corner", "ruler.gif", {88, 532, 3, 2}, Kind::White);
        for (int cm = 1; cm <= 11; ++cm)
            row(QStringLiteral("ruler clear between numbers %1 and %2").arg(cm).arg(cm + 1),
                "ruler.gif", {36, cm * 40 + 14, 19, 12}, Kind::Light);

        // The graph.
        row("graph clear left", "graph.gif", {0, 0, 10, 210}, Kind::Transparent);
        row("graph vertical axis", "graph.gif", {29, 12, 2, 168}, Kind::Dark);
        row("graph above the vertical arrow", "graph.gif", {20, 0, 20, 12}, Kind::Transparent);
        row("graph horizontal axis", "graph.gif", {29, 178, 274, 2}, Kind::Dark);
        row("graph beyond the horizontal arrow", "graph.gif", {303, 170, 37, 14},
            Kind::Transparent);
        for (int x : {58, 87, 116, 145, 174, 203, 232, 261, 289}) {
            row(QStringLiteral("graph grid column %1").arg(x), "graph.gif", {x, 36, 1, 20},
                Kind::Blue);
            row(QStringLiteral("graph clear beside grid column %1").arg(x), "graph.gif",
                {x + 1, 36, 1, 20}, Kind::Transparent);
        }
        for (int y : {149, 120, 91, 62, 33}) {
            row(QStringLiteral("graph grid row %1").arg(y), "graph.gif", {33, y, 20, 1},
                Kind::Blue);
            row(QStringLiteral("graph clear below grid row %1").arg(y), "graph.gif",
                {33, y + 1, 20, 1}, Kind::Transparent);
        }
        for (QPoint p : {QPoint(87, 149), QPoint(145, 120), QPoint(203, 91)})
            row(QStringLiteral("graph point %1,%2").arg(p.x()).arg(p.y()), "graph.gif",
                {p.x() - 1, p.y() - 1, 3, 3}, Kind::Dark);

        // The marker: a grey arrowhead with its base on the right.
        row("marker base", "marker.gif", {8, 0, 1, 25}, Kind::Exact, qRgb(118, 117, 117));
        row("marker inside", "marker.gif", {5, 10, 3, 5}, Kind::Exact, qRgb(215, 218, 219));
        row("marker tip", "marker.gif", {0, 12, 1, 1}, Kind::Opaque);
        row("marker corners", "marker.gif", {0, 0, 3, 3}, Kind::Transparent);
        row("marker lower corner", "marker.gif", {0, 22, 3, 3}, Kind::Transparent);

        // The banner: transparent round its lines and halo.
        row("banner left margin", "banner.gif", {0, 0, 2, 99}, Kind::Transparent);
        row("banner right margin", "banner.gif", {410, 0, 1, 99}, Kind::Transparent);
        row("banner after line 2", "banner.gif", {238, 36, 173, 22}, Kind::Transparent);
        row("banner after line 3", "banner.gif", {356, 66, 55, 22}, Kind::Transparent);

        // The JPEG pictures' grounds.
        row("title sky", "title.jpg", {240, 4, 30, 30}, Kind::Near, qRgb(171, 221, 244));
        row("title left panel", "title.jpg", {55, 120, 12, 40}, Kind::Near, qRgb(255, 255, 255));
        row("title right panel", "title.jpg", {84, 46, 8, 8}, Kind::Near, qRgb(255, 255, 255));
        row("dynamometer photo ground", "dynamometer-photo.jpg", {0, 0, 6, 30}, Kind::Near,
            qRgb(253, 253, 253));
        row("gauge photo ground", "gauge-photo.jpg", {0, 0, 40, 40}, Kind::Near,
            qRgb(253, 253, 253));
    }

    void calibration() {
        QFETCH(QString, name);
        QFETCH(QRect, region);
        QFETCH(int, kind);
        QFETCH(QRgb, colour);
        const QImage& image = picture(name);
        QVERIFY(image.rect().contains(region));
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (!holds(Kind(kind), p, colour))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3,%4,%5 alpha %6, not %7")
                                         .arg(x)
                                         .arg(y)
                                         .arg(qRed(p))
                                         .arg(qGreen(p))
                                         .arg(qBlue(p))
                                         .arg(qAlpha(p))
                                         .arg(QLatin1String(kindName(Kind(kind))))));
            }
    }

    // Where lettering and drawn parts put their ink.
    void inkBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<int>("fit");
        const auto row = [](const QString& label, const char* name, QRect area, Kind kind,
                            QRect expected, Fit fit = Fit::Exact) {
            QTest::newRow(qPrintable(label))
                << QString::fromLatin1(name) << area << int(kind) << expected << int(fit);
        };
        for (int i = 0; i < 4; ++i) {
            const int mark = markRows[i];
            row(QStringLiteral("dynamometer digit %1 left").arg(i), "dynamometer.gif",
                {3, mark - 30, 43, 30}, Kind::Dark, {5, mark - 23, 14, 20}, Fit::Rows);
            row(QStringLiteral("dynamometer digit %1 right").arg(i), "dynamometer.gif",
                {111, mark - 30, 40, 30}, Kind::Dark, {136, mark - 23, 13, 20}, Fit::Rows);
        }
        row("dynamometer unit", "dynamometer.gif", {3, 37, 43, 40}, Kind::Dark, {15, 43, 16, 20});
        row("dynamometer name", "dynamometer.gif", {25, 4, 105, 28}, Kind::Ink, {31, 13, 96, 12});
        row("hook", "hanger0.gif", {0, 135, 115, 16}, Kind::Opaque, {49, 135, 18, 16});
        row("weight ring", "weight.gif", {0, 0, 86, 11}, Kind::Opaque, {37, 0, 13, 11});
        row("weight body", "weight.gif", {0, 11, 86, 50}, Kind::Opaque, {7, 11, 73, 50});
        row("weight lettering", "weight.gif", {12, 22, 62, 30}, Kind::White, {12, 28, 62, 16},
            Fit::Rows);
        row("graph force label", "graph.gif", {36, 0, 110, 32}, Kind::Dark, {42, 5, 90, 23});
        row("graph extension label", "graph.gif", {268, 182, 72, 28}, Kind::Dark,
            {273, 182, 62, 28}, Fit::Columns);
        const int heights[] = {149, 120, 91};
        for (int n = 1; n <= 3; ++n)
            row(QStringLiteral("graph force %1").arg(n), "graph.gif",
                {0, heights[n - 1] - 12, 27, 25}, Kind::Dark, {0, heights[n - 1] - 6, 27, 14},
                Fit::Rows);
        const int under[] = {30, 87, 145, 203, 261};
        for (int i = 0; i < 5; ++i)
            row(QStringLiteral("graph extension %1").arg(2 * i), "graph.gif",
                {under[i] - 9, 182, 19, 20}, Kind::Dark, {under[i] - 6, 185, 13, 14}, Fit::Rows);

        // The banner's lines: where their letters begin and end, and the rows
        // of the lower-case letters (measured where no capital, ascender or
        // descender stands).
        row("banner line 1 extent", "banner.gif", {0, 0, 411, 33}, Kind::Blue, {6, 0, 398, 33},
            Fit::Columns);
        row("banner line 2 extent", "banner.gif", {0, 33, 411, 30}, Kind::Blue, {6, 33, 220, 30},
            Fit::Columns);
        row("banner line 3 extent", "banner.gif", {0, 63, 411, 36}, Kind::Blue, {6, 63, 338, 36},
            Fit::Columns);
        row("banner line 1 lower case", "banner.gif", {120, 0, 280, 33}, Kind::Blue,
            {120, 8, 280, 15}, Fit::Rows);
        row("banner line 2 lower case", "banner.gif", {6, 33, 60, 30}, Kind::Blue, {6, 38, 60, 15},
            Fit::Rows);
        row("banner line 3 lower case", "banner.gif", {6, 63, 30, 36}, Kind::Blue, {6, 68, 30, 15},
            Fit::Rows);
    }

    void inkBoxes() {
        QFETCH(QString, name);
        QFETCH(QRect, area);
        QFETCH(int, kind);
        QFETCH(QRect, expected);
        QFETCH(int, fit);
        const QRect box = inkBox(picture(name), area, Kind(kind));
        const QString message =
            QStringLiteral("ink at %1, expected %2").arg(describe(box), describe(expected));
        QVERIFY2(!box.isEmpty(), "no ink");
        switch (Fit(fit)) {
        case Fit::Exact:
            QVERIFY2(box == expected, qPrintable(message));
            break;
        case Fit::Rows:
            QVERIFY2(box.top() == expected.top() && box.bottom() == expected.bottom() &&
                         box.left() >= expected.left() && box.right() <= expected.right(),
                     qPrintable(message));
            break;
        case Fit::Columns:
            QVERIFY2(box.left() == expected.left() && box.right() == expected.right() &&
                         box.top() >= expected.top() && box.bottom() <= expected.bottom(),
                     qPrintable(message));
            break;
        }
    }

    // The graph's line starts at the origin, rises one row for every two
    // columns through the three points and ends near (239, 71).
    void graphLine() {
        const QImage& image = picture(QStringLiteral("graph.gif"));
        const auto isLine = [&](int x, int y) { return holds(Kind::Red, image.pixel(x, y), 0); };
        int last = -1;
        for (int x = 32; x < 300; ++x) {
            double sum = 0;
            int count = 0;
            for (int y = 0; y < 178; ++y)
                if (isLine(x, y)) {
                    sum += y;
                    ++count;
                }
            if (count == 0)
                continue;
            last = x;
            // Through the middles of (87,149) and (203,91): half a row per column.
            const double expected = 149.0 - (x - 87) / 2.0;
            QVERIFY2(std::abs(sum / count - expected) <= 1.0,
                     qPrintable(QStringLiteral("line at column %1 is at row %2, not %3")
                                    .arg(x)
                                    .arg(sum / count)
                                    .arg(expected)));
        }
        QVERIFY2(last >= 237 && last <= 241,
                 qPrintable(QStringLiteral("line ends at %1").arg(last)));
        // Where the slope puts the line's last column: at most 2 rows off (239, 71).
        const double endRow = 149.0 - (last - 87) / 2.0;
        QVERIFY2(std::abs(endRow - 71) <= 2.0,
                 qPrintable(QStringLiteral("line ends on row %1").arg(endRow)));
        // It starts at the origin, on the horizontal axis.
        QVERIFY(isLine(33, 176) || isLine(33, 177));
    }

    // The photographed dynamometer's two scales: numbered marks 71 px apart
    // from the zero at row 177 (0, 0.5 ... 2.0 N and 0, 50 ... 200 g), and a
    // short tick every 0.1 N (10 g) between them, each on a row of its own.
    void photoScales_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<int>>("rows");
        QList<int> numbered, ticks;
        for (int k = 0; k <= 4; ++k)
            numbered << 177 + 71 * k;
        for (int i = 0; i <= 20; ++i)
            ticks << int(std::lround(177 + 71 * i / 5.0));
        QTest::newRow("newtons, numbered marks") << 50 << numbered;
        QTest::newRow("newtons, every 0.1 N") << 56 << ticks;
        QTest::newRow("grams, every 10 g") << 86 << ticks;
        QTest::newRow("grams, numbered marks") << 92 << numbered;
    }

    void photoScales() {
        QFETCH(int, column);
        QFETCH(QList<int>, rows);
        const QImage& image = picture(QStringLiteral("dynamometer-photo.jpg"));
        const QList<int> found = darkRunRows(image, column, 170, 470);
        QString list;
        for (const int r : found)
            list += QString::number(r) + QLatin1Char(' ');
        QVERIFY2(found.size() == rows.size(),
                 qPrintable(QStringLiteral("%1 marks, not %2, at rows %3")
                                .arg(found.size())
                                .arg(rows.size())
                                .arg(list)));
        for (qsizetype i = 0; i < rows.size(); ++i)
            QVERIFY2(
                std::abs(found[i] - rows[i]) <= 1,
                qPrintable(
                    QStringLiteral("mark %1 at row %2, not %3").arg(i).arg(found[i]).arg(rows[i])));
    }

    // The spring as the bench shows it, stretched into its 30-px-wide box
    // from 120 to 360 px high: every one of its eighteen turns stays a turn
    // of its own, down the right side where the wire bends.
    void springTurns_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("natural size") << 0;
        for (int h : {120, 200, 280, 360})
            QTest::newRow(qPrintable(QStringLiteral("stretched to %1").arg(h))) << h;
    }

    void springTurns() {
        QFETCH(int, height);
        const assets::BuiltInPicture& spring = assets::builtInPicture(QStringLiteral("spring.gif"));
        QImage shown;
        int column = 34;
        if (height == 0) {
            shown = spring.image;
        } else {
            QWidget parent;
            parent.resize(40, height);
            ui::Picture pic(&parent, {0, 0, 30, height}, {.stretch = true});
            pic.setPicture(spring);
            shown = pic.grab().toImage();
            column = 27;
        }
        QCOMPARE(darkRuns(shown, column), 18);
    }

    // However far the bench stretches the spring, its wire stays a wire of
    // the drawn thickness (about 2.4 px in the 30-px box) and the turns only
    // spread apart. Once they stand apart (from 240 px; below that the
    // fronts and backs of the close turns touch, as they do on a real
    // spring) no dark patch is as thick as 5 x 5 px (a stretched bitmap
    // turned the bends into blobs twice the wire's size), and down the middle
    // column the front and the back of every turn cross as runs of at most
    // 3 rows each.
    void springWireKeepsItsThickness_data() {
        QTest::addColumn<int>("height");
        for (int h : {240, 280, 320, 360})
            QTest::newRow(qPrintable(QStringLiteral("stretched to %1").arg(h))) << h;
    }

    void springWireKeepsItsThickness() {
        QFETCH(int, height);
        QWidget parent;
        parent.resize(40, height);
        ui::Picture pic(&parent, {0, 0, 30, height}, {.stretch = true});
        pic.setPicture(assets::builtInPicture(QStringLiteral("spring.gif")));
        const QImage shown = pic.grab().toImage();
        QCOMPARE(shown.size(), QSize(30, height));
        const auto dark = [&](int x, int y) { return luminance(shown.pixel(x, y)) < 150; };
        for (int y = 0; y + 5 <= height; ++y)
            for (int x = 0; x + 5 <= 30; ++x) {
                bool solid = true;
                for (int dy = 0; dy < 5 && solid; ++dy)
                    for (int dx = 0; dx < 5 && solid; ++dx)
                        solid = dark(x + dx, y + dy);
                QVERIFY2(!solid,
                         qPrintable(QStringLiteral("a dark patch 5 x 5 at %1,%2").arg(x).arg(y)));
            }
        // Down the middle, between the straight ends.
        int runs = 0;
        int start = -1;
        for (int y = 8; y <= height - 8; ++y) {
            const bool d = y < height - 8 && dark(15, y);
            if (d && start < 0)
                start = y;
            if (!d && start >= 0) {
                ++runs;
                QVERIFY2(y - start <= 3,
                         qPrintable(QStringLiteral("the wire crosses the middle %1 rows thick "
                                                   "at row %2")
                                        .arg(y - start)
                                        .arg(start)));
                start = -1;
            }
        }
        QCOMPARE(runs, 36);
    }

    // The 1 N weight's "1Н": white letters on a darker metal, nowhere on the
    // bright reflection. Every pixel of the lettering's box that is not a
    // letter or right next to one is dark enough for the white to stand out,
    // and the "1" and the "Н" stand apart. The hanger's weights are the same.
    void weightLettering_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("offset"); // of the weight's body in the picture
        QTest::newRow("loose weight") << "weight.gif" << QPoint(0, 0);
        for (int n = 1; n <= 3; ++n)
            QTest::newRow(qPrintable(QStringLiteral("hanger with %1, lowest").arg(n)))
                << QStringLiteral("hanger%1.gif").arg(n) << QPoint(14, 143 + 53 * (n - 1));
    }

    void weightLettering() {
        QFETCH(QString, name);
        QFETCH(QPoint, offset);
        const QImage& image = picture(name);
        const auto letter = [&](int x, int y) {
            const QRgb p = image.pixel(x, y);
            return qAlpha(p) == 255 && std::min({qRed(p), qGreen(p), qBlue(p)}) >= 232;
        };
        // The lettering: the white on the front wall, below the top face.
        QRect box;
        for (int y = 27; y <= 52; ++y)
            for (int x = 22; x <= 66; ++x)
                if (letter(x + offset.x(), y + offset.y()))
                    box |= QRect(x, y, 1, 1);
        QVERIFY2(box.height() >= 14 && box.width() >= 14, qPrintable(describe(box)));
        int groups = 0;
        bool inGroup = false;
        for (int x = box.left(); x <= box.right(); ++x) {
            bool any = false;
            for (int y = box.top(); y <= box.bottom(); ++y)
                any = any || letter(x + offset.x(), y + offset.y());
            groups += any && !inGroup;
            inGroup = any;
        }
        QCOMPARE(groups, 2);
        const QRect around = box.adjusted(-2, -2, 2, 2);
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x) {
                bool nearLetter = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        nearLetter = nearLetter || letter(x + dx + offset.x(), y + dy + offset.y());
                if (nearLetter)
                    continue;
                const QRgb p = image.pixel(x + offset.x(), y + offset.y());
                QVERIFY2(qAlpha(p) == 255 && luminance(p) <= 150,
                         qPrintable(QStringLiteral("ground at %1,%2 is %3 bright")
                                        .arg(x)
                                        .arg(y)
                                        .arg(luminance(p))));
            }
    }

    // The graph's axis name "Δl, см" stands clear of the horizontal axis and
    // its arrowhead: nothing drawn below row 185 is joined to the axes.
    void graphLabelsClearOfTheAxes() {
        const QImage& image = picture(QStringLiteral("graph.gif"));
        QImage reached(image.size(), QImage::Format_Grayscale8);
        reached.fill(0);
        QList<QPoint> todo{{100, 178}};
        reached.setPixel(100, 178, 255);
        int lowest = 0;
        while (!todo.isEmpty()) {
            const QPoint p = todo.takeLast();
            lowest = std::max(lowest, p.y());
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint q = p + QPoint(dx, dy);
                    if (!image.rect().contains(q) || qGray(reached.pixel(q)) != 0 ||
                        qAlpha(image.pixel(q)) == 0)
                        continue;
                    reached.setPixel(q, 255);
                    todo.append(q);
                }
        }
        QVERIFY2(lowest <= 185,
                 qPrintable(QStringLiteral("the axes' ink reaches row %1").arg(lowest)));
        // The name itself is there, below the arrowhead.
        QVERIFY(!inkBox(image, {286, 186, 12, 14}, Kind::Dark).isEmpty());
    }

    // The title illustration's spring and load: the force arrows and their
    // lettering stand beside the spring's coils, the short link between the
    // coil and the load shows (the load hangs from the spring), and the
    // subscript "упр" of the elastic force is set in letters dark and large
    // enough to read.
    void titleSpringAndForces() {
        const QImage& image = picture(QStringLiteral("title.jpg"));
        const auto steel = [&](int x, int y) {
            const QRgb p = image.pixel(x, y);
            const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
            return hi - lo <= 30 && luminance(p) < 140;
        };
        const auto red = [&](int x, int y) {
            const QRgb p = image.pixel(x, y);
            return qRed(p) - qGreen(p) >= 60 && qRed(p) - qBlue(p) >= 60;
        };
        // The coil: the wire joined to where it crosses row 50, its paler
        // backs included, down to row 70 (below it the link and the load
        // join on).
        const auto wire = [&](int x, int y) {
            const QRgb p = image.pixel(x, y);
            const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
            return hi - lo <= 30 && luminance(p) < 215;
        };
        QRect coil;
        QList<QPoint> todo;
        for (int x = 24; x <= 46 && todo.isEmpty(); ++x)
            if (steel(x, 50))
                todo.append(QPoint(x, 50));
        QSet<int> seen;
        while (!todo.isEmpty()) {
            const QPoint p = todo.takeLast();
            if (p.y() < 26 || p.y() > 70 || !wire(p.x(), p.y()) ||
                seen.contains(p.y() * 1000 + p.x()))
                continue;
            seen.insert(p.y() * 1000 + p.x());
            coil |= QRect(p, QSize(1, 1));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    todo.append(p + QPoint(dx, dy));
        }
        QVERIFY2(coil.width() >= 8 && coil.height() >= 35, qPrintable(describe(coil)));
        int loadTop = -1;
        for (int y = 71; y <= 90 && loadTop < 0; ++y) {
            int across = 0;
            for (int x = 20; x <= 52; ++x)
                across += steel(x, y);
            if (across >= 15)
                loadTop = y;
        }
        QVERIFY2(loadTop > 0, "no load under the spring");
        const QRect clear = coil.adjusted(-1, -1, 1, 1);
        for (int y = clear.top(); y <= clear.bottom(); ++y)
            for (int x = clear.left(); x <= clear.right(); ++x)
                QVERIFY2(!red(x, y),
                         qPrintable(QStringLiteral("red over the coil at %1,%2").arg(x).arg(y)));
        for (int y = 71; y < loadTop; ++y) {
            bool link = false;
            for (int x = coil.left(); x <= coil.right(); ++x) {
                QVERIFY2(!red(x, y),
                         qPrintable(QStringLiteral("red over the link at %1,%2").arg(x).arg(y)));
                link = link || steel(x, y);
            }
            QVERIFY2(link, qPrintable(QStringLiteral("no link on row %1").arg(y)));
        }

        // "упр": in x 56-74, rows 62-75, three letters of strong dark red
        // (each a group of columns of its own), the "п" at least 5 rows high.
        const auto strong = [&](int x, int y) {
            const QRgb p = image.pixel(x, y);
            return red(x, y) && qRed(p) <= 200 && luminance(p) < 120;
        };
        QList<QRect> letters;
        bool inLetter = false;
        for (int x = 56; x <= 74; ++x) {
            QRect column;
            for (int y = 62; y <= 75; ++y)
                if (strong(x, y))
                    column |= QRect(x, y, 1, 1);
            if (!column.isEmpty() && !inLetter)
                letters.append(column);
            else if (!column.isEmpty())
                letters.last() |= column;
            inLetter = !column.isEmpty();
        }
        QString found;
        for (const QRect& l : letters)
            found += describe(l) + QStringLiteral("; ");
        QVERIFY2(letters.size() == 3, qPrintable(found));
        QVERIFY2(letters[1].height() >= 5 && letters[1].width() >= 4, qPrintable(found));
        QVERIFY2(letters[0].height() >= 6 && letters[2].height() >= 6, qPrintable(found));
    }

    // A transparent picture drawn by a transparent picture control over the
    // white page: where its key colour is, the page's white shows, and its
    // outermost pixels (those next to the key) are no darker than the
    // darkest colour its drawing means to show at its edge. A picture whose
    // drawing has black parts at its edge (the graph's axes and lettering)
    // may show dark edge pixels, but only next to dark or grey pixels (black
    // blended with the page's white): a dark pixel round a coloured part is
    // that colour blended towards the key.
    void noFringeOnWhite_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("floor"); // least brightest channel of an edge pixel; -1: not checked
        QTest::addColumn<bool>("darkMayShow");
        QTest::newRow("marker") << "marker.gif" << 110 << false;
        QTest::newRow("icon") << "icon.gif" << -1 << false; // its own outline is dark
        QTest::newRow("dynamometer") << "dynamometer.gif" << 200 << false;
        QTest::newRow("hanger0") << "hanger0.gif" << 80 << false;
        QTest::newRow("hanger1") << "hanger1.gif" << 80 << false;
        QTest::newRow("hanger2") << "hanger2.gif" << 80 << false;
        QTest::newRow("hanger3") << "hanger3.gif" << 80 << false;
        QTest::newRow("weight") << "weight.gif" << 80 << false;
        QTest::newRow("graph") << "graph.gif" << 0 << true;
        QTest::newRow("banner") << "banner.gif" << 200 << false;
    }

    void noFringeOnWhite() {
        QFETCH(QString, name);
        QFETCH(int, floor);
        QFETCH(bool, darkMayShow);
        const assets::BuiltInPicture& pic = assets::builtInPicture(name);
        const QImage& image = pic.image;
        QWidget parent;
        constexpr int pad = 3;
        parent.resize(image.width() + 2 * pad, image.height() + 2 * pad);
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::white);
        parent.setPalette(palette);
        ui::Picture control(&parent, {pad, pad, 1, 1}, {.autoSize = true, .transparent = true});
        control.setPicture(pic);
        const QImage shot = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);

        const auto inside = [&](int x, int y) { return image.rect().contains(x, y); };
        const auto key = [&](int x, int y) {
            return inside(x, y) && qAlpha(image.pixel(x, y)) == 0;
        };
        const auto level = [&](int x, int y) {
            const QRgb p = shot.pixel(x + pad, y + pad);
            return std::max({qRed(p), qGreen(p), qBlue(p)});
        };
        const auto grey = [&](int x, int y) {
            const QRgb p = shot.pixel(x + pad, y + pad);
            return std::max({qRed(p), qGreen(p), qBlue(p)}) -
                       std::min({qRed(p), qGreen(p), qBlue(p)}) <=
                   24;
        };
        int edges = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QString at = QStringLiteral("%1,%2").arg(x).arg(y);
                if (key(x, y)) {
                    QVERIFY2(shot.pixel(x + pad, y + pad) == 0xffffffffu,
                             qPrintable(QStringLiteral("key shows at ") + at));
                    continue;
                }
                if (floor < 0)
                    continue;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    if (!key(x - d.x(), y - d.y()))
                        continue;
                    ++edges;
                    QVERIFY2(
                        level(x, y) >= floor,
                        qPrintable(QStringLiteral("dark edge at %1: %2").arg(at).arg(level(x, y))));
                    const int ix = x + d.x(), iy = y + d.y();
                    if (darkMayShow && level(x, y) < 128 && inside(ix, iy) && !key(ix, iy))
                        QVERIFY2(level(ix, iy) < 128 || grey(ix, iy),
                                 qPrintable(QStringLiteral("dark fringe at %1: %2 round %3")
                                                .arg(at)
                                                .arg(level(x, y))
                                                .arg(level(ix, iy))));
                }
            }
        if (floor >= 0)
            QVERIFY(edges > 0);
    }

    // The generator draws the same bytes on every run, and those are the
    // bytes the program is built with.
    // The start-up decodes every picture on a thread of its own while the
    // main thread may already ask for some: each comes out as its own
    // decoder makes it, and a picture once handed out stays where it is
    // however many are decoded after it.
    void decodedOnAnotherThread() {
        const assets::BuiltInPicture* marker =
            &assets::builtInPicture(QStringLiteral("marker.gif"));
        std::thread warmUp([] { assets::decodeAllPictures(); });
        const assets::BuiltInPicture* banner =
            &assets::builtInPicture(QStringLiteral("banner.gif"));
        warmUp.join();
        QCOMPARE(&assets::builtInPicture(QStringLiteral("marker.gif")), marker);
        QCOMPARE(&assets::builtInPicture(QStringLiteral("banner.gif")), banner);
        const QStringList names = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
        QStringList listed = listedPictures();
        listed.sort();
        QCOMPARE(names, listed);
        for (const QString& name : names) {
            const QByteArray data = assets::builtInResource(QStringLiteral("pictures/") + name);
            const QImage alone = name.endsWith(QLatin1String(".gif"))
                                     ? assets::decodeGif(data).image
                                     : assets::decodeJpeg(data);
            QVERIFY2(!alone.isNull(), qPrintable(name));
            QVERIFY2(assets::builtInPicture(name).image == alone, qPrintable(name));
        }
    }

    void generatorIsRepeatable() {
        QTemporaryDir first, second;
        QVERIFY(first.isValid() && second.isValid());
        for (const QTemporaryDir* dir : {&first, &second}) {
            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            run.setProcessEnvironment(env);
            run.start(QStringLiteral(LAB7_ARTGEN), {dir->path(), QStringLiteral(LAB7_FONT_DIR)});
            QVERIFY(run.waitForFinished(60000));
            QCOMPARE(run.exitStatus(), QProcess::NormalExit);
            QCOMPARE(run.exitCode(), 0);
        }
        const QStringList names = listedPictures();
        for (const QString& name : names) {
            QFile a(QDir(first.path()).filePath(name)), b(QDir(second.path()).filePath(name));
            QVERIFY2(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray bytes = a.readAll();
            QVERIFY2(!bytes.isEmpty() && bytes == b.readAll(), qPrintable(name));
            QVERIFY2(bytes == assets::builtInResource(QStringLiteral("pictures/") + name),
                     qPrintable(name + QStringLiteral(" differs from the built-in one")));
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
