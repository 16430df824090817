// SPDX-License-Identifier: MIT
#include "window/widgets.h"

#include "window/deferred.h"
#include "window/ondemand.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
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

namespace {

// Sets `widget`'s font at the stretch its width asks for, from `from` a step narrower at a time
// down to `bound`, until its text fits; false when it does not fit even at `bound`. Glyphs snap to
// whole pixels, so a text does not narrow exactly with its stretch.
bool narrowDownTo(QWidget *widget, int bound)
{
    const int excess = widget->sizeHint().width() - widget->width();
    if (excess <= 0)
        return true;
    const QString text = textOf(widget);
    const int textWidth = widget->fontMetrics().horizontalAdvance(text);
    const int fitting = textWidth - excess;
    if (fitting <= 0 || fitting * 100 < textWidth * bound)
        return false;
    QFont font = widget->font();
    for (int stretch = qMax(bound, fitting * 100 / textWidth);; --stretch) {
        font.setStretch(stretch);
        widget->setFont(font);
        if (widget->sizeHint().width() <= widget->width())
            return true;
        if (stretch == bound)
            return false;
    }
}

// How far `widget` may reach to its left and to its right without coming within a few pixels of
// another control or of its parent's edge (a group box's frame), along the band its text takes.
std::pair<int, int> roomBeside(const QWidget *widget)
{
    constexpr int gap = 6;
    const QWidget *parent = widget->parentWidget();
    QRect inside = parent->rect();
    if (const auto *box = qobject_cast<const QGroupBox *>(parent)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        inside = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
    }
    const QRect place = widget->geometry();
    const int line = widget->fontMetrics().height();
    const int bandTop = place.center().y() - line / 2;
    const int bandBottom = bandTop + line;
    int left = inside.left() + gap;
    int right = inside.right() - gap;
    for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        if (other == widget || other->isWindow() || there.width() < 2 || there.bottom() < bandTop
            || there.top() > bandBottom)
            continue;
        if (there.right() < place.left())
            left = qMax(left, there.right() + gap);
        else if (there.left() > place.right())
            right = qMin(right, there.left() - gap);
    }
    return {qMax(0, place.left() - left), qMax(0, right - place.right())};
}

// Widens `widget` by `wanted` pixels into the room beside it: first past the end its text runs
// towards (the trailing side of a caption read from its leading edge, both sides of a centred one),
// then past the other. True when the whole of `wanted` was found.
bool widenInto(QWidget *widget, int wanted)
{
    const auto [leftRoom, rightRoom] = roomBeside(widget);
    Qt::Alignment alignment = Qt::AlignLeft;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        alignment = QStyle::visualAlignment(widget->layoutDirection(), label->alignment());
    else if (widget->isRightToLeft())
        alignment = Qt::AlignRight;
    int toLeft = 0;
    int toRight = 0;
    if (alignment & Qt::AlignHCenter) {
        toLeft = qMin(leftRoom, wanted / 2);
        toRight = qMin(rightRoom, wanted - toLeft);
        toLeft = qMin(leftRoom, wanted - toRight);
    } else if (alignment & Qt::AlignRight) {
        toLeft = qMin(leftRoom, wanted);
        toRight = qMin(rightRoom, wanted - toLeft);
    } else {
        toRight = qMin(rightRoom, wanted);
        toLeft = qMin(leftRoom, wanted - toRight);
    }
    if (toLeft + toRight < wanted)
        return false;
    widget->setGeometry(widget->geometry().adjusted(-toLeft, 0, toRight, 0));
    return true;
}

} // namespace

void fitText(QWidget *widget)
{
    // The narrowest the design's own captions are set, in the fonts most systems have: a caption
    // set narrower would look squeezed beside them.
    constexpr int designed = 89;
    // Narrower than this and the letters of a bold text run into each other.
    constexpr int narrowest = 70;

    widget->ensurePolished(); // a style sheet may change the control's indicator or font
    if (widget->sizeHint().width() <= widget->width() || textOf(widget).isEmpty())
        return;
    const QFont before = widget->font();
    if (narrowDownTo(widget, designed))
        return;
    // A longer translation takes the free room beside its control, as little narrowed as that
    // room allows and never more than the design's captions are, so that no control moves; only
    // where there is not enough of it is it set narrower still.
    for (int stretch = 100; stretch >= designed; --stretch) {
        QFont font = before;
        font.setStretch(stretch == 100 ? QFont::AnyStretch : stretch);
        widget->setFont(font);
        if (widenInto(widget, widget->sizeHint().width() - widget->width()))
            return;
    }
    widget->setFont(before);
    if (!narrowDownTo(widget, narrowest))
        widget->setFont(before); // the control is too small for its text however narrow it is set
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
