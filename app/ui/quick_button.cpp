#include "app/ui/quick_button.h"

#include <QMouseEvent>
#include <map>

namespace chronel {

QImage ArrowImage(ArrowPictureId id) {
    const ArrowPicture picture = MakeArrowPicture(id);
    QImage image(kArrowPictureWidth, kArrowPictureHeight, QImage::Format_RGB32);
    for (int row = 0; row < kArrowPictureHeight; ++row)
        for (int col = 0; col < kArrowPictureWidth; ++col) image.setPixel(col, row, 0xFF000000u | picture[row][col]);
    return image;
}

namespace {

// Each picture is made once, on first use; the sixteen buttons of the main window share its
// pixels (QImage copies share them) instead of filling 32 images pixel by pixel at every start.
const QImage& SharedArrowImage(ArrowPictureId id) {
    static std::map<ArrowPictureId, QImage> images;
    auto it = images.find(id);
    if (it == images.end()) it = images.emplace(id, ArrowImage(id)).first;
    return it->second;
}

}  // namespace

CQuickButton::CQuickButton(QWidget* parent) : BitmapButton(parent) {}

void CQuickButton::LoadBitmaps(ArrowPictureId normal, ArrowPictureId pressed) {
    BitmapButton::LoadBitmaps(SharedArrowImage(normal), SharedArrowImage(pressed));
}

void CQuickButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click is a press like any other: it pushes the button, and
    // its release clicks.
    mousePressEvent(event);
}

}  // namespace chronel
