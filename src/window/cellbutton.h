// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPushButton>

// A cell of the board: a push button whose mark is painted in a colour of its own.
//
// The colour is not put into the button's palette: every new palette gets a new cache key, and
// styles that cache their button pictures under that key (Fusion among them) would draw the
// frame afresh, and store one more picture of it in the toolkit's pixmap cache, at each change of
// colour. The frame is painted from the button's unchanged palette.
class CellButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QColor markColour() const { return colour; }
    void setMarkColour(const QColor &markColour);

    // A quiet frame inside the button's edge, in a grey of its own: the mark and its colour stay.
    bool isOutlined() const { return outlined; }
    void setOutlined(bool outlined);

    // A green ring around the cell, as a hint shows it; the mark and its colour stay.
    bool isHinted() const { return hinted; }
    void setHinted(bool hinted);

signals:
    void outlinedChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour = Qt::black;
    bool outlined = false;
    bool hinted = false;
};
