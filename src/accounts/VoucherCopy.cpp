/*
 * Makes two kinds of copy. A whole voucher is read back from the voucher file and stored as a new
 * one under another date, then released at once where its exchange releases on save. Ticked lines
 * of released journal vouchers are instead repeated on companion accounts, under the same control
 * number and voucher number, in the voucher file, the ledger and the audit. companionLines lists
 * the lines still open to that, and copyToCompanions takes their row ids. Each copy runs in one
 * transaction, and its refusals return before the commit.
 */
#include "VoucherCopy.h"

#include "VoucherAudit.h"
#include "VoucherParties.h"
#include "VoucherRelease.h"
#include "VoucherRows.h"
#include "VoucherStore.h"

#include "common/LedgerPosting.h"
#include "platform/db/Dialect.h"
#include "platform/db/RowInserts.h"

#include <QSet>

namespace velto::accounts {

namespace {

const QString kValidate = QStringLiteral("Validate");
// The settlement older installations gave every companion line.
const QString kSettlement = QStringLiteral("NSE");

ui::Message validate(const QString& text) { return {kValidate, text, ui::Icon::Information}; }

// Null stays an empty text, so a missing amount is not turned into a zero: 1234.5 gives "1234.50"
// and a stored 0 gives "0.00".
QString amountText(const db::Query& q, int column) {
    return q.isNull(column) ? QString() : QString::number(q.number(column), 'f', 2);
}

// The columns a copy keeps that voucher entry's save does not write.
struct KeptColumns {
    QVariant unrealised, billNo, advance;
    bool any() const { return !unrealised.isNull() || !billNo.isNull() || !advance.isNull(); }
};

// The existing voucher as a new one of the new date, and its kept columns line by line.
struct Source {
    // When set, the voucher and the kept columns may be empty or half read and are not to be used.
    std::optional<ui::Message> refusal;
    NewVoucher voucher;
    // Entry i belongs to line i of the voucher; the two lists grow together in readSource.
    QList<KeptColumns> kept;
};

Source readSource(const Session& s, const VoucherCopyRequest& r) {
    // The half-open range finds the voucher whatever time of day its date carries: for 5 April,
    // from 5 April 00:00 up to but not including 6 April. Row id order keeps the lines in the
    // order keepColumns later pairs them in.
    auto q = s.db().query(
        QStringLiteral("SELECT CONTROLNO, VOUTYPE, EXCHANGE, VOU_SERIES, BRANCHCODE, BANKCASHCD, CLIENTCODE, NARR, "
                       "CHQNO, DEBIT, CREDIT, SETTNO, UNREAL, BILLNO, ACNO, BILLDATE, ADVANCE, REASON, INSTR_TYPE, "
                       "BROKFLAG FROM %1 WHERE VOUDATE >= ? AND VOUDATE < ? AND VOUNO = ? ORDER BY %2")
            .arg(s.table(tables::VOUFILE), QLatin1String(db::kRowIdColumn)),
        {r.from, r.from.addDays(1), r.number});
    Source out;
    // Control numbers are gathered over all the rows, because one voucher number can stand for
    // several vouchers on a day; the verdict comes after the loop.
    QSet<qint64> controls;
    VoucherHeader& h = out.voucher.header;
    while (q.next()) {
        controls.insert(qint64(q.number(0)));
        // The header is taken from the first row alone. A type code that is not known ends the
        // reading there, before the test for several vouchers.
        if (out.voucher.lines.isEmpty()) {
            const auto type = VoucherType::byCode(q.text(1));
            if (!type) {
                out.refusal = validate(QStringLiteral("Invalid Voucher Type: ") + q.text(1));
                return out;
            }
            h.type = *type;
            h.exchange = q.text(2);
            h.series = q.text(3);
            h.branch = q.text(4);
            h.bankCash = q.text(5);
            h.settlement = q.text(11);
            // A null bill date leaves the header's field as it was constructed.
            if (!q.isNull(15))
                h.billDate = q.date(15);
            h.reason = q.text(17);
            h.instrumentType = q.text(18);
            h.brokerageFlag = q.text(19);
        }
        VoucherLine line;
        // Rows are numbered afresh from 1, in stored order.
        line.row = int(out.voucher.lines.size()) + 1;
        line.code = q.text(6);
        line.narration = q.text(7);
        line.cheque = q.isNull(8) ? QString() : QString::number(q.integer(8));
        line.debit = amountText(q, 9);
        line.credit = amountText(q, 10);
        line.bankAccount = q.text(14);
        out.voucher.lines << line;
        out.kept << KeptColumns{q.value(12), q.value(13), q.value(16)};
    }
    if (controls.isEmpty())
        out.refusal =
            ui::Message{QStringLiteral("Error"), QStringLiteral("Voucher No does not Exist"), ui::Icon::Critical};
    // "UnPosted", say, is the number of every voucher of the day not yet released.
    else if (controls.size() > 1)
        out.refusal = validate(QStringLiteral("Voucher No names more than one voucher"));
    return out;
}

// The copy's lines as stored take the source lines' columns that the save
// leaves empty, line for line.
void keepColumns(const Session& s, double controlNo, const QList<KeptColumns>& kept) {
    // If no source line has any of the three columns set, the new lines need no second pass.
    bool any = false;
    for (const KeptColumns& k : kept)
        any = any || k.any();
    if (!any)
        return;
    const QString table = s.table(tables::VOUFILE);
    // Ascending row ids stand for the order in which the copy's lines were stored, so the first id
    // takes the first source line's columns. A different order here would give a line another
    // line's values.
    auto q = s.db().query(
        QStringLiteral("SELECT %1 FROM %2 WHERE CONTROLNO = ? ORDER BY %1").arg(QLatin1String(db::kRowIdColumn), table),
        {controlNo});
    QList<double> rows;
    while (q.next())
        rows << q.number(0);
    // Stops at the shorter list, and leaves alone the lines whose source had nothing to keep.
    for (qsizetype i = 0; i < rows.size() && i < kept.size(); ++i)
        if (kept[i].any())
            s.db().execute(QStringLiteral("UPDATE %1 SET UNREAL = ?, BILLNO = ?, ADVANCE = ? WHERE %2 = ?")
                               .arg(table, QLatin1String(db::kRowIdColumn)),
                           {kept[i].unrealised, kept[i].billNo, kept[i].advance, rows[i]});
}

}  // namespace

VoucherCopyOutcome copyVoucher(Session& s, const VoucherCopyRequest& r) {
    if (!r.from.isValid() || !r.to.isValid())
        return {validate(QStringLiteral("Invalid Date"))};
    // Read before the date tests, since the lock is tested for the exchange the voucher itself
    // names.
    Source source = readSource(s, r);
    if (source.refusal)
        return {source.refusal};
    VoucherHeader& h = source.voucher.header;
    if (auto refusal = checkNewVoucherDate(s, h.exchange, r.to))
        return {refusal->message};
    const bool release = releasesOnSave(s, h.exchange);

    db::Transaction work(s.db());
    h.date = r.to;
    // The entry time comes from the database server, so it does not depend on the workstation's
    // clock.
    h.now = s.db().serverNow();
    // The list holds its own copy of the voucher, so the date and time must be set before this,
    // and the new control number is read back from the list and not from `source`.
    QList<NewVoucher> one{source.voucher};
    storeVouchers(s, work, one);
    // The voucher number stays empty unless the release below gives one.
    VoucherCopyOutcome outcome{std::nullopt, one.front().header.controlNo, {}};
    // Has to follow storeVouchers, as it updates rows that exist only from then on.
    keepColumns(s, outcome.controlNo, source.kept);
    if (release) {
        try {
            outcome.voucherNo =
                releaseVoucher(s, work, {r.to, h.type.code, h.exchange, outcome.controlNo, h.series}, h.series);
        } catch (const VoucherRefused& e) {
            // Returns without committing: a copy that should be released but is refused is not
            // kept as an unposted voucher.
            return {e.message()};
        }
    }
    work.commit();
    return outcome;
}

// Account "A12" has the companion "PA12".
QString companionCode(const QString& code) { return QStringLiteral("P") + code; }

// Answers the day's released journal lines not yet marked as copied. The columns are read by
// position, so the SELECT list and the order of CompanionLine's fields must change together. The
// row id comes last and is what copyToCompanions expects back.
QList<CompanionLine> companionLines(const Session& s, const QDate& date) {
    auto q = s.db().query(QStringLiteral("SELECT VOUDATE, CLIENTCODE, VOUNO, NARR, CHQNO, DEBIT, CREDIT, CONTROLNO, "
                                         "BILLDATE, RELDATE, %1 FROM %2 WHERE VOUDATE >= ? AND VOUDATE < ? AND "
                                         "VOUTYPE = 'JV' AND VOUNO <> 'UnPosted' AND (FLAG IS NULL OR FLAG = 'N') "
                                         "ORDER BY CONTROLNO, VOUNO, %1")
                              .arg(QLatin1String(db::kRowIdColumn), s.table(tables::VOUFILE)),
                          {date, date.addDays(1)});
    QList<CompanionLine> out;
    while (q.next())
        out.append({q.date(0), q.text(1), q.text(2), q.text(3), q.isNull(4) ? QString() : QString::number(q.integer(4)),
                    q.isNull(5) ? QVariant() : QVariant(q.number(5)), q.isNull(6) ? QVariant() : QVariant(q.number(6)),
                    q.number(7), q.date(8), q.date(9), q.number(10)});
    return out;
}

std::optional<ui::Message> copyToCompanions(Session& s, const QList<double>& tickedRows) {
    if (tickedRows.isEmpty())
        return std::nullopt;
    const QString voucherFile = s.table(tables::VOUFILE);
    const QString ledger = s.table(tables::PARTYTRN);
    // The same row ids serve the claiming UPDATE and the SELECT that reads the lines back.
    db::Params rows;
    for (double row : tickedRows)
        rows.add(row);
    db::Transaction work(s.db());
    // Marking the lines first claims them: a workstation copying them at the
    // same time waits, then finds them copied and writes nothing.
    const int claimed = s.db().execute(
        QStringLiteral("UPDATE %1 SET FLAG = 'Y' WHERE %2 IN (%3) AND VOUTYPE = 'JV' AND VOUNO <> 'UnPosted' AND "
                       "(FLAG IS NULL OR FLAG = 'N')")
            .arg(voucherFile, QLatin1String(db::kRowIdColumn), db::placeholders(tickedRows.size())),
        rows);
    // Compared with the distinct ids, since a row ticked twice is updated once: ticks 7, 7 and 9
    // claim two rows. Fewer means that some line no longer met the conditions, and then none is
    // copied.
    if (claimed != QSet<double>(tickedRows.begin(), tickedRows.end()).size())
        return validate(QStringLiteral("The lines were copied meanwhile: nothing is copied"));

    // The ticked lines as stored, with what their ledger lines carry.
    struct Ticked {
        CompanionLine line;
        QString exchange, series, branch, segment, counterAccount;
    };
    QList<Ticked> ticked;
    QStringList companions;
    {
        // The segment and counter account come from subqueries with MAX, so each voucher line
        // yields exactly one row even if the ledger holds several lines for its account. A join
        // would repeat the line and copy it more than once.
        auto q = s.db().query(
            QStringLiteral(
                "SELECT v.VOUDATE, v.CLIENTCODE, v.VOUNO, v.NARR, v.CHQNO, v.DEBIT, v.CREDIT, v.CONTROLNO, "
                "v.BILLDATE, v.RELDATE, v.%1, v.EXCHANGE, v.VOU_SERIES, v.BRANCHCODE, "
                "(SELECT MAX(p.SEGMENT) FROM %3 p WHERE p.CONTROLNO = v.CONTROLNO AND p.BILLNO = v.VOUNO AND "
                "p.PARTY_CD = v.CLIENTCODE), "
                "(SELECT MAX(p.ETAX_CLIENT) FROM %3 p WHERE p.CONTROLNO = v.CONTROLNO AND p.BILLNO = v.VOUNO AND "
                "p.PARTY_CD = v.CLIENTCODE) "
                "FROM %2 v WHERE v.%1 IN (%4) ORDER BY v.CONTROLNO, v.VOUNO, v.%1")
                .arg(QLatin1String(db::kRowIdColumn), voucherFile, ledger, db::placeholders(tickedRows.size())),
            rows);
        while (q.next()) {
            ticked.append(
                {{q.date(0), q.text(1), q.text(2), q.text(3), q.isNull(4) ? QString() : QString::number(q.integer(4)),
                  q.isNull(5) ? QVariant() : QVariant(q.number(5)), q.isNull(6) ? QVariant() : QVariant(q.number(6)),
                  q.number(7), q.date(8), q.date(9), q.number(10)},
                 q.text(11),
                 q.text(12),
                 q.text(13),
                 q.text(14),
                 q.text(15)});
            companions << companionCode(q.text(1));
        }
    }
    // All companion accounts are looked up before anything is posted or inserted; a single missing
    // one refuses the whole selection.
    const QHash<QString, VoucherParty> known = voucherParties(s, companions);
    for (const QString& code : companions)
        if (!known.contains(code))
            return ui::Message{QStringLiteral("Alert"), QStringLiteral("Cose is missing in ClientMaster"),
                               ui::Icon::Information};

    const QString user = s.vars.loginUserId.toUpper();
    // One time is used for the new voucher rows and their audit rows.
    const QDateTime now = s.db().serverNow();
    LedgerJournal journal(s, work, LockRule::Vouchers);
    db::Params voucherRows;
    // Voucher numbers by control number, to name the voucher in the message if the posting does
    // not balance.
    QHash<qint64, QString> names;
    for (const Ticked& t : ticked) {
        const CompanionLine& l = t.line;
        const QString code = companionCode(l.code);
        // Eighteen values per line, in the order of the INSERT's column list below; adding or
        // moving one means changing both, and the count too. The "Y" goes to FLAG, which keeps
        // companionLines from offering the companion's own line for copying.
        voucherRows.add(QStringLiteral("JV"))
            .add(l.date)
            .add(l.number)
            .add(code)
            .add(l.narration)
            .add(l.cheque.isEmpty() ? QVariant() : QVariant(l.cheque.toInt()))
            .add(l.debit)
            .add(l.credit)
            .add(l.controlNo)
            .add(kSettlement)
            .add(now)
            .add(user)
            .add(l.billDate)
            .add(l.releaseDate)
            .add(QStringLiteral("Y"))
            .add(t.exchange)
            .add(t.series)
            .add(t.branch);
        LedgerLine line;
        line.account = code;
        line.exchange = t.exchange;
        // With no segment found in the ledger it is built from the exchange: "NSE" gives "NSE-SX".
        line.segment = t.segment.isEmpty() ? t.exchange + QStringLiteral("-SX") : t.segment;
        line.narration = l.narration;
        line.billNo = line.secondBillNo = l.number;
        line.valueDate = l.date;
        // A null amount becomes 0 in the ledger line, while the voucher row above keeps the null.
        line.debit = l.debit.toDouble();
        line.credit = l.credit.toDouble();
        line.tranType = line.tranFlag = QStringLiteral("V");
        line.settlement = kSettlement;
        line.userId = user;
        line.posted = QStringLiteral("Y");
        line.chequeNo = l.cheque;
        line.counterAccount = t.counterAccount;
        // Each ticked line is added as an entry of its own with one line. Lines of the same
        // voucher carry the same key, their control number as a whole number: 1042.0 gives "1042".
        LedgerEntry entry;
        entry.key = QString::number(qint64(l.controlNo));
        entry.date = l.date;
        // The original's control number is handed over instead of a new one being drawn, so the
        // companion's ledger line stands under the same number as its voucher row.
        entry.numbering = ControlNumbers::Given;
        entry.controlNo = l.controlNo;
        entry.lines = {line};
        names.insert(qint64(l.controlNo), l.number);
        journal.add(std::move(entry));
    }
    // The journal is closed before the voucher rows are inserted, so ticking only one side of a
    // voucher is refused here, with the claim on the lines still uncommitted.
    QList<LedgerEntry> posted;
    try {
        posted = journal.close();
    } catch (const UnbalancedEntry& e) {
        return validate(QStringLiteral("The ticked lines of voucher %1 do not balance: nothing is copied")
                            .arg(names.value(e.key().toLongLong())));
    }
    db::insertRows(s.db(),
                   QStringLiteral("INSERT INTO %1 (VOUTYPE, VOUDATE, VOUNO, CLIENTCODE, NARR, CHQNO, DEBIT, CREDIT, "
                                  "CONTROLNO, SETTNO, ENTRYDATE, USERID, BILLDATE, RELDATE, FLAG, EXCHANGE, "
                                  "VOU_SERIES, BRANCHCODE)")
                       .arg(voucherFile),
                   18, voucherRows);
    // The audit is built from the entries as the journal returned them, not from the ticked lines,
    // and is written inside the same transaction.
    QList<AuditRow> audit;
    for (const LedgerEntry& entry : posted)
        audit.append(auditRowsOf(entry));
    writeAudit(s, QStringLiteral("ADD"), audit, now);
    work.commit();
    return std::nullopt;
}

}  // namespace velto::accounts
