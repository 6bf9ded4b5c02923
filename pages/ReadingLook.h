#pragma once

// How the reading pages' controls look: labels in Arial 24 px, pictures at
// their natural size from the control's top-left corner.

#include "ui/Colours.h"
#include "ui/ControlKit.h"
#include "ui/Fonts.h"

namespace pages {

enum class Wrap { None, Words };

inline ui::Label::Options arial(const QColor& colour, ui::FontStyle style = ui::Regular,
                                Wrap wrap = Wrap::None) {
    return {.font = ui::layoutFont(ui::Face::Arial, 24, style),
            .colour = colour,
            .wordWrap = wrap == Wrap::Words};
}

inline constexpr ui::Picture::Options opaquePicture{.autoSize = true};
inline constexpr ui::Picture::Options transparentPicture{.autoSize = true, .transparent = true};

} // namespace pages
