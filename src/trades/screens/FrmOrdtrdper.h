#pragma once

#include "common/Session.h"
#include "trades/positions/OrderTradeReport.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::trades {

// "Order Trade Percentage(%)": the day's orders against trades per terminal
// and CTCL id, or the modifications that repeated their order's rate. The
// window asks and shows; orderTradeReport reads.
class FrmOrdtrdper : public QDialog {
    Q_OBJECT
public:
    explicit FrmOrdtrdper(Session& session, QWidget* parent = nullptr);

    // The day's table the chosen variant reads.
    QString workingTable() const;

    void Command1_Click();   // "Show"
    void Command2_Click();   // "Export"
    void Command3_Click();   // "Print"
    void Command4_Click();   // "Exit"
    void Text1_LostFocus();  // the threshold must read as a number

    QDateEdit* DTP1 = nullptr;        // "Date"
    QCheckBox* Check1 = nullptr;      // "Trade Per(%) >="
    QLineEdit* Text1 = nullptr;       // the threshold
    QRadioButton* Option1 = nullptr;  // "Default"
    QRadioButton* Option2 = nullptr;  // "Query1"
    QRadioButton* Option3 = nullptr;  // "Query2"
    grid::Grid* Grid1 = nullptr;
    QLineEdit* Text2 = nullptr;  // "Export (xls)"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

private:
    OrderReportVariant variant() const;
    void showHeadings(const QStringList& headings);

    Session& session_;
};

}  // namespace velto::trades
