#pragma once

#include "billing/BillRun.h"
#include "common/Session.h"

class QLabel;
class QWidget;

namespace velto::billing {

// The windows a bill run opens inside its transaction, as the posting
// screens show them: the reference-rate question, the brokerage check list,
// the expiry reminder, the client taxes list, the master checks' list and
// the trial difference; and its captions in the screen's status line.
class PostingPrompts : public BillRunPrompts {
public:
    PostingPrompts(Session& s, QWidget* parent) : s_(s), parent_(parent) {}
    // Where the run's captions show; none: nowhere.
    void showCaptionsIn(QLabel* status) { status_ = status; }

    void progress(const QString& caption) override;
    bool continueWithoutReferenceRate() override;
    bool continueWithoutBrokerage(const QStringList& clients) override;
    void expiryReminder(const QString& text) override;
    bool confirmTaxExemptions(const QDate& tradeDate, const QString& exchange, const QString& client) override;
    void masterCheckFailed(const MasterCheckFinding& finding) override;
    bool confirmTrialDifference(double difference) override;

private:
    Session& s_;
    QWidget* parent_;
    QLabel* status_ = nullptr;
};

}  // namespace velto::billing
