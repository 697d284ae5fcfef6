#pragma once

#include "Session.h"

#include <utility>
#include <vector>

namespace velto {

// Numbers that no other row of the same kind carries. Dates are
// "dd-mm-yyyy" text. A number drawn inside the caller's transaction is
// taken back when the caller rolls back (but a sequence's, which is lost);
// two programs drawing at once never get the same number.

// The next value of the general sequence: control numbers of postings and
// serials of new rows.
double NextSysDbSeq(const Session& s);
// `count` values of the general sequence drawn in one statement, ascending.
std::vector<double> NextSysDbSeqs(const Session& s, qint64 count);
// Two consecutive values of the general sequence, s and s + 1: the rows of
// a delivery find their contra rows under the first number plus one. Drawn
// with their neighbours in one statement, again while another program's
// draws fall in between.
std::pair<double, double> NextSysDbSeqPair(const Session& s);
// The expression that gives each row of one INSERT ... SELECT of `rows` rows
// its own value of the general sequence.
QString SysDbSeqValuesSql(const Session& s, qint64 rows);
// The next running number of a bill or voucher type on a date.
int NextBillNo(const Session& s, const QString& billType, const QString& dateText);
// `count` consecutive running numbers of a bill or voucher type on a day,
// drawn at once: answers the first (the counter advanced by `count`). A run
// that numbers a day's vouchers draws them in one step.
int NextBillNos(const Session& s, const QString& billType, const QDate& day, int count);
// `count` consecutive numbers of a voucher series drawn at once, under the
// same rules: answers the first.
int NextVoucherNos(const Session& s, const QString& seriesKey, const QDate& voucherDate, int count,
                   const QString& monthlyKey = {});
// The next number of a voucher series (voucher type followed by the series
// code), "0000001" and on; monthly unless the series says otherwise. The
// series master lists cash vouchers under the bank vouchers' type: their
// monthly flag is read under `monthlyKey` (the key itself when empty).
QString NextVoucherNo(const Session& s, const QString& seriesKey, const QString& voucherDateText,
                      const QString& monthlyKey = {});
// Whether bills exist for the date.
bool BillExists(const Session& s, const QString& dateText);
// The next GST invoice serial of a prefix and dealing state in the month of
// the date, from the ledger rows already posted. The serial stays reserved
// until the caller's transaction ends, so post the invoice in it: refused
// (std::logic_error) when no transaction is open.
double NextGstBillNo(const Session& s, const QString& prefix, const QString& stateCode, const QString& dateText);

}  // namespace velto
