/*
 * Reads, saves, deletes and regroups account heads across the account master, the settings rows
 * per exchange and the opening line in the ledger. Each write runs in one transaction that is
 * committed just before success is reported, and a refusal returns without reaching the commit.
 * Saving and deleting take the same lock for a code before they look at what is stored, so neither
 * decides on rows the other is still changing. The delete check serves a caller on its own and
 * runs again inside the delete. Every function declared in the header trims the code it is given,
 * so padded input finds the same rows.
 */
#include "AccountHeads.h"

#include "common/Ledger.h"
#include "common/LedgerAmounts.h"
#include "common/LedgerPosting.h"
#include "common/LikePattern.h"

namespace velto::accounts {

namespace {

ui::Message message(const char* title, const QString& text, ui::Icon icon) {
    return {QString::fromLatin1(title), text, icon};
}

RunResult result(Outcome outcome, ui::Message shown, qint64 rows = 0) {
    RunResult r;
    r.outcome = outcome;
    r.message = std::move(shown);
    r.rows = rows;
    return r;
}

RunResult refused(const QString& text) { return result(Outcome::Refused, message("Message", text, ui::Icon::Warning)); }

// Save and delete must both build the lock's name here: two different names for one code would no
// longer make them wait for each other.
QString lockName(const QString& code) { return QStringLiteral("acheadmst:") + code; }

}  // namespace

std::optional<AccountHead> readAccountHead(const Session& s, const QString& code) {
    auto row =
        s.db().queryRow(QStringLiteral("SELECT PAR_CODE, PAR_NAME, GROUPCODE, GROUPLEVEL1, GROUPLEVEL2, GROUPLEVEL3, "
                                       "BRANCHIND, SUBBRANCHIND, REMARKS, GSTREGNO, COMMONBANK FROM %1 "
                                       "WHERE PAR_CODE = ?")
                            .arg(s.table(tables::CUPARTYMST)),
                        {code.trimmed()});
    if (!row)
        return std::nullopt;
    // Filled by position: the SELECT's column order must follow the order of AccountHead's
    // members, so a new column means a change in both. COMMONBANK counts as set for exactly "Y";
    // "N", null or anything else reads as false.
    return AccountHead{row->text(0),
                       row->text(1),
                       row->text(2),
                       row->text(3),
                       row->text(4),
                       row->text(5),
                       row->text(6),
                       row->text(7),
                       row->text(8),
                       row->text(9),
                       row->text(10) == QLatin1String("Y")};
}

// Tells two cases apart: a settings row with a null OPBAL gives 0, while a missing row gives no
// value. The save treats both as 0 when it looks for a change.
std::optional<double> openingBalanceOf(const Session& s, const QString& code, const QString& exchange) {
    auto row = s.db().queryRow(QStringLiteral("SELECT COALESCE(OPBAL, 0) FROM %1 WHERE PARTY_CD = ? AND EXCHANGE = ?")
                                   .arg(s.table(tables::CUPARTYMST_FIXES)),
                               {code.trimmed(), exchange});
    if (!row)
        return std::nullopt;
    return row->number(0);
}

// A blank code ends in a default result with no message set here. The other required fields are
// tested one after another, so the user sees the first one missing.
RunResult saveAccountHead(const Session& s, AccountHead head, const QString& exchange, double openingBalance,
                          const QStringList& exchanges) {
    head.code = head.code.trimmed();
    if (head.code.isEmpty())
        return {};
    if (head.name.isEmpty())
        return refused(QStringLiteral("Please  Specify A/c Description"));
    if (head.mainGroup.isEmpty())
        return refused(QStringLiteral("Please  Specify Group Code"));
    if (exchange.isEmpty())
        return refused(QStringLiteral("Please  Specify A/c Type"));
    // Goes through Paise once at the start, so that the comparison, OPBAL and the ledger's opening
    // line all work from the same amount.
    const double amount = Paise::fromAmount(openingBalance).amount();
    auto& c = s.db();
    const QString master = s.table(tables::CUPARTYMST), fixes = s.table(tables::CUPARTYMST_FIXES);
    db::Transaction work(c);
    // Locked before the read below: two saves of one new code would otherwise both find no head
    // and both insert it.
    c.lock(lockName(head.code));
    const auto stored = readAccountHead(s, head.code);
    const QString commonBank = head.commonToAllBranches ? QStringLiteral("Y") : QStringLiteral("N");
    if (!stored) {
        c.execute(
            QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, GROUPCODE, GROUPLEVEL1, GROUPLEVEL2, GROUPLEVEL3, "
                           "BRANCHIND, SUBBRANCHIND, REMARKS, COMMONBANK, GSTREGNO, CONTRACT) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(master),
            {head.code, head.name, head.mainGroup, head.subGroup, head.level2, head.level3, head.branch, head.subBranch,
             head.remarks, commonBank, head.gstNo, QStringLiteral("N")});
        // Every listed exchange starts at 0 and the update after this branch sets the chosen one.
        // With NSE and BSE listed and -500 saved for NSE, NSE ends at -500 and BSE stays at 0.
        for (const QString& each : exchanges)
            c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, PARTY_CD, OPBAL) VALUES (?, ?, ?)").arg(fixes),
                      {each, head.code, 0.0});
    } else {
        const auto before = openingBalanceOf(s, head.code, exchange);
        // Compared as Paise rather than as doubles, so a difference too small to be money is no
        // change. A missing row counts as 0: saving 0 then needs no right, saving 250 does.
        const bool changed = Paise::fromAmount(before.value_or(0.0)) != Paise::fromAmount(amount);
        // The right is asked for the group the head is stored under, not for the one this save is
        // about to write. Other fields can be changed without it as long as the amount stays the
        // same.
        if (changed && !HasOpBalRight(s, stored->mainGroup, s.vars.loginUserId.toUpper()))
            return result(
                Outcome::Refused,
                message(
                    "Validate",
                    QStringLiteral("You may not change the opening balance of the group %1.").arg(stored->mainGroup),
                    ui::Icon::Warning));
        c.execute(QStringLiteral("UPDATE %1 SET SUBBRANCHIND = ?, PAR_NAME = ?, GROUPCODE = ?, GROUPLEVEL1 = ?, "
                                 "BRANCHIND = ?, REMARKS = ?, COMMONBANK = ?, GROUPLEVEL2 = ?, GROUPLEVEL3 = ?, "
                                 "GSTREGNO = ? WHERE PAR_CODE = ?")
                      .arg(master),
                  {head.subBranch, head.name, head.mainGroup, head.subGroup, head.branch, head.remarks, commonBank,
                   head.level2, head.level3, head.gstNo, head.code});
    }
    // A head without a settings row for the exchange gets one, so that OPBAL
    // and the opening line stay equal.
    if (c.execute(QStringLiteral("UPDATE %1 SET OPBAL = ? WHERE PARTY_CD = ? AND EXCHANGE = ?").arg(fixes),
                  {amount, head.code, exchange}) == 0)
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, PARTY_CD, OPBAL) VALUES (?, ?, ?)").arg(fixes),
                  {exchange, head.code, amount});
    // Posted before the commit, in the same unit of work as OPBAL, because the two must stay
    // equal.
    PostOpeningBalance(s, exchange, head.code, amount);
    work.commit();
    return result(Outcome::Done,
                  stored ? message("Message", QStringLiteral("Account Successfully Updated"), ui::Icon::Information)
                         : message("Message", QStringLiteral("Client A/c Successfully Saved"), ui::Icon::Information),
                  1);
}

DeleteCheck checkAccountHeadDelete(const Session& s, const QString& rawCode) {
    const QString code = rawCode.trimmed();
    DeleteCheck check;
    if (code.isEmpty()) {
        check.refusal = message("Validate", QStringLiteral("A/c Code is Missing"), ui::Icon::Information);
        return check;
    }
    // The pattern that tells opening lines from all others, by the start of their narration. The
    // delete removes lines by the same pattern, so the two must change together, or lines could go
    // that were never checked.
    const QString opBal = beginsWith(QStringLiteral("Op.Bal"));
    const QString ledger = s.table(tables::PARTYTRN);
    // A line without a narration is a financial line like any other.
    const bool financial =
        s.db().exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE PARTY_CD = ? AND (NARR IS NULL OR NARR NOT LIKE ? ESCAPE '\\')")
                .arg(ledger),
            {code, opBal}) ||
        s.db().exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE CLIENTCODE = ? AND VOUNO = ? AND (STATUS IS NULL OR STATUS <> ?)")
                .arg(s.table(tables::VOUFILE)),
            {code, QStringLiteral("UnPosted"), QStringLiteral("Cancel")});
    if (financial) {
        check.refusal = message("Error", QStringLiteral("Financial Exist for this A/c Code"), ui::Icon::Critical);
        return check;
    }
    // Reached once nothing but opening lines is left. Credit and debit are added, not netted, so a
    // line with a debit of 500 and no credit counts as held, while a line with 0 on both sides
    // does not.
    check.openingHeld = s.db().exists(
        QStringLiteral("SELECT 1 FROM %1 WHERE PARTY_CD = ? AND NARR LIKE ? ESCAPE '\\' AND (%2 + %3) <> 0")
            .arg(ledger, paiseSql(s.db().dialect(), QStringLiteral("CREDIT")),
                 paiseSql(s.db().dialect(), QStringLiteral("DEBIT"))),
        {code, opBal});
    return check;
}

// Does not look at openingHeld: asking the user about an opening amount is the caller's part,
// before this call. A blank code is refused by the check.
RunResult deleteAccountHead(const Session& s, const QString& rawCode) {
    const QString code = rawCode.trimmed();
    auto& c = s.db();
    db::Transaction work(c);
    c.lock(lockName(code));
    // Repeated here because lines may have been posted between the caller's check and this lock.
    if (const auto check = checkAccountHeadDelete(s, code); check.refusal)
        return result(Outcome::Refused, *check.refusal);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE PAR_CODE = ?").arg(s.table(tables::CUPARTYMST)), {code});
    c.execute(QStringLiteral("DELETE FROM %1 WHERE PARTY_CD = ?").arg(s.table(tables::CUPARTYMST_FIXES)), {code});
    // The opening lines of all exchanges go, as the condition names none. Left behind, they would
    // carry a balance for a code that is no longer in the master.
    LedgerJournal(s, work).remove(
        {QStringLiteral("PARTY_CD = ? AND NARR LIKE ? ESCAPE '\\'"), {code, beginsWith(QStringLiteral("Op.Bal"))}},
        EntryKind::OpeningBalance);
    work.commit();
    return result(Outcome::Done,
                  message("Message", QStringLiteral("Client Successfully Deleted"), ui::Icon::Information), 1);
}

RunResult transferAccountGroup(const Session& s, const QString& rawCode, const QString& mainGroup,
                               const QString& subGroup) {
    const QString code = rawCode.trimmed();
    if (code.isEmpty() || mainGroup.isEmpty())
        return {};
    auto& c = s.db();
    db::Transaction work(c);
    // Writes the main group and sub-group alone; an empty sub-group is accepted and stored as
    // given.
    const int moved = c.execute(QStringLiteral("UPDATE %1 SET GROUPCODE = ?, GROUPLEVEL1 = ? WHERE PAR_CODE = ?")
                                    .arg(s.table(tables::CUPARTYMST)),
                                {mainGroup, subGroup, code});
    // The update's row count stands in for a lookup: 0 means that no master row has this code.
    if (moved == 0)
        return result(Outcome::Refused,
                      message("Validate", QStringLiteral("Account %1 is not in the account master.").arg(code),
                              ui::Icon::Warning));
    work.commit();
    return result(Outcome::Done,
                  message("Message", QStringLiteral("Account Successfully Transfered"), ui::Icon::Information), moved);
}

}  // namespace velto::accounts
