#pragma once

#include "ui/Fonts.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace ui {

// A label draws only its text, left-aligned from its top-left corner, over
// whatever lies beneath. It sizes itself to its text: without word wrap as
// wide as its longest line, with word wrap keeping its width; in both cases
// as high as its lines.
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
    void setCaption(const QString& caption);
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);
    bool wordWrap() const { return wordWrap_; }
    QStringList lines() const { return lines_; }
    int lineHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void adjustSize();

    QString caption_;
    QColor colour_;
    bool wordWrap_;
    int wrapWidth_;
    QStringList lines_;
};

} // namespace ui
