#pragma once

#include "LedgerPosting.h"

// The columns the posting door writes and the rows it builds of the lines it
// is handed: the ledger (PARTYTRN), the stock ledger (CUSTOCKTRN) and the
// voucher file's copies (VOUFILE).
namespace velto::posting {

inline const QStringList kLedgerColumns = {
    QStringLiteral("WDATE"),  QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"),   QStringLiteral("SEGMENT"),
    QStringLiteral("NARR"),   QStringLiteral("BILLNO"),   QStringLiteral("VALUE_DATE"), QStringLiteral("DEBIT"),
    QStringLiteral("CREDIT"), QStringLiteral("TRN_TYPE"), QStringLiteral("CONTROLNO")};
inline const QStringList kStockColumns = {
    QStringLiteral("WDATE"),      QStringLiteral("CLIENTCODE"), QStringLiteral("EXCHANGE"),
    QStringLiteral("SYMBOL"),     QStringLiteral("EXPIRYDATE"), QStringLiteral("INSTRUMENT_TYPE"),
    QStringLiteral("TRXTYPE"),    QStringLiteral("NARR"),       QStringLiteral("BILLNO"),
    QStringLiteral("VALUE_DATE"), QStringLiteral("DEBIT"),      QStringLiteral("CREDIT"),
    QStringLiteral("CLOSRATE"),   QStringLiteral("MULTIPLIER"), QStringLiteral("CONTROLNO"),
    QStringLiteral("RECVD"),      QStringLiteral("DELVRD"),     QStringLiteral("BROK")};

// The columns a journal's handed lines name beyond the fixed ones: a ledger
// of an older installation lacks some, so only a journal whose lines carry
// them names them.
struct OptionalColumns {
    bool reason = false;   // REASON, INSTR_TYPE: the voucher subsystem's
    bool origin = false;   // the audit and GST-state columns
    bool charges = false;  // the charges of delivery and trade lines
    bool marks = false;    // FLAG, SETTNO of the voucher copies
};
OptionalColumns optionalColumns(const QList<LedgerEntry>& entries);

QStringList ledgerColumns(const OptionalColumns& named);
QStringList voucherColumns(const OptionalColumns& named);

db::Params ledgerRow(const LedgerEntry& e, const LedgerLine& l, const OptionalColumns& named);
db::Params stockRow(const LedgerEntry& e, const StockLine& l);
// The voucher file's copy of a ledger line of the entry's `voucher`, entered at `entered`.
db::Params voucherRow(const LedgerEntry& e, const VoucherCopy& voucher, const LedgerLine& l, const QDateTime& entered,
                      const OptionalColumns& named);

}  // namespace velto::posting
