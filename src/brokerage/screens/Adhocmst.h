#pragma once

#include "brokerage/AdhocChargeStore.h"
#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::brokerage {

// "Adhoc Charge Master": the scheme and ad-hoc charges of one client, or of
// every client under "ZZZZZZ", by charge type, calculation type and range of
// trade dates. The client master opens it; it always opens for every client.
class Adhocmst : public QDialog {
    Q_OBJECT
public:
    explicit Adhocmst(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    void optCommon_Click();
    void optClient_Click();
    void txtClient_LostFocus();
    void cmdClientHelp_Click();
    void cboType_LostFocus();  // the charge type chosen
    void cboCalc_Click();      // the calculation type chosen
    void cboRange_GotFocus();  // the range list refilled
    void cboRange_Click();     // the chosen range's slab
    void cmdNewSlab_Click();   // "New Slab"
    bool Validate();
    void cmdSave_Click();  // the save button (tool tip "Refresh")
    void cmdRefresh_Click();
    void cmdDelete_Click();

    // Grid columns.
    enum Column { TurnoverFrom = 1, TurnoverTo, Amount, FuturesRate, OptionsRate, Category };

    QRadioButton* optCommon = nullptr;
    QRadioButton* optClient = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;
    QLineEdit* txtClient = nullptr;  // "Client Code"
    QPushButton* cmdClientHelp = nullptr;
    QLineEdit* txtName = nullptr;
    QComboBox* cboType = nullptr;       // "Scheme/Adhoc"
    QComboBox* cboUnlimited = nullptr;  // " Unlimited            Turnover"
    QLabel* lblCalc = nullptr;
    QComboBox* cboCalc = nullptr;   // "Type"
    QComboBox* cboRange = nullptr;  // "Date Range"
    QPushButton* cmdNewSlab = nullptr;
    QLineEdit* txtNewFrom = nullptr;
    QLineEdit* txtNewTo = nullptr;
    grid::Grid* fpSpread1 = nullptr;

private:
    void refreshRanges();
    // A new slab (not stored) leaves the rates empty.
    void showSlab(const ChargeSlab& slab, bool stored);
    void emptyGrid();
    void setRateColumns(bool shown);
    ChargeKey key() const;
    // The grid's slab, or none when a cell that must be a number is not one.
    std::optional<ChargeSlab> gridSlab();
    // The new range typed; none with both boxes empty. False (said why) when
    // its start is no date or not after the selected range's start.
    bool newRange(std::optional<masters::SchemeRange>& range);

    Session& session_;
    AdhocChargeStore store_;
    QList<masters::SchemeRange> ranges_;
};

}  // namespace velto::brokerage
