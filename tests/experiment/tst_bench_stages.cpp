// The bench's stages and transitions, walked with the mouse: after every
// walk the whole stage table is checked; during the animations the order in
// which the pupil sees things change.

#include "AnimationWatch.h"
#include "BenchFixture.h"
#include "ui/Colours.h"

#include <QSignalSpy>

using experiment::Stage;

namespace {

struct StageRow {
    int spring;
    int hangerTop;
    ui::Picture* TmainForm::*hangerSource;
    QSize hangerSize;
    std::array<bool, 3> weightsOnBench;
    bool graph;
};

StageRow stageTable(Stage s) {
    switch (s) {
    case Stage::Unloaded:
        return {120, 206, &TmainForm::Img_podv, {115, 151}, {true, true, true}, false};
    case Stage::OneWeight:
        return {200, 286, &TmainForm::Img_1n_p, {115, 204}, {false, true, true}, false};
    case Stage::TwoWeights:
        return {280, 366, &TmainForm::Img_2n_p, {115, 257}, {false, false, true}, false};
    case Stage::ThreeWeights:
        return {360, 446, &TmainForm::Img_3n_p, {115, 310}, {false, false, false}, false};
    case Stage::GraphShown:
        return {360, 446, &TmainForm::Img_3n_p, {115, 310}, {false, false, false}, true};
    case Stage::Verified:
        return {360, 446, &TmainForm::Img_3n_p, {115, 310}, {false, false, false}, true};
    }
    return {};
}

const QString record = QString::fromUtf8("Записать данные");

QStringList answersWithOneWrong() {
    QStringList a = rightAnswers();
    a[3] = QStringLiteral("0,4");
    return a;
}
QStringList answersWithOneMissing() {
    QStringList a = rightAnswers();
    a[6].clear();
    return a;
}

void perform(TmainForm& f, const QString& action) {
    const std::pair<const char*, ui::StepButton * TmainForm::*> buttons[] = {
        {"gr1", &TmainForm::SBtn_gr1},    {"gr2", &TmainForm::SBtn_gr2},
        {"gr3", &TmainForm::SBtn_gr3},    {"graf", &TmainForm::SBtn_graf},
        {"prov", &TmainForm::SBtn_prov},  {"zaver", &TmainForm::SBtn_zaver},
        {"sbros", &TmainForm::SBtn_sbros}};
    for (const auto& [name, member] : buttons) {
        if (action == QLatin1String(name)) {
            clickOn(f.*member);
            return;
        }
    }
    if (action == QLatin1String("right"))
        typeAnswers(f, rightAnswers());
    else if (action == QLatin1String("wrong"))
        typeAnswers(f, answersWithOneWrong());
    else if (action == QLatin1String("partial"))
        typeAnswers(f, answersWithOneMissing());
    else
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
}

bool anyFieldFilled(const TmainForm& f) {
    for (const ui::EntryField* e : answerFields(f))
        if (!e->text().isEmpty())
            return true;
    return false;
}

} // namespace

class BenchStagesTest : public QObject {
    Q_OBJECT

private slots:
    // The program's own pause, before any test shortens it.
    void stepPauseIsTenMilliseconds() {
        QCOMPARE(experiment::stepPause(), std::chrono::milliseconds(10));
    }

    void walk_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("prompt"); // empty: hidden
        QTest::addColumn<bool>("fieldsEmpty");

        const QStringList toGraph{"gr1", "gr2", "gr3", "graf"};
        const QStringList toVerified = toGraph + QStringList{"right", "prov"};
        QTest::addRow("at start") << QStringList{} << int(Stage::Unloaded) << QString() << true;
        QTest::addRow("one weight")
            << QStringList{"gr1"} << int(Stage::OneWeight) << record << true;
        QTest::addRow("two weights")
            << QStringList{"gr1", "gr2"} << int(Stage::TwoWeights) << record << true;
        QTest::addRow("three weights")
            << QStringList{"gr1", "gr2", "gr3"} << int(Stage::ThreeWeights) << record << true;
        QTest::addRow("graph") << toGraph << int(Stage::GraphShown) << record << true;
        QTest::addRow("check, all right")
            << toVerified << int(Stage::Verified) << QString() << false;
        QTest::addRow("check, one wrong") << toGraph + QStringList{"wrong", "prov"}
                                          << int(Stage::GraphShown) << errorsPrompt << false;
        QTest::addRow("check, one missingPrompt")
            << toGraph + QStringList{"partial", "prov"} << int(Stage::GraphShown) << missingPrompt
            << false;
        QTest::addRow("wrong, then right")
            << toGraph + QStringList{"wrong", "prov", "right", "prov"} << int(Stage::Verified)
            << QString() << false;
        QTest::addRow("finish") << toVerified + QStringList{"zaver"} << int(Stage::Unloaded)
                                << QString() << true;
        QTest::addRow("finish, then a new run") << toVerified + QStringList{"zaver", "gr1", "gr2"}
                                                << int(Stage::TwoWeights) << record << true;
        QTest::addRow("answers typed before any weight")
            << QStringList{"right", "gr1"} << int(Stage::OneWeight) << record << false;

        // "сброс" from every stage.
        const QList<QStringList> before{{},
                                        {"gr1"},
                                        {"gr1", "gr2"},
                                        {"gr1", "gr2", "gr3"},
                                        toGraph,
                                        toGraph + QStringList{"wrong", "prov"},
                                        toVerified,
                                        toVerified + QStringList{"zaver"}};
        const char* names[] = {"Unloaded",     "OneWeight",      "TwoWeights",
                               "ThreeWeights", "GraphShown",     "GraphShown after a failed check",
                               "Verified",     "after finishing"};
        for (qsizetype i = 0; i < before.size(); ++i) {
            QTest::addRow("reset from %s", names[i]) << before[i] + QStringList{"right", "sbros"}
                                                     << int(Stage::Unloaded) << QString() << true;
        }

        // Clicks on disabled buttons change nothing.
        QTest::addRow("disabled buttons at start")
            << QStringList{"gr2", "gr3", "graf", "prov", "zaver"} << int(Stage::Unloaded)
            << QString() << true;
        QTest::addRow("disabled buttons with one weight")
            << QStringList{"gr1", "gr1", "gr3", "graf", "prov", "zaver"} << int(Stage::OneWeight)
            << record << true;
        QTest::addRow("disabled buttons after the graph")
            << toGraph + QStringList{"gr1", "gr2", "gr3", "graf", "zaver"} << int(Stage::GraphShown)
            << record << true;
        QTest::addRow("disabled buttons when verified")
            << toVerified + QStringList{"gr1", "gr2", "gr3", "graf", "prov"} << int(Stage::Verified)
            << QString() << false;
    }

    void walk() {
        QFETCH(QStringList, actions);
        QFETCH(int, stage);
        QFETCH(QString, prompt);
        QFETCH(bool, fieldsEmpty);
        BenchFixture fx(BenchFixture::Unshown);
        TmainForm& f = fx.f();
        for (const QString& a : actions)
            perform(f, a);

        QCOMPARE(stageOf(f), std::optional<Stage>(Stage(stage)));
        QVERIFY(f.SBtn_sbros->isEnabled());
        const StageRow row = stageTable(Stage(stage));
        QCOMPARE(f.Img_pruz->geometry(), QRect(192, 86, 30, row.spring));
        QCOMPARE(f.Img_gruz->geometry(), QRect(QPoint(149, row.hangerTop), row.hangerSize));
        QVERIFY(f.Img_gruz->image() == (f.*row.hangerSource)->image());
        const std::array<bool, 3> weights{!f.Img_gr_01->isHidden(), !f.Img_gr_02->isHidden(),
                                          !f.Img_gr_03->isHidden()};
        QCOMPARE(weights, row.weightsOnBench);
        QCOMPARE(!f.Img_graf->isHidden(), row.graph);
        QCOMPARE(!f.Lbl_objav->isHidden(), !prompt.isEmpty());
        if (!prompt.isEmpty())
            QCOMPARE(f.Lbl_objav->caption(), prompt);
        QCOMPARE(!anyFieldFilled(f), fieldsEmpty);
        // The hidden sources never show.
        for (const ui::Picture* p : {f.Img_podv, f.Img_1n_p, f.Img_2n_p, f.Img_3n_p})
            QVERIFY(p->isHidden());
        if (fieldsEmpty && stage == int(Stage::Unloaded)) {
            for (const ui::Label* l : verdictLabels(f))
                QVERIFY(l->isHidden());
        }
    }

    // What the pupil sees while a weight is hung: the bench weight gone and
    // the loaded hanger at once, before the first move; the prompt and the
    // buttons only after the 80th step. Every step: pump (the previous move
    // repainted), move the hanger, resize the spring.
    void hangingOrder_data() {
        QTest::addColumn<int>("from");
        QTest::addRow("one weight") << int(Stage::Unloaded);
        QTest::addRow("two weights") << int(Stage::OneWeight);
        QTest::addRow("three weights") << int(Stage::TwoWeights);
    }

    void hangingOrder() {
        QFETCH(int, from);
        BenchFixture fx;
        TmainForm& f = fx.f();
        walkTo(f, Stage(from));
        const int n = from + 1; // weights after this step
        ui::Picture* const benchWeights[] = {f.Img_gr_01, f.Img_gr_02, f.Img_gr_03};
        ui::Picture* const sources[] = {f.Img_1n_p, f.Img_2n_p, f.Img_3n_p};
        ui::StepButton* const button = stepButtons(f)[std::size_t(from)];
        ui::StepButton* const next = stepButtons(f)[std::size_t(from + 1)];
        const int startTop = 206 + 80 * from;
        const bool promptBefore = !f.Lbl_objav->isHidden();

        AnimationWatch watch(f);
        bool firstMoveChecked = false;
        watch.onMove = [&](int move) {
            if (move == 1) {
                firstMoveChecked = true;
                QVERIFY(benchWeights[n - 1]->isHidden());
                QVERIFY(f.Img_gruz->image() == sources[n - 1]->image());
                QCOMPARE(f.Img_gruz->size(), sources[n - 1]->image().size());
            }
            QCOMPARE(!f.Lbl_objav->isHidden(), promptBefore);
            QVERIFY(button->isEnabled());
            QVERIFY(!next->isEnabled());
        };
        clickOn(button);
        QVERIFY(firstMoveChecked);
        QCOMPARE(watch.count(AnimationWatch::Event::Move), 80);
        QCOMPARE(watch.count(AnimationWatch::Event::Resize), 80);

        int expectedTop = startTop;
        int paintsOfThisPosition = 0;
        QList<int> paintedTops;
        for (const AnimationWatch::Event& e : watch.events) {
            switch (e.kind) {
            case AnimationWatch::Event::Paint:
                QCOMPARE(e.hangerTop, expectedTop);
                ++paintsOfThisPosition;
                if (paintedTops.isEmpty() || paintedTops.last() != e.hangerTop)
                    paintedTops << e.hangerTop;
                break;
            case AnimationWatch::Event::Move:
                // Moved before the spring is resized, and never before the
                // previous position was drawn.
                QVERIFY2(paintsOfThisPosition > 0, "a step's move was never drawn");
                ++expectedTop;
                paintsOfThisPosition = 0;
                QCOMPARE(e.hangerTop, expectedTop);
                QCOMPARE(e.springHeight, expectedTop - 86 - 1);
                break;
            case AnimationWatch::Event::Resize:
                QCOMPARE(e.hangerTop, expectedTop);
                QCOMPARE(e.springHeight, expectedTop - 86);
                break;
            }
        }
        QCOMPARE(paintedTops.size(), 80); // the last move is drawn after the handler
        QCOMPARE(stageOf(f), std::optional<Stage>(Stage(from + 1)));
        QCOMPARE(f.Lbl_objav->caption(), record);
    }

    // "завершить": the weights back and the empty hanger first; the graph,
    // the prompt and the entries stay through all 240 steps; then the graph
    // and the prompt are hidden, and only the programmatic click on "сброс"
    // empties the fields.
    void finishingOrder() {
        BenchFixture fx;
        TmainForm& f = fx.f();
        walkTo(f, Stage::Verified);
        QSignalSpy resetClicks(f.SBtn_sbros, &QAbstractButton::clicked);
        bool checkedAtReset = false;
        // pressed comes just before the click that runs the reset.
        connect(f.SBtn_sbros, &QAbstractButton::pressed, &f, [&] {
            checkedAtReset = true;
            QVERIFY(f.Img_graf->isHidden());
            QVERIFY(f.Lbl_objav->isHidden());
            QCOMPARE(f.Edit_f1->text(), QStringLiteral("1")); // not emptied yet
            QCOMPARE(f.Img_gruz->y(), 206);
            QCOMPARE(f.Img_pruz->height(), 120);
            QVERIFY(f.SBtn_zaver->isEnabled());
        });

        AnimationWatch watch(f);
        int moves = 0;
        watch.onMove = [&](int move) {
            moves = move;
            if (move == 1) {
                QVERIFY(!f.Img_gr_01->isHidden() && !f.Img_gr_02->isHidden() &&
                        !f.Img_gr_03->isHidden());
                QVERIFY(f.Img_gruz->image() == f.Img_podv->image());
                QCOMPARE(f.Img_gruz->size(), QSize(115, 151));
            }
            QVERIFY(!f.Img_graf->isHidden());
            QVERIFY(f.Lbl_objav->isHidden()); // hidden by the successful check
            QVERIFY(f.SBtn_zaver->isEnabled());
            QCOMPARE(f.Edit_uprug->text(), QStringLiteral("50"));
            QCOMPARE(resetClicks.count(), 0);
        };
        clickOn(f.SBtn_zaver);
        QCOMPARE(moves, 240);
        QVERIFY(checkedAtReset);
        QCOMPARE(resetClicks.count(), 1);
        for (const AnimationWatch::Event& e : watch.events) {
            if (e.kind == AnimationWatch::Event::Resize)
                QCOMPARE(e.hangerTop, 86 + e.springHeight);
        }
        QCOMPARE(stageOf(f), std::optional<Stage>(Stage::Unloaded));
        for (const ui::EntryField* e : answerFields(f)) {
            QVERIFY(e->text().isEmpty());
            QCOMPARE(e->textColour(), ui::clGreen); // the last verdict's colour stays
        }
    }

    // The graph, the prompt and the check move nothing on the bench.
    void graphMovesNothing() {
        BenchFixture fx;
        TmainForm& f = fx.f();
        walkTo(f, Stage::ThreeWeights);
        AnimationWatch watch(f);
        clickOn(f.SBtn_graf);
        QCOMPARE(watch.count(AnimationWatch::Event::Move), 0);
        QCOMPARE(watch.count(AnimationWatch::Event::Resize), 0);
        QVERIFY(!f.Img_graf->isHidden());
        QCOMPARE(stageOf(f), std::optional<Stage>(Stage::GraphShown));
    }

    // The reset empties the fields and hides the verdicts, but keeps the
    // fields' colours and the verdict labels' captions and colours.
    void resetKeepsColours() {
        BenchFixture fx;
        TmainForm& f = fx.f();
        walkTo(f, Stage::GraphShown);
        typeAnswers(f, answersWithOneWrong());
        clickOn(f.SBtn_prov);
        clickOn(f.SBtn_sbros);
        QCOMPARE(f.Edit_l2->textColour(), ui::clRed);
        QCOMPARE(f.Edit_f1->textColour(), ui::clGreen);
        QCOMPARE(f.Lbl_l2->caption(), wrongVerdict);
        QCOMPARE(f.Lbl_l2->colour(), ui::clRed);
        QVERIFY(f.Lbl_l2->isHidden());
        QCOMPARE(f.Lbl_objav->caption(), QString());
        QVERIFY(f.Lbl_objav->isHidden());
    }
};

QTEST_MAIN(BenchStagesTest)
#include "tst_bench_stages.moc"
