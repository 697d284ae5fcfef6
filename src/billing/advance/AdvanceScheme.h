#pragma once

#include "common/LedgerPosting.h"
#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace velto::billing {

inline constexpr char kEndOfScheme[] = "END-OF-SCHEME";
inline constexpr char kEndOfBrokerage[] = "END-OF-BROKERAGE";

// One advance brokerage scheme (ADVANCEBROKMST), known by its client,
// exchange and start date.
struct AdvanceScheme {
    QString exchange, client, link, advExchange;
    QDate start, end;
    QString type;  // "D": the period counts days; anything else months
    int period = 0;
    QString serviceTax;
    double amount = 0;
    QVariant chequeNo;
    QString bank, bankVoucherNo;
    QDate bankVoucherDate;
    QString jvNo;
    QDate jvDate, preClosure;
    QString autoRenew, renewType, changeSlabDate;

    // The last day the advance counts: the pre-closure where there is one.
    QDate lastDay() const { return preClosure.isValid() ? preClosure : end; }
    bool runsOn(const QDate& day) const {
        return start <= day && end >= day && (!preClosure.isValid() || preClosure >= day);
    }
    bool renews(const char* kind) const {
        return autoRenew == QLatin1String("Y") && renewType == QLatin1String(kind) && !preClosure.isValid();
    }
    // `from` moved on by the scheme's period: days for a "D" scheme, months
    // (the last day of a month staying the last) for any other.
    QDate afterPeriod(const QDate& from) const;
};

// The columns AdvanceScheme reads, in its order, for `SELECT ... FROM ADVANCEBROKMST a`.
QString schemeColumns();
AdvanceScheme readScheme(const db::Row& row);
// The schemes of `exchange` that meet `condition` (over alias a), ordered by
// client and start date.
QList<AdvanceScheme> schemesWhere(const Session& s, const QString& exchange, const QString& condition,
                                  const db::Params& params);
// Writes `schemes` as new rows of ADVANCEBROKMST, many to a statement.
void insertSchemes(const Session& s, const QList<AdvanceScheme>& schemes);

// A line of an advance brokerage journal voucher (bill number the voucher's
// number, TRN_TYPE "V", POSTED "A", the user as he logged in); `flag` is
// TRN_FLAG: "G" for the day's transfers and forfeitures, "V" for renewals.
LedgerLine advanceLine(const Session& s, const QString& exchange, const QString& number, const QDate& valueDate,
                       const QString& flag, const QString& account, const QString& narration, double debit,
                       double credit);
// Its copy in the voucher file: VOUTYPE "JV", FLAG "A", SETTNO "N".
VoucherCopy advanceVoucher(const Session& s, const QString& number);

// Runs `run` over `values` in chunks small enough for either engine to
// bind, each with the placeholders of its chunk and the chunk's values
// after `before`.
void inChunks(const QVariantList& values, const db::Params& before,
              const std::function<void(const QString& placeholders, const db::Params& params)>& run);
void inChunks(const QStringList& values, const db::Params& before,
              const std::function<void(const QString& placeholders, const db::Params& params)>& run);

// The settings row (ADVANCEBROK_FIXES), read once per run: the first row,
// or none (daily narrations empty, renewal narrations "AMOUNT TRANSFER").
struct AdvanceNarrations {
    QString transferDebit, transferCredit, forfeited;  // BROKPOSTDEBITNARR, BROKPOSTCREDITNARR, FORFEITEDNARR
    QString renewalCredit, renewalDebit;               // JVCREDITNARR, JVDEBITNARR
    static AdvanceNarrations read(const Session& s);
};

}  // namespace velto::billing
