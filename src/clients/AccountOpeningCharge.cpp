/*
 * Works out whether a branch charges for opening an account and, if so, posts the fee as a
 * balanced two-line journal entry. post asks terms first and leaves without drawing a number when
 * nothing is charged. A charging branch with incomplete terms raises an exception, so callers
 * check terms beforehand.
 */
#include "AccountOpeningCharge.h"

#include "common/LedgerPosting.h"
#include "common/UserId.h"
#include "common/VoucherNumbers.h"

#include <stdexcept>

namespace velto::clients {

namespace {
const QString kNarration = QStringLiteral("A/c Opening Charges");
}

OpeningChargeTerms AccountOpeningCharge::terms(const QString& branchCode, const QString& exchange) const {
    auto& c = s_.db();
    OpeningChargeTerms terms;
    const auto branch = c.queryRow(
        QStringLiteral("SELECT ACOPENCHARGEYN, ACOPENCHARGE FROM %1 WHERE CODE = ?").arg(s_.table(tables::BRANCHMST)),
        {branchCode});
    if (branch) {
        // Set for any row found, so a caller can tell an unknown branch from one that doesn't
        // charge; a NULL fee stays unset.
        terms.branchKnown = true;
        terms.charges = branch->text(0) == QLatin1String("Y");
        if (!branch->isNull(1))
            terms.fee = branch->number(1);
    }
    // The exchange's own code wins, otherwise the highest code of any row. With rows X = "A1" and
    // Y = "B2", exchange X gives "A1" and an unlisted Z gives "B2".
    const QVariant control = c.scalar(
        QStringLiteral("SELECT COALESCE(MAX(CASE WHEN EXCHANGE = ? THEN ACOPENCHARGECODE END), MAX(ACOPENCHARGECODE)) "
                       "FROM %1")
            .arg(s_.table(tables::CUPARA)),
        {exchange});
    // An empty code counts as no control account, so post refuses it just like a NULL.
    if (!control.isNull() && !control.toString().isEmpty())
        terms.controlAccount = control.toString();
    return terms;
}

std::optional<QString> AccountOpeningCharge::post(const QString& client, const QString& branchCode,
                                                  const QDate& openDate, const QString& exchange) {
    const OpeningChargeTerms t = terms(branchCode, exchange);
    if (!t.charges)
        return std::nullopt;
    // Tests whether a fee is present, not its size: a stored fee of 0 passes. Throwing here comes
    // before a journal number is drawn.
    if (!t.fee || !t.controlAccount)
        throw std::logic_error("the branch charges account opening without a fee or a control account");
    auto& c = s_.db();
    // The number follows the server's date, while the entry below carries the account's opening
    // date; the two days may differ.
    const QString number = NextJournalNumber(s_, c.serverDate());
    const auto line = [&](const QString& account, double debit, double credit) {
        LedgerLine l;
        l.account = account;
        l.exchange = exchange;
        l.segment = exchange + QStringLiteral("-SX");
        l.narration = kNarration;
        l.billNo = number;
        l.debit = debit;
        l.credit = credit;
        l.tranType = QStringLiteral("V");
        return l;
    };
    LedgerEntry entry;
    entry.key = number;
    entry.date = openDate;
    // A fee of 500 debits the client 500 and credits the control account 500, so the entry
    // balances.
    entry.lines = {line(client, *t.fee, 0), line(*t.controlAccount, 0, *t.fee)};
    entry.voucher = VoucherCopy{QStringLiteral("JV"), number, normalisedUserId(s_.vars.loginUserId)};
    db::Transaction work(c);
    postLedgerEntry(s_, work, entry);
    work.commit();
    return number;
}

}  // namespace velto::clients
