#pragma once

// The entry fields' context menu as the pupil sees it.

#include <QAction>
#include <QMenu>

// A command of the menu by the text it shows ("Отменить", "Вырезать",
// "Копировать", "Вставить", ...); null, with a warning, when it shows none.
inline QAction* menuAction(QMenu& menu, const char* command) {
    for (QAction* a : menu.actions())
        if (a->text() == QString::fromUtf8(command))
            return a;
    qWarning("no '%s' in the context menu", command);
    return nullptr;
}
