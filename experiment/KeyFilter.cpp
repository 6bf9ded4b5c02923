/*
 * Decides from the character alone, except for the decimal separator, which also depends on the
 * field's text.
 */
#include "experiment/KeyFilter.h"

namespace experiment {

QChar filterKey(const QString& currentText, QChar typed) {
    constexpr char16_t backspace = 8;
    const char16_t c = typed.unicode();
    if (c == backspace)
        return typed;
    if (c >= u'0' && c <= u'9')
        return typed;
    // With "0" in the field a full stop gives a comma; with "0,0" both separators are dropped.
    if (c == u'.' || c == u',')
        return currentText.contains(u',') ? QChar(0) : QChar(u',');
    return QChar(0);
}

} // namespace experiment
