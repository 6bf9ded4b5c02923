#include "Catalogue.h"

#include "Drawings.h"

namespace artgen {
namespace {

GifOptions transparentGif(int paletteSize = 256, int transparentIndex = 255) {
    GifOptions o;
    o.paletteSize = paletteSize;
    o.transparent = true;
    o.transparentIndex = transparentIndex;
    return o;
}

GifOptions opaqueGif() {
    return GifOptions{};
}

} // namespace

const std::vector<PictureEntry>& catalogue() {
    static const std::vector<PictureEntry> entries = [] {
        GifOptions hanger = transparentGif();
        hanger.exactColours = {qRgb(194, 1, 1), qRgb(217, 217, 217), qRgb(166, 166, 166),
                               qRgb(142, 142, 142), qRgb(255, 0, 0)};
        GifOptions dynamometer = transparentGif();
        dynamometer.exactColours = {qRgb(242, 210, 114), qRgb(250, 230, 182), nearBlack,
                                    qRgb(126, 126, 126)};
        GifOptions graph = transparentGif();
        graph.exactColours = {nearBlack, qRgb(157, 2, 6), qRgb(104, 148, 226), qRgb(255, 255, 255)};
        GifOptions spring = opaqueGif();
        spring.exactColours = {qRgb(254, 254, 253)};
        GifOptions ruler = opaqueGif();
        ruler.exactColours = {nearBlack, qRgb(182, 182, 182), qRgb(253, 253, 253)};
        std::vector<PictureEntry> e = {
            {"marker.gif", {9, 25}, Encoding::Gif, transparentGif(16, 15), drawMarker},
            {"icon.gif", {32, 32}, Encoding::Gif, transparentGif(16, 15), drawIcon},
            {"dynamometer.gif", {154, 476}, Encoding::Gif, dynamometer, drawDynamometer},
            {"hanger0.gif", {115, 151}, Encoding::Gif, hanger, [] { return drawHanger(0); }},
            {"hanger1.gif", {115, 204}, Encoding::Gif, hanger, [] { return drawHanger(1); }},
            {"hanger2.gif", {115, 257}, Encoding::Gif, hanger, [] { return drawHanger(2); }},
            {"hanger3.gif", {115, 310}, Encoding::Gif, hanger, [] { return drawHanger(3); }},
            {"weight.gif", {86, 61}, Encoding::Gif, transparentGif(), drawWeight},
            {"spring.gif", {37, 197}, Encoding::Gif, spring, drawSpring},
            {"ruler.gif", {91, 534}, Encoding::Gif, ruler, drawRuler},
            {"graph.gif", {340, 210}, Encoding::Gif, graph, drawGraph},
            {"title.jpg", {276, 176}, Encoding::Jpeg, {}, drawTitleIllustration},
            {"banner.gif", {411, 99}, Encoding::Gif, transparentGif(64, 63), drawBanner},
            {"dynamometer-photo.jpg", {142, 550}, Encoding::Jpeg, {}, drawDynamometerPhoto},
            {"gauge-photo.jpg", {409, 300}, Encoding::Jpeg, {}, drawGaugePhoto},
        };
        return e;
    }();
    return entries;
}

} // namespace artgen
