#pragma once

#include "PaymentControlWindow.h"

class QAction;
class QCheckBox;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Payment Control Report": per client the balances, margins, turnover,
// exposure, MTM, brokerage and debit days, as a report ("Default" or
// "Type4") and as a grid with branch and grand totals, saved as "PCR.xls".
class Paycont : public PaymentControlWindow {
    Q_OBJECT
public:
    explicit Paycont(Session& session, QWidget* parent = nullptr);

    QLineEdit* Text3 = nullptr;       // the chosen client's name
    QCheckBox* Check1 = nullptr;      // "Branchwise"
    QCheckBox* Check2 = nullptr;      // "Groupwise"
    QCheckBox* Check3 = nullptr;      // "P/L on Last Trading Date"
    QRadioButton* Option2 = nullptr;  // "Default": PCR
    QRadioButton* Option5 = nullptr;  // "Type4": PCR_NAR_JUV
    QPushButton* Command7 = nullptr;  // "Show Grid"
    QPushButton* Command9 = nullptr;  // "X&LS"
    grid::Grid* Grid1 = nullptr;
    QAction* m_full = nullptr;  // "Full Screen"

    static constexpr int kColumns = 18;  // the row numbers, then "Branch" to "Uncleared Cheque"
    static constexpr int kFirstDataRow = 2;

    void Command7_Click();  // "Show Grid"
    void SHOW_pcr_grid();
    void Command9_Click();  // "X&LS"

protected:
    void complete(paycontrol::PaymentControlRequest& request) const override;
    paycontrol::PaymentLayout printedLayout() const override;
    void clientChosen(const QString& code, const QString& name) override;
};

}  // namespace velto::reports
