#pragma once

#include "board/game.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The game's one window: the board, the options, the result, the next mark and the log.
// Its widgets show the controls of `game`, and what a person changes in them goes back there.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    const Game &state() const { return game; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class LogShownOnReturn;

    void createControls();
    void bindControls();
    void connectHandlers();
    void createKeys();
    void nameControls();
    void moveFocusFrom(QPushButton *cell, int key);

    void FormCreate();
    void btn11Click() { HumanMove(game.btn11); }
    void btn12Click() { HumanMove(game.btn12); }
    void btn13Click() { HumanMove(game.btn13); }
    void btn21Click() { HumanMove(game.btn21); }
    void btn22Click() { HumanMove(game.btn22); }
    void btn23Click() { HumanMove(game.btn23); }
    void btn31Click() { HumanMove(game.btn31); }
    void btn32Click() { HumanMove(game.btn32); }
    void btn33Click() { HumanMove(game.btn33); }
    void btnResetClick();
    void rdHVSCClick();
    void rdHVsHClick();
    void chckHumanStartsClick();

    void NewGame();
    void HumanMove(Button &button);
    void showLoggedLines();
    void toggleCurrent();
    void showMessage(const QString &text);

    Game game;
    Grid<QPushButton *> cellWidgets; // cellWidgets(R, C) is the widget of btnRC
    QStringList linesToShow;         // logged, not yet in memAI: see showLoggedLines()

    QLabel *lblCurrent = nullptr;
    QLabel *lblStatus = nullptr;
    QLabel *bllAmZug = nullptr;
    QPlainTextEdit *memAI = nullptr;
    QLabel *imgTitle = nullptr;
    QGroupBox *gbPlaymode = nullptr;
    QRadioButton *rdHVsH = nullptr;
    QRadioButton *rdHVSC = nullptr;
    QCheckBox *chckHumanStarts = nullptr;
    QWidget *Panel1 = nullptr;
    QPushButton *btn11 = nullptr;
    QPushButton *btn12 = nullptr;
    QPushButton *btn13 = nullptr;
    QPushButton *btn21 = nullptr;
    QPushButton *btn22 = nullptr;
    QPushButton *btn23 = nullptr;
    QPushButton *btn31 = nullptr;
    QPushButton *btn32 = nullptr;
    QPushButton *btn33 = nullptr;
    QPushButton *btnReset = nullptr;
    QScrollBar *scMind = nullptr;
    QLabel *lblKILevel = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
};
