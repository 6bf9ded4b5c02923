/*
 * Compares the typed texts with a fixed table, index by index, and returns the outcome as plain
 * data; SBtn_provClick turns it into captions, colours and button states.
 */
#include "experiment/AnswerCheck.h"

#include <algorithm>

namespace experiment {

// The order must stay that of Answer. The entries agree with one another: 1 / 0,02, 2 / 0,04 and 3
// / 0,06 all give 50. They are written with a comma because filterKey turns a typed full stop into
// one.
const std::array<QString, AnswerCount>& expectedAnswers() {
    static const std::array<QString, AnswerCount> expected{
        QStringLiteral("1"), QStringLiteral("0,02"), QStringLiteral("2"), QStringLiteral("0,04"),
        QStringLiteral("3"), QStringLiteral("0,06"), QStringLiteral("50")};
    return expected;
}

CheckOutcome checkAnswers(const std::array<QString, AnswerCount>& typed) {
    CheckOutcome outcome;
    if (std::any_of(typed.begin(), typed.end(), [](const QString& t) { return t.isEmpty(); })) {
        outcome.promptShown = true;
        outcome.prompt = QString::fromUtf8("Данные не записаны");
        return outcome;
    }
    outcome.judged = true;
    bool allRight = true;
    // No early exit at a wrong answer: each field needs its own verdict. "0,020" is judged wrong,
    // since texts are compared and not numbers.
    for (int i = 0; i < AnswerCount; ++i) {
        const bool right = typed[i] == expectedAnswers()[i];
        allRight = allRight && right;
        outcome.verdicts[i] = right ? Verdict{true, QString::fromUtf8("верно")}
                                    : Verdict{false, QString::fromUtf8("ошибка")};
    }
    if (allRight) {
        outcome.stage = Stage::Verified;
    } else {
        outcome.promptShown = true;
        outcome.prompt = QString::fromUtf8("Исправить ошибки");
    }
    return outcome;
}

} // namespace experiment
