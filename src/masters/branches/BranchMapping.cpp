/*
 * Reads, sets and clears the column that ties a branch or sub-branch to a region or RM. The target
 * given at construction goes through shapeOf, which answers the table and column names, and each
 * method builds its SQL from them, so one body serves the three targets. Those names come from
 * fixed literals and are put into the text, while codes are bound as parameters. save and clear go
 * unit by unit inside one transaction that is committed after the last unit.
 */
#include "BranchMapping.h"

namespace velto::masters {

namespace {

struct Shape {
    schema::Table units;
    const char* key;        // the unit's code
    const char* name;       // its name
    const char* mappedTo;   // the column the mapping writes
    const char* clientsBy;  // the client column naming the unit; none for a region
};

Shape shapeOf(MappingTarget target) {
    switch (target) {
    case MappingTarget::BranchRegion:
        return {tables::BRANCHMST, "CODE", "NAME", "REGIONCODE", nullptr};
    case MappingTarget::BranchRm:
        return {tables::BRANCHMST, "CODE", "NAME", "RMCODE", "BRANCHIND"};
    case MappingTarget::SubBranchRm:
        // Leaves the switch for the return below it, which also answers for a value outside the
        // three enumerators.
        break;
    }
    return {tables::BRANCHMST_SUB, "SUBCODE", "SUBNAME", "RMCODE", "SUBBRANCHIND"};
}

}  // namespace

QList<MappedUnit> BranchMapping::mapped(const QString& code) const {
    QList<MappedUnit> units;
    if (code.isEmpty())
        return units;
    const Shape shape = shapeOf(target_);
    auto q = s_.db().query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %1")
                               .arg(QLatin1String(shape.key), QLatin1String(shape.name), s_.table(shape.units),
                                    QLatin1String(shape.mappedTo)),
                           {code});
    while (q.next())
        units.append({q.text(0), q.text(1)});
    return units;
}

std::optional<QString> BranchMapping::unitName(const QString& unit) const {
    const Shape shape = shapeOf(target_);
    const auto row =
        s_.db().queryRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                             .arg(QLatin1String(shape.name), s_.table(shape.units), QLatin1String(shape.key)),
                         {unit});
    if (!row)
        return std::nullopt;
    return row->text(0);
}

void BranchMapping::save(const QString& code, const QStringList& units) const {
    const Shape shape = shapeOf(target_);
    db::Transaction transaction(s_.db());
    for (const QString& unit : units) {
        s_.db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                            .arg(s_.table(shape.units), QLatin1String(shape.mappedTo), QLatin1String(shape.key)),
                        {code, unit});
        // With BranchRm, unit "B1" and code "R7", the branch row gets RMCODE "R7" first, then the
        // CUPARTYMST rows whose BRANCHIND is "B1". A region's null clientsBy skips this.
        if (shape.clientsBy)
            s_.db().execute(QStringLiteral("UPDATE %1 SET RMCODE = ? WHERE %2 = ?")
                                .arg(s_.table(tables::CUPARTYMST), QLatin1String(shape.clientsBy)),
                            {code, unit});
    }
    transaction.commit();
}

void BranchMapping::clear(const QString& code, const QStringList& units) const {
    const Shape shape = shapeOf(target_);
    db::Transaction transaction(s_.db());
    for (const QString& unit : units) {
        // The second condition spares a unit that is mapped to another code by now. The parameters
        // stand in the order unit, code, the reverse of save.
        s_.db().execute(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %3 = ? AND %2 = ?")
                            .arg(s_.table(shape.units), QLatin1String(shape.mappedTo), QLatin1String(shape.key)),
                        {unit, code});
        // This looks at the client's own RMCODE and does not depend on whether the unit's update
        // matched a row.
        if (shape.clientsBy)
            s_.db().execute(QStringLiteral("UPDATE %1 SET RMCODE = NULL WHERE %2 = ? AND RMCODE = ?")
                                .arg(s_.table(tables::CUPARTYMST), QLatin1String(shape.clientsBy)),
                            {unit, code});
    }
    transaction.commit();
}

}  // namespace velto::masters
