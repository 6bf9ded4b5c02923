// The experiment page as built: its 41 controls in the layout's order with
// their geometry, fonts, colours, pictures and initial state.

#include "BenchFixture.h"
#include "assets/Pictures.h"
#include "ui/Colours.h"

#include <QImage>

using experiment::Stage;

namespace {

// The page's controls in the layout's order, each with the window's member
// that keeps it.
#define LAB7_MEMBER(member) std::pair<QString, QWidget*>(QStringLiteral(#member), f.member)
QList<std::pair<QString, QWidget*>> members(const TmainForm& f) {
    return {LAB7_MEMBER(Image6),     LAB7_MEMBER(Img_gruz),   LAB7_MEMBER(Lbl_objav),
            LAB7_MEMBER(Label17),    LAB7_MEMBER(Lbl_f3),     LAB7_MEMBER(Label15),
            LAB7_MEMBER(Lbl_l3),     LAB7_MEMBER(Label18),    LAB7_MEMBER(Lbl_uprug),
            LAB7_MEMBER(Image3),     LAB7_MEMBER(Img_gr_01),  LAB7_MEMBER(Img_gr_02),
            LAB7_MEMBER(Img_gr_03),  LAB7_MEMBER(Img_1n_p),   LAB7_MEMBER(Img_2n_p),
            LAB7_MEMBER(Img_3n_p),   LAB7_MEMBER(SBtn_gr1),   LAB7_MEMBER(Img_pruz),
            LAB7_MEMBER(SBtn_gr2),   LAB7_MEMBER(SBtn_gr3),   LAB7_MEMBER(SBtn_graf),
            LAB7_MEMBER(SBtn_prov),  LAB7_MEMBER(SBtn_zaver), LAB7_MEMBER(SBtn_sbros),
            LAB7_MEMBER(Label10),    LAB7_MEMBER(Lbl_f1),     LAB7_MEMBER(Label14),
            LAB7_MEMBER(Lbl_l1),     LAB7_MEMBER(Label20),    LAB7_MEMBER(Lbl_f2),
            LAB7_MEMBER(Label22),    LAB7_MEMBER(Lbl_l2),     LAB7_MEMBER(Img_graf),
            LAB7_MEMBER(Img_podv),   LAB7_MEMBER(Edit_f3),    LAB7_MEMBER(Edit_l3),
            LAB7_MEMBER(Edit_uprug), LAB7_MEMBER(Edit_f1),    LAB7_MEMBER(Edit_l1),
            LAB7_MEMBER(Edit_f2),    LAB7_MEMBER(Edit_l2)};
}
#undef LAB7_MEMBER

bool sameFont(const QFont& a, const QFont& b) {
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.bold() == b.bold() &&
           a.italic() == b.italic();
}

} // namespace

class ExperimentLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::registerBuiltInFonts(); }

    // Every control is a child of the page, named as its member, in the
    // layout's order (which is also the order they paint in).
    void layoutOrder() {
        FormFixture fx;
        const TmainForm& f = *fx.form;
        QStringList children;
        for (const QObject* o : f.GB2->children())
            if (o->isWidgetType())
                children << o->objectName();
        QStringList order;
        for (const auto& [name, member] : members(f)) {
            order << name;
            QVERIFY2(member, qPrintable(name));
            QCOMPARE(member->objectName(), name);
            QCOMPARE(member->parentWidget(), f.GB2);
        }
        QCOMPARE(children, order);
    }

    void pictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("visible");
        const auto row = [](const char* name, QRect g, const char* file, bool autoSize,
                            bool stretch, bool transparent, bool visible) {
            QTest::newRow(name) << QString::fromLatin1(name) << g << QString::fromLatin1(file)
                                << autoSize << stretch << transparent << visible;
        };
        row("Image6", {128, 50, 154, 476}, "dynamometer.gif", true, false, true, true);
        row("Img_gruz", {149, 206, 115, 151}, "hanger0.gif", true, false, true, true);
        row("Image3", {33, 234, 91, 534}, "ruler.gif", true, false, false, true);
        row("Img_gr_01", {368, 656, 86, 61}, "weight.gif", true, false, true, true);
        row("Img_gr_02", {480, 656, 86, 61}, "weight.gif", true, false, true, true);
        row("Img_gr_03", {592, 656, 86, 61}, "weight.gif", true, false, true, true);
        row("Img_1n_p", {24, 528, 105, 17}, "hanger1.gif", false, false, true, false);
        row("Img_2n_p", {24, 552, 105, 17}, "hanger2.gif", false, false, true, false);
        row("Img_3n_p", {24, 576, 105, 25}, "hanger3.gif", false, false, true, false);
        row("Img_pruz", {192, 86, 30, 120}, "spring.gif", false, true, false, true);
        row("Img_graf", {304, 48, 340, 210}, "graph.gif", true, false, true, false);
        row("Img_podv", {5, 54, 115, 151}, "hanger0.gif", true, false, true, false);
    }

    void pictures() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, file);
        QFETCH(bool, autoSize);
        QFETCH(bool, stretch);
        QFETCH(bool, transparent);
        QFETCH(bool, visible);
        FormFixture fx;
        const auto* p = qobject_cast<ui::Picture*>(controlNamed(*fx.form, name));
        QVERIFY(p);
        QCOMPARE(p->geometry(), geometry);
        QVERIFY(p->image() == assets::builtInPicture(file).image);
        QVERIFY(!p->image().isNull());
        QCOMPARE(p->autoSize(), autoSize);
        QCOMPARE(p->stretch(), stretch);
        QCOMPARE(p->transparent(), transparent);
        QCOMPARE(!p->isHidden(), visible);
    }

    // Labels: left and top fixed, sized to the caption in Times New Roman
    // 24 px bold italic; the prompt maroon, everything else window text. The
    // caption's text is as wide as the layout gives it, to a pixel: the
    // glyphs advance by their device widths. "Жесткость пружины, Н/м" is the
    // one exception: Liberation Serif's own hinting makes it 288 px, 2 more
    // than Times New Roman's device widths; its ink still ends clear of the
    // page's frame (see label18ClearOfTheFrame). One line is 28 px high, as
    // Times New Roman's is, also where Liberation Serif stands in for it.
    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("layoutWidth");
        QTest::addColumn<int>("within"); // px the text's width may differ from the layout's
        const auto row = [](const char* name, QPoint at, const char* caption, bool visible,
                            int width, int within = 1) {
            QTest::newRow(name) << QString::fromLatin1(name) << at << QString::fromUtf8(caption)
                                << visible << width << within;
        };
        row("Lbl_objav", {653, 44}, "записать", false, 98);
        row("Label17", {701, 444}, "Сила упругости Fупр3, Н ", true, 276);
        row("Lbl_f3", {805, 480}, "ошибка", false, 80);
        row("Label15", {805, 522}, "Удлинение l3, м", true, 168);
        row("Lbl_l3", {805, 558}, "ошибка", false, 80);
        row("Label18", {693, 592}, "Жесткость пружины, Н/м", true, 286, 2);
        row("Lbl_uprug", {805, 628}, "ошибка", false, 80);
        row("Label10", {707, 108}, "Сила упругости Fупр1, Н ", true, 276);
        row("Lbl_f1", {805, 144}, "ошибка", false, 80);
        row("Label14", {813, 202}, "Удлинение l1, м", true, 168);
        row("Lbl_l1", {805, 246}, "ошибка", false, 80);
        row("Label20", {701, 280}, "Сила упругости Fупр2, Н ", true, 276);
        row("Lbl_f2", {805, 324}, "ошибка", false, 80);
        row("Label22", {813, 366}, "Удлинение l2, м", true, 168);
        row("Lbl_l2", {805, 402}, "ошибка", false, 80);
    }

    void labels() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        QFETCH(int, layoutWidth);
        QFETCH(int, within);
        FormFixture fx;
        const auto* l = qobject_cast<ui::Label*>(controlNamed(*fx.form, name));
        QVERIFY(l);
        QCOMPARE(l->textOrigin(), topLeft);
        QCOMPARE(l->pos(), topLeft - QPoint(l->textLeft(), 0));
        QCOMPARE(l->caption(), caption);
        QCOMPARE(!l->isHidden(), visible);
        QVERIFY(!l->wordWrap());
        const QFont expected = ui::layoutFont(ui::Face::TimesNewRoman, 24, ui::BoldItalic);
        QVERIFY(sameFont(l->font(), expected));
        QCOMPARE(l->height(), 28);
        const int text = ui::TextMeasure(l->font()).advance(caption);
        QVERIFY2(std::abs(text - layoutWidth) <= within,
                 qPrintable(QStringLiteral("the caption is %1 px, the layout's %2")
                                .arg(text)
                                .arg(layoutWidth)));
        // The box holds the text and what its glyphs reach beyond it, little more.
        QVERIFY(l->width() - l->textLeft() >= text);
        QVERIFY(l->width() <= text + 4);
        QCOMPARE(l->colour(), name == QLatin1String("Lbl_objav") ? ui::clMaroon : ui::clWindowText);
    }

    // "Жесткость пружины, Н/м" ends inside the page: between its last letter
    // and the page's right frame line (x 983) the page's white shows.
    void label18ClearOfTheFrame() {
        BenchFixture fx;
        TmainForm& f = fx.f();
        const QImage page = f.GB2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(page.width(), 985);
        const QRect rows(0, f.Label18->y(), page.width(), f.Label18->height());
        const auto white = [&](int x, int y) { return page.pixel(x, y) == ui::clWhite.rgb(); };
        int lastInk = -1;
        for (int y = rows.top(); y <= rows.bottom(); ++y)
            for (int x = f.Label18->x(); x < 983; ++x)
                if (qGray(page.pixel(x, y)) < 160)
                    lastInk = std::max(lastInk, x);
        QVERIFY2(lastInk > 950, qPrintable(QStringLiteral("ink ends at %1").arg(lastInk)));
        QVERIFY2(lastInk <= 981,
                 qPrintable(QStringLiteral("ink at %1, next to the frame").arg(lastInk)));
        for (int y = rows.top(); y <= rows.bottom(); ++y) {
            for (int x = lastInk + 1; x <= 982; ++x)
                QVERIFY2(white(x, y), qPrintable(QStringLiteral("%1,%2 not white").arg(x).arg(y)));
            QVERIFY(!white(983, y));
        }
    }

    void stepButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        const auto row = [](const char* name, QRect g, const char* caption, bool enabled) {
            QTest::newRow(name) << QString::fromLatin1(name) << g << QString::fromUtf8(caption)
                                << enabled;
        };
        row("SBtn_gr1", {304, 336, 210, 28}, "один груз ", true);
        row("SBtn_gr2", {304, 368, 210, 28}, "два груза", false);
        row("SBtn_gr3", {304, 400, 210, 28}, "три груза", false);
        row("SBtn_graf", {304, 440, 210, 28}, "показать график", false);
        row("SBtn_prov", {304, 472, 210, 28}, "проверить", false);
        row("SBtn_zaver", {304, 504, 210, 28}, "завершить", false);
        row("SBtn_sbros", {792, 692, 180, 28}, "сброс", true);
    }

    void stepButtons() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        FormFixture fx;
        const auto* b = qobject_cast<ui::StepButton*>(controlNamed(*fx.form, name));
        QVERIFY(b);
        QCOMPARE(b->geometry(), geometry);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->isEnabled(), enabled);
        QVERIFY(!b->isHidden());
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QVERIFY(b->shortcut().isEmpty());
        QVERIFY(sameFont(b->font(), ui::layoutFont(ui::Face::Arial, 24)));
        QCOMPARE(b->palette().color(QPalette::Active, QPalette::ButtonText), ui::clWindowText);
    }

    void entryFields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        const auto row = [](const char* name, QRect g) {
            QTest::newRow(name) << QString::fromLatin1(name) << g;
        };
        row("Edit_f3", {888, 472, 81, 37});
        row("Edit_l3", {888, 550, 81, 37});
        row("Edit_uprug", {888, 620, 81, 37});
        row("Edit_f1", {888, 136, 81, 37});
        row("Edit_l1", {888, 238, 81, 37});
        row("Edit_f2", {888, 316, 81, 37});
        row("Edit_l2", {888, 394, 81, 37});
    }

    void entryFields() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        FormFixture fx;
        const auto* e = qobject_cast<ui::EntryField*>(controlNamed(*fx.form, name));
        QVERIFY(e);
        QCOMPARE(e->geometry(), geometry);
        QVERIFY(e->text().isEmpty());
        QCOMPARE(e->maxLength(), 5);
        QVERIFY(e->hasFrame());
        QVERIFY(!e->isReadOnly());
        QVERIFY(e->isEnabled());
        QVERIFY(sameFont(e->font(), ui::layoutFont(ui::Face::MsSansSerif, 24)));
        QCOMPARE(e->textColour(), ui::clMenuText);
        QCOMPARE(e->focusPolicy(), Qt::StrongFocus);
    }

    // The page paints its own white background and is double-buffered; the
    // fields lie above every graphic control.
    void page() {
        FormFixture fx;
        const TmainForm& f = *fx.form;
        QVERIFY(f.GB2->hasOwnBackground());
        QVERIFY(f.GB2->isDoubleBuffered());
        QCOMPARE(f.GB2->width(), 0);
        const QObjectList children = f.GB2->children();
        qsizetype lastGraphic = -1;
        qsizetype firstField = children.size();
        for (qsizetype i = 0; i < children.size(); ++i) {
            if (qobject_cast<ui::EntryField*>(children[i]))
                firstField = std::min(firstField, i);
            else if (children[i]->isWidgetType())
                lastGraphic = i;
        }
        QVERIFY(lastGraphic < firstField);
    }

    // The spring is stretched into its 30-px box and painted opaque at every
    // height; the prompt keeps its left edge whatever its caption and never
    // meets the graph.
    void springAndPrompt() {
        BenchFixture fx;
        TmainForm& f = fx.f();
        for (const Stage s :
             {Stage::Unloaded, Stage::OneWeight, Stage::TwoWeights, Stage::ThreeWeights}) {
            if (s != Stage::Unloaded)
                clickOn(::stepButtons(f)[std::size_t(int(s) - 1)]);
            QCoreApplication::processEvents();
            const QImage page = f.GB2->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect box = f.Img_pruz->geometry();
            QCOMPARE(box.width(), 30);
            QCOMPARE(box.height(), 120 + 80 * int(s));
            int dark = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QRgb p = page.pixel(x, y);
                    QVERIFY2(p != qRgb(255, 255, 255),
                             "the spring is painted opaque over its whole box");
                    dark += qGray(p) < 100 ? 1 : 0;
                }
            }
            // The coil reaches the box's last rows: the picture is stretched.
            bool coilAtBottom = false;
            for (int y = box.bottom() - 12; y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    coilAtBottom = coilAtBottom || qGray(page.pixel(x, y)) < 100;
            QVERIFY(coilAtBottom);
            QVERIFY(dark > box.height()); // a coil, not an empty box
        }
        clickOn(f.SBtn_graf);
        QCOMPARE(f.Lbl_objav->textOrigin().x(), 653);
        QVERIFY(f.Img_graf->geometry().right() < f.Lbl_objav->x());
        QCOMPARE(f.Img_graf->geometry().right(), 643);
        typeAnswers(f, {"1"});
        clickOn(f.SBtn_prov);
        QCOMPARE(f.Lbl_objav->caption(), missingPrompt);
        QCOMPARE(f.Lbl_objav->textOrigin().x(), 653);
        QVERIFY(f.Img_graf->geometry().right() < f.Lbl_objav->x());
        // With three weights the hanger stays inside the page and the spring
        // inside the dynamometer's slot.
        QCOMPARE(f.Img_gruz->geometry().bottom(), 755);
        QCOMPARE(f.Img_pruz->geometry().bottom(), 445);
    }
};

QTEST_MAIN(ExperimentLayoutTest)
#include "tst_experiment_layout.moc"
