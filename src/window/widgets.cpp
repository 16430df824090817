// SPDX-License-Identifier: MIT
#include "window/widgets.h"

#include "window/deferred.h"
#include "window/ondemand.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

QColor toQColor(Colour colour)
{
    return QColor::fromRgb(0xff000000u | static_cast<quint32>(colour));
}

QPalette designedPalette()
{
    const QColor white = toQColor(Colour::clWhite);
    const QColor black = toQColor(Colour::clBlack);
    // Controls keep the light grey of a classic desktop; the designed background is white.
    const QColor face(0xf0, 0xf0, 0xf0);
    QPalette palette(black, face, white, QColor(0xa0, 0xa0, 0xa0), QColor(0xc8, 0xc8, 0xc8), black, white, white,
                     white);
    palette.setColor(QPalette::Window, white);
    palette.setColor(QPalette::WindowText, black);
    palette.setColor(QPalette::ButtonText, black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::PlaceholderText, QColor(0x78, 0x78, 0x78));
    palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xff, 0x00, 0xff));
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    const QColor disabledText(0x78, 0x78, 0x78);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

QPoint fittedPosition(const QRect &frame, const QRect &available)
{
    if (available.isEmpty() || available.contains(frame))
        return frame.topLeft();
    const int x = qMax(available.left(), qMin(frame.left(), available.right() + 1 - frame.width()));
    const int y = qMax(available.top(), qMin(frame.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

QPoint designedPosition(const QRect &available)
{
    return fittedPosition(QRect(QPoint(277, 191), QSize(574, 507)), available);
}

// Window managers place a new window's frame in their own ways (some add the frame to the asked
// position once more), so the frame is checked where it really is: on each move until the window
// is first activated, and then once more.
void keepOnScreen(QWidget *window)
{
    watchEvents(window, [window](QEvent *event) {
        if (event->type() != QEvent::Move && event->type() != QEvent::WindowActivate)
            return true;
        const QScreen *screen = window->screen();
        if (screen && window->isVisible()) {
            const QRect frame = window->frameGeometry();
            const QPoint fitted = fittedPosition(frame, screen->availableGeometry());
            if (fitted != frame.topLeft())
                window->move(fitted);
        }
        return event->type() != QEvent::WindowActivate;
    });
}

void showTip(QWidget *widget, const QString &text)
{
    const int reading = int(std::min<qsizetype>(2500 + 66 * text.size(), 10000));
    QString lines = text;
    lines.replace(QStringLiteral(". "), QStringLiteral(".\n"));
    QToolTip::showText(widget->mapToGlobal(widget->rect().center()), lines, widget, widget->rect(), reading);
}

void keepDesignedLook(QWidget *window)
{
    if (window->style()->standardPalette().color(QPalette::Window).lightness() >= 128)
        return;
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        return;
    fusion->setParent(window);
    window->setStyle(fusion);
    // A widget's style does not pass to its children.
    for (QWidget *child : window->findChildren<QWidget *>())
        child->setStyle(fusion);
}

void setColour(QWidget *widget, QPalette::ColorRole role, Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(colour));
    widget->setPalette(palette);
}

namespace {

// The family the layout was drawn for where it is installed, else the closest sans-serif; looked
// up once, so that no font has to search past a family that is missing.
QString gameFontFamily()
{
    static const QString family = [] {
        for (const char *candidate : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
            if (QFontDatabase::hasFamily(QLatin1StringView(candidate)))
                return QString::fromLatin1(candidate);
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QString textOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return {};
}

} // namespace

QString withoutAccessLetter(const QString &caption)
{
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^&\\s]\\)$"));
    QString text = caption;
    text.remove(bracketed);
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

QString scriptFamily()
{
    // Chinese, Japanese and Korean share many characters whose forms differ between them: each
    // language takes the face of its own forms, where the fallback of the font configuration
    // would take one face for all of them.
    const QLocale locale;
    switch (locale.language()) {
    case QLocale::Japanese:
        return QStringLiteral("Noto Sans CJK JP");
    case QLocale::Korean:
        return QStringLiteral("Noto Sans CJK KR");
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("Noto Sans CJK TC")
                                                                    : QStringLiteral("Noto Sans CJK SC");
    default:
        return {};
    }
}

QFont withScriptFamily(QFont font)
{
    if (const QString family = scriptFamily(); !family.isEmpty())
        font.setFamilies({font.family(), family});
    return font;
}

QFont gameFont(int pixels, bool bold)
{
    QFont font = withScriptFamily(QFont(gameFontFamily()));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void fitText(QWidget *widget)
{
    // Narrower than this and the letters of a bold text run into each other.
    constexpr int narrowest = 70;

    widget->ensurePolished(); // a style sheet may change the control's indicator or font
    const int excess = widget->sizeHint().width() - widget->width();
    const QString text = textOf(widget);
    if (excess <= 0 || text.isEmpty())
        return;
    const int textWidth = widget->fontMetrics().horizontalAdvance(text);
    const int fitting = textWidth - excess;
    if (fitting <= 0 || fitting * 100 < textWidth * narrowest)
        return; // the control is too small for its text however narrow it is set
    // Glyphs snap to whole pixels, so a text does not narrow exactly with its stretch: from the
    // computed stretch a step narrower at a time, at most down to the bound, until it fits.
    QFont font = widget->font();
    for (int stretch = qMax(narrowest, fitting * 100 / textWidth);; --stretch) {
        font.setStretch(stretch);
        widget->setFont(font);
        if (stretch == narrowest || widget->sizeHint().width() <= widget->width())
            return;
    }
}

QPixmap titlePicture(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return QPixmap(QStringLiteral(":/title.png"));
    // The nearest rendering at or above the screen's density, brought to its own pixels.
    needSharpTitles();
    QPixmap picture(devicePixelRatio <= 2.0 ? QStringLiteral(":/title@2x.png") : QStringLiteral(":/title@3x.png"));
    const QSize pixels = (QSizeF(318, 88) * devicePixelRatio).toSize();
    if (picture.size() != pixels)
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}
