#include "VoucherStore.h"

#include "VoucherRelease.h"
#include "VoucherRows.h"

#include "common/CompanySwitch.h"
#include "common/LedgerPosting.h"
#include "common/Parameters.h"

namespace velto::accounts {

bool releasesOnSave(Session& s, const QString& exchange) {
    LoadTaxParams(s, exchange);
    // Two users of one customer release at once whatever the exchange says.
    const QString user = s.vars.loginUserId.toUpper();
    if (matchesCompany(s.vars, {QStringLiteral("Q V J*")}) &&
        (user == QLatin1String("TOLVEQ") || user == QLatin1String("VESKAL")))
        s.vars.voucherFlag = false;
    return !s.vars.voucherFlag;
}

SaveOutcome saveNewVoucher(Session& s, Voucher voucher) {
    QHash<QString, VoucherParty> parties;
    if (auto refusal = checkVoucher(s, voucher, &parties))
        return SaveOutcome{refusal, 0, {}};

    db::Transaction work(s.db());
    VoucherHeader h = headerOf(s, voucher, *VoucherType::byDescription(voucher.typeDescription));
    h.controlNo = LedgerJournal(s, work).drawControlNumber();
    const QList<VoucherLine> lines = voucher.usedLines();
    QList<AuditRow> log;
    for (const VoucherLine& line : lines)
        log << auditRowOf(s, h, line);
    insertVoucherRows(s, h, lines);
    issueCheques(s, h, lines, parties);
    writeAudit(s, QStringLiteral("ADD"), log, h.now);

    SaveOutcome saved{std::nullopt, h.controlNo, {}};
    if (releasesOnSave(s, h.exchange)) {
        try {
            saved.voucherNo = releaseVoucher(s, work, {h.date, h.type.code, h.exchange, h.controlNo}, h.series);
        } catch (const VoucherRefused& e) {
            return SaveOutcome{Refusal{e.message(), 0, 0}, 0, {}};
        }
    }
    work.commit();
    return saved;
}

}  // namespace velto::accounts
