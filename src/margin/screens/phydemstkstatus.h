#pragma once

#include "common/Session.h"
#include "margin/collateral/StockStatus.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::margin {

// "Stock Status for Demat/Physical": the collateral movements of a range of
// days, corrected in place and saved, or ticked and deleted, through
// StockStatus; each listed line carries its movement's identity.
class phydemstkstatus : public QDialog {
    Q_OBJECT
public:
    explicit phydemstkstatus(Session& session, QWidget* parent = nullptr);

    enum Column {
        TickColumn = 1,
        ClientColumn,
        ScripColumn,
        ScripNameColumn,
        DateColumn,
        DematDebitColumn,
        PhysicalDebitColumn,
        DematCreditColumn,
        PhysicalCreditColumn,
        RefNoColumn,
        MarketColumn,
        DpColumn,
        DpAccountColumn,
        PurposeColumn,
        IdColumn,
    };

    void showdata();
    void Save_Click();
    void Delete_Click();
    void Refresh_Click();

    QLineEdit* txtFrom = nullptr;    // "Date From"
    QLineEdit* txtTo = nullptr;      // "To"
    QLineEdit* txtClient = nullptr;  // "Client Code"
    QLineEdit* txtScrip = nullptr;   // "Scrip Code"
    grid::Grid* Grid1 = nullptr;
    QPushButton* CmdShow = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdRefresh = nullptr;
    QPushButton* CmdExit = nullptr;

private:
    void clearGrid();
    void done(const RunResult& result);

    Session& session_;
};

}  // namespace velto::margin
