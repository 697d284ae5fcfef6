#pragma once

#include "clients/UccExport.h"
#include "common/screens/ScreenRegistry.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::clients {

// "Export": the NSE client registration upload file, numbered per day,
// of every client the filters choose or only of those not yet exported.
class UCC_EXPORT : public QDialog {
    Q_OBJECT
public:
    // `windows` opens the new-format export ("UCC_EXPORT_NEW_NSE"); its
    // button stays greyed while nothing is attached under that name.
    UCC_EXPORT(Session& session, ScreenRegistry* windows, QWidget* parent = nullptr);

    void GETFILENAME();  // the file box names the day's next file in the chosen folder
    void cmdFolder_Click();
    void cmdExport_Click();  // "Export(F7)"
    void cmdNewFormat_Click();
    void optIncremental_Click();
    void optFull_Click();
    void chkMissing_Click();
    // Leaving a date box: ddmmyy or ddmmyyyy becomes dd-mm-yyyy.
    static void setdateformat(QLineEdit* box);

    // The filters as the screen holds them.
    UccFilters filters() const;

    QRadioButton *optFull = nullptr, *optIncremental = nullptr;          // "Full" / "Incremental"
    QRadioButton *optActualCode = nullptr, *optShortName = nullptr;      // "Actual Code" / "Short Name"
    QLineEdit *txtOpenFrom = nullptr, *txtOpenTo = nullptr;              // "A/c Open Date Fr", "To"
    QLineEdit* txtClient = nullptr;                                      // "Client Code"
    QRadioButton *optActive = nullptr, *optInactive = nullptr;           // "Active" / "In-Active"
    QLineEdit *txtTradeFrom = nullptr, *txtTradeTo = nullptr;            // "From", "To"
    QCheckBox* chkMissing = nullptr;                                     // "Missing Pan No && Address only"
    QCheckBox *chkPan = nullptr, *chkPin = nullptr, *chkAdd1 = nullptr;  // "Mandatory Fields"
    QCheckBox *chkAdd2 = nullptr, *chkAdd3 = nullptr;
    QLineEdit* txtFile = nullptr;     // "File(full path)"
    QLineEdit* txtRecords = nullptr;  // "Records"
    QLineEdit* txtFolder = nullptr;   // "File Location"
    QPushButton *cmdFolder = nullptr, *cmdExport = nullptr, *cmdExit = nullptr, *cmdNewFormat = nullptr;

protected:
    // The form in either layout; the new layout's has no button to itself.
    UCC_EXPORT(Session& session, ScreenRegistry* windows, bool newLayout, QWidget* parent);
    bool event(QEvent* event) override;

private:
    Session& session_;
    ScreenRegistry* windows_;
    UccExport export_;
    bool newLayout_;
    QString preview_;  // the name GETFILENAME proposed, which the file takes only if its number is still free
};

// "Export New NSE UCC": the same choice of clients, in the layout NSE asks
// for since July 2013, of the clients active on NSE.
class UCC_EXPORT_NEW_NSE : public UCC_EXPORT {
    Q_OBJECT
public:
    explicit UCC_EXPORT_NEW_NSE(Session& session, QWidget* parent = nullptr);
};

}  // namespace velto::clients
