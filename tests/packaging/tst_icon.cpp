// The program icon in all its forms: the 16-colour picture the program sets
// as its window icon, the Windows icon file made from it, and the PNG files
// of the icon theme drawn from the same design.

#include "Encoders.h"
#include "IconSet.h"
#include "assets/Pictures.h"

#include <QFile>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Compares three renderings of one 32 x 32 design pixel by pixel, with the built-in picture as the
// reference. Its own tests look for exact colours in fixed regions, compare the mean positions of
// light and dark colours, and follow the flash by flood fill. The icon file goes through readIco,
// a small decoder written here, which also reads back what artgen::encodeIco16 produces, so the
// encoder is not judged by its own code. Theme images are compared exactly at size 32 and by
// averaged cells at other sizes.
const QRgb yellow = qRgb(255, 255, 0);
const QRgb silver = qRgb(192, 192, 192);
const QRgb olive = qRgb(128, 128, 0);
const QRgb darkRed = qRgb(128, 0, 0);
const QRgb green = qRgb(0, 128, 0);
const QRgb grey = qRgb(128, 128, 128);
const QRgb white = qRgb(255, 255, 255);
const QRgb teal = qRgb(0, 128, 128);
const QRgb navy = qRgb(0, 0, 128);
// Slightly off pure black, so exact comparison tells the flash's edge from (0, 0, 0), the colour
// expected under the icon file's mask.
const QRgb edgeBlack = qRgb(2, 2, 2);

// Hands out a reference into the object builtInPicture returns, so that object must outlive the
// use made of it here.
const QImage& picture() {
    return assets::builtInPicture(QStringLiteral("icon.gif")).image;
}

// Only alpha 0 counts as transparent; a partly transparent pixel is treated as drawn.
bool transparentAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 0;
}

// Sets the alpha byte to 255, as qRgb does, so that a pixel can be compared with the colour
// constants by plain equality.
QRgb opaque(QRgb c) {
    return c | 0xff000000u;
}

// The mean position of the matching pixels. With count 0 the position stays at (0, 0) and means
// nothing, so callers look at count first.
struct Centroid {
    double x = 0, y = 0;
    int count = 0;
};

// Sums the coordinates of exact matches and divides at the end: matches at x 4 and 8 give 6.
// QRect's right() and bottom() are the last column and row inside it, hence <=; for the region
// (16, 16, 16, 16) both are 31. The region must lie within the image.
Centroid centroidOf(const QImage& image, QRgb colour, const QRect& region) {
    Centroid c;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (!transparentAt(image, x, y) && opaque(image.pixel(x, y)) == colour) {
                c.x += x;
                c.y += y;
                ++c.count;
            }
        }
    }
    if (c.count > 0) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

// A reader of the Windows icon format, for one image of 16 colours.
struct IcoImage {
    // Width, height, colours, planes and bit count are kept as the directory entry states them,
    // for the tests to compare.
    int width = 0, height = 0, colours = 0, planes = 0, bitCount = 0;
    QImage image;              // ARGB32; mask-set pixels have alpha 0
    QList<QRgb> maskedColours; // the colour bitmap's colour under every set mask bit
    // Empty when the whole image was decoded. Otherwise it says which check failed, and the image
    // is left null.
    QString error;
};

// Reads an unsigned little-endian number of up to four bytes, starting from the highest byte: 01
// 02 gives 0x0201. The cast to an unsigned byte keeps values from 0x80 up from being sign-extended
// into the higher bits.
std::uint32_t le(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b.at(at + i));
    return v;
}

// Checks the layout from front to back and returns at the first mismatch, so each later step can
// rely on the sizes already checked. It accepts only one uncompressed image of 4 bits per pixel
// with a full palette of 16 entries.
IcoImage readIco(const QByteArray& b) {
    IcoImage ico;
    // 6 bytes of file header, 16 of directory entry and 40 of bitmap header are read at fixed
    // offsets below, so they must exist first.
    if (b.size() < 22 + 40) {
        ico.error = QStringLiteral("too short");
        return ico;
    }
    // The reserved word must be 0, the type 1 for an icon, and the number of images 1.
    if (le(b, 0, 2) != 0 || le(b, 2, 2) != 1 || le(b, 4, 2) != 1) {
        ico.error = QStringLiteral("not an icon file with one image");
        return ico;
    }
    ico.width = static_cast<std::uint8_t>(b.at(6));
    ico.height = static_cast<std::uint8_t>(b.at(7));
    ico.colours = static_cast<std::uint8_t>(b.at(8));
    ico.planes = int(le(b, 10, 2));
    ico.bitCount = int(le(b, 12, 2));
    const qsizetype bytes = le(b, 14, 4);
    const qsizetype offset = le(b, 18, 4);
    // The image must follow the directory entry at once and end with the file, leaving no gap and
    // no trailing bytes.
    if (offset != 22 || offset + bytes != b.size()) {
        ico.error = QStringLiteral("image at %1, %2 bytes, in a file of %3")
                        .arg(offset)
                        .arg(bytes)
                        .arg(b.size());
        return ico;
    }
    const qsizetype h = offset;
    // The bitmap header gives twice the icon's height, because it counts the colour rows and the
    // mask rows together: 64 for an icon 32 high.
    if (le(b, h, 4) != 40 || int(le(b, h + 4, 4)) != ico.width ||
        int(le(b, h + 8, 4)) != 2 * ico.height || le(b, h + 12, 2) != 1 || le(b, h + 14, 2) != 4 ||
        le(b, h + 16, 4) != 0) {
        ico.error = QStringLiteral("unexpected bitmap header");
        return ico;
    }
    const qsizetype palette = h + 40;
    const qsizetype colourBits = palette + 16 * 4;
    // Rows of both bitmaps are padded to whole groups of 4 bytes. At width 17, the colours need 9
    // bytes and take 12, and the mask needs 3 and takes 4.
    const int colourStride = (ico.width * 4 + 31) / 32 * 4;
    const int maskStride = (ico.width + 31) / 32 * 4;
    const qsizetype maskBits = colourBits + qsizetype(colourStride) * ico.height;
    // An exact fit also keeps every read in the loop below inside the array. For 32 x 32 the sum
    // is 22 + 40 + 64 + 512 + 128 = 766 bytes.
    if (maskBits + qsizetype(maskStride) * ico.height != b.size()) {
        ico.error = QStringLiteral("bitmaps do not fill the image");
        return ico;
    }
    ico.image = QImage(ico.width, ico.height, QImage::Format_ARGB32);
    for (int y = 0; y < ico.height; ++y) {
        const int row = ico.height - 1 - y; // bottom row first
        for (int x = 0; x < ico.width; ++x) {
            const auto packed =
                static_cast<std::uint8_t>(b.at(colourBits + row * colourStride + x / 2));
            // Two pixels share a byte, the left one in the high half: 0xA3 gives slot 10 at an
            // even x and slot 3 at the odd x after it.
            const int slot = x % 2 == 0 ? packed >> 4 : packed & 0x0f;
            const qsizetype at = palette + slot * 4;
            // Palette entries are stored as blue, green, red and a spare byte, so red is read from
            // the third.
            const QRgb c =
                qRgb(static_cast<std::uint8_t>(b.at(at + 2)),
                     static_cast<std::uint8_t>(b.at(at + 1)), static_cast<std::uint8_t>(b.at(at)));
            const auto maskByte =
                static_cast<std::uint8_t>(b.at(maskBits + row * maskStride + x / 8));
            // The leftmost pixel has the highest bit: x = 10 is tested with 0x20 in the row's
            // second byte.
            const bool masked = (maskByte & (0x80 >> (x % 8))) != 0;
            // A masked pixel loses its colour in the image, which is why that colour is recorded
            // separately.
            ico.image.setPixel(x, y, masked ? 0u : c);
            if (masked)
                ico.maskedColours.append(c);
        }
    }
    return ico;
}

// LAB7_ART_DIR has to be defined as a quoted string literal, because it is joined to the slash at
// compile time.
QString artFile(const QString& name) {
    return QStringLiteral(LAB7_ART_DIR "/") + name;
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsSixteenColoursWithTransparency();
    void designColours_data();
    void designColours();
    void lightAndShade_data();
    void lightAndShade();
    void flashRunsFromCornerOntoGlobe();
    void icoFileMatchesPicture();
    void icoEncoder_data();
    void icoEncoder();
    void themeIcons_data();
    void themeIcons();
};

void IconTest::pictureIsSixteenColoursWithTransparency() {
    const assets::BuiltInPicture& icon = assets::builtInPicture(QStringLiteral("icon.gif"));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.image.size(), QSize(32, 32));
    QVERIFY(icon.hasTransparentColour);
    QSet<QRgb> colours;
    int transparent = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (transparentAt(icon.image, x, y))
                ++transparent;
            else
                colours.insert(opaque(icon.image.pixel(x, y)));
        }
    }
    // At most 15 drawn colours leave one of the 16 palette slots for the black that lies under the
    // mask in the icon file.
    QVERIFY2(colours.size() <= 15, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    // Together with the next check this admits 101 to 923 transparent pixels of 1024, ruling out
    // both a picture whose transparency was lost and one that is nearly empty.
    QVERIFY(transparent > 100);
    QVERIFY(transparent < 1024 - 100);
    // The corners away from the drawing show the desktop through.
    QVERIFY(transparentAt(icon.image, 0, 0));
    // The upper right corner is not tested for transparency, since the flash has to fill it.
    QVERIFY(transparentAt(icon.image, 0, 31));
}

// Yellow has two rows because both the figure and the flash use it. The regions overlap: the
// figure's covers columns 0 to 21 and the globe's starts at column 16, so a pixel in the shared
// part counts for either.
void IconTest::designColours_data() {
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QRect>("region");
    const QRect seven(0, 0, 22, 32);
    const QRect globe(16, 16, 16, 16);
    const QRect upperRight(20, 0, 12, 12);
    QTest::newRow("yellow figure") << yellow << seven;
    QTest::newRow("silver lit faces") << silver << seven;
    QTest::newRow("olive shaded faces") << olive << seven;
    QTest::newRow("dark red shaded faces") << darkRed << seven;
    QTest::newRow("green land") << green << globe;
    QTest::newRow("grey ground") << grey << globe;
    QTest::newRow("white glint") << white << globe;
    QTest::newRow("teal shading") << teal << globe;
    QTest::newRow("dark blue rim") << navy << globe;
    QTest::newRow("yellow flash") << yellow << upperRight;
    QTest::newRow("black flash edge") << edgeBlack << upperRight;
}

void IconTest::designColours() {
    QFETCH(QRgb, colour);
    QFETCH(QRect, region);
    const Centroid c = centroidOf(picture(), colour, region);
    // Only the number of matches matters here, not their mean position. Two exact matches are
    // enough, so a single stray pixel does not pass for a part of the design.
    QVERIFY2(c.count >= 2, qPrintable(QStringLiteral("%1 pixels").arg(c.count)));
}

// Each row names a lighter colour that must lie, on average, to the left of or above a darker one,
// as with light from the upper left.
void IconTest::lightAndShade_data() {
    QTest::addColumn<QRgb>("lit");
    QTest::addColumn<QRgb>("shaded");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<bool>("horizontal"); // compare left/right, else up/down
    const QRect seven(0, 0, 22, 32);
    const QRect globe(16, 16, 16, 16);
    QTest::newRow("7: silver left of dark red") << silver << darkRed << seven << true;
    QTest::newRow("7: silver above olive") << silver << olive << seven << false;
    QTest::newRow("globe: glint left of teal") << white << teal << globe << true;
    QTest::newRow("globe: glint above teal") << white << teal << globe << false;
}

void IconTest::lightAndShade() {
    QFETCH(QRgb, lit);
    QFETCH(QRgb, shaded);
    QFETCH(QRect, region);
    QFETCH(bool, horizontal);
    const Centroid a = centroidOf(picture(), lit, region);
    const Centroid b = centroidOf(picture(), shaded, region);
    // A missing lit colour would have its centre at (0, 0), far up and left, and could pass the
    // comparison below, so both counts are checked first.
    QVERIFY(a.count > 0);
    QVERIFY(b.count > 0);
    // The means must differ by more than one whole pixel: 9.0 against 10.0 fails. Since y grows
    // downwards, the smaller y is the upper one.
    if (horizontal)
        QVERIFY2(a.x + 1.0 < b.x, qPrintable(QStringLiteral("x %1 vs %2").arg(a.x).arg(b.x)));
    else
        QVERIFY2(a.y + 1.0 < b.y, qPrintable(QStringLiteral("y %1 vs %2").arg(a.y).arg(b.y)));
}

// Flood fill from the upper right corner through yellow and near-black pixels, which passes when
// some pixel it reaches has a navy neighbour.
void IconTest::flashRunsFromCornerOntoGlobe() {
    const QImage& image = picture();
    auto isFlash = [&](int x, int y) {
        if (transparentAt(image, x, y))
            return false;
        const QRgb c = opaque(image.pixel(x, y));
        return c == yellow || c == edgeBlack;
    };
    // The flash fills the upper right corner and, pixel by pixel, reaches
    // the globe's rim.
    QVERIFY(isFlash(31, 0));
    std::vector<bool> seen(32 * 32, false);
    std::vector<QPoint> todo{{31, 0}};
    // Index 31 is y * 32 + x for the corner (31, 0). Pixels are marked when they are put on the
    // list, so each is added once and the loop must end.
    seen[31] = true;
    bool touchesGlobe = false;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // All eight neighbours count, so a flash joined only diagonally still holds together. The
        // pixel itself is visited too, but is already marked as seen.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = p.x() + dx, y = p.y() + dy;
                if (x < 0 || y < 0 || x > 31 || y > 31)
                    continue;
                // Navy pixels are noted but not entered, so the fill does not spread along the
                // rim.
                if (!transparentAt(image, x, y) && opaque(image.pixel(x, y)) == navy)
                    touchesGlobe = true;
                const auto at = static_cast<size_t>(y * 32 + x);
                if (!seen[at] && isFlash(x, y)) {
                    seen[at] = true;
                    todo.push_back({x, y});
                }
            }
        }
    }
    QVERIFY(touchesGlobe);
}

void IconTest::icoFileMatchesPicture() {
    QFile file(artFile(QStringLiteral("lab7.ico")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const IcoImage ico = readIco(file.readAll());
    QVERIFY2(ico.error.isEmpty(), qPrintable(ico.error));
    QCOMPARE(ico.width, 32);
    QCOMPARE(ico.height, 32);
    QCOMPARE(ico.colours, 16);
    QCOMPARE(ico.planes, 1);
    QCOMPARE(ico.bitCount, 4);
    const QImage& gif = picture();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QString where = QStringLiteral("pixel %1,%2").arg(x).arg(y);
            QVERIFY2(transparentAt(ico.image, x, y) == transparentAt(gif, x, y), qPrintable(where));
            // Colours are compared only where the picture is drawn, as readIco returns plain 0 for
            // masked pixels. What lies under the mask is checked after the loops.
            if (!transparentAt(gif, x, y))
                QVERIFY2(ico.image.pixel(x, y) == opaque(gif.pixel(x, y)), qPrintable(where));
        }
    }
    // Under the mask the colour bitmap is black, so the screen shows through unchanged.
    for (const QRgb c : ico.maskedColours)
        QCOMPARE(opaque(c), qRgb(0, 0, 0));
}

void IconTest::icoEncoder_data() {
    QTest::addColumn<QImage>("keyed");
    QTest::addColumn<bool>("encodable");
    // Odd widths give padded rows in both bitmaps.
    QImage small(5, 3, QImage::Format_RGB32);
    // These pictures have no alpha channel; a pixel of keyColour stands for a transparent one. Ten
    // of the 15 pixels here stay so.
    small.fill(artgen::keyColour);
    small.setPixel(0, 0, qRgb(255, 0, 0));
    small.setPixel(1, 0, qRgb(0, 255, 0));
    small.setPixel(4, 1, qRgb(0, 0, 255));
    small.setPixel(2, 2, qRgb(2, 2, 2));
    small.setPixel(3, 2, qRgb(255, 255, 255));
    QTest::newRow("5x3, five colours") << small << true;
    QImage wide(17, 2, QImage::Format_RGB32);
    wide.fill(qRgb(10, 20, 30));
    // Puts the only transparent pixel in the last column, whose mask bit is the first one of the
    // row's third byte.
    wide.setPixel(16, 1, artgen::keyColour);
    QTest::newRow("17x2, one colour, one transparent pixel") << wide << true;
    QImage full(15, 1, QImage::Format_RGB32);
    // Reds 1, 17 and so on up to 225 are all different and none is black, so with black they fill
    // the 16 palette slots exactly.
    for (int x = 0; x < 15; ++x)
        full.setPixel(x, 0, qRgb(16 * x + 1, 0, 0));
    QTest::newRow("fifteen colours, no transparency") << full << true;
    QImage many(16, 1, QImage::Format_RGB32);
    // One colour more than the row above, up to red 241; black no longer has a slot, so the
    // encoder must refuse.
    for (int x = 0; x < 16; ++x)
        many.setPixel(x, 0, qRgb(16 * x + 1, 0, 0));
    QTest::newRow("sixteen colours besides black: too many") << many << false;
    // A single colour, so only the width, one beyond 32, can be the reason for refusal.
    QImage large(33, 1, QImage::Format_RGB32);
    large.fill(qRgb(255, 255, 0));
    QTest::newRow("33 wide: larger than an icon of this kind") << large << false;
}

void IconTest::icoEncoder() {
    QFETCH(QImage, keyed);
    QFETCH(bool, encodable);
    const QByteArray bytes = artgen::encodeIco16(keyed);
    // An empty result is how the encoder refuses a picture, so emptiness must match the table in
    // both directions.
    QCOMPARE(!bytes.isEmpty(), encodable);
    if (!encodable)
        return;
    const IcoImage ico = readIco(bytes);
    QVERIFY2(ico.error.isEmpty(), qPrintable(ico.error));
    QCOMPARE(ico.width, keyed.width());
    QCOMPARE(ico.height, keyed.height());
    for (int y = 0; y < keyed.height(); ++y) {
        for (int x = 0; x < keyed.width(); ++x) {
            // The expected pixel is written as readIco delivers it: 0 where the key colour was,
            // otherwise the colour with full alpha.
            const QRgb want =
                opaque(keyed.pixel(x, y)) == artgen::keyColour ? 0u : opaque(keyed.pixel(x, y));
            QVERIFY2(ico.image.pixel(x, y) == want,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// One row for each size in artgen::iconThemeSizes. Both %1 marks take the same argument, so 48
// gives the name 48x48.
void IconTest::themeIcons_data() {
    QTest::addColumn<int>("size");
    for (const int size : artgen::iconThemeSizes)
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
}

// Every theme size shows the same design: its pixels, taken in blocks of
// size / 32, cover what the 32 x 32 picture covers and carry its colours.
void IconTest::themeIcons() {
    QFETCH(int, size);
    QImage png(artFile(QStringLiteral("lab7-%1.png").arg(size)));
    QVERIFY(!png.isNull());
    QCOMPARE(png.size(), QSize(size, size));
    QVERIFY(png.hasAlphaChannel());
    png = png.convertToFormat(QImage::Format_ARGB32);
    const QImage& gif = picture();
    // At the picture's own size nothing needs scaling, so every pixel must agree exactly, and the
    // averaging below is skipped.
    if (size == 32) {
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QString where = QStringLiteral("pixel %1,%2").arg(x).arg(y);
                QVERIFY2(transparentAt(png, x, y) == transparentAt(gif, x, y), qPrintable(where));
                if (!transparentAt(gif, x, y))
                    QVERIFY2(png.pixel(x, y) == gif.pixel(x, y), qPrintable(where));
            }
        }
        return;
    }
    // The larger picture's pixels by the cell of the 32 x 32 grid their
    // centres fall in.
    struct Cell {
        // Sum of alpha, sums of the colour channels weighted by alpha, and the number of pixels
        // that fell in the cell.
        double a = 0, r = 0, g = 0, b = 0;
        int n = 0;
    };
    std::vector<Cell> cells(32 * 32);
    for (int v = 0; v < size; ++v) {
        for (int u = 0; u < size; ++u) {
            // Integer form of (u + 0.5) * 32 / size, rounded down. At size 48, column 0 goes to
            // cell 0 and columns 1 and 2 to cell 1, so cells may hold different numbers of pixels.
            const int x = (2 * u + 1) * 32 / (2 * size);
            const int y = (2 * v + 1) * 32 / (2 * size);
            Cell& cell = cells[static_cast<size_t>(y * 32 + x)];
            const QRgb p = png.pixel(u, v);
            // Weighting by alpha keeps the meaningless colour of transparent pixels out of the
            // mean: red 200 opaque beside red 0 transparent still gives 200.
            const double alpha = qAlpha(p) / 255.0;
            cell.a += alpha;
            cell.r += qRed(p) * alpha;
            cell.g += qGreen(p) * alpha;
            cell.b += qBlue(p) * alpha;
            ++cell.n;
        }
    }
    int coverageAgrees = 0;
    int interior = 0, colourAgrees = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const Cell& cell = cells[static_cast<size_t>(y * 32 + x)];
            // Covered means a mean alpha above one half. At size 64 a cell has 4 pixels, so its
            // alpha sum must exceed 2.0.
            const bool covered = cell.a > cell.n / 2.0;
            if (covered == !transparentAt(gif, x, y))
                ++coverageAgrees;
            // Inside an area of one colour the larger drawing has that colour too.
            bool sameAround = !transparentAt(gif, x, y);
            // Cells on the picture's border fail this test, because some neighbours would lie
            // outside. Smoothed edges between colours are left out of the colour check in the same
            // way.
            for (int dy = -1; dy <= 1 && sameAround; ++dy) {
                for (int dx = -1; dx <= 1 && sameAround; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    sameAround = nx >= 0 && ny >= 0 && nx < 32 && ny < 32 &&
                                 !transparentAt(gif, nx, ny) &&
                                 gif.pixel(nx, ny) == gif.pixel(x, y);
                }
            }
            // The second condition prevents division by zero for a cell with nothing drawn in it.
            if (sameAround && cell.a > 0) {
                ++interior;
                const QRgb c = gif.pixel(x, y);
                // Differences of the three channels are added up. A mean of (200, 190, 180)
                // against silver gives 8 + 2 + 12 = 22 and agrees; olive against yellow gives 254
                // and does not.
                const double d = std::abs(cell.r / cell.a - qRed(c)) +
                                 std::abs(cell.g / cell.a - qGreen(c)) +
                                 std::abs(cell.b / cell.a - qBlue(c));
                if (d < 60)
                    ++colourAgrees;
            }
        }
    }
    qInfo("coverage agrees in %d of 1024; colour in %d of %d cells inside areas of one colour",
          coverageAgrees, colourAgrees, interior);
    // The limit works out at 942, so up to 82 cells, such as those cut by an outline, may differ.
    QVERIFY(coverageAgrees >= 1024 * 92 / 100);
    // Without enough interior cells the next check would say little; with none it would pass as 0
    // >= 0.
    QVERIFY(interior > 30);
    QVERIFY(colourAgrees >= interior * 90 / 100);
}

// QImage works without a GUI application, so this test needs no display.
QTEST_GUILESS_MAIN(IconTest)
#include "tst_icon.moc"
