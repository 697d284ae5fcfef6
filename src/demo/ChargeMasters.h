#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace velto {
struct Session;
}

namespace velto::demo {

// One NSE charge rate of the GST company, as the tax master keeps it.
struct DemoRate {
    const char* taxType;  // "TRXNTAX", "STAMP", "TAX1" .. "TAX4", "TOTMINBROK"
    const char* code;     // a client, a state or a branch code; "ZZZZZZ" the exchange's default
    const char* codeType;
    double rate;                    // TAXPER: per cent; rupees a trade where fixed; rupees a day for TOTMINBROK
    std::optional<double> options;  // OPTPER; none: the general rate
    std::optional<double> maximum;  // MAX_TAX, rupees a bill
    const char* basis;              // SPFLAG of option bills
    bool fixed;                     // FIXAMT "Y"
    const char* sepTax4;            // SEP_TAX4
};

// The GST company's NSE rates: turnover tax; stamp duty by default, for a
// state and for a branch (capped); TAX1; TAX2 a fixed amount a trade; TAX3; TAX4
// holding the turnover tax; the day's minimum brokerage, by
// default and for one client. In force from July 2017.
const QList<DemoRate>& chargeRates();
// TAX_DETAIL: whether each charge carries GST on NSE.
const QList<std::pair<const char*, bool>>& gstOnCharges();
inline const QString kMinimumBrokerageAccount = QStringLiteral("TOTMINBROK");

// The GST company's charge masters in the caller's transaction: the rates
// above, the charges' GST flags, the brokerage's service tax ended with
// June 2017, stamp duty rounded up to the rupee, the minimum brokerage's
// control account, the GST accounts and the clearing member's settings on
// the exchange. Nothing for a day of 2012.
void seedChargeMasters(Session& s, const QDate& day);

}  // namespace velto::demo
