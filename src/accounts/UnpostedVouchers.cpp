/*
 * Lists the voucher lines still marked 'UnPosted' and releases or cancels the vouchers they belong
 * to. A release runs its date checks first, then opens a transaction, locks the control number,
 * moves or re-dates lines where asked, and hands the resulting key to releaseVoucher. Release All
 * takes the same path once per control number, so each voucher commits by itself. Refusals travel
 * as VoucherRefused exceptions, which leave before the commit. Cancelling keeps the rows and marks
 * their status, after logging them.
 */
#include "UnpostedVouchers.h"

#include "VoucherAudit.h"
#include "VoucherType.h"

#include "common/DataLock.h"
#include "common/LedgerPosting.h"
#include "platform/db/Dialect.h"

#include <map>

namespace velto::accounts {

namespace {

const QString kValidate = QStringLiteral("Validate");

// "Order By" entries and the column each sorts by.
const std::map<QString, QString>& sortColumns() {
    // A column name cannot be bound as a parameter, so the chosen key is looked up here and only
    // these fixed texts reach the ORDER BY.
    static const std::map<QString, QString> columns{
        {QStringLiteral("Voucher Date"), QStringLiteral("v.VOUDATE")},
        {QStringLiteral("Voucher No"), QStringLiteral("v.CONTROLNO")},
        {QStringLiteral("Client Code"), QStringLiteral("p.PAR_CODE")},
        {QStringLiteral("Client Name"), QStringLiteral("p.PAR_NAME")},
        {QStringLiteral("Debit"), QStringLiteral("v.DEBIT")},
        {QStringLiteral("Credit"), QStringLiteral("v.CREDIT")},
        {QStringLiteral("Cheque No"), QStringLiteral("v.CHQNO")},
    };
    return columns;
}

// The IS NULL test is needed because NULL <> 'Cancel' is not true in SQL; without it lines with no
// status would drop out of the list.
const QString kUnreleased = QStringLiteral("v.VOUNO = 'UnPosted' AND (v.STATUS IS NULL OR v.STATUS <> 'Cancel')");

[[noreturn]] void refuse(const QString& text, const QString& title = kValidate) {
    throw VoucherRefused(ui::Message{title, text, ui::Icon::Information});
}

// A release or re-date into `date`: refused when it is locked for the user.
void checkLock(Session& s, const QString& exchange, const QDate& date) {
    if (IsVoucherDateLocked(s, exchange, date, s.vars.loginUserId))
        throw VoucherRefused(ui::Message{kValidate, QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical});
}

// Both ends of the year are accepted: for a year of 01-04 to 31-03, a voucher on 31-03 passes and
// one on the following 01-04 is refused. With no parameter row at all every date is refused.
void checkYear(const Session& s, const QDate& date) {
    const auto year = s.db().queryRow(
        QStringLiteral("SELECT FINYRFROM, FINYRTO FROM %1 ORDER BY EXCHANGE").arg(s.table(tables::CUPARA)));
    if (!year || date < year->date(0) || year->date(1) < date)
        refuse(QStringLiteral("Voucher Date should be in Financial Year!"));
}

}  // namespace

// Each text must be spelled as its key in sortColumns(); one that is not found there sorts by
// control number.
QStringList orderKeys() {
    return {QStringLiteral("Voucher Date"), QStringLiteral("Client Code"), QStringLiteral("Client Name"),
            QStringLiteral("Cheque No"),    QStringLiteral("Debit"),       QStringLiteral("Credit"),
            QStringLiteral("Voucher No")};
}

QList<UnpostedLine> listUnposted(const Session& s, const UnpostedFilter& f) {
    const QString voucherFile = s.table(tables::VOUFILE);
    QString where = QStringLiteral("v.EXCHANGE = ? AND ") + kUnreleased;
    db::Params params{f.exchange};
    // Adds a condition together with its value, so the placeholders and the bound values stay in
    // the same order.
    const auto add = [&](const QString& condition, const QVariant& value) {
        where += QStringLiteral(" AND ") + condition;
        params.add(value);
    };
    if (!f.typeCode.isEmpty())
        add(QStringLiteral("v.VOUTYPE = ?"), f.typeCode);
    if (f.date.isValid())
        add(QStringLiteral("v.VOUDATE = ?"), f.date);
    // Matches on the control number rather than the line itself, so one matching line brings in
    // its whole voucher: if voucher 120 has lines for C001 and C002, filtering on C001 lists both.
    // A cancelled line does not count as a match.
    const QString sameVoucher = QStringLiteral(
        "v.CONTROLNO IN (SELECT w.CONTROLNO FROM %1 w WHERE w.%2 = ? AND w.EXCHANGE = v.EXCHANGE "
        "AND (w.STATUS IS NULL OR w.STATUS <> 'Cancel'))");
    if (!f.client.trimmed().isEmpty())
        add(sameVoucher.arg(voucherFile, QStringLiteral("CLIENTCODE")), f.client.trimmed().toUpper());
    if (!f.cheque.trimmed().isEmpty())
        add(sameVoucher.arg(voucherFile, QStringLiteral("CHQNO")), f.cheque.trimmed().toLongLong());
    if (!f.branchCode.isEmpty())
        add(QStringLiteral("v.BRANCHID = ?"), f.branchCode);
    if (!f.user.isEmpty() && f.user != QLatin1String("All"))
        add(QStringLiteral("UPPER(v.USERID) = UPPER(?)"), f.user);
    // DESC applies to the chosen column alone; lines that tie on it still come in ascending row id
    // order, which keeps the list stable.
    const auto sort = sortColumns().find(f.orderBy);
    const QString order = (sort == sortColumns().end() ? QStringLiteral("v.CONTROLNO") : sort->second) +
                          (f.descending ? QStringLiteral(" DESC") : QString());

    QList<UnpostedLine> lines;
    auto q = s.db().query(
        QStringLiteral("SELECT v.%1, v.VOUTYPE, v.VOUDATE, v.CLIENTCODE, p.PAR_NAME, v.NARR, "
                       "v.CHQNO, v.DEBIT, v.CREDIT, v.USERID, v.BRANCHID, v.VOU_SERIES, "
                       "v.CONTROLNO, v.BANKCASHCD, v.EXCHANGE FROM %2 v JOIN %3 p ON p.PAR_CODE = v.CLIENTCODE "
                       "WHERE %4 ORDER BY %5, v.%1")
            .arg(QLatin1String(db::kRowIdColumn), voucherFile, s.table(tables::CUPARTYMST), where, order),
        params);
    // The values are placed by position, so the SELECT's columns must stay in the order of
    // UnpostedLine's fields.
    while (q.next())
        lines.append({q.value(0), q.text(1), q.date(2), q.text(3), q.text(4).left(30), q.text(5),
                      QString::number(q.integer(6)), q.number(7), q.number(8), q.text(9), q.text(10), q.text(11),
                      q.number(12), q.text(13), q.text(14)});
    return lines;
}

QString releaseChosen(Session& s, const ChosenVoucher& chosen) {
    const VoucherKey& listed = chosen.listed;
    const QDate date = chosen.releaseDate.isValid() ? chosen.releaseDate : listed.date;
    // A payment or receipt line can get its own contra on the bank or cash account, but a
    // journal's lines balance only against one another.
    if (chosen.singleLine.isValid() && listed.type == QLatin1String("JV"))
        refuse(QStringLiteral("Single Entry Release is not allowed for Journal Voucher"));
    checkLock(s, listed.exchange, listed.date);
    // The listed date was tested above in either case; a new date must also be unlocked and inside
    // the financial year.
    if (date != listed.date) {
        checkLock(s, listed.exchange, date);
        checkYear(s, date);
    }

    db::Transaction work(s.db());
    // The lock comes before the first write, and the updates below test 'UnPosted' again, since
    // the list may be out of date by now.
    lockVoucher(s, listed.controlNo);
    VoucherKey key = listed;
    const QString voucherFile = s.table(tables::VOUFILE);
    if (chosen.singleLine.isValid()) {
        // releaseVoucher works on a whole voucher key, so the single line is first given a control
        // number of its own. The other lines keep the old number and stay unreleased.
        key.controlNo = LedgerJournal(s, work).drawControlNumber();
        s.db().execute(QStringLiteral("UPDATE %1 SET CONTROLNO = ? WHERE %2 = ? AND CONTROLNO = ? "
                                      "AND VOUNO = 'UnPosted'")
                           .arg(voucherFile, QLatin1String(db::kRowIdColumn)),
                       {key.controlNo, chosen.singleLine, listed.controlNo});
    }
    // Uses key.controlNo, which a single entry has already changed: if one line of voucher 120
    // moved to 341, only 341 is re-dated. The key's date must follow, because releaseVoucher is
    // given the key.
    if (date != listed.date) {
        s.db().execute(QStringLiteral("UPDATE %1 SET VOUDATE = ? WHERE VOUDATE = ? AND VOUTYPE = ? AND "
                                      "VOUNO = 'UnPosted' AND EXCHANGE = ? AND CONTROLNO = ?")
                           .arg(voucherFile),
                       {date, listed.date, key.type, key.exchange, key.controlNo});
        key.date = date;
    }
    const QString number = releaseVoucher(s, work, key, chosen.series);
    work.commit();
    return number;
}

ui::Message ReleaseAllOutcome::message() const {
    if (refused.isEmpty())
        return ui::Message{QStringLiteral("Message"), QStringLiteral("Voucher Released Successfully"),
                           ui::Icon::Information};
    QString text = released.isEmpty() ? QStringLiteral("No voucher was released.")
                                      : QStringLiteral("Released: ") + released.join(QStringLiteral(", "));
    text += QStringLiteral("\nNot released:\n") + refused.join(QLatin1Char('\n'));
    return ui::Message{QStringLiteral("Message"), text, ui::Icon::Information};
}

ReleaseAllOutcome releaseAll(Session& s, const QList<UnpostedLine>& listed) {
    // A voucher appears once per line in the list, and emplace keeps the first: lines of 120, 118
    // and 120 give 118, then 120. Date, type and series come from that first line.
    std::map<double, const UnpostedLine*> vouchers;  // in control-number order
    for (const UnpostedLine& line : listed)
        vouchers.emplace(line.controlNo, &line);
    ReleaseAllOutcome outcome;
    for (const auto& [controlNo, line] : vouchers) {
        // Only a refusal lets the run go on. Any other exception ends it, with the vouchers before
        // it already committed.
        try {
            outcome.released << releaseChosen(
                s, ChosenVoucher{
                       VoucherKey{line->date, line->type, line->exchange, controlNo}, line->date, line->series, {}});
        } catch (const VoucherRefused& e) {
            // The number is converted to an integer first, because QString::number on a double
            // keeps six significant digits and would print 1234567 as 1.23457e+06.
            outcome.refused << QString::number(qint64(controlNo)) + QStringLiteral(": ") + e.message().text;
        }
    }
    return outcome;
}

int cancelVoucher(Session& s, const VoucherKey& listed) {
    db::Transaction work(s.db());
    lockVoucher(s, listed.controlNo);
    const QString where = QStringLiteral(
        "VOUDATE = ? AND CONTROLNO = ? AND EXCHANGE = ? AND VOUNO = 'UnPosted' "
        "AND (STATUS IS NULL OR STATUS <> 'Cancel')");
    const db::Params key{listed.date, listed.controlNo, listed.exchange};
    // Must come before the update: the shared condition leaves out cancelled lines, so afterwards
    // it would find nothing to log.
    writeAudit(s, QStringLiteral("DELETE"), storedVoucherLines(s, where, key));
    const int cancelled = s.db().execute(
        QStringLiteral("UPDATE %1 SET STATUS = 'Cancel' WHERE %2").arg(s.table(tables::VOUFILE), where), key);
    work.commit();
    return cancelled;
}

}  // namespace velto::accounts
