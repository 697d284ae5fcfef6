#include "VoucherStore.h"

#include "VoucherRelease.h"
#include "VoucherRows.h"

#include "common/CompanySwitch.h"
#include "common/LedgerPosting.h"
#include "common/Parameters.h"
#include "platform/settings/SettingsFile.h"

#include <QDir>

namespace velto::accounts {

QStringList usersReleasingAtOnce(const QString& applicationFolder) {
    const auto ini = settings::SettingsFile::read(QDir(applicationFolder).filePath(QStringLiteral("velto.ini")));
    QStringList users;
    for (const QString& user :
         ini.value(QStringLiteral("Vouchers"), QStringLiteral("ReleaseAtOnceUsers"), QStringLiteral("TOLVEQ,VESKAL"))
             .split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const QString name = user.trimmed().toUpper(); !name.isEmpty())
            users << name;
    return users;
}

bool releasesOnSave(Session& s, const QString& exchange) {
    LoadTaxParams(s, exchange);
    // Some users of one customer release at once whatever the exchange says.
    if (matchesCompany(s.vars, {QStringLiteral("Q V J*")}) &&
        usersReleasingAtOnce(s.applicationFolder).contains(s.vars.loginUserId.toUpper()))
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
