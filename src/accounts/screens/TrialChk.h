#pragma once

#include "common/Session.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Trial Difference Checking": lists the ledger codes of an exchange that
// the client master or the exchange's settings lack, and repairs the stock
// ledger's side of the daily mark-to-market bills.
class TrialChk : public QWidget {
    Q_OBJECT
public:
    explicit TrialChk(const Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;      // "Exchange"
    QRadioButton* Option1;  // "Code Missing in Client Master"
    QRadioButton* Option2;  // "Code Missing in Client Fixes"
    grid::Grid* Grid1;
    QPushButton* Command2;  // "&Show"
    QPushButton* Command3;  // "Update"
    QPushButton* Command1;  // "&Exit"

    void Command2_Click();
    void Command3_Click();
    void Command1_Click();

private:
    const Session& session_;
};

}  // namespace velto::accounts
