// A whole experiment under LeakSanitizer: every page shown and painted, all
// three weights hung, the graph, checks with a field empty, with wrong and
// with right answers, "завершить", "сброс" at rest and in the middle of an
// animation, pastes and the context menu, and the window closed with
// "выход". Then the leak checker looks for memory no longer reachable; once
// the application object has gone it looks again at the exit (widgets are
// reachable through the application's list of them until then), which
// fails the test by its exit status.
//
// Built only with LAB7_SANITIZE naming address or leak.

#include "AnimationWatch.h"
#include "BenchFixture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include <sanitizer/lsan_interface.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

using experiment::Stage;

namespace {

// Addresses of blocks lost on purpose, kept where the leak checker does not
// recognise them as pointers.
constexpr std::uintptr_t mask = 0xA5A5A5A5A5A5A5A5u;
std::uintptr_t hiddenBlock = 0;
std::uintptr_t hiddenObject = 0;

// A plain block of our own, allocated on a thread that has ended before the
// check: no stack or register of a live thread can still hold its address,
// and no library made a copy of it.
void loseABlockOnAThread() {
    std::thread([] {
        auto block = std::make_unique<std::array<unsigned char, 96>>();
        block->fill(0x5A);
        hiddenBlock = reinterpret_cast<std::uintptr_t>(block.release()) ^ mask;
    }).join();
}

Q_NEVER_INLINE void loseAnObject() {
    auto lost = std::make_unique<QObject>();
    lost->setObjectName(QStringLiteral("lost on purpose"));
    hiddenObject = reinterpret_cast<std::uintptr_t>(lost.release()) ^ mask;
}

void findThemAgain() {
    if (hiddenBlock != 0)
        delete reinterpret_cast<std::array<unsigned char, 96>*>(hiddenBlock ^ mask);
    if (hiddenObject != 0)
        delete reinterpret_cast<QObject*>(hiddenObject ^ mask);
    hiddenBlock = hiddenObject = 0;
}

// The functions that ran before a check leave copies of addresses in the
// stack below the caller's frame; the checker's own frames, which do not
// write every slot, would then scan them and find a lost object still
// pointed to. Writing over that dead stack first leaves only live frames.
Q_NEVER_INLINE void clearDeadStack() {
    volatile unsigned char dead[1 << 20];
    for (std::size_t i = 0; i < sizeof dead; ++i)
        dead[i] = 0;
}

Q_NEVER_INLINE int leaksFound() {
    clearDeadStack();
    return __lsan_do_recoverable_leak_check();
}

void menuCommand(ui::EntryField* e, const char* command) {
    const std::unique_ptr<QMenu> menu(e->createContextMenu());
    QVERIFY(menu);
    for (QAction* a : menu->actions()) {
        if (a->text() == QString::fromUtf8(command)) {
            a->trigger();
            return;
        }
    }
    QFAIL(command);
}

} // namespace

class ExperimentLeaksTest : public QObject {
    Q_OBJECT

private slots:
    // The checker sees what nothing points to: otherwise a clean result
    // below would mean nothing (leak detection switched off, say). Both a
    // block lost on a thread that has ended and an object lost on this one.
    void checkerSeesALostBlock() {
        qInfo("one block is lost on purpose; the report on it that follows is expected");
        loseABlockOnAThread();
        const int found = leaksFound();
        findThemAgain();
        QVERIFY2(found != 0, "no leak seen: is detect_leaks off in ASAN_OPTIONS or LSAN_OPTIONS?");
    }

    void checkerSeesALostObject() {
        qInfo("one QObject is lost on purpose; the report on it that follows is expected");
        loseAnObject();
        const int found = leaksFound();
        findThemAgain();
        QVERIFY2(found != 0, "a QObject lost on this thread was not seen");
    }

    // Everything happens in a function that has returned before the check,
    // so that none of its frames is live and its dead stack is cleared.
    void wholeExperiment() {
        runWholeExperiment();
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(leaksFound(), 0);
    }

private:
    Q_NEVER_INLINE void runWholeExperiment() {
        {
            BenchFixture fx(BenchFixture::Shown);
            TmainForm& f = fx.f();
            for (ui::PushButton* page : {f.Btn_tit, f.Btn_teor, f.Btn_vopr, f.Btn_exp1}) {
                clickOn(page);
                QVERIFY(!f.grab().isNull());
            }

            clickOn(f.SBtn_gr1);
            clickOn(f.SBtn_gr2);
            clickOn(f.SBtn_gr3);
            clickOn(f.SBtn_graf);
            QCOMPARE(stageOf(f), std::optional<Stage>(Stage::GraphShown));
            clickOn(f.SBtn_prov);
            QCOMPARE(f.Lbl_objav->caption(), missingPrompt);

            typeAnswers(f, {"2", "0.02", "2", "0,4", "3", "0,06", "5"});
            QGuiApplication::clipboard()->setText(QStringLiteral("0,04 and more"));
            f.Edit_l2->setFocus(Qt::MouseFocusReason);
            f.Edit_l2->selectAll();
            QTest::keyClick(f.Edit_l2, Qt::Key_Insert, Qt::ShiftModifier);
            clickOn(f.SBtn_prov);
            QCOMPARE(f.Lbl_objav->caption(), errorsPrompt);
            QVERIFY(!f.grab().isNull());

            // The context menu as the mouse opens it, then closed.
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(10, 10),
                                        f.Edit_l2->mapToGlobal(QPoint(10, 10)));
            QCoreApplication::sendEvent(f.Edit_l2, &menuEvent);
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY(popup);
            popup->close();
            menuCommand(f.Edit_l2, "Выделить всё");
            menuCommand(f.Edit_l2, "Удалить");
            menuCommand(f.Edit_l2, "Отменить");
            typeAnswers(f, rightAnswers());
            clickOn(f.SBtn_prov);
            QCOMPARE(stageOf(f), std::optional<Stage>(Stage::Verified));
            QVERIFY(!f.grab().isNull());

            clickOn(f.SBtn_zaver);
            QCOMPARE(stageOf(f), std::optional<Stage>(Stage::Unloaded));

            // "сброс" in the middle of the next weight's animation, then at rest.
            AnimationWatch watch(f);
            watch.onMove = [&](int move) {
                if (move == 40)
                    watch.atNextPump([&] { clickOn(f.SBtn_sbros); });
            };
            clickOn(f.SBtn_gr1);
            QCOMPARE(stageOf(f), std::optional<Stage>(Stage::Unloaded));
            clickOn(f.SBtn_gr1);
            clickOn(f.SBtn_sbros);
            QCOMPARE(stageOf(f), std::optional<Stage>(Stage::Unloaded));

            // "выход" away from the title page goes there, on it closes.
            clickOn(f.Btn_close);
            QVERIFY(!f.closeRequested());
            clickOn(f.Btn_close);
            QVERIFY(f.closeRequested());
            f.destroyWindow();
            QVERIFY(!f.isVisible());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(ExperimentLeaksTest)
#include "tst_experiment_leaks.moc"
