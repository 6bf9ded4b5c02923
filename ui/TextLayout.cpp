#include "ui/TextLayout.h"

namespace ui {

QStringList layoutLines(const QString& text, const QFontMetrics& metrics, bool wordWrap, int maxWidth) {
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    if (!wordWrap)
        return paragraphs;

    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        QString line;
        qsizetype pos = 0;
        while (pos < paragraph.size()) {
            // The next word with the spaces before it.
            qsizetype end = pos;
            while (end < paragraph.size() && paragraph.at(end) == QLatin1Char(' '))
                ++end;
            while (end < paragraph.size() && paragraph.at(end) != QLatin1Char(' '))
                ++end;
            const QString piece = paragraph.mid(pos, end - pos);
            const QString candidate = line + piece;
            if (line.isEmpty() || metrics.horizontalAdvance(candidate) <= maxWidth) {
                line = candidate;
            } else {
                lines << line;
                line = piece.trimmed();
            }
            pos = end;
        }
        lines << line;
    }
    return lines;
}

} // namespace ui
