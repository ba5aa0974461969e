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

protected:
    // The frame's border: Fusion's faint grey, or a stronger one (below).
    QColor border_{0x75, 0x75, 0x75, 0x32};
};

// Fusion's look with every frame a person has to find (fields, buttons, the
// help text, group boxes) outlined in a grey of 3:1 and more on the windows'
// faces, for a desktop that asks for more contrast; Fusion's own outline is
// 2:1. A focused or default button keeps Fusion's highlighted outline.
class Tcontraststyle : public Tgroupboxstyle {
    Q_OBJECT

public:
    explicit Tcontraststyle(QStyle *fusion);
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

} // namespace quotra
