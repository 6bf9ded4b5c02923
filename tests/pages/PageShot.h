#pragma once

// What the pupil sees of a reading page, and the pixel rules the page tests
// read it with.

#include "FormFixture.h"
#include "ui/Colours.h"

#include <QHash>
#include <QImage>
#include <QRegion>

// The page's area of the window, in page coordinates, as the window paints it
// (the page has no background of its own: the window's white shows).
inline QImage pageShot(TmainForm& f, const ui::Page* page) {
    return f.grab(page->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The page named "title", "procedure" or "questions", shown by its button's
// handler.
inline ui::Page* showReadingPage(TmainForm& f, const QString& name) {
    if (name == QLatin1String("title")) {
        f.Btn_titClick(f.Btn_tit);
        return f.GB0;
    }
    if (name == QLatin1String("procedure")) {
        f.Btn_teorClick(f.Btn_teor);
        return f.GB1;
    }
    f.Btn_voprClick(f.Btn_vopr);
    return f.GB3;
}

// The colour a picture must leave at a point of its page: the picture's
// pixel, or the page's white where the picture has its key colour (on these
// pages no key colour ever shows; the photographs have none).
inline QRgb picturePixel(const ui::Picture& picture, QPoint pagePoint) {
    const QRgb source = picture.image().pixel(pagePoint - picture.pos());
    if (qAlpha(source) == 0)
        return ui::clWhite.rgb();
    return source | 0xff000000u;
}

// Pixels drawn by a label: anything but the page's white and the grey of the
// frames around.
inline bool isInk(QRgb pixel) {
    const QRgb rgb = pixel | 0xff000000u;
    return rgb != ui::clWhite.rgb() && rgb != ui::clGray.rgb();
}
