#include "platform/ui/cached_panel_style.h"

#include <QApplication>
#include <QComboBox>
#include <QIconEngine>
#include <QPointer>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

namespace chronel {
namespace {

// The panel of each state is drawn once at this size, in logical pixels, larger than any
// style's rounded corner; corners of kPanelCorner pixels then hold the outline's curve and
// shading, and fields of either side shorter than 2 * kPanelCorner + 1 are drawn directly.
constexpr QSize kPatternSize(48, 24);
constexpr int kPanelCorner = 6;
// Each palette the fields are drawn with adds states; past this many the patterns are dropped
// and drawn again as needed (a change of theme, repeated, must not keep them all).
constexpr qsizetype kMaxPatterns = 64;
// The same for the panels of each size: a window has a few dozen (about 8 KiB each).
constexpr qsizetype kMaxPanels = 256;

// A standard icon of a style, asked of it only when a picture or a size is wanted. The option
// and widget it was asked for do not outlive the call; of them the icon keeps the direction,
// which is what a style's extension arrows depend on.
class DeferredStandardIconEngine : public QIconEngine {
public:
    DeferredStandardIconEngine(const QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_style(style), m_which(which), m_direction(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return Icon().availableSizes(mode, state); }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredStandardIconEngine(m_style, m_which, m_direction); }

private:
    const QIcon& Icon() {
        if (!m_read) {
            QStyleOption option;
            option.direction = m_direction;
            if (m_style) m_icon = m_style->standardIcon(m_which, &option);
            m_read = true;
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    Qt::LayoutDirection m_direction;
    bool m_read = false;
    QIcon m_icon;
};

}  // namespace

CachedPanelStyle::CachedPanelStyle(QStyle* base) : QProxyStyle(base) {}

QImage CachedPanelStyle::DrawPanel(const QStyleOptionFrame& frame, QSize size, qreal ratio,
                                   const QWidget* widget) const {
    QImage picture((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QStyleOptionFrame atOrigin = frame;
    atOrigin.rect = QRect(QPoint(0, 0), size);
    QPainter offscreen(&picture);
    QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &offscreen, widget);
    return picture;
}

const NinePatch* CachedPanelStyle::Pattern(const PanelState& state, const QStyleOptionFrame& frame,
                                           const QWidget* widget) const {
    auto pattern = m_patterns.constFind(state);
    if (pattern == m_patterns.cend()) {
        if (m_patterns.size() >= kMaxPatterns) m_patterns.clear();
        pattern = m_patterns.insert(state, NinePatch::From(DrawPanel(frame, kPatternSize, 1.0, widget), kPanelCorner));
    }
    return *pattern ? &**pattern : nullptr;
}

void CachedPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    // Only the panels of plain text fields: a list's edit part is drawn by the list's own frame.
    if (element != PE_PanelLineEdit || !frame || !edit || qobject_cast<const QComboBox*>(edit->parentWidget()) ||
        frame->rect.isEmpty() || !painter->device()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const PanelState state{int(frame->state), frame->lineWidth, int(frame->features), int(frame->direction),
                           frame->palette.cacheKey(), ratio};
    const QSize size = frame->rect.size();
    auto found = m_panels.constFind(PanelKey{state, size});
    if (found == m_panels.cend()) {
        QPixmap made;
        // A fractional scale would put the corners' pixels at other places at other sizes.
        const NinePatch* pattern = ratio == 1.0 ? Pattern(state, *frame, widget) : nullptr;
        if (pattern && size.width() >= pattern->MinimumSide() && size.height() >= pattern->MinimumSide())
            made = QPixmap::fromImage(pattern->At(size));
        if (made.isNull()) made = QPixmap::fromImage(DrawPanel(*frame, size, ratio, widget));
        if (m_panels.size() >= kMaxPanels) m_panels.clear();
        found = m_panels.insert(PanelKey{state, size}, made);
    }
    const QPixmap& picture = *found;
    painter->drawPixmap(frame->rect.topLeft(), picture);
}

QIcon CachedPanelStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const Qt::LayoutDirection direction = option ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    return QIcon(new DeferredStandardIconEngine(baseStyle(), icon, direction));
}

void UseCachedPanelStyle() {
    QApplication::setStyle(new CachedPanelStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace chronel
