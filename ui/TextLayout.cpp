#include "ui/TextLayout.h"

namespace ui {
namespace {

bool isSpace(QChar c) {
    return c == QLatin1Char(' ');
}

// Greedy filling of one paragraph.
void wrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int maxWidth,
                   QStringList& lines) {
    QString line;
    qsizetype pos = 0;
    while (pos < paragraph.size()) {
        // The next word together with the spaces before it.
        const qsizetype pieceStart = pos;
        qsizetype wordStart = pos;
        while (wordStart < paragraph.size() && isSpace(paragraph.at(wordStart)))
            ++wordStart;
        qsizetype end = wordStart;
        while (end < paragraph.size() && !isSpace(paragraph.at(end)))
            ++end;
        const QString piece = paragraph.mid(pieceStart, end - pieceStart);
        pos = end;

        if (wordStart == end) {
            // Only spaces are left: they hang at the end of the line.
            line += piece;
            break;
        }
        const QString candidate = line + piece;
        const bool lineHasWord = !line.trimmed().isEmpty();
        if (!lineHasWord || metrics.horizontalAdvance(candidate) <= maxWidth) {
            line = candidate;
        } else {
            lines << line;
            line = paragraph.mid(wordStart, end - wordStart);
        }
    }
    lines << line;
}

} // namespace

QStringList paragraphs(const QString& text) {
    QStringList result;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            result << current;
            current.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current += c;
        }
    }
    result << current;
    return result;
}

QStringList layoutLines(const QString& text, const QFontMetrics& metrics, bool wordWrap,
                        int maxWidth) {
    const QStringList paras = paragraphs(text);
    if (!wordWrap)
        return paras;
    QStringList lines;
    for (const QString& paragraph : paras)
        wrapParagraph(paragraph, metrics, maxWidth, lines);
    return lines;
}

} // namespace ui
