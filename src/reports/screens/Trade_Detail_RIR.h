#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Trade Details RIR": the imported trades of an exchange and days with
// their contract-note numbers, for inspections; shown in the grid and
// written as a spreadsheet, a comma-separated file and a text file.
class Trade_Detail_RIR : public QDialog {
    Q_OBJECT
public:
    explicit Trade_Detail_RIR(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;                                                       // "Exchange"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;  // dates, client, name
    QPushButton *Command6 = nullptr, *Command1 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr,
                *Command2 = nullptr;
    grid::Grid* Grid1 = nullptr;

    void Command1_Click();
    void Command3_Click();
    // "Export CSV" and "Export Text": the trades read afresh into the file
    // asked for, of `extension`.
    void exportFile(const QString& extension);
    void Command6_Click();

private:
    void layOut();

    Session& session_;
};

}  // namespace velto::reports
