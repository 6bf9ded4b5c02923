#pragma once

// Every built-in picture, once, one a line: its file (its name in the
// program's resources; .gif or .jpg says how it is encoded), its natural
// size, for a GIF picture the size of its palette and the palette slot of
// its transparent colour (-1: opaque; 0 and -1 for a JPEG picture), the
// colours its palette keeps as they are, and the generator's drawing of it.
//
// The build reads the file names off these lines (assets/CMakeLists.txt),
// the generator draws and encodes every picture (assets/gen/Catalogue.cpp),
// and the picture tests check each one as it is built in.

// clang-format off
#define LAB7_PICTURE_LIST(PICTURE) \
    PICTURE("marker.gif",            9,   25,  16,  15,  noExactColours,     drawMarker)            \
    PICTURE("icon.gif",              32,  32,  16,  15,  noExactColours,     drawIcon)              \
    PICTURE("dynamometer.gif",       154, 476, 256, 255, dynamometerColours, drawDynamometer)       \
    PICTURE("hanger0.gif",           115, 151, 256, 255, hangerColours,      [] { return drawHanger(0); }) \
    PICTURE("hanger1.gif",           115, 204, 256, 255, hangerColours,      [] { return drawHanger(1); }) \
    PICTURE("hanger2.gif",           115, 257, 256, 255, hangerColours,      [] { return drawHanger(2); }) \
    PICTURE("hanger3.gif",           115, 310, 256, 255, hangerColours,      [] { return drawHanger(3); }) \
    PICTURE("weight.gif",            86,  61,  256, 255, noExactColours,     drawWeight)            \
    PICTURE("spring.gif",            37,  197, 256, -1,  springColours,      drawSpring)            \
    PICTURE("ruler.gif",             91,  534, 256, -1,  rulerColours,       drawRuler)             \
    PICTURE("graph.gif",             340, 210, 256, 255, graphColours,       drawGraph)             \
    PICTURE("title.jpg",             276, 176, 0,   -1,  noExactColours,     drawTitleIllustration) \
    PICTURE("banner.gif",            411, 99,  64,  63,  noExactColours,     drawBanner)            \
    PICTURE("dynamometer-photo.jpg", 142, 550, 0,   -1,  noExactColours,     drawDynamometerPhoto)  \
    PICTURE("gauge-photo.jpg",       409, 300, 0,   -1,  noExactColours,     drawGaugePhoto)
// clang-format on
