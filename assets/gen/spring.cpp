// The spring picture: the coil drawing the bench also draws at every height
// it stretches the spring to, here at the picture's natural size.

#include "Drawings.h"

#include "assets/SpringDrawing.h"

namespace artgen {

QImage drawSpring() {
    return assets::drawSpring({37, 197});
}

} // namespace artgen
