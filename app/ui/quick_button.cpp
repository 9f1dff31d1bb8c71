#include "app/ui/quick_button.h"

#include <QMouseEvent>

namespace chronel {

QImage ArrowImage(ArrowPictureId id) {
    const ArrowPicture picture = MakeArrowPicture(id);
    QImage image(kArrowPictureWidth, kArrowPictureHeight, QImage::Format_RGB32);
    for (int row = 0; row < kArrowPictureHeight; ++row)
        for (int col = 0; col < kArrowPictureWidth; ++col) image.setPixel(col, row, 0xFF000000u | picture[row][col]);
    return image;
}

namespace {

// Each picture is made once; the sixteen buttons of the main window share its pixels (QImage
// copies share them), instead of filling 32 images pixel by pixel at every start.
const QImage& SharedArrowImage(ArrowPictureId id) {
    static const QImage upRaised = ArrowImage(ArrowPictureId::kUpRaised);
    static const QImage downRaised = ArrowImage(ArrowPictureId::kDownRaised);
    static const QImage downPressed = ArrowImage(ArrowPictureId::kDownPressed);
    static const QImage upPressed = ArrowImage(ArrowPictureId::kUpPressed);
    switch (id) {
    case ArrowPictureId::kUpRaised: return upRaised;
    case ArrowPictureId::kDownRaised: return downRaised;
    case ArrowPictureId::kDownPressed: return downPressed;
    case ArrowPictureId::kUpPressed: break;
    }
    return upPressed;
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
