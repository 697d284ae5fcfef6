#pragma once

#include "common/Session.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// The transaction tax on the day's commodity sales (COTRNMAST) as the
// three-level file STTFILECO: one record "30" per client and contract, one
// "20" per client, one "10" for the day, all of TYPE "M". The STT posting
// posts the records "20" to the client ledgers.
class SttFile {
public:
    explicit SttFile(const Session& s) : s_(s) {}

    // Replaces the exchange's records of `tradeDate` inside the caller's open
    // transaction (std::logic_error outside one). `ratePercent` is the tax in
    // per cent of the sale value; sales of a client equal to either broker
    // code are left out (an empty code leaves out nobody). The records "20"
    // are rounded to the rupee before the exchange's tax-on-bill date
    // (FOSTTONBILLEFFECTDATE), or when it has none. Answers the records "30"
    // written: none on a day without taxable sales.
    int BuildSttFile(const QString& exchange, const QDate& tradeDate, double ratePercent,
                     const QString& brokerCode1 = {}, const QString& brokerCode2 = {});

private:
    const Session& s_;
};

}  // namespace velto::billing
