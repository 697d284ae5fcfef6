/*
 * Saves vouchers and, where the exchange calls for it, releases them in the same step.
 * saveNewVoucher tests the voucher, opens the transaction, has storeVouchers write it and commits
 * only after any release has succeeded. storeVouchers itself never commits, so a caller can put
 * many vouchers into one transaction of its own.
 */
#include "VoucherStore.h"

#include "VoucherRelease.h"
#include "VoucherRows.h"

#include "common/CompanySwitch.h"
#include "common/Counters.h"
#include "common/LedgerPosting.h"
#include "common/Parameters.h"
#include "platform/settings/SettingsFile.h"

#include <QDir>

namespace velto::accounts {

QStringList usersReleasingAtOnce(const QString& applicationFolder) {
    const auto ini = settings::SettingsFile::read(QDir(applicationFolder).filePath(QStringLiteral("velto.ini")));
    QStringList users;
    // Names are trimmed and upper-cased and empty ones dropped: "a, B ,," gives "A" and "B". The
    // login must be upper-cased before it is looked up.
    for (const QString& user :
         ini.value(QStringLiteral("Vouchers"), QStringLiteral("ReleaseAtOnceUsers"), QStringLiteral("TOLVEQ,VESKAL"))
             .split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const QString name = user.trimmed().toUpper(); !name.isEmpty())
            users << name;
    return users;
}

bool releasesOnSave(Session& s, const QString& exchange) {
    // Must come first: it loads the flag that the exception below then overrides. The changed flag
    // stays in the session after the call.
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
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checkVoucher refuses a voucher without a type
    const VoucherType type = *VoucherType::byDescription(voucher.typeDescription);
    QList<NewVoucher> one{{headerOf(s, voucher, type), voucher.usedLines()}};
    storeVouchers(s, work, one);
    // Read after storeVouchers, which fills in the control number that the release and the outcome
    // need.
    const VoucherHeader& h = one.front().header;
    SaveOutcome saved{std::nullopt, h.controlNo, {}};
    if (releasesOnSave(s, h.exchange)) {
        try {
            saved.voucherNo = releaseVoucher(s, work, {h.date, h.type.code, h.exchange, h.controlNo}, h.series);
        } catch (const VoucherRefused& e) {
            // Leaves without the commit, so the lines written above are not kept when the release
            // is refused.
            return SaveOutcome{Refusal{e.message(), 0, 0}, 0, {}};
        }
    }
    work.commit();
    return saved;
}

void storeVouchers(const Session& s, db::Transaction& transaction, QList<NewVoucher>& vouchers) {
    if (!transaction.isOpen())
        throw std::logic_error("vouchers are stored inside an open transaction");
    if (vouchers.isEmpty())
        return;
    // One number per voucher, the first to the first. They must be set before the audit rows are
    // made and the lines inserted, as both take the header.
    const std::vector<double> numbers = NextSysDbSeqs(s, vouchers.size());
    QList<AuditRow> log;
    QStringList accounts;
    for (qsizetype i = 0; i < vouchers.size(); ++i) {
        NewVoucher& v = vouchers[i];
        v.header.controlNo = numbers[std::size_t(i)];
        for (const VoucherLine& line : v.lines) {
            log << auditRowOf(s, v.header, line);
            // Only bank payment lines with a cheque number need their account's name, which
            // issueCheques writes into the register.
            if (v.header.type.code == QLatin1String("BPV") && chequeNumberOf(line))
                accounts << line.code;
        }
    }
    insertVoucherRows(s, vouchers);
    issueCheques(s, vouchers, voucherParties(s, accounts));
    // The whole batch is logged under the first voucher's time.
    writeAudit(s, QStringLiteral("ADD"), log, vouchers.front().header.now);
}

}  // namespace velto::accounts
