#include "Unit1.h"

#include "board/board.h"
#include "computer/computer.h"
#include "config.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QTimer>

namespace {

QColor toQColor(Colour colour)
{
    return QColor::fromRgb(0xff000000u | static_cast<quint32>(colour));
}

void setColour(QWidget *widget, QPalette::ColorRole role, Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(colour));
    widget->setPalette(palette);
}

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

// The window's fonts by pixel height.
QFont gameFont(int pixels, bool bold)
{
    QFont font(gameFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The layout was drawn for a narrower font than most systems have: where a text would be clipped
// by its control, its letters move closer together until it fits, so that no control has to move.
void fitText(QWidget *widget)
{
    QFont font = widget->font();
    const qreal length = qreal(qMax<qsizetype>(1, widget->property("text").toString().size()));
    for (int excess = widget->sizeHint().width() - widget->width(); excess > 0;
         excess = widget->sizeHint().width() - widget->width()) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() - qMax(0.1, qreal(excess) / length));
        widget->setFont(font);
    }
}

// The title picture, 318 x 88 on any screen: on a denser one, its 2x rendering brought to the
// screen's own pixels, so that it stays sharp.
QPixmap titlePicture(qreal ratio)
{
    if (ratio <= 1.0)
        return QPixmap(QStringLiteral(":/title.png"));
    QPixmap picture(QStringLiteral(":/title@2x.png"));
    const QSize pixels = (QSizeF(318, 88) * ratio).toSize();
    if (picture.size() != pixels)
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// Creates a control at its place in the layout, relative to its parent, in pixels.
template <typename Widget>
Widget *place(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1StringView(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// What the logic writes is what the widget shows ...
void bind(Label &label, QLabel *widget)
{
    widget->setText(label.caption());
    QObject::connect(&label, &Label::captionChanged, widget, &QLabel::setText);
}

void bind(Button &button, QPushButton *widget)
{
    widget->setText(button.caption());
    setColour(widget, QPalette::ButtonText, button.fontColour());
    QObject::connect(&button, &Button::captionChanged, widget, &QPushButton::setText);
    QObject::connect(&button, &Button::fontColourChanged, widget,
                     [widget](Colour colour) { setColour(widget, QPalette::ButtonText, colour); });
}

// ... and what a person changes is what the logic reads.
void bind(ScrollBar &scrollBar, QScrollBar *widget)
{
    widget->setValue(scrollBar.position());
    QObject::connect(widget, &QScrollBar::valueChanged, &scrollBar, &ScrollBar::setPosition);
    QObject::connect(&scrollBar, &ScrollBar::positionChanged, widget, &QScrollBar::setValue);
}

void bind(Option &option, QAbstractButton *widget)
{
    widget->setChecked(option.isChecked());
    QObject::connect(widget, &QAbstractButton::toggled, &option, &Option::setChecked);
    QObject::connect(&option, &Option::checkedChanged, widget, &QAbstractButton::setChecked);
}

// Draws a plain ring inside a cell that has the keyboard focus. Like the style's own focus frame,
// it shows only once the keyboard has been used in the window, so a mouse player sees no change.
class CellFocusStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus)
            || !(option->state & State_KeyboardFocusChange))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(0xff, 0x8c, 0x00), 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(4.5, 4.5, -4.5, -4.5), 3, 3);
        painter->restore();
    }
};

} // namespace

// Shows what a handler logged when it returns, whichever way it returns.
class TForm1::LogShownOnReturn
{
public:
    explicit LogShownOnReturn(TForm1 &form) : form(form) { }
    ~LogShownOnReturn() { form.showLoggedLines(); }
    Q_DISABLE_COPY_MOVE(LogShownOnReturn)

private:
    TForm1 &form;
};

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    createControls();
    bindControls();
    connectHandlers();
    createKeys();
    nameControls();
    FormCreate();
}

void TForm1::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quoxel"));
    // The icon is for the title bar and the task switcher, not for the first frame: it is decoded
    // once that frame is up. The sizes are those they draw; larger ones come from the theme.
    QTimer::singleShot(0, this, [this] {
        QIcon icon;
        for (int size : {16, 32, 48, 64})
            icon.addFile(QStringLiteral(":/icons/quoxel-%1.png").arg(size), QSize(size, size));
        setWindowIcon(icon);
    });
    // The client area of a 574 x 507 window with a 4-pixel frame and a 30-pixel title bar.
    setFixedSize(566, 473);
    move(277, 191);
    setFont(gameFont(11, false));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Colour::clWhite);

    const QFont large = gameFont(32, true);

    imgTitle = place<QLabel>(this, "imgTitle", 128, 0, 593, 81);
    imgTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgTitle->setPixmap(titlePicture(devicePixelRatioF()));

    Panel1 = place<QWidget>(this, "Panel1", 16, 88, 225, 201);
    Panel1->setAutoFillBackground(true);
    setColour(Panel1, QPalette::Window, Colour::clBlue);
    QPushButton **cellFields[3][3] = {{&btn11, &btn12, &btn13}, {&btn21, &btn22, &btn23}, {&btn31, &btn32, &btn33}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QByteArray name = "btn" + QByteArray::number((r + 1) * 10 + c + 1);
            QPushButton *cell = place<QPushButton>(Panel1, name.constData(), 8 + 72 * c, 8 + 64 * r, 65, 57);
            cell->setFont(large);
            *cellFields[r][c] = cell;
            cellWidgets(r + 1, c + 1) = cell;
        }
    }

    gbPlaymode = place<QGroupBox>(this, "gbPlaymode", 264, 88, 265, 201);
    gbPlaymode->setTitle(QStringLiteral("Spiel"));
    rdHVsH = place<QRadioButton>(gbPlaymode, "rdHVsH", 24, 24, 121, 25);
    rdHVsH->setText(QStringLiteral("Human VS Human"));
    rdHVSC = place<QRadioButton>(gbPlaymode, "rdHVSC", 24, 48, 97, 33);
    rdHVSC->setText(QStringLiteral("Human VS CPU"));
    chckHumanStarts = place<QCheckBox>(gbPlaymode, "chckHumanStarts", 152, 24, 89, 25);
    chckHumanStarts->setText(QStringLiteral("CPU starts"));
    lblKILevel = place<QLabel>(gbPlaymode, "lblKILevel", 120, 88, 29, 13);
    lblKILevel->setText(QStringLiteral("Level:"));
    scMind = place<QScrollBar>(gbPlaymode, "scMind", 48, 120, 185, 17);
    scMind->setOrientation(Qt::Horizontal);
    scMind->setRange(0, 3);
    scMind->setSingleStep(1);
    scMind->setPageStep(1);
    scMind->setFocusPolicy(Qt::StrongFocus);
    scMind->setInvertedControls(false); // Left lowers the level, Right raises it
    Label1 = place<QLabel>(gbPlaymode, "Label1", 48, 104, 23, 13);
    Label1->setText(QStringLiteral("Easy"));
    Label2 = place<QLabel>(gbPlaymode, "Label2", 192, 104, 23, 13);
    Label2->setText(QStringLiteral("Hard"));
    btnReset = place<QPushButton>(gbPlaymode, "btnReset", 72, 152, 129, 33);
    btnReset->setText(QStringLiteral("Reset"));

    lblStatus = place<QLabel>(this, "lblStatus", 8, 320, 521, 37);
    lblStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblStatus->setFont(large);
    setColour(lblStatus, QPalette::WindowText, Colour::clRed);
    bllAmZug = place<QLabel>(this, "bllAmZug", 208, 368, 80, 37);
    bllAmZug->setText(QStringLiteral("Next:"));
    bllAmZug->setFont(large);
    lblCurrent = place<QLabel>(this, "lblCurrent", 296, 368, 23, 37);
    lblCurrent->setFont(large);
    setColour(lblCurrent, QPalette::WindowText, Colour::clBlack);

    Label3 = place<QLabel>(this, "Label3", 216, 416, 101, 13);
    Label3->setText(QStringLiteral(QUOXEL_WEB_ADDRESS));
    Label3->setFont(gameFont(11, true));
    setColour(Label3, QPalette::WindowText, Colour::clMaroon);
    Label4 = place<QLabel>(this, "Label4", 200, 432, 129, 13);
    Label4->setText(QStringLiteral(QUOXEL_CONTACT_EMAIL));
    setColour(Label4, QPalette::WindowText, Colour::clTeal);

    for (QWidget *widget : std::initializer_list<QWidget *>{rdHVsH, rdHVSC, chckHumanStarts, lblKILevel, Label1, Label2,
                                                            bllAmZug, Label3, Label4})
        fitText(widget);

    memAI = place<QPlainTextEdit>(this, "memAI", 16, 448, 513, 25);
    memAI->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memAI->setTabChangesFocus(true);

    setTabOrder(memAI, rdHVsH);
    setTabOrder(rdHVsH, rdHVSC);
    setTabOrder(rdHVSC, chckHumanStarts);
    setTabOrder(chckHumanStarts, btnReset);
    setTabOrder(btnReset, scMind);
    setTabOrder(scMind, btn11);
    setTabOrder(btn11, btn12);
    setTabOrder(btn12, btn13);
    setTabOrder(btn13, btn21);
    setTabOrder(btn21, btn22);
    setTabOrder(btn22, btn23);
    setTabOrder(btn23, btn31);
    setTabOrder(btn31, btn32);
    setTabOrder(btn32, btn33);
}

void TForm1::bindControls()
{
    bind(game.btn11, btn11);
    bind(game.btn12, btn12);
    bind(game.btn13, btn13);
    bind(game.btn21, btn21);
    bind(game.btn22, btn22);
    bind(game.btn23, btn23);
    bind(game.btn31, btn31);
    bind(game.btn32, btn32);
    bind(game.btn33, btn33);
    bind(game.lblCurrent, lblCurrent);
    bind(game.lblStatus, lblStatus);
    // The lines a handler logs reach the log box together when it returns: one layout of the
    // box for a whole move rather than one for each of its lines.
    memAI->setPlainText(game.memAI.lines().join(u'\n'));
    connect(&game.memAI, &Memo::lineAdded, this, [this](const QString &line) { linesToShow.append(line); });
    connect(&game.memAI, &Memo::cleared, this, [this] {
        linesToShow.clear();
        memAI->clear();
    });
    bind(game.scMind, scMind);
    bind(game.rdHVsH, rdHVsH);
    bind(game.rdHVSC, rdHVSC);
    bind(game.chckHumanStarts, chckHumanStarts);
}

void TForm1::connectHandlers()
{
    connect(btn11, &QPushButton::clicked, this, &TForm1::btn11Click);
    connect(btn12, &QPushButton::clicked, this, &TForm1::btn12Click);
    connect(btn13, &QPushButton::clicked, this, &TForm1::btn13Click);
    connect(btn21, &QPushButton::clicked, this, &TForm1::btn21Click);
    connect(btn22, &QPushButton::clicked, this, &TForm1::btn22Click);
    connect(btn23, &QPushButton::clicked, this, &TForm1::btn23Click);
    connect(btn31, &QPushButton::clicked, this, &TForm1::btn31Click);
    connect(btn32, &QPushButton::clicked, this, &TForm1::btn32Click);
    connect(btn33, &QPushButton::clicked, this, &TForm1::btn33Click);
    connect(btnReset, &QPushButton::clicked, this, &TForm1::btnResetClick);
    // A click ticks a radio button or the check box before its handler runs.
    connect(rdHVSC, &QRadioButton::clicked, this, &TForm1::rdHVSCClick);
    connect(rdHVsH, &QRadioButton::clicked, this, &TForm1::rdHVsHClick);
    connect(chckHumanStarts, &QCheckBox::clicked, this, &TForm1::chckHumanStartsClick);
}

// Keys act through the same buttons as the mouse: every key below ends in a click.
void TForm1::createKeys()
{
    // Digits name the cells in reading order; the keypad keeps its own layout, 7 8 9 on top.
    constexpr std::array<int, 9> keypadDigits{7, 8, 9, 4, 5, 6, 1, 2, 3};
    for (std::size_t i = 0; i < cellWidgets.cells.size(); ++i) {
        QPushButton *cell = cellWidgets.cells[i];
        const auto digit = Qt::Key(Qt::Key_1 + int(i));
        const auto keypad = Qt::Key(Qt::Key_0 + keypadDigits[i]);
        new QShortcut(QKeySequence(digit), this, [cell] { cell->click(); });
        new QShortcut(QKeySequence(Qt::KeypadModifier | keypad), this, [cell] { cell->click(); });
        cell->installEventFilter(this);
    }
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { btnReset->click(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, [this] { close(); });
    // The log box would take digits as text; here they play, as everywhere else in the window.
    memAI->installEventFilter(this);

    auto *focusStyle = new CellFocusStyle;
    focusStyle->setParent(this);
    for (QPushButton *cell : cellWidgets.cells)
        cell->setStyle(focusStyle);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && watched == memAI) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool digit = key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9;
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (digit && modifiers == Qt::NoModifier)
            return true; // not accepted: the shortcut plays the cell
    }
    if (event->type() == QEvent::KeyPress) {
        auto *cell = qobject_cast<QPushButton *>(watched);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (cell && std::find(cellWidgets.cells.begin(), cellWidgets.cells.end(), cell) != cellWidgets.cells.end()
            && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
            moveFocusFrom(cell, key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Names for assistive technology. A cell says where it is and what it holds, and whether it is
// part of the winning line, so that red is not the only sign of the result.
void TForm1::nameControls()
{
    imgTitle->setAccessibleName(QStringLiteral("Quoxel"));
    Panel1->setAccessibleName(QStringLiteral("Board"));
    scMind->setAccessibleName(QStringLiteral("Level, from Easy to Hard"));
    memAI->setAccessibleName(QStringLiteral("Computer's log"));

    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            Button *button = game.CellButtons(r, c);
            QPushButton *cell = cellWidgets(r, c);
            const auto describe = [button, cell, r, c] {
                const QString mark = button->caption().isEmpty() ? QStringLiteral("empty") : button->caption();
                cell->setAccessibleName(QStringLiteral("Row %1, column %2: %3").arg(r).arg(c).arg(mark));
                cell->setAccessibleDescription(button->fontColour() == Colour::clRed ? QStringLiteral("Winning line")
                                                                                     : QString());
            };
            describe();
            connect(button, &Button::captionChanged, cell, describe);
            connect(button, &Button::fontColourChanged, cell, describe);
        }
    }

    // Setting a name announces it, so the result and the next mark are read out as they change.
    const auto describeStatus = [this](const QString &status) {
        lblStatus->setAccessibleName(status.isEmpty() ? QStringLiteral("No result yet")
                                                      : QStringLiteral("Result: ") + status);
    };
    const auto describeNext
        = [this](const QString &mark) { lblCurrent->setAccessibleName(QStringLiteral("Next mark: ") + mark); };
    describeStatus(game.lblStatus.caption());
    describeNext(game.lblCurrent.caption());
    connect(&game.lblStatus, &Label::captionChanged, lblStatus, describeStatus);
    connect(&game.lblCurrent, &Label::captionChanged, lblCurrent, describeNext);
}

// Arrows move by row and column and stop at the board's edge.
void TForm1::moveFocusFrom(QPushButton *cell, int key)
{
    const auto index
        = int(std::find(cellWidgets.cells.begin(), cellWidgets.cells.end(), cell) - cellWidgets.cells.begin());
    int r = index / 3 + 1;
    int c = index % 3 + 1;
    switch (key) {
    case Qt::Key_Left:
        c = qMax(1, c - 1);
        break;
    case Qt::Key_Right:
        c = qMin(3, c + 1);
        break;
    case Qt::Key_Up:
        r = qMax(1, r - 1);
        break;
    default:
        r = qMin(3, r + 1);
        break;
    }
    cellWidgets(r, c)->setFocus(Qt::TabFocusReason);
}

// CellButtons is filled with the game itself.
void TForm1::FormCreate()
{
    game.PlayMode = Texts::humanVsCpu;
    NewGame();
}

void TForm1::btnResetClick()
{
    NewGame();
}

// The mode changes at once; the board in play goes on under it.
void TForm1::rdHVSCClick()
{
    if (game.rdHVSC.isChecked())
        game.PlayMode = Texts::humanVsCpu;
}

void TForm1::rdHVsHClick()
{
    if (game.rdHVsH.isChecked())
        game.PlayMode = Texts::humanVsHuman;
}

void TForm1::chckHumanStartsClick()
{
    showMessage(Texts::newGameStarts);
    NewGame();
}

// lblCurrent is left as it is: a game starts with the mark the last one ended on.
void TForm1::NewGame()
{
    const LogShownOnReturn shown(*this);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            game.Field(r, c) = Owner::Free;
            game.CellButtons(r, c)->setFontColour(Colour::clBlack);
        }
    }
    game.lblStatus.setCaption({});
    for (Button *cell : game.CellButtons.cells)
        cell->setCaption({}); // tags stay
    if (game.chckHumanStarts.isChecked()) {
        ComputerMove(game);
        toggleCurrent();
    }
    // Emptied last, so the account of the computer's opening move does not remain.
    game.memAI.clear();
}

void TForm1::HumanMove(Button &button)
{
    const LogShownOnReturn shown(*this);
    // An occupied cell is reported as such even after the end of the game.
    if (!button.caption().isEmpty()) {
        showMessage(Texts::fieldOccupied);
        return;
    }
    if (!game.lblStatus.caption().isEmpty()) {
        showMessage(Texts::gameEnded);
        return;
    }
    PersonMark(game, button);
    toggleCurrent();

    if (game.PlayMode == Texts::humanVsHuman) {
        if (const QString winner = CheckWinner(game); !winner.isEmpty())
            game.lblStatus.setCaption(winner + Texts::hasWonTogether);
        // Field is not rebuilt between two people: the number is what the last snapshot left.
        AddLog(game, Texts::analyse(FieldNumber(game)));
        return;
    }

    BuildField(game);
    // The first side to complete a line wins: the computer does not answer a winning move.
    const QString beforeReply = CheckWinner(game);
    if (beforeReply.isEmpty() || beforeReply == Texts::nobody)
        ComputerMove(game);
    if (const QString winner = CheckWinner(game); !winner.isEmpty())
        game.lblStatus.setCaption(winner + Texts::hasWon);
    toggleCurrent();
    // The snapshot the computer reasoned on, without its reply.
    AddLog(game, Texts::anylse(FieldNumber(game)));
}

void TForm1::showLoggedLines()
{
    if (linesToShow.isEmpty())
        return;
    memAI->appendPlainText(linesToShow.join(u'\n'));
    linesToShow.clear();
}

void TForm1::toggleCurrent()
{
    game.lblCurrent.setCaption(game.lblCurrent.caption() == Texts::markX ? Texts::markO : Texts::markX);
}

void TForm1::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, this);
    box.exec();
    // Without a window manager nothing would hand the keyboard back, and the keys would be dead.
    activateWindow();
}
