// The dynamometer body: a beige panel in a golden frame with a slot down its
// middle, the 0-3 N scale on both sides of the slot and four corner screws.

#include "Canvas.h"
#include "Drawings.h"
#include "Lettering.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace artgen {
namespace {

constexpr QRgb gold = qRgb(242, 210, 114);
constexpr QRgb panel = qRgb(250, 230, 182);
constexpr QRect slot{49, 36, 59, 405};
constexpr int markRows[] = {184, 264, 344, 424};

// A slotted screw head sunk into the panel.
void drawScrew(QPainter& p, QPointF centre) {
    const double r = 4.5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 199, 146)); // the countersink's shadow on the panel
    p.drawEllipse(centre + QPointF(0.6, 0.6), r + 0.9, r + 0.9);
    QRadialGradient head(centre - QPointF(1.6, 1.8), r * 2.0);
    head.setColorAt(0.0, QColor(250, 250, 246));
    head.setColorAt(0.45, QColor(196, 196, 192));
    head.setColorAt(1.0, QColor(118, 118, 116));
    p.setBrush(head);
    p.setPen(QPen(QColor(120, 112, 96), 0.8));
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(QColor(88, 86, 82), 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(centre + QPointF(-3.0, 2.0), centre + QPointF(3.0, -2.0));
    p.setPen(QPen(QColor(236, 236, 232), 0.7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(centre + QPointF(-2.6, 2.9), centre + QPointF(3.2, -1.0));
}

} // namespace

QImage drawDynamometer() {
    QImage image = solidCanvas(154, 476, gold);
    QPainter p(&image);
    smooth(p);
    p.fillRect(2, 2, 150, 472, QColor(panel));
    // A faint shade along the inner side of the frame lifts the frame off the panel.
    p.fillRect(2, 2, 150, 1, QColor(241, 219, 168));
    p.fillRect(2, 2, 1, 472, QColor(241, 219, 168));
    p.fillRect(2, 473, 150, 1, QColor(246, 226, 178));
    p.fillRect(151, 2, 1, 472, QColor(246, 226, 178));

    // The frame round the slot.
    p.fillRect(slot.adjusted(-2, -2, 2, 2), QColor(gold));

    // Marks and values.
    const QColor black(nearBlack);
    const QFont bold = outlineFont(Family::Sans, true);
    for (int i = 0; i < 4; ++i) {
        const int row = markRows[i];
        p.fillRect(2, row, 45, 1, black);
        p.fillRect(110, row, 42, 1, black);
        const QPainterPath digit = textOutline(bold, QString::number(i));
        fillOutline(p, fitHeight(digit, QRect(5, 0, 14, 1), row - 23, 20), black);
        fillOutline(p, fitHeight(digit, QRect(136, 0, 13, 1), row - 23, 20), black);
    }

    // The unit and the instrument's name.
    fillOutline(p, fitToBox(textOutline(bold, QString::fromUtf8("Н")), QRect(15, 43, 16, 20)),
                black);
    fillOutline(p,
                fitToBoxOnBaseline(textOutline(bold, QString::fromUtf8("динамометр")),
                                   QRect(31, 13, 96, 12), 21),
                QColor(126, 126, 126));

    for (const QPointF c :
         {QPointF(12.5, 12.5), QPointF(141.5, 12.5), QPointF(12.5, 463.5), QPointF(141.5, 463.5)})
        drawScrew(p, c);
    p.end();

    liftBlack(image);
    QPainter punch(&image);
    punch.fillRect(slot, QColor(keyColour));
    punch.end();
    return image;
}

} // namespace artgen
