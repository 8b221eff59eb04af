#pragma once
// Icons made when they are first needed: a window shows the same pictures,
// but a picture no one paints (a hidden button's, a window icon the display
// never asks for) is never drawn or decoded.
#include <QIcon>
#include <QProxyStyle>
#include <functional>

namespace vema::widgets {

// An icon made by `make` the first time it is painted or asked for a picture
// or its sizes. Until then it counts as an icon with pictures (not null).
QIcon LazyIcon(std::function<QIcon()> make);

// The application's style with its standard icons made lazily (the toolbars'
// and menu bar's hidden overflow buttons, for one, never decode theirs).
// Everything else is the base style's.
class LazyIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit LazyIconStyle(QStyle *base = nullptr);
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace vema::widgets
