// The entry fields' key handlers: each filters the character typed into the
// field that received it.

#include "ui/Unit1.h"

#include "experiment/KeyFilter.h"

namespace {

void filterInto(QObject* sender, QChar& key) {
    if (const auto* field = qobject_cast<const QLineEdit*>(sender))
        key = experiment::filterKey(field->text(), key);
    else
        key = QChar(0);
}

} // namespace

void TmainForm::Edit_f1KeyPress(QObject* Sender, QChar& Key) {
    filterInto(Sender, Key);
}
void TmainForm::Edit_f2KeyPress(QObject* Sender, QChar& Key) {
    filterInto(Sender, Key);
}
void TmainForm::Edit_f3KeyPress(QObject* Sender, QChar& Key) {
    filterInto(Sender, Key);
}
void TmainForm::Edit_l3KeyPress(QObject* Sender, QChar& Key) {
    filterInto(Sender, Key);
}
void TmainForm::Edit_uprugKeyPress(QObject* Sender, QChar& Key) {
    filterInto(Sender, Key);
}
