#pragma once

#include "accounts/GridLines.h"
#include "common/Session.h"

#include <QDate>
#include <memory>

namespace velto::report {
class Report;
}

// Late-payment charges: simple interest at a typed yearly rate on the daily
// balances of the balance records (BALANCEFILE), client by client or group by
// group, on 365 days, each day's or each total's interest rounded half to
// even. Only read: nothing is posted. Apart from the interest cycles, with
// which it shares no figure.
namespace velto::accounts {

enum class LatePaymentReport {
    ClientDetail,    // each client day by day, under his group
    ClientSummary,   // one line per client, under his group
    GroupDetail,     // each group's combined balance day by day
    GroupSummary,    // one line per group: its clients' balance-days and interest
    GroupMovements,  // the group's opening and each client's net of each date, without interest
};

struct LatePaymentRequest {
    QDate from, to;
    QString client;              // limits the client reports to him; empty: every client
    QString group;               // GROUPCLIENT; empty: every group (the movements list needs one)
    QString rateText;            // "Int(Yr %)" as typed: its leading number is the rate
    bool includeCredit = false;  // credit balances bear interest too
    LatePaymentReport report = LatePaymentReport::ClientDetail;
};

struct LatePaymentGrid {
    QStringList headings;   // of columns 1 to 3
    QList<GridLine> lines;  // below the heading row, from column 0
};

// The groups of the clients, by code, under the session's branch restriction.
QStringList latePaymentGroups(const Session& s);

// The report, ended by "**** End Of Report ****"; the movements list of no
// group is empty. Two queries whatever the number of clients: the openings
// before `from`, the movements per client and date; the days are walked here.
// Every day of the range counts once, the first day's with its movement.
LatePaymentGrid latePaymentInterest(const Session& s, const LatePaymentRequest& r);

// The grid's rows as the printed page shows them, under the titles "Late
// Payment Charges" and "Date Range : <from> To <to>" (the boxes' texts).
std::shared_ptr<report::Report> latePaymentPrint(const QStringList& headings, const QList<QStringList>& rows,
                                                 const QString& from, const QString& to);

}  // namespace velto::accounts
