// The coil spring seen from the side and a little from above: eighteen turns
// of dark steel wire on a near-white ground, with a straight end at the top
// and at the bottom, in the middle, where the spring is fixed and where the
// hanger's rod hooks on.

#include "Canvas.h"
#include "Drawings.h"

#include <QRadialGradient>

#include <algorithm>
#include <vector>

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr int width = 37;
constexpr int height = 197;
constexpr int turns = 18;
constexpr double centre = 18.5;
constexpr double radius = 15.6; // of the wire's middle line
constexpr double tilt = 0.9;    // how far the front of a turn sags below its back
constexpr double first = 4.0;   // the first turn's back, at the top
constexpr double last = 193.0;  // the last turn's back, at the bottom

QPointF onCoil(double turn) {
    const double a = 2.0 * std::numbers::pi * turn;
    const double pitch = (last - first) / turns;
    // At a = 0 the wire is at the left edge and comes to the front.
    return {centre - radius * std::cos(a), first + pitch * turn + tilt * std::sin(a)};
}

// A point of the wire's middle line with its depth: 1 nearest, -1 farthest.
struct Sample {
    QPointF at;
    double depth;
};

// The wire swept as a row of small shaded discs, the backs of the turns
// before their fronts, so that the turns cross each other the right way and
// the wire looks round everywhere, the bends included.
void sweep(QPainter& p, std::vector<Sample> samples) {
    // The backs first, then the fronts, each in the order along the wire.
    std::stable_partition(samples.begin(), samples.end(),
                          [](const Sample& s) { return s.depth < 0.0; });
    constexpr double r = 1.45; // half the wire's thickness
    p.setPen(Qt::NoPen);
    for (const Sample& s : samples) {
        const double light = 0.72 + 0.28 * (s.depth + 1.0) / 2.0; // the back lies in shadow
        auto shade = [light](int c) { return int(c * light + 0.5); };
        QRadialGradient g(s.at + QPointF(-0.45, -0.7), 2.0 * r, s.at + QPointF(-0.45, -0.7));
        g.setColorAt(0.0, QColor(shade(150), shade(158), shade(166)));
        g.setColorAt(0.35, QColor(shade(70), shade(76), shade(82)));
        g.setColorAt(0.75, QColor(shade(44), shade(48), shade(52)));
        g.setColorAt(1.0, QColor(shade(30), shade(33), shade(36)));
        p.setBrush(g);
        p.drawEllipse(s.at, r, r);
    }
}

} // namespace

QImage drawSpring() {
    QImage image = solidCanvas(width, height, QColor(254, 254, 253));
    QPainter p(&image);
    smooth(p);

    std::vector<Sample> wire;
    constexpr double step = 0.2; // px along the wire between discs
    const double perTurn = 2.0 * std::numbers::pi * radius;
    const int count = int(turns * perTurn / step);
    for (int i = 0; i <= count; ++i) {
        const double t = turns * double(i) / count;
        wire.push_back({onCoil(t), std::sin(2.0 * std::numbers::pi * t)});
    }
    // The straight ends, from the first turn up to the middle of the top edge
    // and from the last turn down to the middle of the bottom edge.
    const auto end = [&](QPointF from, QPointF to) {
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        const int n = int(length / step);
        for (int i = 0; i <= n; ++i)
            wire.push_back({from + (to - from) * (double(i) / n), 0.0});
    };
    end(onCoil(0.0), QPointF(centre, 1.0));
    end(onCoil(turns), QPointF(centre, height - 1.0));
    sweep(p, std::move(wire));
    p.end();
    return image;
}

} // namespace artgen
