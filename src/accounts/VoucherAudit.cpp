/*
 * Writes two logs of voucher changes: whole line images under a status, and a short record of
 * which fields of a released line changed. Images come either from a posted entry in memory or
 * from rows read back from the voucher file or the ledger, all brought to the one AuditRow shape.
 * Nothing here opens a transaction, so the caller must hold one if the log is to stand or fall
 * with the change it describes.
 */
#include "VoucherAudit.h"

#include "platform/loader/RowWrites.h"

#include "common/Rounding.h"
#include "platform/db/Dialect.h"

namespace velto::accounts {

namespace {

// writeAudit splits this text at ", " and adds its values in the same order, so a column added
// here needs its value at the same place there.
const QString kLogColumns = QStringLiteral(
    "EXCHANGE, WDATE, BILLNO, PARTY_CD, NARR, DEBIT, CREDIT, CONTROLNO, SETTNO, VALUE_DATE, USERID, STATUS, "
    "CHNGDATE, CHNGTIME, MACHINEIP, ACNO, CHQNO");

struct Stamp {
    QDate day;
    QString time;
};

Stamp stampOf(const Session& s, const QDateTime& at = {}) {
    // The clock is read once for both parts; two reads around midnight could pair the old day with
    // the new time.
    const QDateTime now = at.isValid() ? at : s.db().serverNow();
    return {now.date(), now.toString(QStringLiteral("HH:mm:ss"))};
}

// An amount as the field change log writes it: plain decimals, no
// separators, no trailing zeros ("1000", "1000.5").
QString plain(double amount) {
    // Two decimals are always written first, so the zeros cut are decimals: 1000 becomes
    // "1000.00", then "1000.", then "1000". Without the point the loop would cut it to "1". A tiny
    // negative amount can end as "-0", which is turned into "0".
    QString text = QString::number(roundDecimal(amount, 2), 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// Zero means no control number and is logged as NULL.
QVariant numberOrNull(double controlNo) { return controlNo == 0 ? QVariant() : QVariant(controlNo); }

// The rows of `select`: exchange, date, number, account, narration, debit,
// credit, control number, settlement, value date, cheque (a number in the
// voucher file, text in the ledger), bank account.
QList<AuditRow> storedLines(const Session& s, const QString& select, const db::Params& params, bool numericCheque) {
    QList<AuditRow> rows;
    // The ordering is appended here, so `select` must end with its WHERE clause.
    auto q = s.db().query(select + QStringLiteral(" ORDER BY %1").arg(QLatin1String(db::kRowIdColumn)), params);
    // Columns are read by position. The user logged is the one signed in, not the one stored on
    // the line, and a NULL cheque stays empty instead of becoming "0".
    while (q.next())
        rows.append({q.text(0), q.date(1), q.text(2), q.text(3), q.text(4), q.number(5), q.number(6), q.number(7),
                     q.text(8), q.date(9), s.vars.loginUserId,
                     q.isNull(10)    ? QString()
                     : numericCheque ? QString::number(q.integer(10))
                                     : q.text(10),
                     q.text(11)});
    return rows;
}

}  // namespace

void writeAudit(const Session& s, const QString& status, const QList<AuditRow>& rows, const QDateTime& at) {
    if (rows.isEmpty())
        return;
    // One stamp serves all the rows, so the lines of one event carry the same time.
    const Stamp stamp = stampOf(s, at);
    db::Params params;
    // The values form one flat list, seventeen for each row, matching kLogColumns.
    for (const AuditRow& r : rows)
        params.add(r.exchange)
            .add(r.date)
            .add(r.billNo)
            .add(r.account)
            .add(r.narration)
            .add(r.debit)
            .add(r.credit)
            .add(numberOrNull(r.controlNo))
            .add(r.settlement)
            .add(r.valueDate)
            .add(r.userId)
            .add(status)
            .add(stamp.day)
            .add(stamp.time)
            .add(s.vars.machineIp)
            .add(r.accountNo)
            .add(r.chequeNo);
    loader::writeRows(s.db(), {s.owner(tables::VOUFILE_LOG), tables::VOUFILE_LOG.text()},
                      kLogColumns.split(QStringLiteral(", ")), params);
}

QList<AuditRow> auditRowsOf(const LedgerEntry& posted) {
    QList<AuditRow> rows;
    // A line without a value date takes the entry's posting date. The bank account is left empty,
    // as storedLedgerLines does too.
    for (const LedgerLine& l : posted.lines)
        rows.append({l.exchange, posted.date, l.billNo, l.account, l.narration, l.debit, l.credit, l.controlNo,
                     l.settlement, l.valueDate.isValid() ? l.valueDate : posted.date, l.userId, l.chequeNo, QString()});
    return rows;
}

QList<AuditRow> storedVoucherLines(const Session& s, const QString& where, const db::Params& params) {
    // The voucher file's ENTRYDATE fills the log's value date.
    return storedLines(s,
                       QStringLiteral("SELECT EXCHANGE, VOUDATE, VOUNO, CLIENTCODE, NARR, DEBIT, CREDIT, CONTROLNO, "
                                      "SETTNO, ENTRYDATE, CHQNO, ACNO FROM %1 WHERE %2")
                           .arg(s.table(tables::VOUFILE), where),
                       params, true);
}

QList<AuditRow> storedLedgerLines(const Session& s, const QString& where, const db::Params& params) {
    // The NULL holds the place of the bank account, keeping the twelve columns storedLines reads.
    return storedLines(s,
                       QStringLiteral("SELECT EXCHANGE, WDATE, BILLNO, PARTY_CD, NARR, DEBIT, CREDIT, CONTROLNO, "
                                      "SETTNO, VALUE_DATE, CHQNO, NULL FROM %1 WHERE %2")
                           .arg(s.table(tables::PARTYTRN), where),
                       params, false);
}

std::optional<FieldChange> fieldChange(const QString& storedAccount, double storedDebit, double storedCredit,
                                       const QString& account, double debit, double credit) {
    // Stored C001 with debit 1000, now C002 with debit 1500.5, gives the fields " Client: Debit",
    // before "C001:1000" and after "C002:1500.5". If only the debit changed, before is ":1000" and
    // after ":1500.5".
    FieldChange change;
    if (storedAccount != account) {
        change.fields = QStringLiteral(" Client");
        change.before = storedAccount;
        change.after = account;
    }
    const auto compare = [&](const char* field, double stored, double now) {
        // Compares the printed forms, so a floating-point difference below a paisa is not logged
        // as a change.
        if (plain(stored) == plain(now))
            return;
        change.fields += QLatin1String(field);
        change.before += QLatin1Char(':') + plain(stored);
        change.after += QLatin1Char(':') + plain(now);
    };
    compare(": Debit", storedDebit, debit);
    compare(": Credit", storedCredit, credit);
    if (change.fields.isEmpty())
        return std::nullopt;
    // Holds all three stored values, whether changed or not, so the line can be read back in full
    // from the log.
    change.original =
        storedAccount + QStringLiteral("  : ") + plain(storedDebit) + QStringLiteral(" : ") + plain(storedCredit);
    return change;
}

void writeFieldChange(const Session& s, const ChangedVoucher& voucher, const FieldChange& change) {
    const Stamp stamp = stampOf(s);
    // The control number goes in as integer text, since a large double would otherwise be printed
    // with an exponent.
    s.db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, VOUDATE, CONTROLNO, VOUNO, CHNGFIELD, CHNGITEM, CHNGTO, "
                                  "CHNGDATE, CHNGTIME, MACHINEIP, LOGIN_USERID, ORIGINAL_DATA) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(s.table(tables::VOU_LOG)),
                   {voucher.exchange, voucher.date, QString::number(qint64(voucher.controlNo)), voucher.voucherNo,
                    change.fields, change.before, change.after, stamp.day, stamp.time, s.vars.machineIp,
                    s.vars.loginUserId.toUpper(), change.original});
}

}  // namespace velto::accounts
