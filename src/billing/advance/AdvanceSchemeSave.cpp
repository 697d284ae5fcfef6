/*
 * Saves and deletes a client's advance scheme as the scheme window holds it, together with the
 * journal voucher that pays for it. A save makes a missing link account, runs the checks, and then
 * in one transaction updates the client and either changes the known scheme or inserts a new one
 * with its ledger entry. The voucher number ties the parts together: it is stored in the scheme
 * row, the ledger lines and the voucher copy, and a delete looks for all three by it. The preview
 * functions only read the last number, so the one shown can differ from the one drawn.
 */
#include "AdvanceSchemeSave.h"

#include "common/Counters.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/VoucherNumbers.h"

#include <QRegularExpression>

namespace velto::billing {

namespace {

const QString kJournal = QStringLiteral("JV");
const QString kSundry = QStringLiteral("Sundry Debtors/Creditors");

RunResult said(Outcome outcome, const QString& title, const QString& text, ui::Icon icon) {
    RunResult r;
    r.outcome = outcome;
    r.message = {title, text, icon, ui::Buttons::Ok};
    return r;
}

RunResult refused(const QString& text) {
    return said(Outcome::Refused, QStringLiteral("Validate"), text, ui::Icon::Warning);
}

// The number the amount text begins with; 0 when it begins with none.
double leadingNumber(const QString& text) {
    // Text after the number is ignored and a sign is kept: "5000/-" gives 5000, ".5" gives 0.5,
    // "abc" gives 0, and "-5" gives -5, which the check refuses just as it does 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
}

QString dmy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

// The save's checks, in the window's order.
std::optional<RunResult> check(const SchemeForm& f) {
    if (f.link.trimmed().isEmpty())
        return refused(QStringLiteral("Advance Brokerage Link A/c not Created"));
    if (!f.start.isValid())
        return refused(QStringLiteral("Advance Brokerage Start Date not defined"));
    // An amount that is no number, or none above 0, would save a scheme and
    // a voucher of nothing.
    if (leadingNumber(f.amountText) <= 0)
        return refused(QStringLiteral("Advance Brokerage Amount not defined"));
    if (f.periodText.trimmed().isEmpty())
        return refused(QStringLiteral("Advance Brokerage Day Period not defined"));
    // The switch itself may not be blank, but a renewal type is asked for only when the switch is
    // "Y".
    if (f.autoRenew.trimmed().isEmpty() || (f.autoRenew == QLatin1String("Y") && f.renewType.trimmed().isEmpty()))
        return refused(QStringLiteral("Advance Brokerage Renew Type not defined"));
    return std::nullopt;
}

}  // namespace

// Three months from 1 April end on 30 June; 30 days from 1 April end on 2 May. Any type but "M"
// counts days. The save stores the end date held in the form and does not work it out again.
QDate schemeEndDate(const QDate& start, const QString& type, int period) {
    return type == QLatin1String("M") ? start.addMonths(period).addDays(-1) : start.addDays(period + 1);
}

QString GET_BILLNO(const Session& s, const QString& billType, const QDate& day) {
    static const QStringList kCounted = {"BRV", "BPV", "CPV", "CRV", "JV"};
    if (!kCounted.contains(billType))
        return {};
    // With no row for the day the maximum is null and reads as 0, so the first number is 1; a
    // highest LASTNO of 41 gives 42.
    const QVariant last = s.db().scalar(QStringLiteral("SELECT MAX(LASTNO) FROM %1 WHERE BILLDATE = ? AND BILLTYPE = ?")
                                            .arg(s.table(tables::BILLNOFILE)),
                                        {day, billType});
    return QString::number(last.toLongLong() + 1);
}

QString previewJournalNumber(const Session& s, const QDate& voucherDate) {
    if (!voucherDate.isValid())
        return {};
    return journalNumberText(kJournal, GET_BILLNO(s, kJournal, voucherDate).toInt(), voucherDate);
}

SchemeSaveResult saveAdvanceScheme(const Session& s, const SchemeForm& f, const AdvanceNarrations& narrations) {
    if (f.client.trimmed().isEmpty())
        return {};
    auto& c = s.db();
    const QString parties = s.table(tables::CUPARTYMST);
    const QString link = f.link.trimmed();
    // A link account is made only for a client who is himself in the party table; it takes his
    // name with "OM-" in front.
    if (!link.isEmpty() && !PartyExists(s, link)) {
        const QString name = GetPartyName(s, f.client);
        if (PartyExists(s, f.client))
            c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, CONTRACT, GROUPCODE, GROUPLEVEL1) "
                                     "VALUES (?, ?, 'N', ?, ?)")
                          .arg(parties),
                      {link, QStringLiteral("OM-") + name, kSundry, kSundry});
    }
    // The checks run before the transaction opens, so a refusal leaves the client's codes and
    // schemes as they were.
    if (const auto refusal = check(f))
        return {*refusal, {}};

    SchemeSaveResult out;
    db::Transaction work(c);
    c.execute(QStringLiteral("UPDATE %1 SET FDMARGINCODE = ? WHERE PAR_CODE = ?").arg(parties), {link, f.client});
    // A blank scheme code leaves the client's present one in place.
    if (!f.schemeCode.trimmed().isEmpty())
        c.execute(QStringLiteral("UPDATE %1 SET SCHEMECODE = ? WHERE PAR_CODE = ?").arg(parties),
                  {f.schemeCode.trimmed(), f.client});
    const QString schemes = s.table(tables::ADVANCEBROKMST);
    // Client, exchange and start date decide between change and insert. For a known scheme just
    // the pre-closure and the renewal switch are written: another amount, period or renewal type
    // in the form is not stored, and no second voucher is posted.
    const bool known = c.exists(
        QStringLiteral("SELECT 1 FROM %1 WHERE ADVCLIENTCD = ? AND EXCHANGE = ? AND ADVBROKSTARTDATE = ?").arg(schemes),
        {f.client, f.exchange, f.start});
    if (known) {
        c.execute(QStringLiteral("UPDATE %1 SET PRECLOSUREDATE = ?, AUTORENEW = ? WHERE ADVCLIENTCD = ? AND "
                                 "ADVBROKSTARTDATE = ? AND EXCHANGE = ?")
                      .arg(schemes),
                  {f.preClosure, f.autoRenew, f.client, f.start, f.exchange});
    } else {
        // Drawn here, inside the save: two workstations never share a number.
        out.number = journalNumberText(kJournal, NextBillNos(s, kJournal, f.voucherDate, 1), f.voucherDate);
        const double amount = leadingNumber(f.amountText);
        AdvanceScheme a;
        a.exchange = f.exchange;
        a.client = f.client;
        a.link = link;
        a.advExchange = QStringLiteral("All");
        a.start = f.start;
        a.type = f.type;
        a.period = f.periodText.trimmed().toInt();
        a.end = f.end;
        a.serviceTax = f.serviceTax;
        a.amount = amount;
        a.chequeNo = f.chequeNo;
        a.bank = f.bankCode.trimmed();
        a.bankVoucherNo = f.bankVoucherNo;
        a.bankVoucherDate = f.voucherDate;
        a.jvNo = out.number;
        a.jvDate = f.voucherDate;
        a.preClosure = f.preClosure;
        a.autoRenew = f.autoRenew;
        a.renewType = f.renewType.trimmed();
        a.changeSlabDate = f.changeSlabDate;
        insertSchemes(s, {a});
        const QString period = QStringLiteral(" For the Period(%1 to %2)").arg(dmy(f.start), dmy(f.end));
        // The flag is left unset, so these lines carry neither the "G" of the daily postings nor
        // the "V" by which undoing a day knows a renewal.
        const auto line = [&](const QString& account, const QString& narration, double debit, double credit) {
            LedgerLine l =
                advanceLine(s, f.exchange, out.number, f.voucherDate, {}, account, narration + period, debit, credit);
            l.settlement = QStringLiteral("N");
            return l;
        };
        LedgerEntry e;
        e.key = out.number;
        e.date = f.voucherDate;
        e.lines = {line(link, narrations.renewalCredit, 0, amount), line(f.client, narrations.renewalDebit, amount, 0)};
        e.voucher = advanceVoucher(s, out.number);
        postLedgerEntry(s, work, std::move(e));
    }
    work.commit();
    out.result =
        said(Outcome::Done, QStringLiteral("Message"), QStringLiteral("Successfully Saved"), ui::Icon::Information);
    return out;
}

// The scheme row is matched by its start date, the voucher copy and the ledger lines by the
// voucher date, so the form has to hold both dates as they were saved. FLAG 'A' and POSTED 'A' are
// the marks that advanceVoucher and advanceLine set; rows of the same number with another mark
// stay.
RunResult deleteAdvanceScheme(const Session& s, const SchemeForm& f, const QString& number) {
    auto& c = s.db();
    db::Transaction work(c);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE ADVCLIENTCD = ? AND EXCHANGE = ? AND ADVJVNO = ? AND "
                             "ADVBROKSTARTDATE = ?")
                  .arg(s.table(tables::ADVANCEBROKMST)),
              {f.client, f.exchange, number, f.start});
    c.execute(QStringLiteral("DELETE FROM %1 WHERE VOUNO = ? AND EXCHANGE = ? AND FLAG = 'A' AND VOUDATE = ?")
                  .arg(s.table(tables::VOUFILE)),
              {number, f.exchange, f.voucherDate});
    LedgerJournal(s, work).remove(BookRows{QStringLiteral("BILLNO = ? AND EXCHANGE = ? AND POSTED = 'A' AND WDATE = ?"),
                                           {number, f.exchange, f.voucherDate}});
    work.commit();
    return said(Outcome::Done, QStringLiteral("Message"), QStringLiteral(" Successfully Deleted Entry"),
                ui::Icon::Information);
}

// schemesWhere orders by client and then by start date; with a single client, reversing the list
// is enough to turn the start dates round.
QList<AdvanceScheme> clientSchemes(const Session& s, const QString& exchange, const QString& client) {
    QList<AdvanceScheme> schemes = schemesWhere(s, exchange, QStringLiteral("a.ADVCLIENTCD = ?"), {client});
    std::reverse(schemes.begin(), schemes.end());
    return schemes;
}

}  // namespace velto::billing
