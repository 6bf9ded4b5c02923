// The procedure page's two photographs: a flat laboratory spring dynamometer
// standing upright, and an electronic force gauge with its separate sensor,
// both lying on a near-white ground and lit from the upper left.

#include "Canvas.h"
#include "Drawings.h"
#include "Lettering.h"
#include "Photo.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

// Paints two pictures from the ground up: a canvas filled with this colour, shadows cast straight
// onto the image, the solid parts laid over them through a painter, then softening and grain over
// the whole. Nothing is depth-sorted, so the order of the calls alone decides what covers what.
// The drawing helpers share one painter and, drawUnit apart, leave their last pen and brush set on
// it. The shapes that cast shadows are built from the same constants or coordinates as the parts
// drawn over them, so the two must be changed together.
const QColor ground(253, 253, 253);

// Sets a line with the outline's origin on baselineLeft. The transform scales first and moves
// second, so the position is in the painter's units: size 9 scales by 9 / 200 = 0.045 and leaves
// baselineLeft as given.
void text(QPainter& p, const QString& s, double size, QPointF baselineLeft, const QColor& colour,
          bool bold = false) {
    const QPainterPath path = textOutline(outlineFont(Family::Sans, bold), s);
    QTransform t;
    t.translate(baselineLeft.x(), baselineLeft.y());
    t.scale(size / 200.0, size / 200.0);
    fillOutline(p, t.map(path), colour);
}

// Text centred on x.
void centredText(QPainter& p, const QString& s, double size, double x, double baseline,
                 const QColor& colour) {
    const QPainterPath path = textOutline(outlineFont(Family::Sans, false), s);
    const QRectF ink = path.boundingRect();
    const double scale = size / 200.0;
    QTransform t;
    // Centres the visible ink, not the advance width, so an outline's blank left margin doesn't
    // push it aside. With ink from 10 to 110 at size 13 the scale is 0.065, and the origin lands
    // 60 * 0.065 = 3.9 left of x.
    t.translate(x - (ink.left() + ink.width() / 2.0) * scale, baseline);
    t.scale(scale, scale);
    fillOutline(p, t.map(path), colour);
}

// A round steel wire along a path: shadowed body, lighter core, a gleam.
void steelWire(QPainter& p, const QPainterPath& path, double width) {
    const auto pen = [](QColor c, double w) {
        return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    // Without this a brush left by an earlier part would fill the open curve. The three strokes
    // narrow and shift up and left in proportion to the width: 2.6 gives 2.6, 1.43 and 0.52. The
    // painter keeps the last, light pen afterwards.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(92, 96, 102), width));
    p.drawPath(path);
    p.setPen(pen(QColor(160, 164, 170), width * 0.55));
    p.drawPath(path.translated(-width * 0.12, -width * 0.12));
    p.setPen(pen(QColor(232, 234, 238), width * 0.2));
    p.drawPath(path.translated(-width * 0.2, -width * 0.22));
}

// --- The spring dynamometer ------------------------------------------------

constexpr double plateLeft = 11.0, plateRight = 131.0, plateTop = 43.0, plateBottom = 493.0;
constexpr double slotLeft = 61.0, slotRight = 82.0, slotTop = 54.0, slotBottom = 484.0;
// Rows of the zero mark and of the spacing: the numbered marks fall on 177, 248, 319, 390 and 461,
// all inside the slot's 54 to 484. The spring, the pointer and the bridge have rows of their own
// and do not follow a change here.
constexpr double zeroRow = 177.0, step = 71.0; // the marks, 0.5 N (50 g) apart

QPainterPath plateShape() {
    QPainterPath plate;
    plate.addRoundedRect(
        QRectF(plateLeft, plateTop, plateRight - plateLeft, plateBottom - plateTop), 9, 9);
    return plate;
}

QPainterPath slotShape() {
    QPainterPath slot;
    slot.addRoundedRect(QRectF(slotLeft, slotTop, slotRight - slotLeft, slotBottom - slotTop), 4,
                        4);
    return slot;
}

void drawPlate(QPainter& p) {
    // The slot is cut out as a real hole, so the ground shows through it and the spring drawn
    // later hangs in an open window.
    const QPainterPath body = plateShape().subtracted(slotShape());
    QLinearGradient cream(plateLeft, 0, plateRight, 0);
    cream.setColorAt(0.0, QColor(246, 239, 214));
    cream.setColorAt(0.15, QColor(241, 232, 203));
    cream.setColorAt(0.85, QColor(232, 222, 190));
    cream.setColorAt(1.0, QColor(214, 203, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(cream);
    p.drawPath(body);
    // The plate's edges: lit on the upper left, in shade on the lower right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 252, 240), 1.2));
    // The highlight sits just inside the edge, 1 px in at the left and top but 1.5 px at the right
    // and bottom. The darker outline comes after it, on the edge itself.
    p.drawRoundedRect(QRectF(plateLeft + 1.0, plateTop + 1.0, plateRight - plateLeft - 2.5,
                             plateBottom - plateTop - 2.5),
                      8, 8);
    p.setPen(QPen(QColor(176, 164, 128), 1.0));
    p.drawPath(plateShape());
    // The slot's inner walls: the plate's thickness seen at the window's edges.
    p.setPen(QPen(QColor(196, 184, 150), 1.6));
    p.drawPath(slotShape());
}

void drawScales(QPainter& p) {
    const QColor ink(38, 36, 34);
    p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::FlatCap));
    // A tick every 0.1 N (10 g), each on a whole row so that it stays crisp.
    for (int i = 0; i <= 20; ++i) {
        // The marks are 14.2 rows apart, so they are rounded, and the half centres the 1 px pen on
        // a row: i = 1 gives 191.2, then 191, then 191.5, which fills row 191 alone.
        const double y = std::round(zeroRow + i * step / 5.0) + 0.5;
        // Every fifth tick is long, at i = 0, 5, 10, 15 and 20, matching the five labels below,
        // where k is i / 5.
        const bool numbered = i % 5 == 0;
        const double length = numbered ? 11.0 : 6.0;
        // Ticks grow outward from the slot. The 2 px gap keeps them clear of the wall line, which
        // reaches 0.8 px beyond the slot's edge.
        p.drawLine(QPointF(slotLeft - 2.0 - length, y), QPointF(slotLeft - 2.0, y));
        p.drawLine(QPointF(slotRight + 2.0, y), QPointF(slotRight + 2.0 + length, y));
    }
    const char* newtons[] = {"0", "0.5", "1.0", "1.5", "2.0"};
    const char* grams[] = {"0", "50", "100", "150", "200"};
    for (int k = 0; k < 5; ++k) {
        // The baseline lies 4.5 below the mark, so the figures straddle their tick instead of
        // standing on it: 1.0 N is marked at 319 and its baseline is 323.5.
        const double y = zeroRow + k * step + 4.5;
        centredText(p, QString::fromLatin1(newtons[k]), 13.0, 33.0, y, ink);
        centredText(p, QString::fromLatin1(grams[k]), 13.0, 108.0, y, ink);
    }
    centredText(p, QStringLiteral("N"), 15.0, 40.0, 112.0, ink);
    centredText(p, QStringLiteral("g"), 15.0, 102.0, 110.0, ink);
}

void drawWorks(QPainter& p) {
    // The hanging loop above the plate and its stem into the red knob.
    QPainterPath loop;
    // The stem starts at row 40, inside the knob's rows 36 to 46, so the knob painted next hides
    // its cut end.
    loop.moveTo(71.0, 40.0);
    loop.lineTo(71.0, 30.0);
    loop.cubicTo(52.0, 26.0, 54.0, 3.0, 71.0, 3.0);
    loop.cubicTo(88.0, 3.0, 90.0, 26.0, 71.0, 30.0);
    steelWire(p, loop, 2.6);
    // The gradient's centre is up and left of the knob's own centre (71, 41), which puts the gleam
    // on the lit side.
    QRadialGradient knob(QPointF(68.0, 39.0), 8.0);
    knob.setColorAt(0.0, QColor(255, 120, 110));
    knob.setColorAt(0.5, QColor(214, 30, 26));
    knob.setColorAt(1.0, QColor(140, 10, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(knob);
    p.drawRoundedRect(QRectF(64.0, 36.0, 14.0, 10.0), 4, 4);

    // The spring in the window, from its top to just above the pointer.
    constexpr int turns = 16;
    constexpr double top = 58.0, bottom = 166.0, r = 8.0, cx = 71.5;
    // The first pass draws the back half of each turn as a thin dark line, the second the front
    // halves as shaded wire. With all the backs done first, none can cross over a neighbouring
    // front.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < turns; ++i) {
            QPainterPath half;
            // Whole t is the coil's left side and t + 0.5 its right. Fronts run from i to i + 0.5
            // and sag downward, backs from i + 0.5 to i + 1 and arch upward, so the halves meet
            // end to end. One turn drops 108 / 16 = 6.75 px.
            const double start = i + (pass == 0 ? 0.5 : 0.0);
            const auto at = [&](double t) {
                const double a = 2.0 * std::numbers::pi * t;
                return QPointF(cx - r * std::cos(a),
                               top + (bottom - top) * t / turns + 1.6 * std::sin(a));
            };
            half.moveTo(at(start));
            // Sixteen straight pieces stand in for each half turn; the last, s = 16, lands exactly
            // where the next half begins.
            for (int s = 1; s <= 16; ++s)
                half.lineTo(at(start + 0.5 * s / 16));
            if (pass == 0) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor(70, 72, 76), 1.6));
                p.drawPath(half);
            } else {
                steelWire(p, half, 2.2);
            }
        }
    }

    // The rod and the hook below the plate.
    p.setPen(Qt::NoPen);
    QLinearGradient rod(70.0, 0, 73.5, 0);
    rod.setColorAt(0.0, QColor(220, 222, 226));
    rod.setColorAt(1.0, QColor(110, 114, 120));
    p.setBrush(rod);
    // Runs from the spring's last row, 166, to 522, past the plate's lower edge at 493. The hook
    // starts at 520 on the rod's centre line, so the two overlap without a gap.
    p.drawRect(QRectF(70.0, 166.0, 3.4, 356.0));
    QPainterPath hook;
    hook.moveTo(71.7, 520.0);
    hook.cubicTo(71.7, 528.0, 80.0, 528.0, 80.0, 536.0);
    hook.cubicTo(80.0, 545.0, 64.0, 547.0, 62.5, 538.0);
    steelWire(p, hook, 2.6);

    // The pointer plate, just above the zero marks.
    QLinearGradient plate(0, 170.0, 0, 174.5);
    plate.setColorAt(0.0, QColor(236, 238, 242));
    plate.setColorAt(0.5, QColor(150, 154, 162));
    plate.setColorAt(1.0, QColor(70, 72, 80));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(slotLeft + 0.5, 170.0, slotRight - slotLeft - 1.0, 4.5), 1, 1);

    // The bridge across the window below the 1.0 N mark.
    QLinearGradient bridge(0, 326.0, 0, 336.0);
    bridge.setColorAt(0.0, QColor(255, 250, 200));
    bridge.setColorAt(0.6, QColor(246, 234, 160));
    bridge.setColorAt(1.0, QColor(206, 190, 116));
    p.setBrush(bridge);
    // Reaches 3 px beyond the slot on each side, so it rests on the plate, and is drawn after the
    // rod so that it passes in front of it.
    p.drawRect(QRectF(slotLeft - 3.0, 327.0, slotRight - slotLeft + 6.0, 9.0));
}

// --- The electronic force gauge --------------------------------------------

// Maps the hand-held unit's own coordinates (u along it from its lower end to
// its upper end, v across it) onto the picture.
QTransform unitFrame() {
    const QPointF lower(80.0, 165.0), upper(320.0, 15.0);
    const QPointF mid = (lower + upper) / 2.0;
    // The angle is atan2(-150, 240), about -32 degrees: rows grow downward, so a negative turn
    // lifts the upper end. The origin is the midpoint (200, 90), and positive v points down and to
    // the right.
    const double angle =
        std::atan2(upper.y() - lower.y(), upper.x() - lower.x()) * 180.0 / std::numbers::pi;
    QTransform t;
    t.translate(mid.x(), mid.y());
    t.rotate(angle);
    return t;
}
constexpr double unitHalfLength = 141.0, unitHalfWidth = 37.0;

QPainterPath unitShape() {
    QPainterPath s;
    s.addRoundedRect(QRectF(-unitHalfLength, -unitHalfWidth, 2 * unitHalfLength, 2 * unitHalfWidth),
                     16, 16);
    // Returns the outline in picture coordinates, for a shadow cast on the image outside any
    // painter transform. drawUnit draws the same rectangle in the unit's own coordinates, so the
    // corner radius 16 must agree in both.
    return unitFrame().map(s);
}

void drawCable(QPainter& p, const QPainterPath& path) {
    // The widest layer, 7, equals the pen width from which drawGaugePhoto makes the cables'
    // shadows.
    drawShadedStroke(p, path,
                     {{QColor(110, 112, 116), 7.0, {0, 0}},
                      {QColor(156, 158, 162), 4.0, {-0.8, -0.8}},
                      {QColor(204, 206, 210), 1.2, {-1.6, -1.6}}});
}

void drawSensor(QPainter& p) {
    // The box: its top face, lighter, and its front, brushed.
    const QPolygonF top{{232, 120}, {330, 120}, {318, 134}, {220, 134}};
    const QRectF front(220, 134, 98, 76);
    const QPolygonF side{{318, 134}, {330, 120}, {330, 196}, {318, 210}};
    p.setPen(Qt::NoPen);
    QLinearGradient lid(0, 120, 0, 134);
    lid.setColorAt(0.0, QColor(222, 224, 228));
    lid.setColorAt(1.0, QColor(196, 198, 204));
    p.setBrush(lid);
    p.drawPolygon(top);
    QLinearGradient face(220, 0, 318, 0);
    face.setColorAt(0.0, QColor(170, 172, 178));
    face.setColorAt(0.4, QColor(198, 200, 206));
    face.setColorAt(1.0, QColor(150, 152, 158));
    p.setBrush(face);
    p.drawRect(front);
    p.setBrush(QColor(122, 124, 130));
    p.drawPolygon(side);
    // Brushing: fine horizontal streaks of repeatable brightness.
    for (int y = 135; y < 210; ++y) {
        // Gives -5 to 5, and a step of one row moves the remainder by 4, so neighbouring rows
        // differ. Row 135 gives 4995 % 11 - 5 = -4, black at alpha 20; row 136 gives 0, invisible;
        // row 137 gives 4, white at alpha 20.
        const int v = (y * 37 % 11) - 5;
        p.setPen(
            QPen(QColor(v > 0 ? 255 : 0, v > 0 ? 255 : 0, v > 0 ? 255 : 0, std::abs(v) * 5), 1.0));
        p.drawLine(QPointF(221, y + 0.5), QPointF(317, y + 0.5));
    }
    p.setPen(QPen(QColor(110, 112, 118), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(front.adjusted(0.5, 0.5, -0.5, -0.5));
    // Two screws and a label plate.
    for (QPointF c : {QPointF(230, 144), QPointF(308, 200)}) {
        QRadialGradient g(c - QPointF(1, 1), 4);
        g.setColorAt(0, QColor(240, 240, 244));
        g.setColorAt(1, QColor(100, 102, 108));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 3.2, 3.2);
    }
    p.setBrush(QColor(60, 62, 70));
    p.drawRoundedRect(QRectF(246, 160, 48, 18), 2, 2);
    text(p, QStringLiteral("FORCE"), 9.0, QPointF(253, 172.5), QColor(224, 226, 232), true);

    // The threaded stud out of the left side, and the hook on it.
    for (int i = 0; i < 7; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(128, 130, 136) : QColor(206, 208, 214));
        // Seven strips of 2.5 run from 203 to 220.5, ending half a pixel over the box's left edge
        // at 220 so that no ground shows between. The hook starts at 182.5, the stud's middle row.
        p.drawRect(QRectF(203.0 + i * 2.5, 178.0, 2.5, 9.0));
    }
    QPainterPath hook;
    hook.moveTo(204.0, 182.5);
    hook.cubicTo(196.0, 182.5, 193.0, 190.0, 193.0, 198.0);
    hook.cubicTo(193.0, 210.0, 196.0, 218.0, 202.0, 218.0);
    hook.cubicTo(208.0, 218.0, 209.0, 210.0, 206.0, 205.0);
    steelWire(p, hook, 3.2);
}

void drawUnit(QPainter& p) {
    const QTransform frame = unitFrame();
    p.save();
    // Combines the frame with whatever transform the painter already has. Everything up to the
    // restore is in u and v, lettering included, and the restore hands back the caller's
    // transform, pen and brush.
    p.setTransform(frame, true);
    // The white case, rounded and lit from above.
    QLinearGradient shell(0, -unitHalfWidth, 0, unitHalfWidth);
    shell.setColorAt(0.0, QColor(252, 252, 250));
    shell.setColorAt(0.7, QColor(238, 238, 234));
    shell.setColorAt(1.0, QColor(206, 206, 202));
    p.setPen(QPen(QColor(184, 184, 180), 1.0));
    p.setBrush(shell);
    p.drawRoundedRect(
        QRectF(-unitHalfLength, -unitHalfWidth, 2 * unitHalfLength, 2 * unitHalfWidth), 16, 16);
    p.setPen(QPen(QColor(255, 255, 255), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-unitHalfLength + 3, -unitHalfWidth + 3, 2 * unitHalfLength - 6,
                             2 * unitHalfWidth - 6),
                      13, 13);

    // The display: a dark bezel, a grey liquid-crystal window and its digits.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 72, 78));
    p.drawRoundedRect(QRectF(38, -27, 88, 54), 6, 6);
    QLinearGradient lcd(0, -22, 0, 22);
    lcd.setColorAt(0.0, QColor(190, 198, 186));
    lcd.setColorAt(1.0, QColor(160, 168, 156));
    p.setBrush(lcd);
    p.drawRect(QRectF(44, -21, 76, 42));
    // The digits read along the unit, from its lower end to its upper end.
    centredText(p, QStringLiteral("12.5"), 27.0, 78.0, 10.0, QColor(40, 44, 40));
    centredText(p, QStringLiteral("N"), 10.0, 112.0, 10.0, QColor(40, 44, 40));

    // The keypad.
    const QColor keys[] = {QColor(214, 34, 30), QColor(36, 82, 196), QColor(246, 200, 30),
                           QColor(36, 36, 40)};
    const QPointF at[] = {{8, -14}, {8, 14}, {-18, -14}, {-18, 14}};
    for (int i = 0; i < 4; ++i) {
        // The highlight is moved toward negative u and v. The far rim is about 10 from that
        // centre, beyond the radius of 9, so it takes the darkest colour.
        QRadialGradient g(at[i] - QPointF(2, 2), 9);
        g.setColorAt(0.0, keys[i].lighter(150));
        g.setColorAt(0.6, keys[i]);
        g.setColorAt(1.0, keys[i].darker(150));
        p.setBrush(QColor(150, 150, 146));
        // The grey disc goes under the key as its recess. It is 0.8 larger and shifted about 1.13,
        // so its ring is widest, about 1.9 px, on one side and hidden on the opposite one.
        p.drawEllipse(at[i] + QPointF(0.8, 0.8), 8.0, 8.0);
        p.setBrush(g);
        p.drawEllipse(at[i], 7.2, 7.2);
    }
    // Two small grey keys.
    p.setBrush(QColor(170, 172, 176));
    p.drawRoundedRect(QRectF(-44, -20, 10, 14), 3, 3);
    p.drawRoundedRect(QRectF(-44, 6, 10, 14), 3, 3);

    // The yellow warning sticker near the lower end: a black-edged triangle with "!".
    p.setBrush(QColor(248, 208, 32));
    p.drawRoundedRect(QRectF(-127, -18, 34, 36), 2, 2);
    // The apex has the smaller v, the unit's upper side, so the sign tilts with the case. The
    // mitred pen keeps its corners sharp.
    const QPolygonF warning{{-124, 13}, {-96, 13}, {-110, -12}};
    p.setPen(QPen(QColor(30, 30, 30), 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(warning);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(-111.1, -4.0, 2.2, 9.0));
    p.drawEllipse(QPointF(-110, 8.6), 1.3, 1.3);
    p.restore();
}

} // namespace

QImage drawDynamometerPhoto() {
    QImage image = solidCanvas(142, 550, ground);
    // The slot is left out of the shadow's shape too, so light falls through the window onto the
    // ground.
    castShadow(image, plateShape().subtracted(slotShape()), QPointF(3.0, 4.0), 8, 0.22);
    QPainter p(&image);
    smooth(p);
    drawPlate(p);
    drawScales(p);
    drawWorks(p);
    // The painter is closed before the image itself is reworked. Grain comes after softening,
    // which would otherwise smooth it away.
    p.end();
    soften(image);
    addGrain(image, 1, 5u);
    return image;
}

QImage drawGaugePhoto() {
    QImage image = solidCanvas(409, 300, ground);
    QPainterPath sensorShape;
    sensorShape.addRect(QRectF(220, 120, 110, 90));
    castShadow(image, sensorShape, QPointF(5.0, 6.0), 10, 0.25);
    QPainter p(&image);
    smooth(p);

    QPainterPath rightCable;
    rightCable.moveTo(328, 168);
    // Ends at row 302, below the 300-row canvas, so the cable runs out of the picture. Its start
    // at x 328 lies within the sensor's side face, which is painted over it.
    rightCable.cubicTo(366, 172, 398, 214, 390, 302);
    QPainterPath leftCable;
    leftCable.moveTo(84, 160);
    leftCable.cubicTo(56, 190, 20, 236, 40, 302);
    p.end();
    // A shadow needs an area, so the stroker turns the bare curve into a band 7 px wide.
    castShadow(image, QPainterPathStroker(QPen(Qt::black, 7)).createStroke(rightCable),
               QPointF(3, 4), 6, 0.18);
    castShadow(image, QPainterPathStroker(QPen(Qt::black, 7)).createStroke(leftCable),
               QPointF(3, 4), 6, 0.18);
    p.begin(&image);
    // Opening a painter again resets its settings, so smoothing must be asked for after each
    // begin.
    smooth(p);
    drawCable(p, rightCable);
    drawSensor(p);
    p.end();

    // Cast after the sensor is painted so that it can darken it: the lid's corner (232, 120) is at
    // v of about 42, outside the case's 37, but the shadow's shift adds about 10. The left cable
    // follows, so this shadow doesn't dim it, and the case then covers the cable's start.
    castShadow(image, unitShape(), QPointF(6.0, 8.0), 12, 0.26);
    p.begin(&image);
    smooth(p);
    drawCable(p, leftCable);
    drawUnit(p);
    p.end();
    soften(image);
    addGrain(image, 1, 7u);
    return image;
}

} // namespace artgen
