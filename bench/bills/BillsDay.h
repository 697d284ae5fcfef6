#pragma once

// The bills benchmark's day: a generated NSE day of futures, expiring
// futures and options for 10,000 clients, each on his settings, with rate
// rows by client, state, branch and default; and the yardstick of its
// bills, plain grouped INSERT ... SELECTs of the rows they keep.

#include "EmptyCompany.h"
#include "billing/BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::bench {

inline const QString kBillsOwner = QStringLiteral("BENCH");
inline const QDate kBillsDay{2024, 1, 29};  // the near month's expiry
constexpr int kBillsClients = 10000;
inline const QList<billing::BillType> kBillTypes{billing::BillType::DlyMtm, billing::BillType::DlyExp,
                                                 billing::BillType::OptDly};

// The client code of the i-th trade or client.
QString billsClient(qint64 i);

// A company with the clients, their NSE settings, the day's rate rows and trades.
class BillsCompany {
public:
    BillsCompany(const QString& engine, qint64 trades);
    Session& session() { return company_.session(); }
    // What the posting runs need beyond the bills: the control accounts of
    // the charges and the bill amounts, and the day's closing prices of
    // every contract traded and of every expiring symbol.
    void readyForPosting();

private:
    void fill(qint64 trades);
    EmptyCompany company_;
};

// The yardstick: what the day's bills keep, written in one transaction by
// one plain grouped INSERT ... SELECT a table from the day's trades (of
// `client` alone when given): a contract detail row per client, contract
// and status of each bill type, as SCRIPSUMCUR keeps them, and a bill per
// client and bill type, as CUBILL does, each into a copy of its table with
// the table's indexes, on the disk and logged as the bills are. The rows
// written in `detail` and `bills`.
double plainBillRows(Session& s, qint64* detail, qint64* bills, const QString& client = {});

}  // namespace velto::bench
