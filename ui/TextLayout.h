#pragma once

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;

namespace ui {

// Lays out and draws one line of text the way the layout was measured: each
// glyph advances by its device width, the whole-pixel width the font's
// hinting gives it at the font's size, as the Windows text calls take it from
// the font's 'hdmx' table (for the built-in faces, which carry none, from the
// table the build makes from the face's own instructions), with no kerning.
// The advances thus do not depend on how the machine's rasteriser hints the
// glyphs (FreeType's interpreter version, the desktop's hinting settings), so
// a text breaks into the same lines on every machine, and it is drawn exactly
// as wide as it was measured. A font with no device widths for its size
// advances by its design widths rounded to whole pixels. A text with a
// character the face has no glyph for is measured and drawn by Qt's own text
// layout instead, with font fallback.
//
// Every measure of one font shares one face: its raw fonts and what has been
// learnt of its glyphs (advances, ink boxes), so that a window with dozens
// of labels in a few fonts loads each font and each glyph once.
class TextMeasure {
public:
    explicit TextMeasure(const QFont& font);

    // The width of a line: the sum of its glyphs' advances.
    int advance(const QString& text) const;
    // The pixels a line's glyphs cover, drawn with its origin at x 0 on the
    // baseline y 0 (negative left: a glyph reaches left of the origin).
    QRect inkBounds(const QString& text) const;
    // Draws a line with its origin at x, on the baseline y, in the pen colour.
    void draw(QPainter& painter, int x, int baseline, const QString& text) const;

    const QFont& font() const;
    // Whether two measures are of the same font (and so share their face).
    bool sameFont(const TextMeasure& other) const { return face_ == other.face_; }

private:
    struct Face;
    static std::shared_ptr<Face> faceFor(const QFont& font);
    struct Glyphs {
        QList<quint32> indexes;
        QList<QPointF> positions;
        int width = 0;
        bool complete = false; // every character has a glyph in the face
    };
    Glyphs shape(const QString& text) const;

    std::shared_ptr<Face> face_;
};

// Breaks a caption into the lines a label shows, the way the Windows word
// break does it:
// - a CR LF, a lone LF or a lone CR always starts a new line;
// - with word wrap, a line also breaks at the last run of spaces that keeps
//   the line's text, measured without its trailing spaces, within maxWidth
//   (a width exactly equal to maxWidth fits). The spaces at a wrap point are
//   dropped. A single word wider than maxWidth stands on a line of its own
//   and is never broken; only spaces are break points, not hyphens or slashes.
// Spaces at the end of a paragraph stay on its last line but never make it
// wrap.
QStringList layoutLines(const QString& text, const TextMeasure& measure, bool wordWrap,
                        int maxWidth);

// The caption's paragraphs: its text split at CR LF, lone LF and lone CR.
QStringList paragraphs(const QString& text);

} // namespace ui
