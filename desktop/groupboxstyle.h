#pragma once

#include <QProxyStyle>

namespace quotra {

// Fusion draws a group box's frame by stretching a small picture from Qt's
// resources over the box. Loading that picture makes Qt open every image
// format plugin it has (SVG, JPEG, GIF, ICO: half a megabyte) at the first
// paint, and stretching it over a large box starts four drawing threads that
// then sit idle. This style draws the same frame by code, from the picture's
// colours: a thin grey border, a faint shade inside it and a fainter tint over
// the box. Every other style draws its own frame.
class Tgroupboxstyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

} // namespace quotra
