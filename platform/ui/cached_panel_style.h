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
//
// It also defers the icon of a menu bar's or tool bar's extension button (the ">>" shown when
// the menus do not fit): every QMenuBar asks for it when it is made, and the style reads it
// from the icon theme or its pictures, a few percent of the main window's start-up, for a
// button that a bar whose menus fit never shows. The icon is read when first painted or sized.

#include <QHash>
#include <QPixmap>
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
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // What a panel's pixels depend on besides its size: the frame's state, features, width and
    // direction, the palette and the scale. Numbers, not a text: a text key built at every
    // paint of a field cost as much as copying the picture.
    struct PanelState {
        int state = 0;
        int lineWidth = 0;
        int features = 0;
        int direction = 0;
        qint64 palette = 0;
        qreal ratio = 1;
        friend bool operator==(const PanelState&, const PanelState&) = default;
        friend size_t qHash(const PanelState& s, size_t seed = 0) {
            return qHashMulti(seed, s.state, s.lineWidth, s.features, s.direction, s.palette, s.ratio);
        }
    };
    struct PanelKey {
        PanelState state;
        QSize size;
        friend bool operator==(const PanelKey&, const PanelKey&) = default;
        friend size_t qHash(const PanelKey& k, size_t seed = 0) {
            return qHashMulti(seed, k.state, k.size.width(), k.size.height());
        }
    };

    // The panel of `frame`'s state at `size` (logical pixels), drawn by the style.
    QImage DrawPanel(const QStyleOptionFrame& frame, QSize size, qreal ratio, const QWidget* widget) const;

    // The nine-patch of the panel of `frame`'s state, `state` naming it without the size, drawn
    // on first use at a scale of 1; nothing when the style's panel is not one.
    const NinePatch* Pattern(const PanelState& state, const QStyleOptionFrame& frame, const QWidget* widget) const;

    // The nine-patch of each state's panel (the key leaves out the size); nothing where the
    // style's panel of that state is not one.
    mutable QHash<PanelState, std::optional<NinePatch>> m_patterns;
    // The panel of each state and size as painted.
    mutable QHash<PanelKey, QPixmap> m_panels;
};

// Puts the proxy over the application's current style.
void UseCachedPanelStyle();

}  // namespace chronel
