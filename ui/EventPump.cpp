/*
 * Delivers the already posted events first, then processes whatever else is pending.
 */
#include "ui/EventPump.h"

#include <QCoreApplication>

namespace ui {

void pumpEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace ui
