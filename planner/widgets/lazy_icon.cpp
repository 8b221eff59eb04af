#include "planner/widgets/lazy_icon.h"

#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <optional>

namespace vema::widgets {

namespace {

// Hands every request to the icon `make` gives, made at the first request.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Not made yet: taken for an icon with pictures.
    bool isNull() override { return icon_ && icon_->isNull(); }
    QString key() const override { return QStringLiteral("vema-lazy"); }
    QIconEngine *clone() const override {
        auto *copy = new LazyIconEngine(make_);
        copy->icon_ = icon_;
        return copy;
    }

private:
    QIcon &icon() {
        if (!icon_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return *icon_;
    }
    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon LazyIcon(std::function<QIcon()> make) {
    return QIcon(new LazyIconEngine(std::move(make)));
}

LazyIconStyle::LazyIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon LazyIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                  const QWidget *widget) const {
    // Made when first needed, by the base style, with what the option said
    // (its direction, state and palette); the option's own kind is not kept,
    // so the base style reads it as a plain option.
    std::optional<QStyleOption> kept;
    if (option) {
        kept.emplace(*option);
        kept->type = QStyleOption::SO_Default;
        kept->version = QStyleOption::Version;
    }
    QPointer<const LazyIconStyle> self(this);
    QPointer<const QWidget> owner(widget);
    return LazyIcon([self, owner, kept, standardIcon] {
        if (!self)
            return QIcon();
        return self->baseStyle()->standardIcon(standardIcon, kept ? &*kept : nullptr, owner.data());
    });
}

} // namespace vema::widgets
