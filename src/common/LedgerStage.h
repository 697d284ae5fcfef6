#pragma once

#include "LedgerPosting.h"

// The session's staging tables of the lines set-based statements give the
// journal (temporary tables), and the checks made of them when it closes.
namespace velto::posting {

inline const QString kStage = QStringLiteral("VELTO_LEDGER_STAGE");
inline const QString kStockStage = QStringLiteral("VELTO_STOCK_STAGE");
inline const QStringList kStagedStockColumns = {
    QStringLiteral("WDATE"),      QStringLiteral("CLIENTCODE"), QStringLiteral("EXCHANGE"),
    QStringLiteral("SYMBOL"),     QStringLiteral("EXPIRYDATE"), QStringLiteral("INSTRUMENT_TYPE"),
    QStringLiteral("TRXTYPE"),    QStringLiteral("NARR"),       QStringLiteral("BILLNO"),
    QStringLiteral("VALUE_DATE"), QStringLiteral("DEBIT"),      QStringLiteral("CREDIT"),
    QStringLiteral("MULTIPLIER"), QStringLiteral("BROK")};

// Refuses the journal (RefusedLine) for a staged line without an account or
// with a negative side where its posting asked for none.
void refuseStagedLines(db::Connection& c, bool ledger, bool stock);

// The staged lines in paise, per entry and exchange (ENTRYKEY, EXCHANGE,
// debits, credits): a query to be finished by a WHERE or GROUP BY clause
// over ENTRYKEY and EXCHANGE.
QString stagedSums(const db::Dialect& d, bool ledger, bool stock);

// The lines a statement staged under `key`, for the refusal.
QList<LedgerLine> stagedLines(db::Connection& c, const QString& key);

}  // namespace velto::posting
