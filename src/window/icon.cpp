// SPDX-License-Identifier: MIT
#include "window/icon.h"

#include "window/ondemand.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

#include <optional>

namespace {

class IconOnDemand : public QIconEngine
{
public:
    IconOnDemand() = default;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // As the toolkit's own engine paints: the picture for the device's pixels, drawn into `rect`.
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pictures().pixmap(rect.size(), ratio, mode, state));
    }

    // The size of the picture pixmap() gives, as the toolkit's own engine answers.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pictures().pixmap(size, 1.0, mode, state);
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 asks for the picture at a pixel ratio through this, with the size in the icon's own
    // units; Qt 6.4 gives the size in pixels, which the engine's default hands to pixmap().
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return pictures().pixmap(size, scale, mode, state);
    }
#endif

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return pictures().availableSizes(mode, state);
    }

    QString iconName() override
    {
        return pictures().name();
    }

    // The pictures are built in, so the icon is never empty; asked at once by QWidget::setWindowIcon.
    bool isNull() override
    {
        return false;
    }

    QIconEngine *clone() const override
    {
        return new IconOnDemand(*this);
    }

private:
    IconOnDemand(const IconOnDemand &other) = default;

    QIcon &pictures()
    {
        if (!read) {
            needIcons();
            read.emplace();
            for (int size : {16, 32, 48, 64})
                read->addFile(QStringLiteral(":/icons/quoxel-%1.png").arg(size), QSize(size, size));
        }
        return *read;
    }

    std::optional<QIcon> read;
};

} // namespace

QIcon gameIcon()
{
    return QIcon(new IconOnDemand);
}
