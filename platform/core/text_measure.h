#pragma once
// How wide a run of page text will be where it is drawn, so that a page can be laid out (a
// title fitted between the margins, a note wrapped) without knowing what draws it: the PDF
// printer measures with the shaping library it draws with, a window's printing with its
// toolkit's font metrics.

#include <string_view>

#include "platform/core/printed_page.h"

namespace chronel {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in points of UTF-8 text set in face at size points (its advance, as drawn).
    virtual double Width(std::string_view utf8, TextFace face, double size) const = 0;
};

}  // namespace chronel
