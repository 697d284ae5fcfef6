#pragma once

#include "common/Session.h"
#include "reports/positions/SymbolPositions.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QComboBox;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Symbol wise Position": the clients' net quantity in every expiry of one
// commodity symbol as a cross table with its totals, saved as a workbook.
// Its older twin SymbolPos ("Client Position") always reads as on the date,
// takes an empty symbol and adds no total row.
class SymbolPosNew : public QDialog {
    Q_OBJECT
public:
    explicit SymbolPosNew(Session& session, QWidget* parent = nullptr);

    positions::SymbolPositionRequest request() const;
    void Command1_Click();  // "Show(F8)"
    void Command2_Click();  // "Export(F7)"
    void Command4_Click();  // the symbol look-up
    void Command5_Click();  // the client look-up
    void GetGrandTotal();   // the total row under the clients

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;  // "As On Date", "For the Day"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr;
    grid::Grid* Grid1 = nullptr;

protected:
    SymbolPosNew(Session& session, bool older, QWidget* parent);

private:
    Session& session_;
    const bool older_;
    positions::SymbolPositionTable shown_;
};

class SymbolPos : public SymbolPosNew {
    Q_OBJECT
public:
    explicit SymbolPos(Session& session, QWidget* parent = nullptr) : SymbolPosNew(session, true, parent) {}
};

}  // namespace velto::reports
