// The window as a pupil meets it: start-up state, navigation, keyboard,
// closing, and the display-mode calls around the window's life.

#include "FormFixture.h"
#include "experiment/StepPause.h"
#include "ui/Colours.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class WindowTest : public QObject {
    Q_OBJECT

private:
    static QList<int> pageWidths(const TmainForm& f) {
        return {f.GB0->width(), f.GB1->width(), f.GB2->width(), f.GB3->width()};
    }
    static ui::PushButton* button(const TmainForm& f, const QString& name) {
        if (name == QLatin1String("tit"))
            return f.Btn_tit;
        if (name == QLatin1String("teor"))
            return f.Btn_teor;
        if (name == QLatin1String("exp1"))
            return f.Btn_exp1;
        if (name == QLatin1String("vopr"))
            return f.Btn_vopr;
        return f.Btn_close;
    }

private slots:
    void stateAfterStart() {
        FormFixture fx;
        TmainForm& f = *fx.form;
        f.showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&f));

        QCOMPARE(f.windowTitle(), QString::fromUtf8("Лабораторные работы, 7 класс"));
        QCOMPARE(pageWidths(f), (QList<int>{985, 0, 0, 0}));
        QCOMPARE(f.Img_ind->geometry(), QRect(999, 580, 10, 25));
        QCOMPARE(f.focusWidget(), f.Btn_tit);
        // The outer size counts the frame the platform draws around the window.
        QCOMPARE(f.frameGeometry().size(), QSize(1220, 830));
        QVERIFY(f.width() >= 1172 && f.height() >= 783);

        const QStringList captions{f.GB0->caption(), f.GB1->caption(), f.GB2->caption(),
                                   f.GB3->caption()};
        QCOMPARE(
            captions,
            (QStringList{QString::fromUtf8("Лабораторная работа"), QString::fromUtf8("Ход работы"),
                         QString::fromUtf8("Зависимость силы упругости от удлинения пружины"),
                         QString::fromUtf8("Вопросы")}));
        const QList<QRect> navigation{f.Btn_tit->geometry(), f.Btn_teor->geometry(),
                                      f.Btn_exp1->geometry(), f.Btn_vopr->geometry(),
                                      f.Btn_close->geometry()};
        QCOMPARE(navigation, (QList<QRect>{{1012, 580, 160, 28},
                                           {1012, 620, 160, 28},
                                           {1012, 660, 160, 28},
                                           {1012, 700, 160, 28},
                                           {1012, 740, 160, 28}}));
        for (const ui::Page* page : {f.GB0, f.GB1, f.GB2, f.GB3}) {
            QCOMPARE(page->pos(), QPoint(8, 8));
            QCOMPARE(page->height(), 775);
            QVERIFY(page->isVisible());
        }
        QVERIFY(f.GB2->isDoubleBuffered());

        // White window; black text on the buttons whatever the desktop theme.
        const QImage shot = f.grab().toImage();
        QCOMPARE(QColor(shot.pixel(1190, 400)), ui::clWhite);
        QCOMPARE(f.Btn_tit->palette().color(QPalette::ButtonText), QColor(Qt::black));
        QCOMPARE(f.palette().color(QPalette::Window), ui::clWhite);
    }

    // The marker is painted transparent at its natural size: its last
    // column stays empty, so it ends 4 px left of the buttons.
    void markerDrawing() {
        FormFixture fx;
        TmainForm& f = *fx.form;
        const QImage shot = f.grab().toImage();
        const auto isWhite = [&](int x, int y) { return QColor(shot.pixel(x, y)) == ui::clWhite; };
        for (int y = 580; y < 605; ++y) {
            QVERIFY2(isWhite(1008, y), "the marker's rightmost column must stay empty");
            QVERIFY(!isWhite(1007, y)); // the arrow's dark base
        }
        QVERIFY(!isWhite(999, 592)); // the tip, on the middle row
        QVERIFY(isWhite(999, 580));  // a corner outside the arrow shows the window
        QCOMPARE(QColor(shot.pixel(1007, 592)), QColor(118, 117, 117));
    }

    void navigation_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("markerTop");
        QTest::addColumn<bool>("closes");

        const QStringList pages{"tit", "teor", "exp1", "vopr"};
        const QList<QList<int>> shown{
            {985, 0, 0, 0}, {0, 985, 0, 0}, {0, 0, 985, 0}, {0, 0, 0, 985}};
        const QList<int> tops{580, 620, 660, 700};
        for (int from = 0; from < 4; ++from) {
            for (int to = 0; to < 4; ++to) {
                QTest::addRow("%s->%s", qPrintable(pages[from]), qPrintable(pages[to]))
                    << pages[from] << pages[to] << shown[to] << tops[to] << false;
            }
            // "выход" closes on the title page and leads there from the others.
            QTest::addRow("%s->close", qPrintable(pages[from]))
                << pages[from] << QString("close") << shown[0] << 580 << (from == 0);
        }
    }

    void navigation() {
        QFETCH(QString, from);
        QFETCH(QString, click);
        QFETCH(QList<int>, widths);
        QFETCH(int, markerTop);
        QFETCH(bool, closes);

        FormFixture fx;
        TmainForm& f = *fx.form;
        f.showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseClick(button(f, from), Qt::LeftButton);
        QTest::mouseClick(button(f, click), Qt::LeftButton);

        QCOMPARE(pageWidths(f), widths);
        QCOMPARE(f.Img_ind->y(), markerTop);
        QCOMPARE(f.closeRequested(), closes);
        QCOMPARE(f.loopEnded(), closes);
        // A clicked push button takes the focus and keeps it.
        QCOMPARE(f.focusWidget(), button(f, click));
        QVERIFY(f.isVisible());
    }

    // "выход" twice from another page: first to the title page, then closed.
    void closeTwiceFromAnotherPage() {
        FormFixture fx;
        TmainForm& f = *fx.form;
        f.showAtStart();
        QTest::mouseClick(f.Btn_vopr, Qt::LeftButton);
        QTest::mouseClick(f.Btn_close, Qt::LeftButton);
        QVERIFY(!f.closeRequested());
        QCOMPARE(f.focusWidget(), f.Btn_close);
        QTest::mouseClick(f.Btn_close, Qt::LeftButton);
        QVERIFY(f.closeRequested());
    }

    void keyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("widths");
        QTest::addRow("space on 'ход работы'") << int(Qt::Key_Space) << QList<int>{0, 985, 0, 0};
        QTest::addRow("enter on 'ход работы'") << int(Qt::Key_Return) << QList<int>{0, 985, 0, 0};
        QTest::addRow("keypad enter") << int(Qt::Key_Enter) << QList<int>{0, 985, 0, 0};
        QTest::addRow("escape does nothing") << int(Qt::Key_Escape) << QList<int>{985, 0, 0, 0};
    }

    // Tab to "ход работы", then a key on it.
    void keyboard() {
        QFETCH(int, key);
        QFETCH(QList<int>, widths);
        FormFixture fx;
        TmainForm& f = *fx.form;
        f.showAtStart();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.focusWidget(), f.Btn_teor);
        QTest::keyClick(f.Btn_teor, Qt::Key(key));
        QCOMPARE(pageWidths(f), widths);
        QVERIFY(!f.closeRequested());
        QVERIFY(f.isVisible());
    }

    void escapeEverywhereKeepsTheWindow() {
        FormFixture fx;
        TmainForm& f = *fx.form;
        f.showAtStart();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        for (ui::PushButton* b : {f.Btn_tit, f.Btn_teor, f.Btn_exp1, f.Btn_vopr, f.Btn_close}) {
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Escape);
            QTest::keyClick(&f, Qt::Key_Escape);
        }
        QVERIFY(!f.closeRequested());
        QVERIFY(f.isVisible());
        QCOMPARE(pageWidths(f), (QList<int>{985, 0, 0, 0}));
    }

    // The close box asks, the window stays until the loop has ended.
    void closeBoxEndsTheLoop() {
        FormFixture fx;
        TmainForm& f = *fx.form;
        f.showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseClick(f.Btn_exp1, Qt::LeftButton);
        QTimer::singleShot(0, &f, [&f] { f.close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(2); }); // a hang guard
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(f.loopEnded());
        QVERIFY(f.isVisible()); // hidden only by destroyWindow()
        f.destroyWindow();
        QVERIFY(!f.isVisible());
    }

    // A close made while a handler pumps events (here the close box, then
    // "выход" on the title page, during the first weight's animation) ends
    // the loop only once that handler has run to its end, with the window on
    // screen until then.
    void closeDuringAnAnimation_data() {
        QTest::addColumn<bool>("viaExitButton");
        QTest::addRow("close box") << false;
        QTest::addRow("'выход' on the title page") << true;
    }

    void closeDuringAnAnimation() {
        QFETCH(bool, viaExitButton);
        FormFixture fx;
        TmainForm& f = *fx.form;
        f.showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseClick(f.Btn_exp1, Qt::LeftButton);

        bool visibleAfterRequest = false;
        bool endedAfterRequest = true;
        int handlersAtRequest = 0;
        QTimer::singleShot(0, &f, [&] { f.SBtn_gr1->click(); });
        QTimer::singleShot(200, &f, [&] {
            handlersAtRequest = f.runningHandlers();
            if (viaExitButton) {
                QTest::mouseClick(f.Btn_tit, Qt::LeftButton);
                QTest::mouseClick(f.Btn_close, Qt::LeftButton);
            } else {
                f.close();
            }
            visibleAfterRequest = f.isVisible();
            endedAfterRequest = f.loopEnded();
        });
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(2); }); // a hang guard
        QCOMPARE(QApplication::exec(), 0);

        QCOMPARE(handlersAtRequest, 1); // the animation was running
        QVERIFY(f.closeRequested());
        QVERIFY(visibleAfterRequest);
        QVERIFY(!endedAfterRequest);
        QVERIFY(f.loopEnded());
        // The interrupted handler ran to its end: hanger down, next step enabled.
        QCOMPARE(f.Img_gruz->y(), 286);
        QVERIFY(f.SBtn_gr2->isEnabled());
        QVERIFY(!f.SBtn_gr1->isEnabled());
    }

    // Recorded size first, 1600 x 900 at creation, and the recorded size set
    // back only once the window has been hidden.
    void displayModeCalls_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("offers1600");
        QTest::addRow("1920x1080") << 1920 << 1080 << true;
        QTest::addRow("already 1600x900") << 1600 << 900 << true;
        QTest::addRow("1600x900 not offered") << 1280 << 1024 << false;
    }

    void displayModeCalls() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, offers1600);
        const app::ScreenSize start{quint16(width), quint16(height)};
        QList<app::ScreenSize> offered{start};
        if (offers1600)
            offered << app::ScreenSize{1600, 900};
        FormFixture fx(start, offered);
        TmainForm& f = *fx.form;
        QCOMPARE(fx.display.requests(), (QList<app::ScreenSize>{{1600, 900}}));
        QCOMPARE(fx.display.current(), (offers1600 ? app::ScreenSize{1600, 900} : start));
        QCOMPARE(f.recordedWidth(), start.width);
        QCOMPARE(f.recordedHeight(), start.height);

        f.showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Placed by the desktop's size at the first showing, never off the top-left.
        const QSize desktop{fx.display.current().width, fx.display.current().height};
        const QPoint placed(std::max(0, (desktop.width() - 1220) / 2),
                            std::max(0, (desktop.height() - 830) / 2));
        QCOMPARE(f.pos(), placed);
        QCOMPARE(fx.display.requests().size(), 1);

        // The restore happens with the window already hidden.
        bool hiddenAtRestore = false;
        struct Watch : app::DisplayBackend {
            app::RecordingDisplay& inner;
            TmainForm& form;
            bool& hidden;
            Watch(app::RecordingDisplay& i, TmainForm& fm, bool& h)
                : inner(i), form(fm), hidden(h) {}
            app::ScreenSize primaryScreenSize() override { return inner.primaryScreenSize(); }
            void setMode(std::uint16_t w, std::uint16_t h) override {
                hidden = !form.isVisible();
                inner.setMode(w, h);
            }
            QSize desktopSize() override { return inner.desktopSize(); }
        } watch(fx.display, f, hiddenAtRestore);
        const app::ScopedDisplayBackend useWatch(watch);
        f.destroyWindow();
        QVERIFY(hiddenAtRestore);
        QCOMPARE(fx.display.requests(), (QList<app::ScreenSize>{{1600, 900}, start}));
        QCOMPARE(fx.display.current(), start);
        f.destroyWindow(); // only once
        QCOMPARE(fx.display.requests().size(), 2);
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
