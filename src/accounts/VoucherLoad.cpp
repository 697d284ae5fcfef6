/*
 * Rebuilds a stored voucher in the form the entry screen edits. The type is settled first, then
 * the header is taken from the voucher file whether or not the voucher is released, and the lines
 * come from the voucher file or the ledger according to `posted`. Control number and exchange
 * together tie the reads to one voucher. The fingerprint is taken last from both tables, so a
 * later comparison with a fresh one shows whether the stored voucher has changed.
 */
#include "VoucherLoad.h"

#include "VoucherType.h"

#include "common/Lookups.h"
#include "platform/db/Dialect.h"

namespace velto::accounts {

namespace {

// Amounts as the grid shows them.
QString cell(double amount) { return QString::number(amount, 'f', 2); }

// The type of the voucher from the first letters of `typeText`, or from the
// voucher file.
std::optional<VoucherType> typeOf(const Session& s, const QString& typeText, double controlNo) {
    const QString text = typeText.trimmed().toUpper();
    if (text.startsWith(QLatin1String("JV")))
        return VoucherType::byCode(QStringLiteral("JV"));
    // The screen's text names no type here, so the VOUTYPE of the control number's first stored
    // row decides, whatever its exchange.
    if (text.startsWith(QLatin1String("UNP")))
        return VoucherType::byCode(s.db()
                                       .scalar(QStringLiteral("SELECT VOUTYPE FROM %1 WHERE CONTROLNO = ? ORDER BY %2")
                                                   .arg(s.table(tables::VOUFILE), QLatin1String(db::kRowIdColumn)),
                                               {controlNo})
                                       .toString());
    // Other types go by three letters: "bpv 12" becomes "BPV". JV has to be tested before this,
    // since its code has two letters and "JV 7" would be cut to "JV " with the blank.
    return VoucherType::byCode(text.left(3));
}

}  // namespace

std::optional<LoadedVoucher> loadVoucher(const Session& s, const QString& typeText, double controlNo, const QDate& date,
                                         const QString& number, bool posted, const QString& exchange) {
    // An unknown type ends the load before the voucher's header and lines are read, because the
    // description and the journal test below depend on it.
    const auto type = typeOf(s, typeText, controlNo);
    if (!type)
        return std::nullopt;
    LoadedVoucher out;
    out.typeCode = type->code;
    out.number = number;
    out.posted = posted;
    out.controlNo = controlNo;
    out.date = date;
    out.exchange = exchange;
    Voucher& v = out.voucher;
    v.exchange = exchange;
    v.dateText = date.toString(QStringLiteral("dd-MM-yyyy"));
    v.typeDescription = type->description;

    // The header as the first line entered holds it.
    const QString voucherFile = s.table(tables::VOUFILE);
    // Ordering by row identity makes the first row the one entered first. Neither number nor
    // status is tested, so the header is found for released vouchers too.
    const auto header = s.db().queryRow(
        QStringLiteral("SELECT BROKFLAG, BILLDATE, VOU_SERIES, REASON, INSTR_TYPE, BANKCASHCD, BRANCHCODE, SETTNO "
                       "FROM %1 WHERE CONTROLNO = ? AND EXCHANGE = ? ORDER BY %2")
            .arg(voucherFile, QLatin1String(db::kRowIdColumn)),
        {controlNo, exchange});
    // Without a header row the voucher keeps its default fields and the load goes on; whether
    // anything is returned depends on the lines alone.
    if (header) {
        v.brokerage = header->text(0) == QLatin1String("B");
        v.serviceTax = header->text(0) == QLatin1String("S");
        v.billDateText = header->date(1).isValid() ? header->date(1).toString(QStringLiteral("dd-MM-yyyy")) : QString();
        v.series = header->text(2);
        v.reason = header->text(3);
        v.instrumentType = header->text(4);
        // A journal keeps an empty bank code even if the row holds one. The ledger branch below
        // relies on this: with no code it leaves no line out.
        if (!type->isJournal())
            v.bankCashCode = header->text(5);
        v.branch = header->text(6);
        // A stored "N" stands for no settlement and is shown as empty.
        v.settlement = header->text(7) == QLatin1String("N") ? QString() : header->text(7);
    }
    out.bankCashName = GetPartyName(s, v.bankCashCode);

    // Accounts missing from the party master are loaded all the same: a
    // change must see every line it rewrites.
    if (!posted) {
        // Cancelled lines are left out. The test for a null STATUS is needed because in SQL a null
        // compared with <> is not true, and such lines would be lost.
        auto q = s.db().query(QStringLiteral("SELECT v.%1, v.CLIENTCODE, v.NARR, v.ACNO, v.CHQNO, v.DEBIT, v.CREDIT "
                                             "FROM %2 v WHERE v.VOUDATE = ? AND v.VOUNO = ? AND v.CONTROLNO = ? "
                                             "AND v.EXCHANGE = ? AND (v.STATUS IS NULL OR v.STATUS <> 'Cancel') "
                                             "ORDER BY v.%1")
                                  .arg(QLatin1String(db::kRowIdColumn), voucherFile),
                              {date, number, controlNo, exchange});
        // Lines are numbered from 1 in reading order, and each carries its row identity as its
        // last value. A null cheque number stays empty instead of becoming "0".
        while (q.next())
            v.lines.append({int(v.lines.size()) + 1, q.text(1), q.text(2), q.text(3),
                            q.isNull(4) ? QString() : QString::number(q.integer(4)), cell(q.number(5)),
                            cell(q.number(6)), q.value(0)});
    } else {
        // The bank accounts typed on the lines live in the voucher file only.
        QHash<QString, QStringList> accountNumbers;
        // Ledger rows carry no ACNO, so the numbers are queued per client in entry order and
        // handed out again to that client's ledger lines.
        auto acno = s.db().query(QStringLiteral("SELECT CLIENTCODE, ACNO FROM %1 WHERE CONTROLNO = ? AND VOUNO = ? "
                                                "AND EXCHANGE = ? ORDER BY %2")
                                     .arg(voucherFile, QLatin1String(db::kRowIdColumn)),
                                 {controlNo, number, exchange});
        while (acno.next())
            accountNumbers[acno.text(0)].append(acno.text(1));
        db::Params params{date, number, controlNo, exchange};
        QString withoutBook;  // the bank or cash account's own lines
        // The condition stands last in the WHERE clause, so its value must also be added last. For
        // a journal neither is added.
        if (!v.bankCashCode.isEmpty()) {
            withoutBook = QStringLiteral(" AND t.PARTY_CD <> ?");
            params.add(v.bankCashCode);
        }
        auto q =
            s.db().query(QStringLiteral("SELECT t.%1, t.PARTY_CD, t.NARR, t.CHQNO, t.DEBIT, t.CREDIT FROM %2 t "
                                        "WHERE t.WDATE = ? AND t.BILLNO = ? AND t.CONTROLNO = ? AND t.EXCHANGE = ? "
                                        "AND t.TRN_TYPE = 'V'%3 ORDER BY t.%1")
                             .arg(QLatin1String(db::kRowIdColumn), s.table(tables::PARTYTRN), withoutBook),
                         params);
        while (q.next()) {
            // For a client entered twice with accounts 11 and 22, the first ledger line takes 11
            // and the second 22. A client with no queue, or with one used up, gets an empty
            // number. This pairing holds only while both queries run in row order.
            QStringList& numbers = accountNumbers[q.text(1)];
            v.lines.append({int(v.lines.size()) + 1, q.text(1), q.text(2),
                            numbers.isEmpty() ? QString() : numbers.takeFirst(), q.text(3), cell(q.number(4)),
                            cell(q.number(5)), q.value(0)});
        }
    }
    // A header alone is not enough: an unposted voucher whose lines are all cancelled gives
    // nothing.
    if (v.lines.isEmpty())
        return std::nullopt;
    out.fingerprint = voucherFingerprint(s, controlNo, exchange);
    return out;
}

QString voucherFingerprint(const Session& s, double controlNo, const QString& exchange) {
    // Every write of a voucher (release, cancel, change, delete) changes a
    // line's number, status or identity: a rewrite inserts its lines afresh.
    QStringList seen;
    // The fixed row order matters, since the same rows read in another order would give a
    // different string and look like a change. Amounts and narration are not part of it, so a
    // write that altered only those in place would go unnoticed.
    auto file = s.db().query(QStringLiteral("SELECT %1, VOUNO, STATUS FROM %2 WHERE CONTROLNO = ? AND EXCHANGE = ? "
                                            "ORDER BY %1")
                                 .arg(QLatin1String(db::kRowIdColumn), s.table(tables::VOUFILE)),
                             {controlNo, exchange});
    while (file.next())
        seen << file.text(0) + QLatin1Char('/') + file.text(1) + QLatin1Char('/') + file.text(2);
    // Ledger rows get an "L" to keep them apart from voucher-file rows. File row 12, unposted and
    // cancelled, with ledger row 40 would read "12/UnPosted/Cancel;L40".
    auto ledger = s.db().query(QStringLiteral("SELECT %1 FROM %2 WHERE CONTROLNO = ? AND EXCHANGE = ? "
                                              "AND TRN_TYPE = 'V' ORDER BY %1")
                                   .arg(QLatin1String(db::kRowIdColumn), s.table(tables::PARTYTRN)),
                               {controlNo, exchange});
    while (ledger.next())
        seen << QStringLiteral("L") + ledger.text(0);
    return seen.join(QLatin1Char(';'));
}

}  // namespace velto::accounts
