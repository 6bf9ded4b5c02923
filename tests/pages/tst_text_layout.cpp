// The text layer under the pages' labels: line breaking as the Windows word
// break does it, and labels that never cut off a glyph.

#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Label.h"
#include "ui/TextLayout.h"

#include <QPainter>
#include <QTest>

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
        const QFontMetrics fm(font);
        QCOMPARE(label.pos(), origin);

        // The text moves right only as far as its ink reaches left.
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
            int y = origin.y() + fm.ascent();
            for (const QString& line : label.lines()) {
                measure.draw(p, origin.x() + label.textLeft(), y, line);
                y += fm.height();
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
            QCOMPARE(label.width(), wrapWidth);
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

    // The measures the layout is drawn in: one line of Arial 24 px is 27 px.
    void lineHeights_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("height");
        QTest::addRow("arial 24") << arial24() << 27;
        QTest::addRow("arial 24 bold") << ui::layoutFont(ui::Face::Arial, 24, ui::Bold) << 27;
    }
    void lineHeights() {
        QFETCH(QFont, font);
        QFETCH(int, height);
        QWidget parent;
        ui::Label label(&parent, {0, 0, 100, 10}, u("раз\r\nдва"),
                        {.font = font, .colour = ui::clBlack});
        QCOMPARE(label.lineHeight(), height);
        QCOMPARE(label.height(), 2 * height);
    }
};

QTEST_MAIN(TextLayoutTest)
#include "tst_text_layout.moc"
