#pragma once

#include "common/Session.h"
#include "margin/span/MarginCalculator.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::margin {

// "Margin Calculator": what-if positions of one exchange, typed or loaded
// from a client's open positions, priced at the SPAN and exposure margin
// they would attract. The window's key, drawn when it opens, keeps its rows
// in MARGINCAL apart from those of other workstations.
class SpanCal : public QDialog {
    Q_OBJECT
public:
    explicit SpanCal(Session& session, QWidget* parent = nullptr);

    enum Column { InsTypeColumn = 1, InstrumentColumn, ExpiryColumn, StrikeColumn, OptionTypeColumn, NetPosColumn };

    // The grid rows whose six cells are all filled, as the calculation reads them.
    std::vector<span::WhatIfRow> completeRows() const;

    void Command1_Click();  // client lookup
    void Command2_Click();  // Calculate(F9)
    void Command5_Click();  // Show(F8)
    void Grid1_LeaveCell(int row, int col, bool& cancel);
    void Grid1_KeyDown(int key);

    QComboBox* Combo2 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Client Code"
    QLineEdit* Text2 = nullptr;   // the client's name
    QLineEdit* Text3 = nullptr;   // "Position Upto"
    QLineEdit* Text4 = nullptr;   // "Non-Spread Expiry"
    QComboBox* Combo1 = nullptr;  // "Symbol"
    QLineEdit* Text7 = nullptr;   // the window's key
    QLineEdit* Text5 = nullptr;   // "SPAN Margin"
    QLineEdit* Text6 = nullptr;   // "Exposure Margin"
    grid::Grid* Grid1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command5 = nullptr;

private:
    void blankGrid();
    void writeRow(int row, const span::WhatIfRow& r);
    // Clears the cell, keeps the user in it and says why.
    void refuse(int row, int col, const QString& text, bool& cancel);

    Session& session_;
};

}  // namespace velto::margin
