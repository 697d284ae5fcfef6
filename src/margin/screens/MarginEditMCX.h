#pragma once

#include "MarginEditScreen.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace velto::margin {

// "Margin Edit ( MCX )": the day's MG13 margins of MCX-SX, on the margin
// edit machinery of every exchange with MCX-SX's rules.
class MarginEditMCX : public MarginEditScreen {
    Q_OBJECT
public:
    explicit MarginEditMCX(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    // Grid columns, counted as the grid counts them.
    enum Column {
        FileCode = 1,
        ClientName,
        ClientId,
        TotalMargin,
        RegularMargin,
        SpecialMargin,
        DepositMargin,
        MarginAc,
        SecurityAc,
        DemVal,
        FinBal,
        AdjustMgDr,
        RowId,
        ShortFall,
        CommBal,
        NseCurrency,
        BseBal,
        ShortFallWithBalances,
        BankReceipt,
        DpPoa,
        Fdr,
        ColumnCount = Fdr
    };

    DepositRequest depositRequest() const override;
    MarginStatementRequest statementRequest() const override;
    // The program's folder: the day's folder goes below it.
    StatementFolders statementFolders() const override;

    void Form_Load();
    void penalpos_Click();  // Penality Posting on the Basis of File

    QGroupBox* Frame3 = nullptr;  // the deposit options
    QCheckBox *Check3 = nullptr, *Check5 = nullptr, *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr,
              *Check9 = nullptr, *Check10 = nullptr, *Check11 = nullptr, *Check12 = nullptr, *Check13 = nullptr,
              *Check16 = nullptr, *Check17 = nullptr, *Check18 = nullptr, *Check19 = nullptr, *Check20 = nullptr,
              *Check21 = nullptr, *Check22 = nullptr, *Check23 = nullptr, *Check24 = nullptr, *Check25 = nullptr;
    QGroupBox* Frame4 = nullptr;                                              // which capital-market balances count
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;  // "Debit", "Credit", "Both"
    QCheckBox* Check15 = nullptr;                                             // "New": the statements' collateral
    QPushButton* penalpos = nullptr;                                          // "Penality Posting on the Basis of File"

private:
    void buildControls();
    void buildLayout();
};

}  // namespace velto::margin
