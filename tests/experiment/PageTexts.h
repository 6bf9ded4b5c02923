#pragma once

// What the experiment page says to the pupil: the prompt over the answers
// and the verdict beside each one.

#include <QString>

inline const QString missingPrompt = QString::fromUtf8("Данные не записаны");
inline const QString errorsPrompt = QString::fromUtf8("Исправить ошибки");
inline const QString rightVerdict = QString::fromUtf8("верно");
inline const QString wrongVerdict = QString::fromUtf8("ошибка");
