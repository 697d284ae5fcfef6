#pragma once

#include "PostingFields.h"
#include "PostingPrompts.h"
#include "billing/OptionBillRun.h"
#include "billing/RangePosting.h"
#include "common/Session.h"

#include <QDialog>

namespace velto::billing {

// "Bill Posting ( Option+Expiry )": the option bills of one exchange for a
// trading day or a range of price days, the daily premium bills or the
// exercise and assignment bills of an expiry. The window reads its fields
// into the run's request; the run and the range are logic classes the daily
// batch drives as well.
class Option_Posting : public QDialog, public PostingFields {
    Q_OBJECT
public:
    explicit Option_Posting(Session& session, QWidget* parent = nullptr);

    // "Proceed(F9)": one run for the day shown, or one per price day of the range.
    void Command4_Click();
    // The generated trades of a day (the exercise and assignment trades of
    // an expiry, then the lots and reference rates), in a transaction of
    // their own.
    void PCF(const QDate& TradeDate, const QString& EXCHANGE, const QString& billtype);
    // One client's exercise and assignment trades at the fixed per-lot
    // brokerage, when he is on the "LOT" scheme that day.
    void brokcal(const QString& client, const QString& TradeDate);

    void Command3_Click();  // the client look-up
    void Command2_Click();  // "Exit(Esc)"
    void Option1_Click();   // "Option MTM"
    void Option2_Click();   // "Expiry"
    void DTP1_LostFocus();  // the trade date's dates
    void Combo1_LostFocus();

    // The run the fields ask for, of the day in DTP1.
    BillRunRequest request() const;
    // What the last "Proceed(F9)" did, day by day.
    const RangePostingResult& rangeResult() const { return range_; }

    QString billType = QStringLiteral("OPTDLY");
    int mtmDays = 0;
    bool runOk = true;
    long lineNo = 0;
    bool rangePosting = false;  // true while the last "Proceed(F9)" ran a range of days

private:
    BillType type() const;
    void showDates();

    Session& session_;
    PostingPrompts prompts_;
    OptionBillRun run_;
    RangePostingResult range_;
};

}  // namespace velto::billing
