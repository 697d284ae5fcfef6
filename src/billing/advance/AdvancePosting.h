#pragma once

#include "AdvanceScheme.h"
#include "common/Session.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// What the day's brokerage of a scheme client is read from.
enum class AdvanceBasis {
    TradeDate,  // his trades of the day, taxed at the day's rate
    BillDate,   // his bills of the day, brokerage and tax as billed, one voucher per bill date
};

// One exchange's day of advance brokerage, inside the caller's open
// transaction, after the day's earlier postings were removed: each scheme
// client's brokerage with its tax moves from his link account to him,
// capped at what is left; a scheme set to renew when its advance runs out
// ends that day and renews from the next; what is left in the link account
// of a scheme that ends or is closed early that day is forfeited to
// `forfeitAccount` with its tax carved out; schemes set to renew at their
// end renew from the next day.
class AdvancePosting {
public:
    AdvancePosting(const Session& s, db::Transaction& transaction, QString exchange, QDate day, QString forfeitAccount,
                   AdvanceBasis basis);

    // Answers the journal entries written.
    int post();

private:
    const Session& s_;
    db::Transaction& transaction_;
    QString exchange_;
    QDate day_;
    QString forfeitAccount_;
    AdvanceBasis basis_;
};

}  // namespace velto::billing
