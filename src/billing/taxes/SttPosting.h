#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QString>
#include <functional>

// The commodity segment's transaction tax of a day: calculated from the
// commodity trade book into STTFILECO, then posted per client to the
// ledger under the bill number "FSTT" against a bank account. A date with
// a posting is not calculated again until its posting is removed.
namespace velto::billing::taxes {

// The tax rate the calculation window shows, in per cent of the sale value.
inline constexpr double kSttRatePercent = 0.0170;

struct SttCalculationRequest {
    QString exchange;
    QDate tradeDate;
    QString brokerCode1, brokerCode2;  // clients left out; empty: none
    double ratePercent = kSttRatePercent;
    QString userId;  // whose data lock applies
};

struct SttPostingRequest {
    QString exchange;
    QDate tradeDate;
    QDate postingDate;  // WDATE of the lines
    QString narration;
    QString bankAccount;  // the contra line's account
    bool deleteOnly = false;
    QString userId;  // whose data lock applies, written on every line
};

// Whether an earlier posting of the date is to be replaced; true for Yes.
// The daily batch answers without asking.
using SttRePostQuestion = std::function<bool(const ui::Message& question)>;

class SttPosting {
public:
    explicit SttPosting(const Session& s) : s_(s) {}

    RunResult calculate(const SttCalculationRequest& request);
    RunResult post(const SttPostingRequest& request, const SttRePostQuestion& rePost);

    // Whether the ledger holds a posting of the exchange and trade date.
    bool posted(const QString& exchange, const QDate& tradeDate) const;

    // The window's proposals for a trade date: the posting date is the
    // trade date moved on by the exchange's MTM days to a working day, the
    // narration names the trade date.
    static QDate postingDate(const Session& s, const QString& exchange, const QDate& tradeDate);
    static QString narration(const QDate& tradeDate);

    // Calculation and posting of one exchange take it, so that neither
    // runs while the other, or a second workstation, is at the same books.
    static QString lockName(const QString& exchange);

private:
    const Session& s_;
};

}  // namespace velto::billing::taxes
