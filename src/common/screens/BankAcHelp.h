#pragma once

#include "PickList.h"
#include "common/BankAccountSearch.h"

class QLineEdit;
class QPushButton;

namespace velto {

// "Bank Detail Help": picks a client's bank account of BANKDETAILS by the
// beginning of its number ("A/C No.", which lists at every change) and the
// client ("Code", which lists at the next change of the number or on
// ShowDetail). One click picks; a pick gives v_BkAcno and V_BkClient.
class BankAcHelp : public PickList {
    Q_OBJECT
public:
    // `clientCode`: the client filter it opens with (the bank account
    // screen's client, the voucher line's account).
    BankAcHelp(Session& session, const QString& clientCode, QWidget* parent = nullptr);

    QString v_BkAcno;
    QString V_BkClient;

    void ShowDetail();
    void cmdClientHelp_Click();

    enum Column { AccountColumn = kPickColumn, BankColumn, ClientColumn, NameColumn };

    QLineEdit* Text1 = nullptr;  // "A/C No."
    QLineEdit* Text2 = nullptr;  // "Code"
    QPushButton* cmdClientHelp = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void take(int index) override;
    void clearResults() override;

private:
    Session& session_;
    QList<BankAccountRow> rows_;
};

}  // namespace velto
