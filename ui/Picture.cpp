#include "ui/Picture.h"

#include "assets/PictureTexts.h"
#include "ui/Bands.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {
namespace {

// The picture as it is painted, sharing the picture's own pixels where they
// already are in that form (the built-in pictures always are), so that every
// control showing one picture shows the same copy.
QImage shownForm(const QImage& image, bool masked) {
    if (image.isNull())
        return {};
    if (masked)
        return image.format() == QImage::Format_ARGB32_Premultiplied
                   ? image
                   : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!image.hasAlphaChannel())
        return image.format() == QImage::Format_RGB32 ? image
                                                      : image.convertToFormat(QImage::Format_RGB32);
    // Painted whole: the transparent colour shows as the colour it is.
    QImage opaque = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < opaque.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            line[x] |= 0xff000000u;
    }
    opaque.reinterpretAsFormat(QImage::Format_RGB32);
    return opaque;
}

} // namespace

Picture::Picture(QWidget* parent, const QRect& geometry, const Options& options)
    : QWidget(parent), options_(options) {
    setFocusPolicy(Qt::NoFocus);
    setGeometry(geometry);
    setVisible(options.visible);
}

void Picture::setPicture(const assets::BuiltInPicture& picture) {
    image_ = picture.image;
    hasTransparentColour_ = picture.hasTransparentColour;
    drawnAt_ = picture.drawnAt;
    prepare();
}

void Picture::setPicture(const QString& resourceName) {
    const assets::PictureText text = assets::pictureText(resourceName);
    setAccessibleName(text.name);
    setAccessibleDescription(text.description);
    setPicture(assets::builtInPicture(resourceName));
}

void Picture::assignPicture(const Picture& source) {
    setAccessibleName(source.accessibleName());
    setAccessibleDescription(source.accessibleDescription());
    image_ = source.image_;
    hasTransparentColour_ = source.hasTransparentColour_;
    drawnAt_ = source.drawnAt_;
    prepare();
}

void Picture::prepare() {
    shown_ = shownForm(image_, options_.transparent && hasTransparentColour_);
    drawn_ = QImage();
    if (options_.autoSize && !image_.isNull())
        resize(image_.size());
    markOpaque();
    update();
}

void Picture::resizeEvent(QResizeEvent* event) {
    markOpaque();
    QWidget::resizeEvent(event);
}

// A picture that covers its whole box with opaque pixels says so: what lies
// beneath it is then not painted first (the spring over the dynamometer).
void Picture::markOpaque() {
    const bool covers = !shown_.isNull() && !shown_.hasAlphaChannel() &&
                        (options_.stretch || size() == shown_.size());
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

const QImage& Picture::stretchedDrawing() {
    if (drawn_.size() != size())
        drawn_ = drawnAt_(size());
    return drawn_;
}

void Picture::paintEvent(QPaintEvent* event) {
    if (shown_.isNull())
        return;
    QPainter p(this);
    if (options_.stretch && drawnAt_ && !hasTransparentColour_) {
        const QImage& drawn = stretchedDrawing();
        drawInBands(event->rect() & drawn.rect(),
                    [&](const QRect& band) { p.drawImage(band.topLeft(), drawn, band); });
    } else if (options_.stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QRect whole = rect();
        drawInBands(event->rect() & whole, [&](const QRect& band) {
            p.setClipRect(band);
            p.drawImage(whole, shown_);
        });
    } else {
        // Only the part being repainted: a moving picture over a large one
        // repaints a strip of the large one, not all of it.
        drawInBands(event->rect() & shown_.rect(),
                    [&](const QRect& band) { p.drawImage(band.topLeft(), shown_, band); });
    }
}

} // namespace ui
