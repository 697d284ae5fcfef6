/*
 * Serves four different lists with one query shape. queryOf picks the table, columns, searched
 * column and order for the list asked for, and listBranchUnits adds the conditions and reads each
 * row as three texts.
 */
#include "BranchLists.h"

#include "LikePattern.h"

namespace velto {

namespace {

struct ListQuery {
    schema::Table table;
    // Three expressions in each case, because the rows are read by position; NULL holds the third
    // place where a list has no such column.
    const char* columns;  // code, name and the third column, or NULL
    const char* searched;
    const char* order;
};

ListQuery queryOf(BranchList list) {
    switch (list) {
    case BranchList::Branches:
        return {tables::BRANCHMST, "CODE, NAME, ACTIVE", "CODE", "CODE"};
    case BranchList::SubBranches:
        return {tables::BRANCHMST_SUB, "SUBCODE, SUBNAME, NULL", "SUBNAME", "SUBNAME, SUBCODE"};
    case BranchList::Rms:
        return {tables::RMMASTER, "RMCODE, RMDESC, MOBILENO", "RMDESC", "RMCODE"};
    case BranchList::Regions:
        break;
    }
    return {tables::REGIONMASTER, "REGIONCODE, REGIONDESC, ZONE", "REGIONDESC", "REGIONCODE"};
}

}  // namespace

QList<BranchListRow> listBranchUnits(const Session& s, BranchList list, const std::optional<QString>& search,
                                     const QString& branch) {
    const ListQuery query = queryOf(list);
    QStringList conditions;
    db::Params params;
    // `branch` narrows the sub-branches alone; the other lists ignore it.
    if (list == BranchList::SubBranches) {
        conditions << QStringLiteral("SUBCODE IS NOT NULL");
        if (!branch.isEmpty()) {
            conditions << QStringLiteral("MAINCODE = ?");
            params.add(branch);
        }
    }
    // An empty search still adds the LIKE for the other lists, which drops rows without a value in
    // the searched column. For sub-branches it is left out, so those without a SUBNAME stay
    // listed.
    if (search && !(list == BranchList::SubBranches && search->isEmpty())) {
        conditions << QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(QLatin1String(query.searched));
        params.add(beginsWith(*search));
    }
    // Sub-branches of "B1" searched by "A" give SUBCODE IS NOT NULL AND MAINCODE = ? AND SUBNAME
    // LIKE ?, with "B1" bound before the pattern.
    const QString where = conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(" AND ");
    auto q =
        s.db().query(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                         .arg(QLatin1String(query.columns), s.table(query.table), where, QLatin1String(query.order)),
                     params);
    QList<BranchListRow> rows;
    while (q.next())
        rows.append({q.text(0), q.text(1), q.text(2)});
    return rows;
}

}  // namespace velto
