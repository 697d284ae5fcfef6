#pragma once

#include "common/Session.h"
#include "reports/fifo/DeliveryGainReports.h"
#include "reports/fifo/DeliveryGainRequest.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Delivery Gain(FIFO Basis)": rebuilds the session's FIFO work for an
// exchange and range ("Proceed(F9)") and shows its delivery-gain summary,
// its detail with taxes or its intraday jobbing ("Show(F8)"), which the
// picture button saves as "FIFO_Summary.xls" and "Export(CSV)" writes as
// one file or one a client.
class JD_Flag : public QDialog {
    Q_OBJECT
public:
    explicit JD_Flag(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo3 = nullptr;       // "Exchange"
    QLineEdit* Text1 = nullptr;        // "Date From"
    QLineEdit* Text2 = nullptr;        // "To Date"
    QLineEdit* Text9 = nullptr;        // "Expiry Date(>=)"
    QLineEdit* Text7 = nullptr;        // "Closing Rate Date"
    QLineEdit* Text3 = nullptr;        // "Client"
    QComboBox* Combo1 = nullptr;       // "Branch"
    QComboBox* Combo2 = nullptr;       // "GroupClient"
    QLineEdit* Text4 = nullptr;        // "Selective Client"
    QLineEdit* Text5 = nullptr;        // progress: the client being matched
    QLineEdit* Text6 = nullptr;        // progress: the contract being matched
    QLineEdit* Text8 = nullptr;        // hidden: the previous closing date of the last Proceed
    QRadioButton* Option9 = nullptr;   // "Future+Option"
    QRadioButton* Option8 = nullptr;   // "Future"
    QRadioButton* Option7 = nullptr;   // "Option"
    QRadioButton* Option1 = nullptr;   // "FIFO-1"
    QRadioButton* Option2 = nullptr;   // "FIFO-2"
    QCheckBox* Check1 = nullptr;       // "First BF"
    QCheckBox* Check2 = nullptr;       // "Summary"
    QRadioButton* Option11 = nullptr;  // "MktRate"
    QRadioButton* Option10 = nullptr;  // "TradePrice"
    QCheckBox* Check3 = nullptr;       // "All Client With Taxes"
    QCheckBox* Check4 = nullptr;       // "IntraDay Jobbing Report"
    QPushButton* Command1 = nullptr;   // "Proceed(F9)"
    QPushButton* Picture2 = nullptr;   // the spreadsheet export
    QPushButton* Command3 = nullptr;   // "Show(F8)"
    QPushButton* Command2 = nullptr;   // "Exit(Esc)"
    QPushButton* Command7 = nullptr;   // "Export(CSV)"
    QPushButton* Command8 = nullptr;   // "EMail"
    QRadioButton* Option12 = nullptr;  // "Export All"
    QRadioButton* Option13 = nullptr;  // "Export Clientwise"
    grid::Grid* Grid1 = nullptr;
    grid::Grid* grid2 = nullptr;

    void Form_Load();
    void Command1_Click();  // "Proceed(F9)"
    void Command3_Click();  // "Show(F8)"
    void Picture2_Click();
    void Command7_Click();  // "Export(CSV)"
    void Command8_Click();  // "EMail"
    // A click on a summary line's client opens its open lots, where it has an unrealised result.
    void Grid1_Click(int row, int col);

    // What Proceed and Show read from the fields: a date box's text that
    // names no day is none (the box refused it on leaving).
    fifo::DeliveryGainRequest proceedRequest() const;
    fifo::DeliveryGainReportRequest showRequest() const;

private:
    void layOut();
    void paint(const fifo::ReportGrid& report);
    void Csvfile();     // the report shown as one file
    void Clientwise();  // each client's report as his own file
    void Mailfile();    // each client's file of the day mailed to him
    QString todaysFolder() const;
    // The files' kind is the report's: the detail when both boxes are ticked.
    bool intradayFiles() const;

    Session& session_;
    fifo::TaxNames taxes_;
    bool showsSummary_ = false;
    fifo::ReportGrid shown_;
};

}  // namespace velto::reports
