/*
 * Moves the firm's default settings between the ACFIXES table and a struct of optional strings,
 * and looks up what a branch or sub-branch gives a new client. Reading and saving both rest on two
 * parallel lists, kColumns and membersOf, which pair a column with a member by position alone.
 * NULL in the table and an unset optional stand for each other in both directions. The branch
 * look-ups only read.
 */
#include "AccountFixes.h"

#include "common/AdministratorCheck.h"

#include <array>

namespace velto::clients {

namespace {

// Keeps NULL apart from text: a NULL column gives an unset optional, any other value a set one,
// even if its text is empty.
std::optional<QString> textOf(const db::Row& row, int column) {
    return row.isNull(column) ? std::nullopt : std::optional<QString>(row.text(column));
}

// Position i here belongs to element i of membersOf: index 2 is STAXMETHOD there and staxMethod
// below. A column added or moved in one list alone would put values into the wrong members.
const QStringList kColumns = {QStringLiteral("BROKMETHOD"),  QStringLiteral("BROKDEC"),    QStringLiteral("STAXMETHOD"),
                              QStringLiteral("TRNFEE"),      QStringLiteral("STAMPDTAPP"), QStringLiteral("CONTNOTE"),
                              QStringLiteral("MARGPOSTAPP"), QStringLiteral("INT_CAL"),    QStringLiteral("STAX_STAMP"),
                              QStringLiteral("CMACCOUNT"),   QStringLiteral("DMACCOUNT"),  QStringLiteral("STAXTRNFEE"),
                              QStringLiteral("SPLMGN"),      QStringLiteral("REGMGN"),     QStringLiteral("DELVMGN"),
                              QStringLiteral("EMAIL")};

// The members in the order of kColumns.
template <typename Fixes>
auto membersOf(Fixes& f) {
    // Deduces constness from its argument, so read can write through the pointers while save, a
    // const method, gets pointers to const.
    return std::array{&f.brokMethod,  &f.brokDec, &f.staxMethod, &f.trnFee,    &f.stampDtApp, &f.contNote,
                      &f.margPostApp, &f.intCal,  &f.staxStamp,  &f.cmAccount, &f.dmAccount,  &f.staxTrnFee,
                      &f.splMgn,      &f.regMgn,  &f.delvMgn,    &f.email};
}

}  // namespace

std::optional<AccountFixes> AccountFixes::read(const Session& s) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT %1 FROM %2").arg(kColumns.join(QStringLiteral(", ")), s.table(tables::ACFIXES)));
    if (!row)
        return std::nullopt;
    AccountFixes f;
    int i = 0;
    // The select list was joined from kColumns, so counting up along the members keeps each one on
    // its own column.
    for (auto* member : membersOf(f))
        *member = textOf(*row, i++);
    return f;
}

void AccountFixes::save(const Session& s) const {
    db::Params values;
    QStringList sets;
    for (qsizetype i = 0; i < kColumns.size(); ++i) {
        const std::optional<QString>& value = *membersOf(*this)[i];
        // An unset default is bound as NULL. The same values serve the UPDATE and the INSERT,
        // since both name the columns in kColumns order.
        values.add(value ? QVariant(*value) : QVariant());
        sets << kColumns[i] + QStringLiteral(" = ?");
    }
    db::Connection& c = s.db();
    const QString table = s.table(tables::ACFIXES);
    db::Transaction transaction(c);
    // Taken before the UPDATE, whose row count decides on the INSERT: two savers meeting an empty
    // table could otherwise each add a row.
    c.lock(table);
    // Without a WHERE, a count of 0 means the table is empty. The INSERT's placeholders are one
    // "?" and fifteen repeats of ", ?", sixteen in all.
    if (c.execute(QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QStringLiteral(", "))), values) == 0)
        c.execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                .arg(table, kColumns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(kColumns.size() - 1)),
            values);
    transaction.commit();
}

bool AccountFixes::maySave(const Session& s, const QString& typedPassword) {
    return administratorConfirms(s, typedPassword);
}

std::optional<BranchDefaults> BranchDefaults::find(const Session& s, const QString& branchCode) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT INTCODE, INTPER, RMCODE FROM %1 WHERE CODE = ?").arg(s.table(tables::BRANCHMST)),
        {branchCode});
    if (!row)
        return std::nullopt;
    BranchDefaults branch;
    branch.introCode = textOf(*row, 0);
    // NULL leaves the percentage unset, which differs from a stored 0.
    if (!row->isNull(1))
        branch.introPer = row->number(1);
    branch.rmCode = textOf(*row, 2);
    return branch;
}

BranchDefaults BranchDefaults::headOffice(const Session& s) {
    return find(s, QStringLiteral("HO")).value_or(BranchDefaults{});
}

std::optional<QString> subBranchRm(const Session& s, const QString& subBranchCode) {
    // MIN passes over NULL codes and picks the lowest of several; with no matching row it still
    // answers, with NULL.
    const QVariant rm = s.db().scalar(
        QStringLiteral("SELECT MIN(RMCODE) FROM %1 WHERE SUBCODE = ?").arg(s.table(tables::BRANCHMST_SUB)),
        {subBranchCode});
    return rm.isNull() ? std::nullopt : std::optional<QString>(rm.toString());
}

}  // namespace velto::clients
