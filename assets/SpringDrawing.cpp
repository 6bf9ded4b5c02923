#include "assets/SpringDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace assets {
namespace {

constexpr int turns = 18;
constexpr double naturalWidth = 37.0;
constexpr double naturalWire = 2.9; // the wire's thickness at the natural width
constexpr double tilt = 0.5;        // how far the front of a turn sags below its back
constexpr double inset = 4.0;       // from the top and bottom edges to the first and last turn
const QColor ground(254, 254, 253);

// The coil's middle line in a picture of `size`, and its wire: as thick as
// the picture's width makes it, whatever the height.
struct Coil {
    explicit Coil(QSize size)
        : wire(naturalWire * size.width() / naturalWidth), centre(size.width() / 2.0),
          radius(size.width() / 2.0 - naturalWire * size.width() / naturalWidth),
          pitch((size.height() - 2.0 * inset) / turns) {}

    // At turn 0 the wire is at the left edge and comes to the front.
    QPointF at(double turn) const {
        const double a = 2.0 * std::numbers::pi * turn;
        return {centre - radius * std::cos(a), inset + pitch * turn + tilt * std::sin(a)};
    }

    double wire, centre, radius, pitch;
};

// One layer of the round wire: its colour, width and offset from the middle line.
struct Pass {
    QColor colour;
    double width;
    QPointF offset;
};

// The wire is drawn as a dark body, a lighter core and a highlight towards the
// upper left, so that it looks round along the turns and round the bends;
// `light` darkens the back of the turns, which lies in shadow.
void drawWire(QPainter& p, const QPainterPath& path, double wire, double light) {
    const auto shade = [light](int r, int g, int b) {
        return QColor(int(r * light + 0.5), int(g * light + 0.5), int(b * light + 0.5));
    };
    const Pass passes[] = {
        {shade(30, 33, 36), wire, {0.0, 0.0}},
        {shade(46, 50, 55), wire * 0.72, {-0.1, -0.2}},
        {shade(74, 80, 86), 1.2, {-0.3, -0.45}},
        {shade(142, 150, 158), 0.55, {-0.45, -0.7}},
    };
    p.setBrush(Qt::NoBrush);
    for (const Pass& pass : passes) {
        p.setPen(QPen(pass.colour, pass.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path.translated(pass.offset));
    }
}

// Half a turn of the coil, from `from` to `from` + 0.5, in fine steps.
QPainterPath halfTurn(const Coil& coil, double from) {
    constexpr int steps = 24;
    QPainterPath path(coil.at(from));
    for (int s = 1; s <= steps; ++s)
        path.lineTo(coil.at(from + 0.5 * s / steps));
    return path;
}

// The half turns of one side of the coil (the backs or the fronts): every
// one has the same shape, only lower by a pitch, so each is drawn once for
// each quarter-pixel phase of its height into a transparent piece as wide as
// the picture, and the pieces are put in place. Putting a piece down gives
// what drawing its wire there gives (painting over is associative), at a
// fraction of the cost: the bench draws the spring anew at every step.
class HalfTurns {
public:
    HalfTurns(const Coil& coil, int width, double from, double light)
        : coil_(coil), width_(width), from_(from), light_(light),
          above_(int(std::ceil(2.0 + coil.wire / 2.0 + tilt))),
          height_(above_ + int(std::ceil(coil.pitch / 2.0 + tilt + coil.wire / 2.0 + 3.0))) {}

    // The half turn that starts at turn `turn` + the side's start.
    void put(QPainter& p, int turn) {
        const double y = inset + coil_.pitch * (turn + from_);
        int whole = int(std::floor(y));
        int phase = int(std::lround((y - whole) * phases));
        if (phase == phases) {
            phase = 0;
            ++whole;
        }
        QImage& piece = pieces_[phase];
        if (piece.isNull())
            piece = draw(phase);
        p.drawImage(QPoint(0, whole - above_), piece);
    }

private:
    static constexpr int phases = 4;

    QImage draw(int phase) const {
        QImage piece(width_, height_, QImage::Format_ARGB32_Premultiplied);
        piece.fill(Qt::transparent);
        QPainter q(&piece);
        q.setRenderHint(QPainter::Antialiasing, true);
        const double start = inset + coil_.pitch * from_;
        drawWire(q, halfTurn(coil_, from_).translated(0.0, above_ + double(phase) / phases - start),
                 coil_.wire, light_);
        return piece;
    }

    const Coil& coil_;
    int width_;
    double from_, light_;
    int above_, height_;
    QImage pieces_[phases];
};

} // namespace

QImage drawSpring(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    if (size.width() < 8 || size.height() < 8)
        return image;
    const Coil coil(size);
    QPainter p(&image);
    // The backs of the turns first, then the fronts over them, so that the
    // turns cross each other the right way.
    HalfTurns backs(coil, size.width(), 0.5, 0.74);
    for (int i = 0; i < turns; ++i)
        backs.put(p, i);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath ends(coil.at(0.0));
    ends.lineTo(coil.centre, 1.0);
    ends.moveTo(coil.at(turns));
    ends.lineTo(coil.centre, size.height() - 1.0);
    drawWire(p, ends, coil.wire, 0.9);
    HalfTurns fronts(coil, size.width(), 0.0, 1.0);
    for (int i = 0; i < turns; ++i)
        fronts.put(p, i);
    p.end();
    return image;
}

} // namespace assets
