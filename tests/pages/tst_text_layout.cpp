// The text layer under the pages' labels: line breaking as the Windows word
// break does it, and labels that never cut off a glyph.

#include "ui/Colours.h"
#include "ui/DeviceWidths.h"
#include "ui/Fonts.h"
#include "ui/Label.h"
#include "ui/TextLayout.h"

#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QtEndian>

namespace {

QFont arial24() {
    return ui::layoutFont(ui::Face::Arial, 24);
}

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Sum of darkness over an image: equal sums, equal ink.
qint64 darkness(const QImage& image) {
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum += 765 - qRed(p) - qGreen(p) - qBlue(p);
        }
    return sum;
}

// The leftmost inked column of a text drawn with its origin at x 0.
int inkLeft(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    const ui::TextMeasure measure(font);
    QImage image(measure.advance(text) + 80, fm.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        measure.draw(p, 40, fm.ascent(), text);
    }
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != QColor(Qt::white).rgb())
                return x - 40;
    return 0;
}

} // namespace

class TextLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::registerBuiltInFonts(); }

    // The wrap width is given as the advance of a sample text plus a delta,
    // so the cases hold for any font.
    void lines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("widthOf");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("an exact fit stays on the line")
            << u("раз два три") << true << u("раз два три") << 0 << QStringList{u("раз два три")};
        QTest::addRow("one pixel short wraps") << u("раз два три") << true << u("раз два три") << -1
                                               << QStringList{u("раз два"), u("три")};
        QTest::addRow("trailing spaces hang, never wrap")
            << u("раз два   ") << true << u("раз два") << 0 << QStringList{u("раз два   ")};
        QTest::addRow("spaces at a wrap are dropped")
            << u("раз   два") << true << u("раз") << 0 << QStringList{u("раз"), u("два")};
        QTest::addRow("leading spaces stay")
            << u("  раз два") << true << u("  раз два") << 0 << QStringList{u("  раз два")};
        QTest::addRow("a long word stands alone, unbroken")
            << u("коэффициента упругости") << true << u("коэф") << 0
            << QStringList{u("коэффициента"), u("упругости")};
        QTest::addRow("slashes are no break points")
            << u("k = F/x") << true << u("k") << 0 << QStringList{u("k"), u("="), u("F/x")};
        QTest::addRow("hyphens are no break points")
            << u("упруго-пластичный изгиб") << true << u("упруго-") << 0
            << QStringList{u("упруго-пластичный"), u("изгиб")};
        QTest::addRow("CR LF breaks")
            << u("раз\r\nдва") << true << u("раз два три") << 0 << QStringList{u("раз"), u("два")};
        QTest::addRow("a lone LF breaks")
            << u("раз\nдва") << true << u("раз два три") << 0 << QStringList{u("раз"), u("два")};
        QTest::addRow("a lone CR breaks")
            << u("раз\rдва") << false << u("раз") << 0 << QStringList{u("раз"), u("два")};
        QTest::addRow("an empty line between breaks")
            << u("раз\r\n\r\nдва") << false << u("раз") << 0
            << QStringList{u("раз"), QString(), u("два")};
        QTest::addRow("a break keeps the space before it")
            << u("раз \r\nдва") << false << u("раз") << 0 << QStringList{u("раз "), u("два")};
        QTest::addRow("without wrap the width does not matter")
            << u("раз два три") << false << u("р") << 0 << QStringList{u("раз два три")};
        QTest::addRow("wrap starts afresh after a break")
            << u("раз\r\nдва три") << true << u("два") << 0
            << QStringList{u("раз"), u("два"), u("три")};
        QTest::addRow("empty text is one empty line")
            << QString() << true << u("раз") << 0 << QStringList{QString()};
    }
    void lines() {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(QString, widthOf);
        QFETCH(int, delta);
        QFETCH(QStringList, lines);
        const ui::TextMeasure measure(arial24());
        QCOMPARE(ui::layoutLines(text, measure, wrap, measure.advance(widthOf) + delta), lines);
    }

    // Device widths read from an 'hdmx' table: the record of the asked size,
    // and nothing from a table that is not one.
    void deviceWidths_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QList<int>>("widths"); // of glyphs 0, 1, 2; -1: none
        // Two records of three glyphs, each padded to 8 bytes.
        const auto table = [](quint16 version, quint16 records, quint32 size, QByteArray body) {
            QByteArray t(8, '\0');
            qToBigEndian(version, t.data());
            qToBigEndian(records, t.data() + 2);
            qToBigEndian(size, t.data() + 4);
            return t + body;
        };
        const QByteArray body = QByteArray::fromHex("0b0c0a0b0c000000"
                                                    "181a14161a000000");
        const QByteArray good = table(0, 2, 8, body);
        QTest::addRow("11 px") << good << 11 << QList<int>{10, 11, 12};
        QTest::addRow("24 px") << good << 24 << QList<int>{20, 22, 26};
        QTest::addRow("a size with no record") << good << 16 << QList<int>{-1, -1, -1};
        QTest::addRow("another version") << table(1, 2, 8, body) << 24 << QList<int>{-1, -1, -1};
        QTest::addRow("records past the end")
            << table(0, 3, 8, body) << 24 << QList<int>{20, 22, 26};
        QTest::addRow("a record cut short")
            << table(0, 2, 8, body.left(12)) << 24 << QList<int>{-1, -1, -1};
        QTest::addRow("records larger than the table")
            << table(0, 1, 4000, body) << 11 << QList<int>{-1, -1, -1};
        QTest::addRow("no table") << QByteArray() << 24 << QList<int>{-1, -1, -1};
    }
    void deviceWidths() {
        QFETCH(QByteArray, table);
        QFETCH(int, pixelSize);
        QFETCH(QList<int>, widths);
        const ui::DeviceWidths device(table, pixelSize);
        QCOMPARE(device.isEmpty(), widths.first() < 0);
        for (int g = 0; g < 3; ++g)
            QCOMPARE(device.width(quint32(g)).value_or(-1), widths[g]);
    }

    // The built-in Times New Roman stand-in advances by the device widths the
    // build made from its hinting (which differ from its design widths
    // rounded: "т" is 18 px, not 19); the Arial stand-ins carry none and
    // advance by their design widths rounded.
    void builtInDeviceWidths() {
        if (!ui::usesBuiltInFaces())
            QSKIP("the named faces are installed");
        const QString text = u("Жесткость пружины, Н/м");
        const QFont serif = ui::layoutFont(ui::Face::TimesNewRoman, 24, ui::BoldItalic);
        const QRawFont raw = QRawFont::fromFont(serif);
        const ui::DeviceWidths device(ui::deviceWidthTable(raw), 24);
        QVERIFY(!device.isEmpty());
        int sum = 0;
        int rounded = 0;
        QRawFont design = raw;
        design.setPixelSize(raw.unitsPerEm());
        for (const quint32 glyph : raw.glyphIndexesForString(text)) {
            sum += device.width(glyph).value_or(-1000);
            rounded += int(std::lround(design.advancesForGlyphIndexes({glyph}).first().x() * 24 /
                                       raw.unitsPerEm()));
        }
        QCOMPARE(ui::TextMeasure(serif).advance(text), sum);
        QVERIFY2(sum < rounded, qPrintable(QStringLiteral("%1, rounded %2").arg(sum).arg(rounded)));
        for (const ui::FontStyle style : {ui::Regular, ui::Bold})
            QVERIFY(
                ui::deviceWidthTable(QRawFont::fromFont(ui::layoutFont(ui::Face::Arial, 24, style)))
                    .isEmpty());
    }

    // Whatever a glyph reaches outside its advance is still drawn: the label
    // grows to the right, or moves its text right where a glyph reaches left.
    void nothingClipped_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        const QFont serif = ui::layoutFont(ui::Face::TimesNewRoman, 24, ui::BoldItalic);
        QTest::addRow("arial, last column past the advance")
            << arial24() << u("два груза") << false;
        QTest::addRow("arial, question 2") << arial24() << u("Сформулируйте закон Гука") << false;
        QTest::addRow("arial bold")
            << ui::layoutFont(ui::Face::Arial, 24, ui::Bold) << u("Вопрос 4") << false;
        QTest::addRow("arial unicode 16") << ui::layoutFont(ui::Face::ArialUnicodeMs, 16)
                                          << u("Виртуальная лаборатория") << false;
        QTest::addRow("italic tail left of the origin")
            << serif << u("Данные не записаны") << false;
        QTest::addRow("italic, two lines")
            << serif << u("Жесткость пружины,\r\nИсправить ошибки") << false;
        QTest::addRow("italic prompt") << serif << u("записать") << false;
        QTest::addRow("italic verdict") << serif << u("ошибка") << false;
        QTest::addRow("wrapped arial")
            << arial24() << u("Приведите примеры упругих деформаций") << true;
    }
    void nothingClipped() {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, ui::clWhite);
        parent.setPalette(pal);
        parent.resize(500, 120);
        const QPoint origin(30, 10);
        const int wrapWidth = 240;
        ui::Label label(&parent, {origin, QSize(wrapWidth, 27)}, text,
                        {.font = font, .colour = ui::clBlack, .wordWrap = wrap});
        const ui::LineMetrics metrics = ui::lineMetrics(font);
        // The text starts where the label is placed; the control reaches
        // left of it only as far as the text's ink does.
        QCOMPARE(label.textOrigin(), origin);
        QCOMPARE(label.pos(), origin - QPoint(label.textLeft(), 0));
        int reachLeft = 0;
        for (const QString& line : label.lines())
            reachLeft = std::min(reachLeft, inkLeft(font, line));
        QCOMPARE(label.textLeft(), -reachLeft);

        // The same lines drawn freely, with nothing to clip them.
        const ui::TextMeasure measure(font);
        QImage free(parent.size(), QImage::Format_RGB32);
        free.fill(Qt::white);
        {
            QPainter p(&free);
            p.setPen(Qt::black);
            int y = origin.y() + metrics.ascent;
            for (const QString& row : label.lines()) {
                measure.draw(p, origin.x(), y, row);
                y += metrics.height;
            }
        }
        const QImage shot = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(darkness(shot), darkness(free));

        // A label without word wrap grows by no more than its glyphs' reach.
        if (!wrap) {
            int widest = 0;
            for (const QString& line : label.lines())
                widest = std::max(widest, measure.advance(line));
            QVERIFY(label.width() >= widest);
            QVERIFY2(label.width() <= widest + label.textLeft() + 3,
                     qPrintable(QStringLiteral("%1 for %2").arg(label.width()).arg(widest)));
        } else {
            QCOMPARE(label.width() - label.textLeft(), wrapWidth);
        }
    }

    // A text is as wide as its glyphs' design advances rounded at the font's
    // size, however the glyphs are hinted; and it is drawn that wide.
    void advancesIgnoreHinting_data() {
        QTest::addColumn<int>("hinting");
        QTest::addRow("no hinting") << int(QFont::PreferNoHinting);
        QTest::addRow("vertical hinting") << int(QFont::PreferVerticalHinting);
        QTest::addRow("default hinting") << int(QFont::PreferDefaultHinting);
    }
    void advancesIgnoreHinting() {
        QFETCH(int, hinting);
        QFont other = arial24();
        other.setHintingPreference(QFont::HintingPreference(hinting));
        const ui::TextMeasure full(arial24());
        const ui::TextMeasure hinted(other);
        const QString text = u("динамометра для каждого опыта по формуле k = F/x. Результаты");
        QCOMPARE(hinted.advance(text), full.advance(text));

        // The sum of the single glyphs' advances, each in whole pixels.
        int sum = 0;
        for (const QChar c : text)
            sum += full.advance(QString(c));
        QCOMPARE(full.advance(text), sum);

        // Drawn, the last glyph ends where the measure says.
        const QString tail = text.right(1);
        QCOMPARE(full.inkBounds(text).right(),
                 full.advance(text.chopped(1)) + full.inkBounds(tail).right());
    }

    // A character the face has no glyph for still gets measured and drawn.
    void missingGlyphsFallBack() {
        const ui::TextMeasure measure(arial24());
        const QString text = QString::fromUtf8("\u2603 \u4e2d");
        QVERIFY(measure.advance(text) > 0);
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setPen(Qt::black);
            measure.draw(p, 10, 30, text);
        }
        QVERIFY(darkness(image) > 0);
    }

    // The measures the layout is drawn in: one line of Arial 24 px is 27 px,
    // of Times New Roman 24 px bold italic 28 px and of "Arial Unicode MS"
    // 16 px 21 px, also where a built-in face stands in for the named one; the
    // baseline moves down by a share of the extra space, and the glyphs stay
    // the font's own.
    void lineHeights_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("height");
        QTest::addRow("arial 24") << arial24() << 27;
        QTest::addRow("arial 24 bold") << ui::layoutFont(ui::Face::Arial, 24, ui::Bold) << 27;
        QTest::addRow("times new roman 24 bold italic")
            << ui::layoutFont(ui::Face::TimesNewRoman, 24, ui::BoldItalic) << 28;
        QTest::addRow("arial unicode ms 16") << ui::layoutFont(ui::Face::ArialUnicodeMs, 16) << 21;
    }
    void lineHeights() {
        QFETCH(QFont, font);
        QFETCH(int, height);
        QWidget parent;
        ui::Label label(&parent, {0, 0, 300, 10}, u("раз\r\nдва"),
                        {.font = font, .colour = ui::clBlack});
        QCOMPARE(label.lineHeight(), height);
        QCOMPARE(label.height(), 2 * height);
        const ui::LineMetrics line = ui::lineMetrics(font);
        const QFontMetrics own(font);
        QCOMPARE(line.height, height);
        QVERIFY(line.ascent >= own.ascent());
        QVERIFY(line.height - line.ascent >= own.descent());
        QCOMPARE(QFontInfo(label.font()).family(), QFontInfo(font).family());
    }
};

QTEST_MAIN(TextLayoutTest)
#include "tst_text_layout.moc"
