/*
 * Looks up, saves and deletes rows of BRANCHMST_SUB, where a row is identified by the branch code
 * together with the sub-branch code. The statements share one key condition, so the two codes are
 * bound in the order branch, then sub-branch. A save updates first and inserts when no row
 * changed; a removal checks for clients and deletes in one transaction.
 */
#include "SubBranchRepository.h"

namespace velto::masters {

namespace {

// Its two markers take the branch code first. Swapping them would raise no error but would address
// another row or none.
constexpr const char* kKey = "MAINCODE = ? AND SUBCODE = ?";

QString flag(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

}  // namespace

std::optional<SubBranch> SubBranchRepository::find(const QString& branch, const QString& code) const {
    const auto row = s_.db().queryRow(
        QStringLiteral("SELECT SUBNAME, MANAGER, ADD1, ADD2, ADD3, ADD4, PHNOS, MAIL, ACTIVE, RMCODE, DIRECT_CLIENT "
                       "FROM %1 WHERE %2")
            .arg(s_.table(tables::BRANCHMST_SUB), QLatin1String(kKey)),
        {branch, code});
    if (!row)
        return std::nullopt;
    // Filled by position, the two key codes first. Only exactly "Y" in DIRECT_CLIENT loads as
    // true; an empty value loads as false, and the next save writes it as "N".
    return SubBranch{branch,
                     code,
                     row->text(0),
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

bool SubBranchRepository::save(const SubBranch& b) const {
    const QString table = s_.table(tables::BRANCHMST_SUB);
    // The 11 changed values come first and the two key codes last, as the key condition ends the
    // statement. The insert below puts the codes first instead, so the two value lists cannot be
    // interchanged.
    const int changed = s_.db().execute(
        QStringLiteral("UPDATE %1 SET SUBNAME = ?, MANAGER = ?, ADD1 = ?, ADD2 = ?, ADD3 = ?, ADD4 = ?, PHNOS = ?, "
                       "MAIL = ?, ACTIVE = ?, RMCODE = ?, DIRECT_CLIENT = ? WHERE %2")
            .arg(table, QLatin1String(kKey)),
        {b.name, b.manager, b.add1, b.add2, b.add3, b.add4, b.phones, b.mail, b.active, b.rmCode, flag(b.directClient),
         b.branch, b.code});
    if (changed > 0)
        return false;
    s_.db().execute(QStringLiteral("INSERT INTO %1 (MAINCODE, SUBCODE, SUBNAME, MANAGER, ADD1, ADD2, ADD3, ADD4, "
                                   "PHNOS, MAIL, ACTIVE, RMCODE, DIRECT_CLIENT) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(table),
                    {b.branch, b.code, b.name, b.manager, b.add1, b.add2, b.add3, b.add4, b.phones, b.mail, b.active,
                     b.rmCode, flag(b.directClient)});
    return true;
}

Deletion SubBranchRepository::remove(const QString& branch, const QString& code) const {
    db::Transaction transaction(s_.db());
    // Both columns are tested together because a sub-branch code is unique only within its branch:
    // clients of sub-branch 01 under another branch do not prevent the deletion.
    if (usedIn(s_, tables::CUPARTYMST, {QStringLiteral("BRANCHIND"), QStringLiteral("SUBBRANCHIND")}, {branch, code}))
        return {Deletion::InUse, {QStringLiteral("Clients")}};
    const int deleted = s_.db().execute(
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(s_.table(tables::BRANCHMST_SUB), QLatin1String(kKey)),
        {branch, code});
    if (deleted == 0)
        return {Deletion::NotFound, {}};
    transaction.commit();
    return {Deletion::Deleted, {}};
}

}  // namespace velto::masters
