/*
 * Loads, saves and deletes BRANCHMST rows, comparing TRIM(CODE) with the trimmed code it is given.
 * One column list serves the select, the insert and the update, so its order ties the methods
 * together. save asks storedCodes whether to insert or update, and remove uses the same spellings
 * to look for users of the code before it deletes. save does not call branchRefusal: number text
 * that cannot be read is stored as NULL, so checking the values is up to the caller.
 */
#include "BranchRepository.h"

#include "common/Counters.h"

namespace velto::masters {

namespace {

// The order is shared with valuesOf, the indexes 0 to 19 in find and the insert's placeholders; a
// new column needs a place in each. save splits this text at comma and blank, so the separator
// must stay exactly that.
constexpr const char* kColumns =
    "CODE, NAME, MANAGER, ADD1, ADD2, ADD3, ADD4, PHNOS, EMAIL, INTCODE, INTPER, ACOPENCHARGEYN, ACOPENCHARGE, "
    "RMCODE, REGIONCODE, BRGROUPCD, BRGROUPADMIN, FAX, STCODE, BRGSTIN";

// An absent number becomes a null QVariant, which keeps "not given" apart from a stored 0.
QVariant number(const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); }

// The values of kColumns, in order.
db::Params valuesOf(const Branch& b) {
    return {b.code.trimmed(),
            b.name,
            b.manager,
            b.add1,
            b.add2,
            b.add3,
            b.add4,
            b.phones,
            b.email,
            b.introducerCode,
            number(introducerPercentOf(b)),
            b.chargeFlag,
            number(openingChargeOf(b)),
            b.rmCode,
            b.regionCode,
            b.groupCode,
            b.groupAdmin,
            b.fax,
            b.stateCode,
            b.gstin};
}

}  // namespace

std::optional<Branch> BranchRepository::find(const QString& code) const {
    const auto row = s_.db().queryRow(QStringLiteral("SELECT %1 FROM %2 WHERE TRIM(CODE) = ?")
                                          .arg(QLatin1String(kColumns), s_.table(tables::BRANCHMST)),
                                      {code.trimmed()});
    if (!row)
        return std::nullopt;
    Branch b;
    b.code = row->text(0);
    b.name = row->text(1);
    b.manager = row->text(2);
    b.add1 = row->text(3);
    b.add2 = row->text(4);
    b.add3 = row->text(5);
    b.add4 = row->text(6);
    b.phones = row->text(7);
    b.email = row->text(8);
    b.introducerCode = row->text(9);
    // The number comes back as text, the form in which introducerPercentOf reads it again when the
    // branch is saved.
    b.introducerPercent = row->text(10);
    b.chargeFlag = row->text(11);
    b.openingCharge = row->text(12);
    b.rmCode = row->text(13);
    b.regionCode = row->text(14);
    b.groupCode = row->text(15);
    b.groupAdmin = row->text(16);
    b.fax = row->text(17);
    b.stateCode = row->text(18);
    b.gstin = row->text(19);
    return b;
}

BranchRepository::Saved BranchRepository::save(const Branch& branch, const QString& shownStateCode,
                                               const QDate& today) const {
    const QString table = s_.table(tables::BRANCHMST);
    db::Params values = valuesOf(branch);
    // A row stored as " B1" counts as existing for "B1", so the save changes it and adds no second
    // row beside it.
    if (storedCodes(branch.code).isEmpty()) {
        s_.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?)")
                            .arg(table, QLatin1String(kColumns)),
                        values);
        return Saved::Added;
    }
    // The state code is compared first, so the bills are looked up only when it has changed. A new
    // branch has returned above and is never locked.
    if (branch.stateCode != shownStateCode && BillExists(s_, today.toString(QStringLiteral("dd-MM-yyyy"))))
        return Saved::StateCodeLocked;
    QStringList assignments;
    for (const QString& column : QString::fromLatin1(kColumns).split(QStringLiteral(", ")))
        assignments << column + QStringLiteral(" = ?");
    // The code is bound twice: as the first value for CODE = ? and here, last, for the WHERE. A
    // row stored as " B1" is thus found and rewritten as "B1".
    values.add(branch.code.trimmed());
    s_.db().execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE TRIM(CODE) = ?").arg(table, assignments.join(QStringLiteral(", "))),
        values);
    return Saved::Changed;
}

// Answers the codes as stored, blanks included: rows "B1" and " B1" both come back for "B1".
QStringList BranchRepository::storedCodes(const QString& code) const {
    QStringList codes;
    auto q = s_.db().query(QStringLiteral("SELECT CODE FROM %1 WHERE TRIM(CODE) = ?").arg(s_.table(tables::BRANCHMST)),
                           {code.trimmed()});
    while (q.next())
        codes << q.text(0);
    return codes;
}

Deletion BranchRepository::remove(const QString& code) const {
    db::Transaction transaction(s_.db());
    // The stored spellings are needed because usedIn compares by plain equality, without TRIM, in
    // the tables that carry the code.
    const QStringList codes = storedCodes(code);
    if (codes.isEmpty())
        return {Deletion::NotFound, {}};
    // Each kind of user once, whichever of the stored spellings it carries.
    const struct {
        const char* user;
        schema::Table table;
        const char* column;
    } users[] = {
        {"Clients", tables::CUPARTYMST, "BRANCHIND"},
        {"Sub Branches", tables::BRANCHMST_SUB, "MAINCODE"},
        {"RMs", tables::RMMASTER, "BRANCH"},
        {"Trades", tables::CUTRNMAST, "BRCODE"},
        {"Custodial Trades", tables::CUCTRNMAST, "BRCODE"},
    };
    Deletion deletion{Deletion::InUse, {}};
    // The table parameter is auto because schema::Table and schema::BooksTable each have their own
    // usedIn. The return after the first spelling found keeps a user from being listed twice.
    const auto check = [&](const char* user, const auto& table, const char* column) {
        for (const QString& stored : codes)
            if (usedIn(s_, table, {QString::fromLatin1(column)}, {stored})) {
                deletion.users << QString::fromLatin1(user);
                return;
            }
    };
    for (const auto& u : users)
        check(u.user, u.table, u.column);
    // The books are no table of the list, which could hand them to a writer.
    check("Ledger Entries", tables::PARTYTRN, "BRCODE");
    // Checked after all the tables, so that the refusal names every user found and not just the
    // first. Nothing has been written at this point.
    if (!deletion.users.isEmpty())
        return deletion;
    s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE TRIM(CODE) = ?").arg(s_.table(tables::BRANCHMST)),
                    {code.trimmed()});
    transaction.commit();
    return {Deletion::Deleted, {}};
}

}  // namespace velto::masters
