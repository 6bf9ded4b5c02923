#pragma once

#include "experiment/Stage.h"

#include <QString>

#include <array>

namespace experiment {

// The seven answers in the order they are judged.
enum Answer { Force1, Extension1, Force2, Extension2, Force3, Extension3, Stiffness, AnswerCount };

// The expected texts, compared character for character.
const std::array<QString, AnswerCount>& expectedAnswers();

struct Verdict {
    bool right = false;
    QString text; // "верно" or "ошибка"
};

struct CheckOutcome {
    // False when a field was empty: then only the prompt changes.
    bool judged = false;
    std::array<Verdict, AnswerCount> verdicts;
    bool promptShown = false;
    QString prompt;
    Stage stage = Stage::GraphShown;
};

// Judges the texts typed into the fields, given in the order of Answer.
CheckOutcome checkAnswers(const std::array<QString, AnswerCount>& typed);

} // namespace experiment
