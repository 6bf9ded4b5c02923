#include "ui/TextLayout.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

#include <cmath>

namespace ui {

TextMeasure::TextMeasure(const QFont& font) : font_(font), raw_(QRawFont::fromFont(font)) {
    if (!raw_.isValid() || raw_.unitsPerEm() <= 0)
        return;
    design_ = raw_;
    design_.setPixelSize(raw_.unitsPerEm());
    pixelsPerUnit_ = raw_.pixelSize() / raw_.unitsPerEm();
}

int TextMeasure::glyphAdvance(quint32 glyph) const {
    const auto known = advances_.constFind(glyph);
    if (known != advances_.constEnd())
        return *known;
    const QList<QPointF> design = design_.advancesForGlyphIndexes(QList<quint32>{glyph});
    const int pixels =
        design.isEmpty() ? 0 : static_cast<int>(std::lround(design.first().x() * pixelsPerUnit_));
    advances_.insert(glyph, pixels);
    return pixels;
}

TextMeasure::Glyphs TextMeasure::shape(const QString& text) const {
    Glyphs glyphs;
    if (pixelsPerUnit_ <= 0)
        return glyphs;
    glyphs.indexes = raw_.glyphIndexesForString(text);
    if (glyphs.indexes.contains(0u))
        return glyphs; // a character the face lacks
    glyphs.positions.reserve(glyphs.indexes.size());
    int x = 0;
    for (const quint32 glyph : glyphs.indexes) {
        glyphs.positions.append(QPointF(x, 0));
        x += glyphAdvance(glyph);
    }
    glyphs.width = x;
    glyphs.complete = true;
    return glyphs;
}

int TextMeasure::advance(const QString& text) const {
    const Glyphs glyphs = shape(text);
    return glyphs.complete ? glyphs.width : QFontMetrics(font_).horizontalAdvance(text);
}

QRect TextMeasure::inkBounds(const QString& text) const {
    const Glyphs glyphs = shape(text);
    if (!glyphs.complete)
        return QFontMetrics(font_).boundingRect(text);
    QRectF ink;
    for (qsizetype i = 0; i < glyphs.indexes.size(); ++i) {
        const QRectF box = raw_.boundingRect(glyphs.indexes[i]);
        if (!box.isEmpty())
            ink |= box.translated(glyphs.positions[i]);
    }
    return ink.toAlignedRect();
}

void TextMeasure::draw(QPainter& painter, int x, int baseline, const QString& text) const {
    const Glyphs glyphs = shape(text);
    if (!glyphs.complete) {
        painter.setFont(font_);
        painter.drawText(x, baseline, text);
        return;
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs.indexes);
    run.setPositions(glyphs.positions);
    painter.drawGlyphRun(QPointF(x, baseline), run);
}

namespace {

bool isSpace(QChar c) {
    return c == QLatin1Char(' ');
}

// Greedy filling of one paragraph.
void wrapParagraph(const QString& paragraph, const TextMeasure& measure, int maxWidth,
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
        if (!lineHasWord || measure.advance(candidate) <= maxWidth) {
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

QStringList layoutLines(const QString& text, const TextMeasure& measure, bool wordWrap,
                        int maxWidth) {
    const QStringList paras = paragraphs(text);
    if (!wordWrap)
        return paras;
    QStringList lines;
    for (const QString& paragraph : paras)
        wrapParagraph(paragraph, measure, maxWidth, lines);
    return lines;
}

} // namespace ui
