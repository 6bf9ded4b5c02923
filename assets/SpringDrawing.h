#pragma once

#include <QImage>
#include <QSize>

namespace assets {

// The dynamometer's coil spring seen from the side and a little from above:
// eighteen turns of dark steel wire filling a picture of the given size on a
// near-white ground, with a straight end from the first turn to the middle of
// the top edge and from the last turn to the middle of the bottom edge. The
// wire keeps its thickness whatever the size; only the turns spread apart or
// close up. The built-in spring picture is this drawing at its natural size,
// and the bench draws it anew at every size it stretches the spring to.
QImage drawSpring(QSize size);

} // namespace assets
