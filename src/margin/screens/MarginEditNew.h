#pragma once

#include "MarginEditScreen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace velto::margin {

// "Margin Edit": a day's client margins of NSE, USE or BSE with the collateral
// held against them, corrected and completed by hand.
class MarginEditNew : public MarginEditScreen {
    Q_OBJECT
public:
    explicit MarginEditNew(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    // Grid columns, counted as the grid counts them.
    enum Column {
        FileCode = 1,
        ClientName,
        ClientId,
        TotalMargin,
        ExtremeLoss,
        InitialMargin,
        DepositMargin,
        MarginAc,
        SecurityAc,
        DemVal,
        FinBal,
        AdjustMgDr,
        RowId,
        SpecMargin,
        ShortFall,
        CommBal,
        McxCurrency,
        BseBal,
        ShortFallWithBalances,
        BankReceipt,
        DpPoa,
        Fdr,
        MtmT1,
        ColumnCount = MtmT1
    };

    DepositRequest depositRequest() const override;
    MarginStatementRequest statementRequest() const override;
    StatementFolders statementFolders() const override;

    void Form_Load();
    void Combo2_Click();  // choosing the exchange
    void mnuDefaultParameter_Click();

    QCheckBox* Check22 = nullptr;  // "NSE Interest Future Index"
    QComboBox* Combo1 = nullptr;   // "File Type"
    QGroupBox* Frame3 = nullptr;   // the deposit options
    QCheckBox *Check3 = nullptr, *Check5 = nullptr, *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr,
              *Check9 = nullptr, *Check10 = nullptr, *Check11 = nullptr, *Check12 = nullptr, *Check13 = nullptr,
              *Check15 = nullptr, *Check16 = nullptr, *Check17 = nullptr, *Check20 = nullptr, *Check21 = nullptr,
              *Check23 = nullptr, *Check24 = nullptr, *Check25 = nullptr, *Check26 = nullptr, *Check27 = nullptr,
              *Check29 = nullptr, *Check31 = nullptr;
    QGroupBox* Frame4 = nullptr;                                              // which capital-market balances count
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;  // "Credit", "Debit", "Both"
    QLineEdit* Text8 = nullptr;                                               // the next working day
    QCheckBox *Check18 = nullptr, *Check19 = nullptr;
    QLineEdit* Text7 = nullptr;  // "Export File": the statements' folder

protected:
    QString fileType() const override;
    bool interestFutures() const override;

private:
    void buildControls();
    void buildLayout();
    void connectHandlers();
};

}  // namespace velto::margin
