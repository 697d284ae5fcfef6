#pragma once

#include "AdvanceScheme.h"
#include "common/RunResult.h"

namespace velto::billing {

// What the scheme window holds when "Save (F9)" is pressed, its boxes as
// typed (the amount and the period as text, dates as read from their boxes).
struct SchemeForm {
    QString exchange, client, link, schemeCode;
    QDate start, end;
    QString type;  // "M" or "D"
    QString periodText;
    QString serviceTax;
    QString amountText;
    QVariant chequeNo;
    QString bankCode, bankVoucherNo;
    QDate voucherDate, preClosure;
    QString autoRenew, renewType, changeSlabDate;
};

// The closure date a period gives: months end one day before the start
// plus the months (the last day of a shorter month kept), days one day
// after the start plus the days.
QDate schemeEndDate(const QDate& start, const QString& type, int period);

// The next running number of a bill type on a day, without taking it:
// for "BRV", "BPV", "CPV", "CRV" and "JV" only, else empty.
QString GET_BILLNO(const Session& s, const QString& billType, const QDate& day);
// The journal voucher number a save on `voucherDate` would take, for the
// window to show; the save draws its own.
QString previewJournalNumber(const Session& s, const QDate& voucherDate);

struct SchemeSaveResult {
    RunResult result;
    QString number;  // the journal voucher number drawn; empty for a scheme that existed
};

// "Save (F9)": the client's link account made on first use (before the
// checks, as the window always did: it stays when the checks refuse), the
// checks, then in one transaction the client's link and scheme codes and
// either a new scheme with the journal voucher moving its amount from the
// client into the link account, or the pre-closure and renewal switch of the
// scheme the client has from that start date. The message comes after the
// commit.
SchemeSaveResult saveAdvanceScheme(const Session& s, const SchemeForm& form, const AdvanceNarrations& narrations);

// "Delete": the scheme of the client, exchange, start date and journal
// voucher number, with its voucher and ledger lines.
RunResult deleteAdvanceScheme(const Session& s, const SchemeForm& form, const QString& number);

// The client's schemes of the exchange, latest start first.
QList<AdvanceScheme> clientSchemes(const Session& s, const QString& exchange, const QString& client);

}  // namespace velto::billing
