// The window's Tab ring through the five navigation buttons and the seven
// entry fields in the page's own order, forward and back, whichever page is
// shown and as the window starts; a field reached by Tab has its text
// selected and takes typing, also unseen.

#include "BenchFixture.h"

class TabRingTest : public QObject {
    Q_OBJECT

    static QList<QWidget*> ring(const TmainForm& f) {
        return {f.Btn_tit, f.Btn_teor,   f.Btn_exp1, f.Btn_vopr, f.Btn_close, f.Edit_f3,
                f.Edit_l3, f.Edit_uprug, f.Edit_f1,  f.Edit_l1,  f.Edit_f2,   f.Edit_l2};
    }

private slots:
    // Every page shown in turn (going back with Shift+Tab), and the window
    // as it starts, nothing clicked, the focus where the start put it (going
    // back with Backtab).
    void ring_data() {
        QTest::addColumn<int>("page"); // -1: as the window starts
        QTest::addColumn<bool>("backtab");
        QTest::newRow("as the window starts") << -1 << true;
        QTest::newRow("title page shown") << 0 << false;
        QTest::newRow("procedure page shown") << 1 << false;
        QTest::newRow("experiment page shown") << 2 << false;
        QTest::newRow("questions page shown") << 3 << false;
    }

    void ring() {
        QFETCH(int, page);
        QFETCH(bool, backtab);
        BenchFixture fx(page < 0 ? BenchFixture::Unshown : BenchFixture::Shown);
        TmainForm& f = fx.f();
        if (page < 0) {
            f.showAtStart();
            QApplication::setActiveWindow(&f);
        }
        QVERIFY(QTest::qWaitForWindowActive(&f));
        if (page >= 0) {
            ui::PushButton* const nav[] = {f.Btn_tit, f.Btn_teor, f.Btn_exp1, f.Btn_vopr};
            clickOn(nav[page]);
            const auto fields = answerFields(f);
            for (std::size_t i = 0; i < fields.size(); ++i)
                fields[i]->setText(QString::number(i + 1).repeated(2));
            f.Btn_tit->setFocus(Qt::OtherFocusReason);
        }
        const QList<int> widths{f.GB0->width(), f.GB1->width(), f.GB2->width(), f.GB3->width()};
        if (page < 0)
            QCOMPARE(widths, (QList<int>{TmainForm::shownWidth, 0, 0, 0}));

        const QList<QWidget*> order = ring(f);
        for (qsizetype i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* const expected = order[i % order.size()];
            QCOMPARE(QApplication::focusWidget(), expected);
            if (auto* e = qobject_cast<QLineEdit*>(expected))
                QCOMPARE(e->selectedText(), e->text());
        }
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            if (backtab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), order[i]);
            if (auto* e = qobject_cast<QLineEdit*>(order[i]))
                QCOMPARE(e->selectedText(), e->text());
        }
        // Tabbing changed no page.
        QCOMPARE((QList<int>{f.GB0->width(), f.GB1->width(), f.GB2->width(), f.GB3->width()}),
                 widths);

        // From "выход" into the first field, typed over unseen; the text is
        // there when "задание" is clicked.
        f.Btn_close->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f.Btn_close, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Edit_f3);
        QTest::keyClicks(f.Edit_f3, QStringLiteral("3"));
        QCOMPARE(f.Edit_f3->text(), QStringLiteral("3"));
        clickOn(f.Btn_exp1);
        QCOMPARE(f.GB2->width(), TmainForm::shownWidth);
        QCOMPARE(f.Edit_f3->text(), QStringLiteral("3"));
        // Showing the experiment page left the focus where it was.
        QCOMPARE(QApplication::focusWidget(), f.Btn_exp1);
    }

    // The step buttons, pictures and labels take no focus.
    void onlyFieldsTakeFocusOnThePage() {
        FormFixture fx;
        for (const QObject* o : fx.form->GB2->children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            QVERIFY(w);
            const bool field = qobject_cast<const ui::EntryField*>(w) != nullptr;
            QCOMPARE(w->focusPolicy() != Qt::NoFocus, field);
        }
    }
};

QTEST_MAIN(TabRingTest)
#include "tst_tab_ring.moc"
