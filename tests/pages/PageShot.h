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

// The reading pages' controls by name.
inline QHash<QString, QWidget*> readingControls(const TmainForm& f) {
    return {
        {"Image1", f.Image1},   {"Shape1", f.Shape1},   {"Image2", f.Image2},
        {"Label1", f.Label1},   {"Shape4", f.Shape4},   {"Shape5", f.Shape5},
        {"Shape3", f.Shape3},   {"Label2", f.Label2},   {"Label3", f.Label3},
        {"Label4", f.Label4},   {"Label5", f.Label5},   {"Label6", f.Label6},
        {"Label7", f.Label7},   {"Image5", f.Image5},   {"Shape2", f.Shape2},
        {"Image7", f.Image7},   {"Shape10", f.Shape10}, {"Label40", f.Label40},
        {"Label41", f.Label41}, {"Label42", f.Label42}, {"Label43", f.Label43},
        {"Label44", f.Label44}, {"Shape11", f.Shape11}, {"Label45", f.Label45},
        {"Shape12", f.Shape12}, {"Label46", f.Label46}, {"Shape13", f.Shape13},
        {"Label47", f.Label47},
    };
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
