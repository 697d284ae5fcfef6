/*
 * Reads the chart of account groups from one table, in which a row without a SUBGROUP is a main
 * group and a row with one belongs under the main group of the same GROUPCD. The whole chart takes
 * two queries, matched in memory by that code; the reverse look-up joins the table to itself.
 */
#include "AccountChart.h"

namespace velto {

QList<ChartMainGroup> readAccountChart(const Session& s) {
    const QString chart = s.table(tables::GROUPMAST);
    QList<ChartMainGroup> groups;
    auto mains = s.db().query(
        QStringLiteral("SELECT DISTINCT GROUPCD, GROUPDES FROM %1 WHERE SUBGROUP IS NULL ORDER BY GROUPCD, GROUPDES")
            .arg(chart));
    while (mains.next())
        groups.append({mains.text(0), mains.text(1), {}});
    // One query for every sub-group, read after the main groups' query ended.
    auto subs =
        s.db().query(QStringLiteral("SELECT DISTINCT GROUPCD, SUBGROUP, GROUPDES FROM %1 WHERE SUBGROUP IS NOT NULL "
                                    "ORDER BY GROUPCD, SUBGROUP, GROUPDES")
                         .arg(chart));
    QHash<QString, QStringList> byCode;
    while (subs.next()) {
        QStringList& list = byCode[subs.text(0)];
        // DISTINCT still lets a description through under two numbers: sub-groups 1 and 2 both
        // named "Cash" give one entry, at the place of 1.
        if (!list.contains(subs.text(2)))
            list.append(subs.text(2));
    }
    // A code without sub-groups gets an empty list, and main rows that share a code each get the
    // same one.
    for (ChartMainGroup& g : groups)
        g.subGroups = byCode.value(g.code);
    return groups;
}

std::optional<QString> mainGroupOfSubGroup(const Session& s, const QString& subGroup) {
    const QString chart = s.table(tables::GROUPMAST);
    auto row = s.db().queryRow(QStringLiteral("SELECT m.GROUPDES FROM %1 m JOIN %1 g ON g.GROUPCD = m.GROUPCD "
                                              "WHERE g.GROUPDES = ? AND g.SUBGROUP IS NOT NULL AND m.SUBGROUP IS NULL "
                                              "ORDER BY m.GROUPCD, m.GROUPDES")
                                   .arg(chart),
                               {subGroup});
    if (!row)
        return std::nullopt;
    return row->text(0);
}

}  // namespace velto
