// The title, procedure and questions pages as the pupil sees them: their
// controls in the layout's order, the frames, gaps and overlaps, the
// pictures' extents, and every text's lines inside its frame. The pictures'
// content is not looked at, only their size and transparency.

#include "PageShot.h"

#include "ui/TextLayout.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

namespace {

// Declared as QColor because the data tables stream them into QColor columns, and Qt Test requires
// a streamed value to have its column's type.
const QColor kMaroon = ui::clMaroon;
const QColor kBlack = ui::clBlack;
const QColor kGrey = ui::clGray;

// One line of pixels across a page: "row 480" or "col 22".
struct PixelLine {
    // True for a horizontal line, where the other member is its y; false for a vertical one, where
    // it is the x.
    bool row;
    int at;
};

// A list of runs: "8-359 grey; 360 black; 368-776 Image7". Each run names a
// colour (white, black, grey) or a picture control whose pixels must show.
struct Run {
    // Both ends belong to the run: "8-359" covers 352 pixels, and a single position has from equal
    // to to.
    int from;
    int to;
    QString what;
};

// Splits at semicolons, then each part at its space, then the first word at its hyphen. "8-359
// grey" gives 8, 359 and grey. "360 black" has no hyphen, so the list of ends has one element,
// which serves as both first and last. A run must therefore have a position and a word with
// exactly one space between them.
QList<Run> parseRuns(const QString& text) {
    QList<Run> runs;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = part.trimmed().split(QLatin1Char(' '));
        const QStringList ends = words.at(0).split(QLatin1Char('-'));
        runs.append({ends.at(0).toInt(), ends.at(ends.size() - 1).toInt(), words.at(1)});
    }
    return runs;
}

// Alpha is left out because the pixels compared in pixelLines() have been made opaque beforehand.
QString describe(QRgb c) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

// Qt Test runs a slot once for every row of its _data partner, and each run builds its own
// FormFixture, so a row does not depend on what an earlier one did to the form. The first tests
// ask the controls for their properties, while pixelLines() and textInk() read a grab of the
// window. A changed position therefore usually has to be changed in several tables: the box, the
// pixel runs and perhaps a label's frame.
class ReadingPagesTest : public QObject {
    Q_OBJECT

private slots:
    // The controls of each page in the layout's order: that order is also
    // the order they paint in.
    void creationOrder_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("title") << "title" << QStringList{"Image1", "Shape1", "Image2", "Label1"};
        // The numbers in the names say nothing about the order: Shape4 and Shape5 come before
        // Shape3. What counts here is that Shape2 and then Image7 follow Shape5, because they
        // overlap its lower right corner and must paint over it.
        QTest::addRow("procedure")
            << "procedure"
            << QStringList{"Shape4", "Shape5", "Shape3", "Label2", "Label3", "Label4",
                           "Label5", "Label6", "Label7", "Image5", "Shape2", "Image7"};
        QTest::addRow("questions")
            << "questions"
            << QStringList{"Shape10", "Label40", "Label41", "Label42", "Label43", "Label44",
                           "Shape11", "Label45", "Shape12", "Label46", "Shape13", "Label47"};
    }
    void creationOrder() {
        QFETCH(QString, page);
        QFETCH(QStringList, names);
        FormFixture fx;
        const ui::Page* shown = showReadingPage(*fx.form, page);
        QStringList children;
        // Qt keeps children in the order they were added, and raising or lowering a widget moves
        // it in that list. Only direct children are asked for, so widgets nested deeper would not
        // disturb the comparison.
        for (const QWidget* w : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            children << w->objectName();
        // Comparing whole lists also catches a missing control or an additional one, not just a
        // swapped pair.
        QCOMPARE(children, names);
    }

    // Frames and pictures as the layout gives them.
    void boxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QColor>("outline"); // frames only
        QTest::addColumn<bool>("flag");      // frames: white fill; pictures: transparent
        // Pictures carry an invalid QColor as a filler, since every column needs a value; boxes()
        // reads the outline only for frames.
        QTest::addRow("Image1") << "Image1" << QRect(24, 40, 276, 176) << QColor() << false;
        QTest::addRow("Shape1") << "Shape1" << QRect(22, 38, 280, 180) << kBlack << false;
        QTest::addRow("Image2") << "Image2" << QRect(312, 64, 411, 99) << QColor() << true;
        QTest::addRow("Shape4") << "Shape4" << QRect(8, 156, 785, 69) << kGrey << false;
        QTest::addRow("Shape5") << "Shape5" << QRect(8, 276, 785, 205) << kGrey << false;
        QTest::addRow("Shape3") << "Shape3" << QRect(8, 52, 785, 69) << kGrey << false;
        QTest::addRow("Image5") << "Image5" << QRect(800, 32, 142, 550) << QColor() << false;
        // The white fill is essential for this one: it spans x 360 to 784 and y 448 to 760 and
        // hides the part of Shape5 that lies beneath it. Image7 then sits on it and leaves a
        // border of 8 px at the left, top and right, and 5 px at the bottom, outline included.
        QTest::addRow("Shape2") << "Shape2" << QRect(360, 448, 425, 313) << kBlack << true;
        QTest::addRow("Image7") << "Image7" << QRect(368, 456, 409, 300) << QColor() << false;
        QTest::addRow("Shape10") << "Shape10" << QRect(24, 72, 433, 73) << kGrey << true;
        QTest::addRow("Shape11") << "Shape11" << QRect(24, 232, 433, 73) << kGrey << true;
        QTest::addRow("Shape12") << "Shape12" << QRect(480, 72, 457, 73) << kGrey << true;
        QTest::addRow("Shape13") << "Shape13" << QRect(480, 232, 465, 89) << kGrey << true;
    }
    void boxes() {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QColor, outline);
        QFETCH(bool, flag);
        FormFixture fx;
        QWidget* control = controlNamed(*fx.form, name);
        QCOMPARE(control->geometry(), box);
        // A control that took the focus would also break clicksChangeNothing(), which expects the
        // focus to stay on a navigation button.
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        // The control's real type selects the checks. Anything that is neither a frame nor a
        // picture ends in the second branch and fails at QVERIFY(picture).
        if (auto* frame = qobject_cast<ui::Frame*>(control)) {
            QCOMPARE(frame->outline(), outline);
            QCOMPARE(frame->whiteFill(), flag);
        } else {
            auto* picture = qobject_cast<ui::Picture*>(control);
            QVERIFY(picture);
            QCOMPARE(picture->image().size(), box.size()); // natural size, not scaled
            QVERIFY(picture->autoSize());
            QVERIFY(!picture->stretch());
            QCOMPARE(picture->transparent(), flag);
            if (flag) // the banner has a key colour to leave out
                QVERIFY(picture->hasTransparentColour());
        }
    }

    // Every label: font, colour, texts, wrap and its size from its text.
    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("wrapWidth"); // 0: no word wrap
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines"); // the lines as given, or just as many
        QTest::addColumn<QString>("within");    // the frame its box lies inside

        // The captions are Cyrillic, so the source bytes have to be decoded as UTF-8.
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        // Makes a list of n empty strings. Its length still states how many lines are expected,
        // and the empty first entry tells labels() not to compare the wording.
        const auto count = [](int n) { return QStringList(n, QString()); };
        QTest::addRow("Label1") << "Label1" << QPoint(758, 750) << 0 << 16 << false << kBlack
                                << u("Виртуальная лаборатория") << count(1) << "";
        QTest::addRow("Label2") << "Label2" << QPoint(8, 24) << 0 << 24 << false << kMaroon
                                << u("Цель работы") << count(1) << "";
        QTest::addRow("Label3") << "Label3" << QPoint(8, 128) << 0 << 24 << false << kMaroon
                                << u("Оборудование") << count(1) << "";
        QTest::addRow("Label4") << "Label4" << QPoint(8, 244) << 0 << 24 << false << kMaroon
                                << u("Ход работы") << count(1) << "";
        // Without word wrap, the two lines come only from the break inside the caption. The space
        // in front of that break stays part of the first line, so the expected text ends with a
        // space as well.
        QTest::addRow("Label5 goal")
            << "Label5" << QPoint(16, 56) << 0 << 24 << false << kBlack
            << u("Исследовать зависимость силы упругости от удлинения "
                 "пружины \r\nи определить коэффициент упругости пружины.")
            << QStringList{u("Исследовать зависимость силы упругости от "
                             "удлинения пружины "),
                           u("и определить коэффициент упругости пружины.")}
            << "Shape3";
        // The box starts at x 16 and is 769 wide, so it ends at x 784, inside Shape4, whose inner
        // area runs to 791.
        QTest::addRow("Label6 equipment")
            << "Label6" << QPoint(16, 160) << 769 << 24 << false << kBlack
            << u("Набор грузов по механике, динамометр лабораторный, штатив с держателем, линейка.")
            << count(2) << "Shape4";
        // Six lines of 27 px from y 280 end at y 441. That is clear of Shape2, which starts at y
        // 448, so a seventh line would run into it wherever the two overlap in x.
        QTest::addRow("Label7 procedure")
            << "Label7" << QPoint(16, 280) << 736 << 24 << false << kBlack
            << u("С помощью линейки определите расстояние между делениями динамометра: 0 и 1; 0 и "
                 "2; 0 и 3; 0 и 4 (удлинение пружины).\r\nВычислите значение коэффициента "
                 "упругости пружины динамометра для каждого опыта по формуле k = F/x. Результаты "
                 "занесите в таблицу. Выбрав подходящий масштаб, постройте график зависимости "
                 "силы упругости от удлинения пружины.")
            << count(6) << "Shape5";
        // One index drives the name, the position and the number in the caption. With i = 2 the
        // row is Label42 at (432, 32) with the number 3. The positions go down the left column
        // first and then down the right one.
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("Label4%1").arg(i);
            const QPoint at[] = {{8, 32}, {8, 192}, {432, 32}, {440, 184}};
            QTest::addRow("%s heading", qPrintable(name))
                << name << at[i] << 0 << 24 << true << kMaroon << u("Вопрос %1").arg(i + 1)
                << count(1) << "";
        }
        // The width of 235 is what forces the break after the second word; the caption itself has
        // none.
        QTest::addRow("Label44 question 1")
            << "Label44" << QPoint(40, 88) << 235 << 24 << false << kBlack
            << u("Приведите примеры упругих деформаций")
            << QStringList{u("Приведите примеры"), u("упругих деформаций")} << "Shape10";
        QTest::addRow("Label45 question 2")
            << "Label45" << QPoint(40, 248) << 409 << 24 << false << kBlack
            << u("Сформулируйте закон Гука") << count(1) << "Shape11";
        QTest::addRow("Label46 question 3")
            << "Label46" << QPoint(496, 88) << 433 << 24 << false << kBlack
            << u("Как направлена сила упругости?") << count(1) << "Shape12";
        QTest::addRow("Label47 question 4")
            << "Label47" << QPoint(488, 248) << 449 << 24 << false << kBlack
            << u("Какая зависимость силы упругости от удлинения пружины?")
            << QStringList{u("Какая зависимость силы упругости от"), u("удлинения пружины?")}
            << "Shape13";
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(int, wrapWidth);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        QFETCH(QString, within);
        FormFixture fx;
        auto* label = qobject_cast<ui::Label*>(controlNamed(*fx.form, name));
        // QVERIFY leaves the function on failure, so a missing control or one of another type is
        // reported here and not dereferenced below.
        QVERIFY(label);

        QCOMPARE(label->caption(), caption);
        QCOMPARE(label->colour(), colour);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
        QVERIFY(!label->font().italic());
        // QFontInfo reports the face that was really found, not the one asked for. The family is
        // fixed only when the built-in faces are in use.
        if (ui::usesBuiltInFaces())
            QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // The width column doubles as a switch: 0 stands for no word wrap, and a positive value is
        // also compared with the label's width further down.
        QCOMPARE(label->wordWrap(), wrapWidth > 0);

        // Its lines: as given where the layout quotes them, else as many.
        QCOMPARE(label->lines().size(), lines.size());
        // The first entry decides for the whole list, so a row has to quote all its lines or none,
        // and the list must never be empty.
        if (!lines.first().isEmpty())
            QCOMPARE(label->lines(), lines);

        // Sized to its text from its fixed top-left corner.
        QCOMPARE(label->pos(), topLeft);
        // Label1 is the only label with another size, 16 px; its line height of 21 is checked in
        // layoutSizes().
        if (pixelSize == 24)
            QCOMPARE(label->lineHeight(), 27);
        // The height has no padding: Label7 with 6 lines must be exactly 162 px high.
        QCOMPARE(label->height(), label->lineHeight() * int(lines.size()));
        if (wrapWidth > 0)
            QCOMPARE(label->width(), wrapWidth);
        // The whole box has to fit, not only the corner. Label1 comes close: from y 750 and 21 px
        // high, it ends at y 770.
        const QRect page(0, 0, TmainForm::shownWidth, 775);
        QVERIFY(page.contains(label->geometry()));
        if (!within.isEmpty()) {
            // Taking one pixel off each side removes the outline. Shape3 covers x 8 to 792, so the
            // label must stay within 9 to 791.
            const QRect inside = controlNamed(*fx.form, within)->geometry().adjusted(1, 1, -1, -1);
            QVERIFY2(inside.contains(label->geometry()), "the label box crosses its frame");
        }
        // QRect::right() is the last pixel inside the box, so x 758 with a width of 219 gives 758
        // + 219 - 1 = 976.
        if (name == QLatin1String("Label1")) // the layout size ends at x 976
            QVERIFY(label->geometry().right() <= 976);
    }

    // The one-line labels against the layout's sizes: the text as wide as the
    // layout gives it, to a pixel, and one line as high as the named face's.
    // Where Liberation Sans' rounded design widths cannot come that close to
    // Arial's device widths the row says by how much: "Ход работы" is 2 px
    // and the goal's first line 3 px wider (Arial's hinting narrows "д",
    // "б" and other Cyrillic letters at 24 px, which Liberation Sans' does
    // not; its own instructions widen them instead). The author line is our
    // own text, which must end inside its layout size of 219 px. "Вопрос 1" to
    // "Вопрос 4" stay 27 px high, one line of Arial Bold 24 px, where the
    // layout gives 29.
    void layoutSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("layoutWidth"); // of the longest line
        QTest::addColumn<int>("within");      // -1: at most the layout's width
        QTest::addColumn<int>("lineHeight");
        // The control's name is also the row's name, so each label can appear only once in this
        // table without making two rows look alike in the report.
        const auto row = [](const char* name, int width, int within, int line) {
            QTest::newRow(name) << QString::fromLatin1(name) << width << within << line;
        };
        row("Label1", 219, -1, 21);
        row("Label2", 145, 1, 27);
        row("Label3", 163, 1, 27);
        row("Label4", 129, 2, 27);
        row("Label5", 735, 3, 27);
        for (const char* name : {"Label40", "Label41", "Label42", "Label43"})
            row(name, 110, 1, 27);
    }
    void layoutSizes() {
        QFETCH(QString, name);
        QFETCH(int, layoutWidth);
        QFETCH(int, within);
        QFETCH(int, lineHeight);
        FormFixture fx;
        const auto* label = qobject_cast<ui::Label*>(controlNamed(*fx.form, name));
        QVERIFY(label);
        QCOMPARE(label->lineHeight(), lineHeight);
        QCOMPARE(label->height(), lineHeight * int(label->lines().size()));
        // The lines are measured again with the label's own font, because the box of a label can
        // be wider than its text.
        const ui::TextMeasure measure(label->font());
        int widest = 0;
        for (const QString& line : label->lines())
            widest = std::max(widest, measure.advance(line));
        const QString message =
            QStringLiteral("the text is %1 px, the layout's %2").arg(widest).arg(layoutWidth);
        // There are two kinds of check. A negative value sets only an upper limit, on the box less
        // its left inset. Otherwise the widest line may differ in either direction: Label4 with
        // 129 and 2 accepts 127 to 131, and Label5 with 735 and 3 accepts 732 to 738.
        if (within < 0)
            QVERIFY2(label->width() - label->textLeft() <= layoutWidth, qPrintable(message));
        else
            QVERIFY2(std::abs(widest - layoutWidth) <= within, qPrintable(message));
    }

    // The formula's letters are Latin, not Cyrillic look-alikes.
    void formulaIsLatin() {
        FormFixture fx;
        const QString text = fx.form->Label7->caption();
        // The search text is plain Latin, so a single Cyrillic look-alike in the caption makes
        // indexOf return -1 and the next check fails. Asking for more than 0 also makes sure that
        // there is a character at at - 1.
        const qsizetype at = text.indexOf(QLatin1String("k = F/x"));
        QVERIFY(at > 0);
        QCOMPARE(text.at(at - 1), QLatin1Char(' '));
        // The formula is 7 characters long, so at + 7 is the character directly after it. Together
        // with the space before, this shows that nothing is attached to either end.
        QCOMPARE(text.at(at + 7), QLatin1Char('.'));
    }

    // Lines of pixels across the pages: outlines, the white gap, the mat and
    // the photographs, what stays visible of a covered edge.
    void pixelLines_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("runs");
        // The page and the line serve both as data and as the row's name, so a failing row names
        // the place in the grab by itself.
        const auto add = [](const char* page, const char* line, const char* runs) {
            QTest::addRow("%s %s", page, line) << page << line << runs;
        };
        // Title page: Shape1's outline at x 22/301, y 38/217, a 1-px white
        // strip, then Image1 from x 24 to 299 and y 40 to 215.
        add("title", "row 37", "22-301 white");
        // The single white pixels at 21 and 302 are there on purpose: without them an outline that
        // is too thick or too long would still pass.
        add("title", "row 38", "21 white; 22-301 black; 302 white");
        add("title", "row 217", "21 white; 22-301 black; 302 white");
        add("title", "col 22", "37 white; 38-217 black; 218 white");
        add("title", "col 301", "37 white; 38-217 black; 218 white");
        add("title", "row 39", "22 black; 23-300 white; 301 black");
        add("title", "row 216", "22 black; 23-300 white; 301 black");
        add("title", "col 23", "38 black; 39-216 white; 217 black");
        add("title", "col 300", "38 black; 39-216 white; 217 black");
        add("title", "row 40", "22 black; 23 white; 24-299 Image1; 300 white; 301 black");
        add("title", "row 215", "22 black; 23 white; 24-299 Image1; 300 white; 301 black");
        add("title", "col 24", "38 black; 39 white; 40-215 Image1; 216 white; 217 black");
        add("title", "col 299", "38 black; 39 white; 40-215 Image1; 216 white; 217 black");
        // The banner 10 px right of the frame; its key colour shows white.
        add("title", "row 64", "301 black; 302-311 white; 312-722 Image2; 723-980 white");
        add("title", "row 100", "301 black; 302-311 white; 312-722 Image2; 723-980 white");
        add("title", "row 162", "301 black; 302-311 white; 312-722 Image2; 723-980 white");
        add("title", "col 312", "40-63 white; 64-162 Image2; 163-740 white");
        add("title", "col 722", "40-63 white; 64-162 Image2; 163-740 white");
        add("title", "col 500", "40-63 white; 64-162 Image2; 163-740 white");

        // Procedure page: the grey frames end at x 792, left of Image5 (800).
        add("procedure", "row 52",
            "2-7 white; 8-792 grey; 793-799 white; 800-941 Image5; 942-980 white");
        add("procedure", "row 120",
            "2-7 white; 8-792 grey; 793-799 white; 800-941 Image5; 942-980 white");
        add("procedure", "row 156", "2-7 white; 8-792 grey; 793-799 white; 800-941 Image5");
        add("procedure", "row 224", "2-7 white; 8-792 grey; 793-799 white; 800-941 Image5");
        add("procedure", "row 276", "2-7 white; 8-792 grey; 793-799 white; 800-941 Image5");
        // The gaps in this list are the headings: Label3 starts at (8, 128) and Label4 at (8,
        // 244), so their letters may touch this column between the frames. Positions not listed
        // are not checked.
        add("procedure", "col 8", "52-120 grey; 156-224 grey; 276-480 grey; 481-770 white");
        // The right edge of the same three frames. No heading reaches this far, so here the gaps
        // between the frames are listed as white.
        add("procedure", "col 792",
            "51 white; 52-120 grey; 121-155 white; 156-224 grey; 225-275 white; 276-480 grey; "
            "481-770 white");
        add("procedure", "col 793", "20-770 white");
        // The mat and the gauge photograph over Shape5's lower right corner:
        // its bottom edge stays visible only from x 8 to 359 and 785 to 792.
        add("procedure", "row 480",
            "7 white; 8-359 grey; 360 black; 361-367 white; 368-776 Image7; 777-783 white; 784 "
            "black; 785-792 grey; 793-799 white; 800-941 Image5");
        // The top edge of Shape2. The side edges of Shape5 at x 8 and 792 still show, and the
        // stretch from 9 to 359 is white because Label7 ended at y 441.
        add("procedure", "row 448", "8 grey; 9-359 white; 360-784 black; 785-791 white; 792 grey");
        add("procedure", "row 456",
            "360 black; 361-367 white; 368-776 Image7; 777-783 white; 784 black");
        add("procedure", "row 755",
            "359 white; 360 black; 361-367 white; 368-776 Image7; 777-783 white; 784 black; 785 "
            "white");
        add("procedure", "row 757", "359 white; 360 black; 361-783 white; 784 black; 785 white");
        add("procedure", "row 760", "359 white; 360-784 black; 785 white");
        add("procedure", "col 360", "447 white; 448-760 black; 761-770 white");
        add("procedure", "col 784", "447 white; 448-760 black; 761-770 white");
        // Starts at y 442, the first row below Label7, whose text may put ink in this column
        // further up.
        add("procedure", "col 370",
            "442-447 white; 448 black; 449-455 white; 456-755 Image7; 756-759 white; 760 black; "
            "761-770 white");
        add("procedure", "col 776",
            "448 black; 449-455 white; 456-755 Image7; 756-759 white; 760 black");
        add("procedure", "col 800", "31 white; 32-581 Image5; 582-770 white");
        add("procedure", "col 941", "31 white; 32-581 Image5; 582-770 white");

        // Questions page: white frames with grey outlines, two columns.
        add("questions", "row 72",
            "23 white; 24-456 grey; 457-479 white; 480-936 grey; 937-980 white");
        // Row 80 lies between the frames' top edge at y 72 and the labels that start at y 88, so
        // the inside must be plain white whatever the text is.
        add("questions", "row 80",
            "24 grey; 25-455 white; 456 grey; 457-479 white; 480 grey; 481-935 white; 936 grey");
        add("questions", "row 144",
            "23 white; 24-456 grey; 457-479 white; 480-936 grey; 937-980 white");
        add("questions", "row 232",
            "23 white; 24-456 grey; 457-479 white; 480-944 grey; 945-980 white");
        // The lower frames differ in height. Row 304 is the bottom edge of Shape11 (232 + 73 - 1),
        // while Shape13 continues to y 320 (232 + 89 - 1) and so shows only its two sides here.
        add("questions", "row 304", "23 white; 24-456 grey; 457 white; 480 grey; 944 grey");
        add("questions", "row 320", "2-479 white; 480-944 grey; 945-980 white");
        // Rows 192 to 218 are left out because Label41, one line of 27 px from y 192, crosses this
        // column.
        add("questions", "col 24",
            "71 white; 72-144 grey; 145-191 white; 219-231 white; 232-304 grey; 305-770 white");
        // Here the gap is 184 to 210, the one line of Label43, which starts at (440, 184).
        add("questions", "col 456",
            "71 white; 72-144 grey; 145-183 white; 211-231 white; 232-304 grey; 305-770 white");
        add("questions", "col 480", "72-144 grey; 232-320 grey; 321-770 white");
        // The right edge of Shape12 but not of Shape13, which is 8 px wider: only its top line
        // crosses this column, at y 232. The rows below that line are not listed, as the box of
        // Label47 reaches x 936.
        add("questions", "col 936",
            "71 white; 72-144 grey; 145-231 white; 232 grey; 321-770 white");
        add("questions", "col 944", "231 white; 232-320 grey; 321-770 white");
    }
    void pixelLines() {
        QFETCH(QString, page);
        QFETCH(QString, line);
        QFETCH(QString, runs);
        FormFixture fx;
        // One grab serves all the runs of the row; the page must be shown first, since the grab is
        // taken from the window.
        const QImage shot = pageShot(*fx.form, showReadingPage(*fx.form, page));
        const QStringList where = line.split(QLatin1Char(' '));
        const PixelLine across{where.at(0) == QLatin1String("row"), where.at(1).toInt()};
        for (const Run& run : parseRuns(runs)) {
            for (int i = run.from; i <= run.to; ++i) {
                // A run counts along the line, so for a row its positions are x values and for a
                // column they are y values.
                const QPoint at = across.row ? QPoint(i, across.at) : QPoint(across.at, i);
                // A run's word is tried as a colour first and then as a control's name. A word
                // that is neither fails the test, so a misspelt name in the table cannot pass
                // unnoticed.
                QRgb expected = 0;
                if (run.what == QLatin1String("white"))
                    expected = ui::clWhite.rgb();
                else if (run.what == QLatin1String("black"))
                    expected = kBlack.rgb();
                else if (run.what == QLatin1String("grey"))
                    expected = kGrey.rgb();
                else if (const auto* picture =
                             qobject_cast<ui::Picture*>(controlNamed(*fx.form, run.what)))
                    expected = picturePixel(*picture, at);
                else
                    QFAIL(qPrintable(QStringLiteral("no picture named %1").arg(run.what)));
                // Alpha is set to 255 on this side as it is in picturePixel(), so only the colour
                // decides.
                const QRgb seen = shot.pixel(at) | 0xff000000u;
                // QFAIL leaves the function, so a shifted edge is reported once, at its first
                // wrong pixel, and not for the whole run.
                if (seen != expected)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2): %3 where %4 (%5) belongs")
                                         .arg(at.x())
                                         .arg(at.y())
                                         .arg(describe(seen), run.what, describe(expected))));
            }
        }
    }

    // Each text on the grab: its lines, ink in each of its 27-px lines, all
    // inside the label's box and clear of its frame's lines, in its colour.
    void textInk_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        // An empty name marks a label without a frame, which changes where textInk() looks for
        // ink.
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("lines");
        QTest::addRow("Label1 author") << "title"
                                       << "Label1"
                                       << "" << 1;
        QTest::addRow("Label2") << "procedure"
                                << "Label2"
                                << "" << 1;
        QTest::addRow("Label3") << "procedure"
                                << "Label3"
                                << "" << 1;
        QTest::addRow("Label4") << "procedure"
                                << "Label4"
                                << "" << 1;
        QTest::addRow("Label5 goal") << "procedure"
                                     << "Label5"
                                     << "Shape3" << 2;
        QTest::addRow("Label6 equipment") << "procedure"
                                          << "Label6"
                                          << "Shape4" << 2;
        QTest::addRow("Label7 procedure") << "procedure"
                                          << "Label7"
                                          << "Shape5" << 6;
        QTest::addRow("Label40") << "questions"
                                 << "Label40"
                                 << "" << 1;
        QTest::addRow("Label41") << "questions"
                                 << "Label41"
                                 << "" << 1;
        QTest::addRow("Label42") << "questions"
                                 << "Label42"
                                 << "" << 1;
        QTest::addRow("Label43") << "questions"
                                 << "Label43"
                                 << "" << 1;
        QTest::addRow("Label44 question 1") << "questions"
                                            << "Label44"
                                            << "Shape10" << 2;
        QTest::addRow("Label45 question 2") << "questions"
                                            << "Label45"
                                            << "Shape11" << 1;
        QTest::addRow("Label46 question 3") << "questions"
                                            << "Label46"
                                            << "Shape12" << 1;
        QTest::addRow("Label47 question 4") << "questions"
                                            << "Label47"
                                            << "Shape13" << 2;
    }
    void textInk() {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(QString, frame);
        QFETCH(int, lines);
        FormFixture fx;
        ui::Page* shown = showReadingPage(*fx.form, page);
        const QImage shot = pageShot(*fx.form, shown);
        const auto* label = qobject_cast<ui::Label*>(controlNamed(*fx.form, name));
        const QRect box = label->geometry();

        // Where the text's ink is looked for: its frame's inside less what is
        // drawn over that frame later (the mat), or a margin round the box
        // below the page's caption line.
        QRegion area;
        // With no frame, the search goes 4 px beyond the box on every side, so that text spilling
        // over is found and then fails the box check. The page's own caption and border would
        // count as ink too, hence the cut to the inner page and the removal of the top line.
        if (frame.isEmpty()) {
            const QRect captionLine(0, 0, shown->width(), QFontMetrics(shown->font()).height());
            const QRect insidePageFrame(2, 0, shown->width() - 4, shown->height() - 2);
            area = (QRegion(box.adjusted(-4, -4, 4, 4)) & insidePageFrame) - captionLine;
        } else {
            QWidget* frameControl = controlNamed(*fx.form, frame);
            // For a framed label the whole inside of the frame is searched, not just the box, so
            // stray ink anywhere in it is noticed.
            area = QRegion(frameControl->geometry().adjusted(1, 1, -1, -1));
            const auto siblings = shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            // Children after the frame in the list paint over it. For Shape5 this takes out Shape2
            // and Image7, whose black outline and photograph would otherwise be taken for text.
            // Labels are kept, because their ink is what is being looked for.
            for (qsizetype i = siblings.indexOf(frameControl) + 1; i < siblings.size(); ++i)
                if (!qobject_cast<ui::Label*>(siblings[i]))
                    area -= siblings[i]->geometry();
        }

        QRect ink;
        QList<int> inkRows;
        bool colourSeen = false;
        // The rectangles of a region do not overlap, so each pixel is visited once.
        for (const QRect& part : area) {
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x) {
                    const QRgb px = shot.pixel(x, y) | 0xff000000u;
                    if (!isInk(px))
                        continue;
                    // Uniting with one-pixel rectangles grows ink into the bounding box of
                    // everything drawn; an empty start takes over the first pixel as it is.
                    ink |= QRect(x, y, 1, 1);
                    // A row is entered once, however many of its pixels are inked. Two parts of
                    // the area can also share rows, such as the pieces left and right of Shape2.
                    if (!inkRows.contains(y))
                        inkRows << y;
                    // Smoothed edges give blended shades, so not every ink pixel can have the
                    // label's colour; one exact match is enough.
                    colourSeen = colourSeen || px == label->colour().rgb();
                }
        }
        QVERIFY2(!ink.isEmpty(), "no text drawn");
        QVERIFY2(box.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside the box")
                                                   .arg(ink.x())
                                                   .arg(ink.y())
                                                   .arg(ink.width())
                                                   .arg(ink.height())));
        QVERIFY2(colourSeen, "the text's own colour is nowhere solid");
        if (!frame.isEmpty()) {
            // Clear of the frame's lines by at least one white pixel.
            const QRect clear = controlNamed(*fx.form, frame)->geometry().adjusted(2, 2, -2, -2);
            QVERIFY2(clear.contains(ink), "a text line touches its frame");
        }

        // Every 27-px line of the box is inked, and no run of inked rows
        // reaches from one line into the next (a line itself may have gaps:
        // a breve floats above lower-case letters).
        std::sort(inkRows.begin(), inkRows.end());
        // Neighbouring inked rows are joined into bands, which needs the sorted order: rows 90,
        // 91, 92 and 95 become 90 to 92 and 95 to 95.
        QList<QPair<int, int>> bands;
        for (int y : inkRows) {
            if (!bands.isEmpty() && bands.last().second == y - 1)
                bands.last().second = y;
            else
                bands.append({y, y});
        }
        const int pitch = label->lineHeight();
        QList<int> inkedLines;
        for (const auto& [first, last] : bands) {
            const int line = (first - box.top()) / pitch;
            QVERIFY2(line == (last - box.top()) / pitch,
                     qPrintable(QStringLiteral("ink from y %1 to %2 runs across two lines")
                                    .arg(first)
                                    .arg(last)));
            // A line can consist of several bands, for example a breve and the letters under it,
            // but counts once.
            if (!inkedLines.contains(line))
                inkedLines << line;
        }
        QList<int> expectedLines;
        for (int i = 0; i < lines; ++i)
            expectedLines << i;
        // The bands are in order, so the list must be exactly 0, 1 and so on. A blank line leaves
        // a number out, and an additional line adds one.
        QCOMPARE(inkedLines, expectedLines);
    }

    // The pages are static: leaving them and coming back, by the navigation
    // buttons in any order, shows each exactly as before.
    void switchingLeavesPagesAsTheyWere() {
        FormFixture fx;
        TmainForm& f = *fx.form;
        f.showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QStringList names{"title", "procedure", "questions"};
        // Filled in the order of names; the buttons and pages listed further down follow the same
        // order, so index i means the same page in all of them.
        QList<QImage> before;
        for (const QString& name : names)
            before << pageShot(f, showReadingPage(f, name));

        // The round includes a page that is not under test, by way of Btn_exp1, and repeats
        // buttons in mixed order. Btn_close is among them, and the check after the loop requires
        // that it has not asked the form to close.
        for (ui::PushButton* b :
             {f.Btn_exp1, f.Btn_vopr, f.Btn_teor, f.Btn_vopr, f.Btn_exp1, f.Btn_close, f.Btn_teor})
            QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(!f.closeRequested());
        const QList<ui::PushButton*> buttons{f.Btn_tit, f.Btn_teor, f.Btn_vopr};
        const QList<ui::Page*> pages{f.GB0, f.GB1, f.GB3};
        for (int i = 0; i < 3; ++i) {
            // A real click on the button, where the first grabs went through the handlers
            // directly. Both ways must give the same picture.
            QTest::mouseClick(buttons[i], Qt::LeftButton);
            // The width tells whether the page is the one on show, so the comparison below cannot
            // succeed on a page that did not open.
            QCOMPARE(pages[i]->width(), TmainForm::shownWidth);
            QVERIFY2(pageShot(f, pages[i]) == before[i], qPrintable(names[i]));
        }
    }

    // Clicks anywhere on the pages do nothing and never move the focus.
    void clicksChangeNothing_data() {
        QTest::addColumn<QString>("page");
        QTest::addRow("title") << "title";
        QTest::addRow("procedure") << "procedure";
        QTest::addRow("questions") << "questions";
    }
    void clicksChangeNothing() {
        QFETCH(QString, page);
        FormFixture fx;
        TmainForm& f = *fx.form;
        f.showAtStart();
        // Keyboard focus exists only in an active window; without this and the wait below,
        // focusWidget() could be null at the end even though no click had moved the focus.
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        ui::Page* shown = showReadingPage(f, page);
        // Puts the focus in a known place after the page has been opened and before the first
        // click.
        f.Btn_vopr->setFocus();
        const QImage before = pageShot(f, shown);
        // All four pages are recorded, including GB2, so a click that opened another page would
        // show up as a changed width.
        const QList<int> widths{f.GB0->width(), f.GB1->width(), f.GB2->width(), f.GB3->width()};

        QList<QWidget*> targets = shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // The page itself is clicked as well, after its controls.
        targets << shown;
        for (QWidget* target : targets) {
            QCOMPARE(target->focusPolicy(), Qt::NoFocus);
            // The point is in the target's own coordinates, as the QTest mouse functions expect.
            const QPoint centre = target->rect().center();
            QTest::mouseClick(target, Qt::LeftButton, {}, centre);
            QTest::mouseDClick(target, Qt::LeftButton, {}, centre);
            QTest::mouseClick(target, Qt::RightButton, {}, centre);
        }
        QCOMPARE(QApplication::focusWidget(), f.Btn_vopr);
        // The additional parentheses are needed: QCOMPARE is a macro, and the commas inside the
        // braces would otherwise split the list into several arguments.
        QCOMPARE((QList<int>{f.GB0->width(), f.GB1->width(), f.GB2->width(), f.GB3->width()}),
                 widths);
        QVERIFY(!f.closeRequested());
        QVERIFY(pageShot(f, shown) == before);
    }
};

// Creates the application object and runs the slots. The moc file is included below because a
// class with Q_OBJECT that is declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(ReadingPagesTest)
#include "tst_reading_pages.moc"
