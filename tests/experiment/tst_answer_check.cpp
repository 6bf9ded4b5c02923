// "проверить": the seven texts judged as texts. One table drives both the
// plain check and the page, where the verdict labels, the fields' colours,
// the prompt and the step buttons show the outcome.

#include "BenchFixture.h"
#include "experiment/AnswerCheck.h"
#include "ui/Colours.h"

using experiment::Stage;

namespace {

// The seven texts with the answer at one position replaced.
QStringList withAnswer(int index, const char* text) {
    QStringList a = rightAnswers();
    a[index] = QString::fromUtf8(text);
    return a;
}

void addCheckRows() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("judged");
    QTest::addColumn<QList<bool>>("right");
    QTest::addColumn<QString>("prompt"); // empty: hidden
    QTest::addColumn<int>("stage");

    const QList<bool> allRight(7, true);
    const auto oneWrong = [](int index) {
        QList<bool> r(7, true);
        r[index] = false;
        return r;
    };
    const auto wrongRow = [&](const char* name, int index, const char* text) {
        QTest::newRow(name) << withAnswer(index, text) << true << oneWrong(index) << errorsPrompt
                            << int(Stage::GraphShown);
    };
    QTest::newRow("all seven right")
        << rightAnswers() << true << allRight << QString() << int(Stage::Verified);
    wrongRow("1,0 for one newton", experiment::Force1, "1,0");
    wrongRow("01 for one newton", experiment::Force1, "01");
    wrongRow("1, for one newton", experiment::Force1, "1,");
    wrongRow("0,020 for 2 cm", experiment::Extension1, "0,020");
    wrongRow(",02 for 2 cm", experiment::Extension1, ",02");
    wrongRow("0,2 for 2 cm", experiment::Extension1, "0,2");
    wrongRow("pasted 0.02 for 2 cm", experiment::Extension1, "0.02");
    wrongRow("pasted with a space", experiment::Force2, "2 ");
    wrongRow("pasted with a leading space", experiment::Force3, " 3");
    wrongRow("4 cm for 4 cm", experiment::Extension2, "4");
    wrongRow("0,6 for 6 cm", experiment::Extension3, "0,6");
    wrongRow("50,0 for the stiffness", experiment::Stiffness, "50,0");
    wrongRow("050 for the stiffness", experiment::Stiffness, "050");
    wrongRow("a lone comma counts as filled", experiment::Force3, ",");
    QTest::newRow("all seven wrong")
        << QStringList{"2", "0,2", "1", "0,4", "6", "6", "5"} << true << QList<bool>(7, false)
        << errorsPrompt << int(Stage::GraphShown);
    QTest::newRow("answers in the wrong rows")
        << QStringList{"0,02", "1", "0,04", "2", "0,06", "3", "50"} << true
        << QList<bool>{false, false, false, false, false, false, true} << errorsPrompt
        << int(Stage::GraphShown);
    for (int i = 0; i < 7; ++i) {
        QTest::addRow("answer %d missing", i + 1) << withAnswer(i, "") << false << QList<bool>()
                                                  << missingPrompt << int(Stage::GraphShown);
    }
    QTest::newRow("nothing typed") << QStringList(7, QString()) << false << QList<bool>()
                                   << missingPrompt << int(Stage::GraphShown);
    QTest::newRow("one wrong and one missing")
        << withAnswer(experiment::Force1, "7").replaceInStrings("50", "") << false << QList<bool>()
        << missingPrompt << int(Stage::GraphShown);
}

} // namespace

class AnswerCheckTest : public QObject {
    Q_OBJECT

private slots:
    void plainCheck_data() { addCheckRows(); }

    void plainCheck() {
        QFETCH(QStringList, typed);
        QFETCH(bool, judged);
        QFETCH(QList<bool>, right);
        QFETCH(QString, prompt);
        QFETCH(int, stage);
        std::array<QString, experiment::AnswerCount> texts;
        for (int i = 0; i < experiment::AnswerCount; ++i)
            texts[i] = typed[i];
        const experiment::CheckOutcome out = experiment::checkAnswers(texts);
        QCOMPARE(out.judged, judged);
        QCOMPARE(out.promptShown, !prompt.isEmpty());
        QCOMPARE(out.prompt, prompt);
        QCOMPARE(int(out.stage), stage);
        if (!judged)
            return;
        for (int i = 0; i < experiment::AnswerCount; ++i) {
            const experiment::Verdict& v = out.verdicts[i];
            QCOMPARE(v.right, right[i]);
            QCOMPARE(v.text, right[i] ? rightVerdict : wrongVerdict);
        }
    }

    void onThePage_data() { addCheckRows(); }

    // After an earlier failed check, so that what a check leaves alone shows.
    void onThePage() {
        QFETCH(QStringList, typed);
        QFETCH(bool, judged);
        QFETCH(QList<bool>, right);
        QFETCH(QString, prompt);
        QFETCH(int, stage);
        BenchFixture fx(BenchFixture::Unshown);
        TmainForm& f = fx.f();
        walkTo(f, Stage::GraphShown);
        const auto fields = answerFields(f);
        const auto labels = verdictLabels(f);
        const QStringList earlier{"1", "0,2", "2", "0,04", "3", "0,06", "5"};
        for (int i = 0; i < 7; ++i)
            fields[std::size_t(i)]->setText(earlier[i]);
        clickOn(f.SBtn_prov);
        QCOMPARE(f.Lbl_objav->caption(), errorsPrompt);

        // The texts as pasted or typed; the caret stays where it is.
        for (int i = 0; i < 7; ++i)
            fields[std::size_t(i)]->setText(typed[i]);
        f.Edit_l2->setFocus(Qt::MouseFocusReason);
        f.Edit_l2->setCursorPosition(1);
        clickOn(f.SBtn_prov);

        QCOMPARE(f.focusWidget(), f.Edit_l2);
        QCOMPARE(f.Edit_l2->cursorPosition(), std::min<int>(1, int(typed[3].size())));
        for (int i = 0; i < 7; ++i) {
            const std::size_t k = std::size_t(i);
            QCOMPARE(fields[k]->text(), typed[i]);
            QVERIFY(!labels[k]->isHidden());
            // Not judged: the earlier verdicts and colours stay.
            const bool r = judged ? right[i] : (earlier[i] == rightAnswers()[i]);
            QCOMPARE(labels[k]->caption(), r ? rightVerdict : wrongVerdict);
            QCOMPARE(labels[k]->colour(), r ? ui::clGreen : ui::clRed);
            QCOMPARE(fields[k]->textColour(), r ? ui::clGreen : ui::clRed);
            QVERIFY(ui::Label::staticMetaObject.cast(labels[k]));
        }
        QCOMPARE(!f.Lbl_objav->isHidden(), !prompt.isEmpty());
        if (!prompt.isEmpty())
            QCOMPARE(f.Lbl_objav->caption(), prompt);
        QCOMPARE(f.Lbl_objav->colour(), ui::clMaroon);
        QCOMPARE(stageOf(f), std::optional<Stage>(Stage(stage)));
    }

    // A reset keeps the colours: what is typed afterwards shows in the last
    // verdict's colour until the next complete check.
    void colourOutlivesTheReset() {
        BenchFixture fx(BenchFixture::Unshown);
        TmainForm& f = fx.f();
        walkTo(f, Stage::GraphShown);
        typeAnswers(f, withAnswer(experiment::Force1, "7"));
        clickOn(f.SBtn_prov);
        clickOn(f.SBtn_sbros);
        f.Edit_f1->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(f.Edit_f1, QStringLiteral("1"));
        f.Edit_l1->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(f.Edit_l1, QStringLiteral("1"));
        QCoreApplication::processEvents();
        const auto inkOf = [](QWidget* w) {
            const QImage img = w->grab().toImage();
            int red = 0;
            int green = 0;
            for (int y = 4; y < img.height() - 4; ++y) {
                for (int x = 4; x < img.width() - 4; ++x) {
                    const QRgb p = img.pixel(x, y);
                    red += qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
                    green += qGreen(p) > 90 && qRed(p) < 60 && qBlue(p) < 60;
                }
            }
            return std::pair{red, green};
        };
        const auto [redInF1, greenInF1] = inkOf(f.Edit_f1);
        QVERIFY(redInF1 > 0);
        QCOMPARE(greenInF1, 0);
        const auto [redInL1, greenInL1] = inkOf(f.Edit_l1);
        QCOMPARE(redInL1, 0);
        QVERIFY(greenInL1 > 0);

        // A check that finds a field empty changes no colour ...
        walkTo(f, Stage::GraphShown);
        clickOn(f.SBtn_prov);
        QCOMPARE(f.Edit_f1->textColour(), ui::clRed);
        // ... the next complete one does.
        typeAnswers(f, rightAnswers());
        clickOn(f.SBtn_prov);
        QCOMPARE(f.Edit_f1->textColour(), ui::clGreen);
        QCOMPARE(stageOf(f), std::optional<Stage>(Stage::Verified));
    }

    // In stage Verified the fields stay editable; editing them changes no
    // verdict and no colour, and no check can run.
    void editingWhenVerified() {
        BenchFixture fx(BenchFixture::Unshown);
        TmainForm& f = fx.f();
        walkTo(f, Stage::Verified);
        f.Edit_f2->setFocus(Qt::MouseFocusReason);
        f.Edit_f2->selectAll();
        QTest::keyClicks(f.Edit_f2, QStringLiteral("9"));
        QCOMPARE(f.Edit_f2->text(), QStringLiteral("9"));
        clickOn(f.SBtn_prov); // disabled
        QCOMPARE(f.Lbl_f2->caption(), rightVerdict);
        QCOMPARE(f.Edit_f2->textColour(), ui::clGreen);
        QVERIFY(f.Lbl_objav->isHidden());
        QCOMPARE(stageOf(f), std::optional<Stage>(Stage::Verified));
    }
};

QTEST_MAIN(AnswerCheckTest)
#include "tst_answer_check.moc"
