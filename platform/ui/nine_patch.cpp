#include "platform/ui/nine_patch.h"

#include <algorithm>

namespace chronel {

std::optional<NinePatch> NinePatch::From(const QImage& picture, int corner) {
    if (corner < 0 || picture.width() < 2 * corner + 1 || picture.height() < 2 * corner + 1) return std::nullopt;
    NinePatch patch(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), corner);
    // Stretching it to its own size gives it back only when it has the shape.
    if (patch.At(picture.size()) != patch.m_picture) return std::nullopt;
    return patch;
}

QImage NinePatch::At(QSize size) const {
    const int c = m_corner, w = size.width(), h = size.height();
    const int sourceWidth = m_picture.width(), sourceHeight = m_picture.height();
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(m_picture.devicePixelRatio());
    for (int y = 0; y < h; ++y) {
        // Rows of the top corners, then the middle row repeated, then those of the bottom corners.
        const int sourceY = y < c ? y : y >= h - c ? sourceHeight - (h - y) : c;
        const auto* source = reinterpret_cast<const QRgb*>(m_picture.constScanLine(sourceY));
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        std::copy(source, source + c, target);
        std::fill(target + c, target + w - c, source[c]);
        std::copy(source + sourceWidth - c, source + sourceWidth, target + w - c);
    }
    return out;
}

}  // namespace chronel
