#pragma once

#include <QChar>
#include <QString>

namespace experiment {

// The key filter of the entry fields. Given a field's whole current text and
// the character typed into it, returns the character to insert: Backspace
// and the ASCII digits unchanged, a full stop as a comma, a comma only while
// the text holds none; QChar(0) for anything dropped (control characters
// other than Backspace included).
QChar filterKey(const QString& currentText, QChar typed);

} // namespace experiment
