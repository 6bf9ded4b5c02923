#pragma once

#include "assets/Pictures.h"

#include <QImage>
#include <QWidget>

namespace ui {

// A picture control: shows a picture at its natural size from its top-left
// corner, or stretched into its box. A control that sizes itself takes the
// picture's size and keeps its left and top. Drawn transparent, the pixels of
// the picture's transparent colour are left unpainted. A stretched picture
// that is a drawing the program can make at any size is drawn at the box's
// size instead of scaled (once for every size the box takes).
class Picture : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool autoSize = false;
        bool stretch = false;
        bool transparent = false;
        bool visible = true;
    };

    Picture(QWidget* parent, const QRect& geometry, const Options& options);

    void setPicture(const assets::BuiltInPicture& picture);
    // Shows the built-in picture of that resource name, and takes its name
    // and description for assistive technology (assets::pictureText).
    void setPicture(const QString& resourceName);
    // Copies the picture held by another picture control, with its name and
    // description.
    void assignPicture(const Picture& source);
    const QImage& image() const { return image_; }
    bool hasTransparentColour() const { return hasTransparentColour_; }

    bool autoSize() const { return options_.autoSize; }
    bool stretch() const { return options_.stretch; }
    bool transparent() const { return options_.transparent; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void prepare();
    void markOpaque();
    const QImage& stretchedDrawing();

    Options options_;
    QImage image_; // as the picture holds it: key colour with alpha 0
    QImage shown_; // what is painted, masked or opaque; usually image_ itself
    bool hasTransparentColour_ = false;
    QImage (*drawnAt_)(QSize) = nullptr;
    QImage drawn_; // the drawing made at the box's size, when there is one
};

} // namespace ui
