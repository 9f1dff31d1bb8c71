#pragma once
// A proxy over the application's style that keeps the painted panel (background and frame) of
// each size and state of text field as a picture and copies it on later paints. The main
// window rewrites a dozen fields on every click; styles draw these panels with antialiased
// rounded outlines, which was most of the cost of a click, while the pictures are identical.
//
// A new size is not drawn again either: the style draws the panel of each state once, and
// fields of other sizes stretch that picture as a nine-patch (corners kept, edges and middle
// repeated), which gives the style's own pixels for a panel of rounded corners and straight
// edges. The first paint of a window of many fields is that much shorter. A style whose panel
// is not of that shape (a gradient, a texture) is drawn at every size.

#include <QHash>
#include <QProxyStyle>
#include <optional>

#include "platform/ui/nine_patch.h"

class QStyleOptionFrame;

namespace chronel {

class CachedPanelStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit CachedPanelStyle(QStyle* base);
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    // The panel of `frame`'s state at `size` (logical pixels), drawn by the style.
    QImage DrawPanel(const QStyleOptionFrame& frame, QSize size, qreal ratio, const QWidget* widget) const;

    // The nine-patch of the panel of `frame`'s state, `state` naming it without the size, drawn
    // on first use at a scale of 1; nothing when the style's panel is not one.
    const NinePatch* Pattern(const QString& state, const QStyleOptionFrame& frame, const QWidget* widget) const;

    // The nine-patch of each state's panel (the key leaves out the size); nothing where the
    // style's panel of that state is not one.
    mutable QHash<QString, std::optional<NinePatch>> m_patterns;
};

// Puts the proxy over the application's current style.
void UseCachedPanelStyle();

}  // namespace chronel
