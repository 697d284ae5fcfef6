#pragma once

#include "common/Session.h"
#include "trades/DealUpdate.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::trades {

// "Deal Update": a deal number on a client's trades of one day, exchange and
// symbol. The window offers what the trade book holds and shows the result;
// DealUpdate does the work.
class Dealupd : public QDialog {
    Q_OBJECT
public:
    explicit Dealupd(Session& session, QWidget* parent = nullptr);

    // The update's request as the fields give it.
    DealUpdateRequest request() const;

    void txtDate_LostFocus();    // symbols and client codes of the day
    void cboSymbol_LostFocus();  // expiries of the symbol
    void cboExpiry_LostFocus();  // prices of the symbol and expiry
    void cmdUpdate_Click();
    void cmdExit_Click();

    QComboBox* cboExchange = nullptr;    // "Exchange"
    QLineEdit* txtDate = nullptr;        // "Date"
    QLineEdit* txtDealNo = nullptr;      // "Deal No"
    QComboBox* cboSymbol = nullptr;      // "Symbol"
    QComboBox* cboCode = nullptr;        // "Code"
    QComboBox* cboExpiry = nullptr;      // "Expiry"
    QComboBox* cboPrice = nullptr;       // "Price"
    QLineEdit* txtQty = nullptr;         // "Qty"
    QCheckBox* chkReplaceAll = nullptr;  // "Replace All"
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    void fillTexts(QComboBox* box, const QStringList& items);
    void fillDay();
    void fillExpiries();
    void fillPrices();

    Session& session_;
};

}  // namespace velto::trades
