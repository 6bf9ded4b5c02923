#include "ui/TextLayout.h"

#include "ui/DeviceWidths.h"
#include "ui/Fonts.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

#include <cmath>
#include <vector>

namespace ui {

// One font's raw fonts and its glyphs' advances and ink boxes, learnt on
// first use.
struct TextMeasure::Face {
    explicit Face(const QFont& f) : font(f), raw(QRawFont::fromFont(f)) {
        if (!raw.isValid() || raw.unitsPerEm() <= 0)
            return;
        design = raw;
        design.setPixelSize(raw.unitsPerEm());
        pixelsPerUnit = raw.pixelSize() / raw.unitsPerEm();
        device =
            DeviceWidths(deviceWidthTable(raw), static_cast<int>(std::lround(raw.pixelSize())));
    }

    // The glyph's device width at the font's size; where the font has none
    // for this size, its design width rounded to whole pixels.
    int advance(quint32 glyph) {
        if (const std::optional<int> width = device.width(glyph))
            return *width;
        const auto known = advances.constFind(glyph);
        if (known != advances.constEnd())
            return *known;
        const QList<QPointF> units = design.advancesForGlyphIndexes(QList<quint32>{glyph});
        const int pixels =
            units.isEmpty() ? 0 : static_cast<int>(std::lround(units.first().x() * pixelsPerUnit));
        advances.insert(glyph, pixels);
        return pixels;
    }

    QRectF ink(quint32 glyph) {
        const auto known = inks.constFind(glyph);
        if (known != inks.constEnd())
            return *known;
        return *inks.insert(glyph, raw.boundingRect(glyph));
    }

    QFont font;
    QRawFont raw;    // at the font's pixel size, as it is drawn
    QRawFont design; // at one pixel per design unit
    qreal pixelsPerUnit = 0;
    DeviceWidths device;
    QHash<quint32, int> advances;
    QHash<quint32, QRectF> inks;
};

namespace {

// What tells fonts apart for measuring: every attribute of the request,
// hinting and kerning included (QFont::toString() leaves those two out).
QString faceKey(const QFont& font) {
    return font.toString() + QLatin1Char('|') +
           QString::number(static_cast<int>(font.hintingPreference())) +
           (font.kerning() ? QLatin1String("|k") : QLatin1String("|-"));
}

} // namespace

// The faces in use, looked up by font. A face lives as long as a measure
// holds it; the list only remembers where to find it.
std::shared_ptr<TextMeasure::Face> TextMeasure::faceFor(const QFont& font) {
    static std::vector<std::pair<QString, std::weak_ptr<Face>>> known;
    const QString key = faceKey(font);
    for (const auto& [k, face] : known)
        if (k == key)
            if (auto shared = face.lock())
                return shared;
    std::erase_if(
        known, [&key](const auto& entry) { return entry.first == key || entry.second.expired(); });
    auto face = std::make_shared<Face>(font);
    known.emplace_back(key, face);
    return face;
}

TextMeasure::TextMeasure(const QFont& font) : face_(faceFor(font)) {}

const QFont& TextMeasure::font() const {
    return face_->font;
}

TextMeasure::Glyphs TextMeasure::shape(const QString& text) const {
    Glyphs glyphs;
    if (face_->pixelsPerUnit <= 0)
        return glyphs;
    glyphs.indexes = face_->raw.glyphIndexesForString(text);
    if (glyphs.indexes.contains(0u))
        return glyphs; // a character the face lacks
    glyphs.positions.reserve(glyphs.indexes.size());
    int x = 0;
    for (const quint32 glyph : glyphs.indexes) {
        glyphs.positions.append(QPointF(x, 0));
        x += face_->advance(glyph);
    }
    glyphs.width = x;
    glyphs.complete = true;
    return glyphs;
}

int TextMeasure::advance(const QString& text) const {
    const Glyphs glyphs = shape(text);
    return glyphs.complete ? glyphs.width : QFontMetrics(font()).horizontalAdvance(text);
}

QRect TextMeasure::inkBounds(const QString& text) const {
    const Glyphs glyphs = shape(text);
    if (!glyphs.complete)
        return QFontMetrics(font()).boundingRect(text);
    QRectF ink;
    for (qsizetype i = 0; i < glyphs.indexes.size(); ++i) {
        const QRectF box = face_->ink(glyphs.indexes[i]);
        if (!box.isEmpty())
            ink |= box.translated(glyphs.positions[i]);
    }
    return ink.toAlignedRect();
}

void TextMeasure::draw(QPainter& painter, int x, int baseline, const QString& text) const {
    const Glyphs glyphs = shape(text);
    if (!glyphs.complete) {
        painter.setFont(font());
        painter.drawText(x, baseline, text);
        return;
    }
    QGlyphRun run;
    run.setRawFont(face_->raw);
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
