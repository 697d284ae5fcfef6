/*
 * Looks up, saves and deletes rows of REGIONMASTER by code over the session's connection. A save
 * tries the update first and inserts only when that changed no row. A removal checks BRANCHMST and
 * deletes within one transaction, and leaves it uncommitted when nothing is deleted.
 */
#include "RegionRepository.h"

namespace velto::masters {

std::optional<Region> RegionRepository::find(const QString& code) const {
    const auto row = s_.db().queryRow(
        QStringLiteral("SELECT REGIONDESC, ZONE FROM %1 WHERE REGIONCODE = ?").arg(s_.table(tables::REGIONMASTER)),
        {code});
    if (!row)
        return std::nullopt;
    return Region{code, row->text(0), row->text(1)};
}

bool RegionRepository::save(const Region& region) const {
    const QString table = s_.table(tables::REGIONMASTER);
    // The update's row count replaces a separate existence query: above 0 the code was there and
    // the insert must be skipped, or the region would be entered twice.
    if (s_.db().execute(QStringLiteral("UPDATE %1 SET REGIONDESC = ?, ZONE = ? WHERE REGIONCODE = ?").arg(table),
                        {region.name, region.zone, region.code}) > 0)
        return false;
    s_.db().execute(QStringLiteral("INSERT INTO %1 (REGIONCODE, REGIONDESC, ZONE) VALUES (?, ?, ?)").arg(table),
                    {region.code, region.name, region.zone});
    return true;
}

Deletion RegionRepository::remove(const QString& code) const {
    db::Transaction transaction(s_.db());
    if (usedIn(s_, tables::BRANCHMST, {QStringLiteral("REGIONCODE")}, {code}))
        return {Deletion::InUse, {QStringLiteral("Branches")}};
    if (s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE REGIONCODE = ?").arg(s_.table(tables::REGIONMASTER)),
                        {code}) == 0)
        return {Deletion::NotFound, {}};
    transaction.commit();
    return {Deletion::Deleted, {}};
}

}  // namespace velto::masters
