#pragma once

#include "ui/Fonts.h"
#include "ui/TextLayout.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace ui {

// A label draws only its text, left-aligned from its top-left corner, over
// whatever lies beneath. It sizes itself to its text: without word wrap as
// wide as its longest line, with word wrap keeping its width; in both cases
// as high as its lines, one line of ui::lineMetrics() a line (that of the
// named face, also where a built-in face stands in for it). Widths are those
// of ui::TextMeasure, the same on every machine.
//
// The text starts at the label's place in the layout, its top-left corner
// (textOrigin()), as the Windows text calls draw it. Glyphs that reach
// outside their advance (the slanted tails of an italic face, an antialiased
// last column) are never cut off: a label without word wrap grows to the
// right over such ink, and where a line's first glyph reaches left of the
// origin the control reaches just that much further left (textLeft()), so
// that the ink is drawn over the page there while the text keeps its place.
class Label : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QFont font;
        QColor colour;
        bool wordWrap = false;
        bool visible = true;
    };

    Label(QWidget* parent, const QRect& geometry, const QString& caption, const Options& options);

    QString caption() const { return caption_; }
    // A new caption is announced to assistive technology as a new name.
    void setCaption(const QString& caption);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);
    bool wordWrap() const { return wordWrap_; }
    QStringList lines() const { return lines_; }
    int lineHeight() const;
    // Where the lines start inside the control: 0 unless a glyph reaches left.
    int textLeft() const { return textLeft_; }
    // The label's top-left corner in the layout, where its text starts.
    QPoint textOrigin() const { return origin_; }

signals:
    void captionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void adjustSize();

    QString caption_;
    QColor colour_;
    bool wordWrap_;
    int wrapWidth_;
    QPoint origin_;
    int textLeft_ = 0;
    QStringList lines_;
    TextMeasure measure_;
};

} // namespace ui
