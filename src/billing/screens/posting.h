#pragma once

#include "PostingFields.h"
#include "PostingPrompts.h"
#include "billing/FuturesBillRun.h"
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
class QRadioButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::billing {

// "Bill Posting ( MTM+Expiry )": the futures bills of one exchange for a
// trading day or a range of days, daily MTM or expiry. The window reads its
// fields into the run's request; the run and the range are logic classes the
// daily batch drives as well.
class posting : public QDialog, public PostingFields {
    Q_OBJECT
public:
    posting(Session& session, ScreenRegistry* registry, QWidget* parent = nullptr);

    // True while the last "Proceed(F9)" ran a range of days.
    bool Post_Range = false;

    // The generated trades of a day, in a transaction of their own.
    void PCF(const QDate& TradeDate, const QString& EXCHANGE, const QString& billtype);
    // One client's close-out trades at the fixed per-lot brokerage, when he
    // is on the "LOT" scheme that day.
    void brokcal(const QString& client, const QString& TradeDate);
    // "Proceed(F9)": one run for the day shown, or one per price day of the range.
    void Command4_Click();
    // The day's call-and-trade charges removed, or posted again.
    void DEL_CallTR(const QString& EXCHANGE, const QString& tdt, const QString& PDt, const QString& client);
    void Call_Tr(const QString& EXCHANGE, const QString& tdt, const QString& PDt, const QString& client);
    // The master checks of the day's GST; true (after its message and list)
    // when one failed.
    bool Validate();

    void Command3_Click();  // the client look-up
    void Command2_Click();  // "Exit(Esc)"
    void Option1_Click();   // "Daily MTM"
    void Option2_Click();   // "Expiry"
    void DTP1_LostFocus();  // the trade date's dates
    void Combo1_LostFocus();

    // The run the fields ask for, of the day in DTP1.
    BillRunRequest request() const;
    // What the last "Proceed(F9)" did, day by day.
    const RangePostingResult& rangeResult() const { return range_; }

    QString billType = QStringLiteral("DLYMTM");
    int mtmDays = 0;
    bool runOk = true;
    long lineNo = 0;
    // Shown for the exchange in the box; each run reads its own exchange's.
    QString advBrokEnable, cltrControlAc, totControlAc;
    QString capLinkName, capLinkOwner;

    QAction* mnuMissing = nullptr;  // "Missing Posting"
    QAction* mnuOption = nullptr;   // "Option Bill Posting"

private:
    void readParameters();
    void showDates(const QDate& postingDate, const QDate& previousDay);
    BillType type() const;

    Session& session_;
    ScreenRegistry* registry_;
    PostingPrompts prompts_;
    FuturesBillRun run_;
    RangePostingResult range_;
};

}  // namespace velto::billing
