#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::reports::compliance {

// "Client Code" as the compliance screens read it: the text split at every
// comma, each piece as typed; an empty text names no one, so every client.
QStringList clientPieces(const QString& text);

struct ComplianceRequest {
    QDate dateFrom, dateTo;
    QString exchange;
    QStringList clients;          // clientPieces of "Client Code"
    bool includeCapital = false;  // "Include Capital Financial"
};

// Each client's figures of every day he has a margin on the exchange, into
// PCRTABLE: his ledger balance at the day's end without the daily margin
// postings, the margin, his capital-market balance when asked and the value
// of his deposited securities. A day's earlier rows of the run's clients are
// replaced whole, in one transaction, so the ledger never shows a half-made
// balance as a real zero.
class ComplianceCalculation {
public:
    explicit ComplianceCalculation(const Session& s) : s_(s) {}

    // The work tables the run fills, made before its transaction.
    void prepare();
    RunResult run(const ComplianceRequest& r);

private:
    const Session& s_;
};

}  // namespace velto::reports::compliance
