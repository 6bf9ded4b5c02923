/*
 * Turns pixel rows into a Russian sentence. pointerReading takes the pointer's distance from each
 * zero, and place words it against the scale's or the ruler's spacing.
 */
#include "experiment/BenchReading.h"

namespace experiment {
namespace {

// Rounds towards minus infinity for positive b, where plain division rounds towards zero:
// floorDiv(-1, 80) is -1.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// "на отметке 2 Н шкалы динамометра", "между отметками 1 и 2 Н шкалы
// динамометра"; the same for the ruler's lines.
QString place(int offset, int step, int last, const char* on, const char* between,
              const char* above, const char* below, const char* unitAndScale) {
    const QString tail = QString::fromUtf8(unitAndScale);
    if (offset < 0)
        return QString::fromUtf8(above) + tail;
    const int n = floorDiv(offset, step);
    // With step 80 and last 3, offset 240 is still on mark 3, while 241 is already below it.
    if (n > last || (n == last && offset % step != 0))
        return QString::fromUtf8(below).arg(last) + tail;
    if (offset % step == 0)
        return QString::fromUtf8(on).arg(n) + tail;
    return QString::fromUtf8(between).arg(n).arg(n + 1) + tail;
}

} // namespace

QString pointerReading(int pointerRow, int zeroMark, int rulerZero) {
    const QString scale = place(pointerRow - zeroMark, pixelsPerNewton, lastMark, "на отметке %1",
                                "между отметками %1 и %2", "выше отметки 0", "ниже отметки %1",
                                " Н шкалы динамометра");
    const QString ruler =
        place(pointerRow - rulerZero, pixelsPerCentimetre, lastRulerLine, "на линии %1",
              "между линиями %1 и %2", "выше линии 0", "ниже линии %1", " см линейки");
    return QString::fromUtf8("Указатель стоит ") + scale + QString::fromUtf8(" и ") + ruler +
           QLatin1Char('.');
}

} // namespace experiment
