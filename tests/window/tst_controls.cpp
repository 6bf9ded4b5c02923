// The control layer the pages are built from.

#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Label.h"
#include "ui/Page.h"
#include "ui/Picture.h"
#include "ui/PushButton.h"
#include "ui/StepButton.h"
#include "ui/TextLayout.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// A 4 x 3 picture: a key-colour column, a red one, a grey one, a near-black one.
assets::BuiltInPicture sample(bool transparent) {
    QImage image(4, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y) {
        // Both variants are black here and differ only in alpha, so a key pixel painted opaque
        // shows black, and one left out shows what lies beneath.
        image.setPixel(0, y, transparent ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0));
        image.setPixel(1, y, qRgb(255, 0, 0));
        image.setPixel(2, y, qRgb(128, 128, 128));
        image.setPixel(3, y, qRgb(2, 2, 2));
    }
    return {image, transparent};
}

// Renders the widget with its children; grab() needs no shown window. The white fill makes a pixel
// nobody painted exactly white, and it stays on the parent, so later grabs start from the same
// background. Image coordinates equal widget coordinates only at a device pixel ratio of 1.
QImage grabOnWhite(QWidget& parent) {
    parent.setAutoFillBackground(true);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Qt::white);
    parent.setPalette(pal);
    return parent.grab().toImage();
}

} // namespace

// Qt Test runs the private slots as tests, those with a _data partner once per row. The widgets
// live on the stack, parent before child, so that children are destroyed first; in the other order
// the parent would delete a stack object.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the faces are registered before a control
    // asks for a font.
    void initTestCase() { ui::registerBuiltInFonts(); }

    void pictureTransparency_data() {
        QTest::addColumn<bool>("controlTransparent");
        QTest::addColumn<bool>("pictureHasKey");
        QTest::addColumn<QColor>("keyPixelShows");
        // White, the parent's colour, is expected only where control and picture are both
        // transparent; with either flag off the key pixel stays black.
        QTest::addRow("transparent control, keyed picture") << true << true << QColor(Qt::white);
        QTest::addRow("opaque control, keyed picture") << false << true << QColor(Qt::black);
        QTest::addRow("transparent control, opaque picture") << true << false << QColor(Qt::black);
    }

    void pictureTransparency() {
        QFETCH(bool, controlTransparent);
        QFETCH(bool, pictureHasKey);
        QFETCH(QColor, keyPixelShows);
        QWidget parent;
        parent.resize(20, 20);
        ui::Picture pic(&parent, {5, 5, 4, 3},
                        {.autoSize = true, .transparent = controlTransparent});
        pic.setPicture(sample(pictureHasKey));
        const QImage shot = grabOnWhite(parent);
        // The picture starts at (5, 5), so image column n lies at x = 5 + n, and y = 6 is its
        // second row: 5 is the key column, 6 the red one, 8 the near-black one, and 9 is one past
        // the 4 px width.
        QCOMPARE(QColor(shot.pixel(5, 6)), keyPixelShows);
        QCOMPARE(QColor(shot.pixel(6, 6)), QColor(255, 0, 0));
        QCOMPARE(QColor(shot.pixel(8, 6)), QColor(2, 2, 2));
        QCOMPARE(QColor(shot.pixel(9, 6)), QColor(Qt::white)); // outside the picture
    }

    // Self-sizing keeps left and top; a fixed box shows the picture from its
    // top-left corner, neither stretched nor centred; a stretching one fills.
    void pictureSizing() {
        QWidget parent;
        parent.resize(60, 60);
        ui::Picture self(&parent, {10, 12, 30, 30}, {.autoSize = true});
        self.setPicture(sample(false));
        QCOMPARE(self.geometry(), QRect(10, 12, 4, 3));

        ui::Picture fixed(&parent, {40, 40, 10, 10}, {});
        fixed.assignPicture(self);
        QCOMPARE(fixed.geometry(), QRect(40, 40, 10, 10));
        QCOMPARE(fixed.image(), self.image());

        ui::Picture stretched(&parent, {0, 30, 8, 9}, {.stretch = true});
        stretched.assignPicture(self);
        const QImage shot = grabOnWhite(parent);
        QCOMPARE(QColor(shot.pixel(41, 41)), QColor(255, 0, 0));
        // Centred in the 10 x 10 box the picture would start 3 px in and show its grey column
        // here; stretched, 5 / 2.5 gives column 2, grey again. White rules out both.
        QCOMPARE(QColor(shot.pixel(45, 45)), QColor(Qt::white));
        // Box pixel (7, 8), the bottom right one: 4 x 3 scaled to 8 x 9 doubles each column, so x
        // = 7 falls in column 3, whose red is 2.
        QCOMPARE(QColor(shot.pixel(7, 38)).red(), 2); // the right column reaches the box's edge
        QCOMPARE(stretched.size(), QSize(8, 9));
    }

    // Hidden by width 0: children keep their state, stay enabled and are not
    // hidden, but nothing of them is drawn.
    void pageHiddenByWidth() {
        QWidget window;
        window.resize(300, 200);
        ui::Page page(&window, QStringLiteral("Caption"), {8, 8, 200, 150});
        ui::StepButton button(&page, {20, 60, 100, 28}, QStringLiteral("go"), true);
        const QImage shown = grabOnWhite(window);
        page.setWidth(0);
        QCOMPARE(page.geometry(), QRect(8, 8, 0, 150));
        QVERIFY(button.isEnabled());
        // The window is never shown, so isVisible() would be false in any case; isVisibleTo() asks
        // only whether the button itself was hidden.
        QVERIFY(button.isVisibleTo(&window));
        const QImage hidden = grabOnWhite(window);
        // Without this the all-white check below would also pass if the page had drawn nothing at
        // full width.
        QVERIFY(shown != hidden);
        for (int y = 0; y < hidden.height(); ++y)
            for (int x = 0; x < hidden.width(); ++x)
                QCOMPARE(QColor(hidden.pixel(x, y)), QColor(Qt::white));
        page.setWidth(200);
        QCOMPARE(grabOnWhite(window), shown);
    }

    void pageCaptionInTheFrame() {
        QWidget window;
        window.resize(300, 200);
        ui::Page page(&window, QStringLiteral("Lab"), {0, 0, 300, 200});
        const QImage shot = grabOnWhite(window);
        // The frame's top edge runs through the caption's line (27 px high):
        // interrupted behind the caption, present after it.
        int dark = 0;
        for (int y = 0; y < 27; ++y)
            for (int x = 8; x < 40; ++x)
                dark += qGray(shot.pixel(x, y)) < 100;
        QVERIFY(dark > 20);
        // Row 13 is the middle of the 27 px caption line, where the top edge runs, and x = 200 is
        // beyond the caption. Row 5 at the same x lies above the edge and must be untouched white.
        QVERIFY(qGray(shot.pixel(200, 13)) < 255);
        QVERIFY(qGray(shot.pixel(200, 5)) == 255);
        QVERIFY(qGray(shot.pixel(0, 100)) < 255);
    }

    void stepButton() {
        QWidget window;
        window.resize(300, 100);
        ui::PushButton push(&window, {0, 0, 100, 28}, QStringLiteral("push"));
        ui::StepButton step(&window, {0, 40, 210, 28}, QString::fromUtf8("один груз "), true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(&step, &QAbstractButton::clicked);

        // Focus goes to the other button first, so there is a holder to lose it. focusWidget() on
        // the window reports the child last focused, whether or not the window is active.
        push.setFocus();
        QTest::mouseClick(&step, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(window.focusWidget(), &push); // never takes the focus
        QCOMPARE(step.focusPolicy(), Qt::NoFocus);
        QVERIFY(step.shortcut().isEmpty());

        const QImage enabledLook = step.grab().toImage();
        step.setEnabled(false);
        QTest::mouseClick(&step, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);                    // dead when disabled
        QVERIFY(step.grab().toImage() != enabledLook); // greyed caption

        step.setEnabled(true);
        step.click(); // a click from the program runs the handler
        QCOMPARE(clicks.size(), 2);
    }

    void buttonCaptionNotClipped() {
        QWidget window;
        window.resize(200, 40);
        ui::PushButton push(&window, {0, 0, 160, 28}, QString::fromUtf8("ход работы"));
        const QImage shot = push.grab().toImage();
        // Dark caption pixels reach close to the top and bottom of the 24 px
        // glyphs: "д" descends, "б" ascends; nothing cut off at the padding.
        int top = 28, bottom = -1;
        // Scans columns 10 to 149 only, keeping the button's left and right edges out. With no
        // dark pixel at all top stays 28 and bottom -1, a span of -29, so a blank button fails the
        // check.
        for (int y = 0; y < 28; ++y)
            for (int x = 10; x < 150; ++x)
                if (qGray(shot.pixel(x, y)) < 80) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QVERIFY2(bottom - top >= 20,
                 qPrintable(QString("caption spans %1..%2").arg(top).arg(bottom)));
    }

    void labelSizing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::addRow("one line") << QString::fromUtf8("Цель работы") << false << 400 << 1;
        QTest::addRow("CR LF") << QString::fromUtf8("один \r\nдва") << false << 400 << 2;
        // A width of 1 px fits no word; words are expected whole, so five of them give five lines
        // and a height of 5 x 27 = 135.
        QTest::addRow("every word its own line")
            << QString::fromUtf8("раз два три четыре пять") << true << 1 << 5;
        QTest::addRow("wide enough for one line")
            << QString::fromUtf8("раз два три") << true << 400 << 1;
        QTest::addRow("wrap and break") << QString::fromUtf8("раз два\r\nтри") << true << 400 << 2;
    }

    void labelSizing() {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(int, width);
        QFETCH(int, lines);
        QWidget parent;
        ui::Label label(&parent, {16, 20, width, 27}, text,
                        {.font = ui::layoutFont(ui::Face::Arial, 24),
                         .colour = ui::clMaroon,
                         .wordWrap = wrap});
        QCOMPARE(label.lineHeight(), 27);
        QCOMPARE(label.lines().size(), lines);
        QCOMPARE(label.height(), 27 * lines);
        QCOMPARE(label.pos(), QPoint(16, 20));
        if (wrap) {
            QCOMPARE(label.width(), width);
        } else {
            // As wide as its longest line, plus any ink overhanging its end.
            const ui::TextMeasure measure(label.font());
            int widest = 0;
            for (const QString& line : label.lines())
                widest = std::max(widest, measure.advance(line));
            QVERIFY2(
                label.width() >= widest && label.width() <= widest + 3,
                qPrintable(QString("width %1, longest line %2").arg(label.width()).arg(widest)));
        }
        // Growing to the right keeps the left edge.
        label.setCaption(text + QStringLiteral(" x"));
        QCOMPARE(label.pos(), QPoint(16, 20));
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
