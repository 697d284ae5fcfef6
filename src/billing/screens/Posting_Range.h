#pragma once

#include "PostingPrompts.h"
#include "billing/FuturesBillRun.h"
#include "billing/PostingReadiness.h"
#include "billing/RangePosting.h"
#include "common/Session.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Bill Posting - Date Range": the futures bills of one exchange for every
// billable day of a range, after a holiday, a late import or a correction.
// "Show" lists the days' readiness; "Start" checks the list and posts each
// billable day through the futures bill run, the expiry bills after the
// daily ones on an expiry day. The window reads its fields; the readiness
// and the plan are logic classes.
class Posting_Range : public QDialog {
    Q_OBJECT
public:
    explicit Posting_Range(Session& session, QWidget* parent = nullptr);

    QDateEdit* DTP1 = nullptr;  // "Trade Date"
    QDateEdit* DTP2 = nullptr;  // "Date To"
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;  // "Selective Client"
    QPushButton* Command3 = nullptr;
    QLineEdit* Text3 = nullptr;       // the client's name
    QCheckBox* Check1 = nullptr;      // "Delete Only"
    QCheckBox* Check2 = nullptr;      // "Check Blank Codes"
    QCheckBox* Check3 = nullptr;      // "Check Closing Rates"
    QPushButton* Command4 = nullptr;  // "Show"
    QPushButton* Command5 = nullptr;  // "Start"
    QPushButton* Command2 = nullptr;  // "&Exit"
    grid::Grid* Grid1 = nullptr;
    QLineEdit* Text2 = nullptr;  // "Current Date:"
    QLabel* Label3 = nullptr;    // the run's captions
    QAction* m_holiday = nullptr;

    // The grid's columns; the last, hidden, holds the expiry mark Start reads.
    enum Column { ColDate = 1, ColSunday, ColHoliday, ColBlankCodes, ColClosingRates, ColBilling, ColExpiry };

    // The grid's rows for the days from `first` to `last` of `exchange`.
    void BillingStat(const QDate& first, const QDate& last, const QString& exchange);
    // One day's bills of one type, as Start runs them.
    BillRunResult SingleDayBilling(const QDate& tradeDate, const QString& exchange, bool staxTurn,
                                   const QString& billType, const QString& client);

    void Command4_Click();  // "Show"
    void Command5_Click();  // "Start"
    void Command3_Click();  // the client look-up
    void Command2_Click();  // "&Exit"
    void DTP1_LostFocus();
    void Text1_LostFocus();

    // Set by Show: the exchange posts service tax on its turnover tax.
    bool staxTurn = false;
    // What the last Start did, run by run.
    const RangePostingResult& lastPosting() const { return result_; }

private:
    // The planned days, from the grid as the check pass leaves it; nothing
    // when the pass stopped.
    std::optional<QList<PlannedDay>> checkedPlan();

    Session& session_;
    PostingPrompts prompts_;
    FuturesBillRun run_;
    RangePostingResult result_;
    // The selection the grid describes.
    QString shownExchange_;
    QDate shownFrom_, shownTo_;
};

}  // namespace velto::billing
