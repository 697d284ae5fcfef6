/*
 * Reads and replaces the single row of advance brokerage settings, both directions following one
 * column list.
 */
#include "AdvanceSettings.h"

namespace velto::billing {

namespace {
// In both pairs the credit narration comes before the debit one. The indexes 0 to 10 in read and
// the values bound in save follow this order, and a further column also raises the placeholder
// count of 11.
const QString kColumns = QStringLiteral(
    "GROUPCODE, GROUPLEVEL1, BROKPOSTCREDITNARR, BROKPOSTDEBITNARR, FORFEITEDNARR, JVCREDITNARR, JVDEBITNARR, "
    "POSTINGTYPE, VOUCHERTYPE, STAXAPPLIEDONBROK, AUTORENEW");
}

std::optional<AdvanceSettings> AdvanceSettings::read(const Session& s) {
    const auto row =
        s.db().queryRow(QStringLiteral("SELECT %1 FROM %2").arg(kColumns, s.table(tables::ADVANCEBROK_FIXES)));
    if (!row)
        return std::nullopt;
    AdvanceSettings a;
    a.groupCode = row->text(0);
    a.subGroup = row->text(1);
    a.transferCredit = row->text(2);
    a.transferDebit = row->text(3);
    a.forfeited = row->text(4);
    a.renewalCredit = row->text(5);
    a.renewalDebit = row->text(6);
    a.postingType = row->text(7);
    a.voucherType = row->text(8);
    a.serviceTaxOnBrokerage = row->text(9);
    a.autoRenew = row->text(10);
    return a;
}

void AdvanceSettings::save(const Session& s) const {
    auto& c = s.db();
    const QString table = s.table(tables::ADVANCEBROK_FIXES);
    // The old row goes and the new one comes in a single transaction, so an insert that fails does
    // not leave the table without settings.
    db::Transaction work(c);
    c.execute(QStringLiteral("DELETE FROM %1").arg(table));
    c.execute(
        QStringLiteral("INSERT INTO %1 (RECORDTYPE, %2) VALUES (1, %3)").arg(table, kColumns, db::placeholders(11)),
        {groupCode, subGroup, transferCredit, transferDebit, forfeited, renewalCredit, renewalDebit, postingType,
         voucherType, serviceTaxOnBrokerage, autoRenew});
    work.commit();
}

}  // namespace velto::billing
