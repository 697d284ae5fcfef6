/*
 * Saves an edited voucher over its stored one, or deletes it. Both paths check the accounts and
 * dates first, then open a transaction, lock the control number and compare the fingerprint taken
 * at loading, so that a voucher changed meanwhile is turned away. An unposted voucher is updated
 * line by line in the voucher file. A posted one is taken out of the voucher file and the ledger
 * and written again under its old numbers. Log rows and bank reconciliation depend on the old
 * lines, so they are handled before those lines go.
 */
#include "VoucherChange.h"

#include "VoucherRelease.h"
#include "VoucherRows.h"

#include "common/LedgerPosting.h"
#include "platform/db/Dialect.h"

namespace velto::accounts {

namespace {

const QString kRowId = QLatin1String(db::kRowIdColumn);

Refusal changedMeanwhile() {
    return Refusal{
        ui::Message{QStringLiteral("Validate"),
                    QStringLiteral("This voucher was changed by another user. Load it again."), ui::Icon::Information},
        0, 0};
}

// "ROW_ID IN (?, ?)" over `ids` with their values, or a condition that holds for none.
QString rowsIn(const QVariantList& ids, db::Params& params) {
    // An empty IN list is not valid in standard SQL, so no ids give a false condition and no
    // values.
    if (ids.isEmpty())
        return QStringLiteral("1 = 0");
    // The ids are appended, so `params` must already hold the values of every placeholder that
    // stands before this condition.
    for (const QVariant& id : ids)
        params.add(id);
    return QStringLiteral("%1 IN (%2)").arg(kRowId, db::placeholders(ids.size()));
}

// The loaded lines the edited voucher no longer holds.
QVariantList removedRows(const LoadedVoucher& loaded, const QList<VoucherLine>& kept, QStringList* codes) {
    // Row ids are compared as text, so the same id matches even if the two variants hold different
    // types.
    QSet<QString> still;
    for (const VoucherLine& line : kept)
        if (line.rowId.isValid())
            still.insert(line.rowId.toString());
    QVariantList removed;
    for (const VoucherLine& line : loaded.voucher.lines)
        if (!still.contains(line.rowId.toString())) {
            // The codes are collected too, because the accounts of removed lines are no longer in
            // the edited voucher and need their own check.
            removed << line.rowId;
            *codes << line.code;
        }
    return removed;
}

// The voucher's own ledger lines: its control number, number and exchange.
const QString kOwnLedgerLines = QStringLiteral("CONTROLNO = ? AND BILLNO = ? AND EXCHANGE = ? AND TRN_TYPE = 'V'");

// Must run while the old ledger lines still exist: the bank rows to reset are found through the
// BANK_CTRLNO those lines carry.
void unreconcile(const Session& s, const LoadedVoucher& loaded) {
    s.db().execute(QStringLiteral("UPDATE %1 SET RECO_FLAG = NULL, UPD_TYPE = NULL, BANK_USER = ? WHERE CONTROLNO IN "
                                  "(SELECT BANK_CTRLNO FROM %2 WHERE %3 AND BANK_CTRLNO IS NOT NULL)")
                       .arg(s.table(tables::BANKDATA), s.table(tables::PARTYTRN), kOwnLedgerLines),
                   {s.vars.loginUserId, loaded.controlNo, loaded.number, loaded.exchange});
}

void changeUnposted(const Session& s, const LoadedVoucher& loaded, const VoucherHeader& h,
                    const QList<VoucherLine>& lines, const QVariantList& removed,
                    const QHash<QString, VoucherParty>& parties) {
    const QString voucherFile = s.table(tables::VOUFILE);
    // The control number goes in first, as its placeholder does; rowsIn then adds the ids. With
    // nothing removed the condition is false, and both the log and the delete below touch no rows.
    db::Params gone{loaded.controlNo};
    const QString removedWhere = QStringLiteral("CONTROLNO = ? AND ") + rowsIn(removed, gone);
    writeAudit(s, QStringLiteral("DELETE"), storedVoucherLines(s, removedWhere, gone));
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(voucherFile, removedWhere), gone);

    QList<AuditRow> changed, added;
    QList<VoucherLine> newLines;
    issueCheques(s, h, lines, parties);
    for (const VoucherLine& line : lines) {
        // No row id means the line was typed after loading; it is set aside and inserted together
        // with the others below.
        if (!line.rowId.isValid()) {
            newLines << line;
            added << auditRowOf(s, h, line);
            continue;
        }
        // The header goes to every line, so a voucher never pays from two
        // banks; a payment keeps its stored credit, a receipt its debit.
        const int cheque = chequeNumberOf(line);
        // The amount columns chosen here and the values added below must agree. A payment sets the
        // debit alone, a receipt the credit alone, and any other type both, debit first.
        QString amounts = QStringLiteral("DEBIT = ?, CREDIT = ?");
        db::Params params{line.code,
                          h.exchange,
                          line.narration,
                          cheque ? QVariant(cheque) : QVariant(),
                          line.bankAccount.trimmed(),
                          h.now,
                          h.date,
                          s.vars.loginUserId.toUpper(),
                          h.settlement,
                          h.series,
                          h.bankCash,
                          h.reason,
                          h.instrumentType,
                          h.branch,
                          h.brokerageFlag,
                          h.billDate};
        if (h.type.isPayment())
            amounts = QStringLiteral("DEBIT = ?");
        else if (h.type.isReceipt())
            amounts = QStringLiteral("CREDIT = ?");
        if (!h.type.isReceipt())
            params.add(debitOf(line));
        if (!h.type.isPayment())
            params.add(creditOf(line));
        // The row id must also belong to the loaded control number, so a line since moved to
        // another voucher is not overwritten.
        params.add(line.rowId).add(loaded.controlNo);
        // COALESCE keeps the stored bill date when the edited voucher has none.
        s.db().execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = ?, EXCHANGE = ?, NARR = ?, CHQNO = ?, ACNO = ?, "
                                      "ENTRYDATE = ?, VOUDATE = ?, USERID = ?, SETTNO = ?, VOU_SERIES = ?, "
                                      "BANKCASHCD = ?, REASON = ?, INSTR_TYPE = ?, BRANCHCODE = ?, BROKFLAG = ?, "
                                      "BILLDATE = COALESCE(?, BILLDATE), %2 WHERE %3 = ? AND CONTROLNO = ?")
                           .arg(voucherFile, amounts, kRowId),
                       params);
        changed << auditRowOf(s, h, line);
    }
    insertVoucherRows(s, h, newLines);
    // Both logs use the header's time, so changed and added lines show the same moment as the
    // saved rows.
    writeAudit(s, QStringLiteral("CHANGE"), changed, h.now);
    writeAudit(s, QStringLiteral("ADD"), added, h.now);
}

// A row's ledger line and, for a payment or receipt, its contra line on
// the bank or cash account.
QList<LedgerLine> ledgerLinesOf(const Session& s, const VoucherHeader& h, const VoucherLine& line,
                                const QString& partyName) {
    // For a payment of 1000 to C001 from bank B01, the party line debits C001 with 1000 and names
    // B01 as counter account; the contra credits B01 with 1000, names C001, and has the party's
    // name as narration.
    LedgerLine party;
    party.account = line.code;
    party.exchange = h.exchange;
    party.segment = h.exchange + QStringLiteral("-SX");
    party.reason = h.reason;
    party.instrumentType = h.instrumentType;
    party.billNo = party.secondBillNo = h.number;
    const int cheque = chequeNumberOf(line);
    party.chequeNo = cheque ? QString::number(cheque) : QString();
    party.tranType = party.tranFlag = QStringLiteral("V");
    party.narration = line.narration;
    party.debit = debitOf(line);
    party.credit = creditOf(line);
    // The bill date is the value date when there is one, otherwise the voucher date.
    party.valueDate = h.billDate.isNull() ? h.date : h.billDate.toDate();
    party.zeroTradeColumns = true;
    party.posted = QStringLiteral("Y");
    party.userId = s.vars.loginUserId;
    party.settlement = h.settlement;
    party.branchCode = h.branch;
    // A journal has no bank side; its own lines must balance each other.
    if (h.type.isJournal())
        return {party};
    party.counterAccount = h.bankCash;
    // Copied once the party line is complete, so both share number, cheque, dates and settlement,
    // and just the differing fields are set below.
    LedgerLine contra = party;
    contra.narration = partyName;
    contra.account = h.bankCash;
    contra.counterAccount = line.code;
    contra.debit = party.credit;
    contra.credit = party.debit;
    return {party, contra};
}

void changePosted(const Session& s, db::Transaction& work, const LoadedVoucher& loaded, VoucherHeader h,
                  const QList<VoucherLine>& lines, const QVariantList& removed,
                  const QHash<QString, VoucherParty>& parties) {
    const QString ledger = s.table(tables::PARTYTRN);
    const QString voucherFile = s.table(tables::VOUFILE);
    // Read before the voucher lines are deleted, so that the rewritten ones can keep the earliest
    // release time instead of taking a new one.
    h.releasedAt =
        s.db().scalar(QStringLiteral("SELECT MIN(RELDATE) FROM %1 WHERE CONTROLNO = ? AND VOUNO = ? AND EXCHANGE = ?")
                          .arg(voucherFile),
                      {loaded.controlNo, loaded.number, loaded.exchange});
    unreconcile(s, loaded);

    db::Params gone{loaded.controlNo, loaded.number, loaded.exchange};
    // rowsIn fills `gone` within this same call. That works because storedLedgerLines takes it by
    // reference and reads it after all the arguments are evaluated.
    QList<AuditRow> deleted =
        storedLedgerLines(s, kOwnLedgerLines + QStringLiteral(" AND ") + rowsIn(removed, gone), gone);
    // Logged under the edited voucher's exchange, the same one the field change log uses, even if
    // the voucher has moved from another.
    for (AuditRow& row : deleted)
        row.exchange = h.exchange;
    writeAudit(s, QStringLiteral("DELETE"), deleted);

    const ChangedVoucher key{h.exchange, h.date, h.controlNo, h.number};
    for (const VoucherLine& line : lines) {
        if (!line.rowId.isValid())
            continue;
        // For a posted voucher the row ids are those of the ledger, so the old account and amounts
        // are read there. This has to happen before the removal below.
        const auto stored = s.db().queryRow(
            QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 WHERE %2 = ?").arg(ledger, kRowId), {line.rowId});
        if (!stored)
            continue;
        if (const auto change = fieldChange(stored->text(0), stored->number(1), stored->number(2), line.code,
                                            debitOf(line), creditOf(line)))
            writeFieldChange(s, key, *change);
    }

    // Uses the loaded number and exchange, not the edited ones, since the stored lines still carry
    // those.
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE CONTROLNO = ? AND VOUNO = ? AND EXCHANGE = ?").arg(voucherFile),
                   {loaded.controlNo, loaded.number, loaded.exchange});
    LedgerJournal(s, work, LockRule::Vouchers)
        .remove({kOwnLedgerLines, {loaded.controlNo, loaded.number, loaded.exchange}});

    LedgerEntry entry;
    entry.key = h.number;
    entry.date = h.date;
    // The voucher keeps its control number, so none is drawn for the new posting.
    entry.numbering = ControlNumbers::Given;
    entry.controlNo = h.controlNo;
    QList<AuditRow> changed, added;
    for (const VoucherLine& line : lines) {
        // A journal line adds one ledger line, a payment or receipt line two.
        entry.lines << ledgerLinesOf(s, h, line, parties.value(line.code).name);
        (line.rowId.isValid() ? changed : added) << auditRowOf(s, h, line);
    }
    insertVoucherRows(s, h, lines);
    issueCheques(s, h, lines, parties);
    // An unbalanced entry becomes a refusal, which changeVoucher can return to the screen. It
    // leaves before the commit, although the old lines were already deleted in this transaction.
    try {
        postLedgerEntry(s, work, entry, LockRule::Vouchers);
    } catch (const UnbalancedEntry& e) {
        throw VoucherRefused(
            ui::Message{QStringLiteral("Validate"), QString::fromStdString(e.what()), ui::Icon::Information});
    }
    writeAudit(s, QStringLiteral("CHANGE"), changed, h.now);
    writeAudit(s, QStringLiteral("ADD"), added, h.now);
}

}  // namespace

SaveOutcome changeVoucher(Session& s, const LoadedVoucher& loaded, Voucher edited) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): loadVoucher loads only vouchers of a known type
    const auto type = *VoucherType::byCode(loaded.typeCode);
    edited.typeDescription = type.description;  // fixed once loaded
    QHash<QString, VoucherParty> parties;
    // Also fills `parties`, which both change paths use later for the cheques and the contra
    // narration.
    if (auto refusal = checkVoucher(s, edited, &parties))
        return SaveOutcome{refusal, 0, {}};
    const QList<VoucherLine> lines = edited.usedLines();
    QStringList removedCodes;
    const QVariantList removed = removedRows(loaded, lines, &removedCodes);
    // The edited voucher has passed its own checks, but the stored exchange and date must allow a
    // change too, as must the accounts being removed.
    if (auto refusal = checkStoredVoucher(s, loaded.exchange, loaded.date, removedCodes))
        return SaveOutcome{refusal, 0, {}};

    db::Transaction work(s.db());
    // The lock comes before the comparison; the other way round, another user could save between
    // the two.
    lockVoucher(s, loaded.controlNo);
    if (voucherFingerprint(s, loaded.controlNo, loaded.exchange) != loaded.fingerprint)
        return SaveOutcome{changedMeanwhile(), 0, {}};
    VoucherHeader h = headerOf(s, edited, type);
    // The numbers come from the loaded voucher, so an edit never renumbers it.
    h.controlNo = loaded.controlNo;
    h.number = loaded.number;
    try {
        if (loaded.posted)
            changePosted(s, work, loaded, h, lines, removed, parties);
        else
            changeUnposted(s, loaded, h, lines, removed, parties);
    } catch (const VoucherRefused& e) {
        // Returns without committing, as do the earlier refusals.
        return SaveOutcome{Refusal{e.message(), 0, 0}, 0, {}};
    }
    work.commit();
    // An unposted voucher has no number to report yet, so the answer is empty.
    return SaveOutcome{std::nullopt, loaded.controlNo, loaded.posted ? loaded.number : QString()};
}

std::optional<Refusal> deleteVoucher(Session& s, const LoadedVoucher& loaded) {
    QStringList codes;
    // Every line goes, so all of the accounts are checked, not just some as in an edit.
    for (const VoucherLine& line : loaded.voucher.lines)
        codes << line.code;
    if (auto refusal = checkStoredVoucher(s, loaded.exchange, loaded.date, codes))
        return refusal;

    db::Transaction work(s.db());
    lockVoucher(s, loaded.controlNo);
    if (voucherFingerprint(s, loaded.controlNo, loaded.exchange) != loaded.fingerprint)
        return changedMeanwhile();
    // Serves both conditions: each asks for control number, number and exchange in that order, the
    // ledger calling the number BILLNO and the voucher file VOUNO.
    const db::Params own{loaded.controlNo, loaded.number, loaded.exchange};
    const QString ownVoucherLines = QStringLiteral("CONTROLNO = ? AND VOUNO = ? AND EXCHANGE = ?");
    if (loaded.posted) {
        // The lines are logged and their bank rows reset while they can still be read; the removal
        // comes last.
        writeAudit(s, QStringLiteral("DELETE"), storedLedgerLines(s, kOwnLedgerLines, own));
        unreconcile(s, loaded);
        LedgerJournal(s, work, LockRule::Vouchers).remove({kOwnLedgerLines, own});
    } else {
        writeAudit(s, QStringLiteral("DELETE"), storedVoucherLines(s, ownVoucherLines, own));
    }
    // Done for both kinds, because a posted voucher has lines in the voucher file as well as in
    // the ledger.
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::VOUFILE), ownVoucherLines), own);
    work.commit();
    return std::nullopt;
}

}  // namespace velto::accounts
