#pragma once
// A picture that stretches as a frame does: its four corners stay as they are, and each edge and
// the middle repeat one column or row of pixels. Taken from a picture drawn at one size, it
// gives the same picture at any other size without drawing it again, provided the picture has
// that shape, which From() checks pixel by pixel.

#include <QImage>
#include <QSize>
#include <optional>

namespace chronel {

class NinePatch {
public:
    // The picture as a nine-patch whose corners are `corner` pixels square, or nothing when the
    // picture is not one at all (a gradient, a texture, an edge that changes along its length)
    // or is smaller than two corners and a pixel.
    static std::optional<NinePatch> From(const QImage& picture, int corner);

    // The picture at `size` in pixels; each side must be at least MinimumSide().
    QImage At(QSize size) const;

    int MinimumSide() const { return 2 * m_corner + 1; }

private:
    NinePatch(QImage picture, int corner) : m_picture(std::move(picture)), m_corner(corner) {}

    QImage m_picture;  // premultiplied ARGB, 32 bits a pixel
    int m_corner;
};

}  // namespace chronel
