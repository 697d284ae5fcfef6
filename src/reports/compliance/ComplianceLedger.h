#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>

namespace velto::reports::compliance {

enum class LedgerView {
    Detail,      // a row per client and day
    ClientWise,  // "ClientWise Ledger": a row per client, the days summed
    DateWise,    // "DateWise Ledger": a row per day, the clients summed
};

struct ComplianceLedgerRequest {
    QDate dateFrom, dateTo;
    QString exchange;
    QStringList clients;          // clientPieces of "Client Code"
    bool includeCapital = false;  // "Include Capital Financial": the capital-market balance in the shortfall
    LedgerView view = LedgerView::Detail;
};

struct ComplianceLedgerRow {
    QString code;  // empty in the DateWise view
    QDate day;     // none in the ClientWise view
    QString name;
    std::optional<double> capital;  // none where the rows were calculated without the capital market
    double financial = 0, margin = 0, securities = 0;
    // Balance and collateral less the margin, with the capital-market
    // balance when asked (a row calculated without it adds nothing).
    double shortfall = 0;
};

// The calculated rows of the request, of clients in the client master only.
QList<ComplianceLedgerRow> complianceLedger(const Session& s, const ComplianceLedgerRequest& r);

}  // namespace velto::reports::compliance
