/*
 * Settles under which owner a shared table is addressed, asking the dictionary on the first call
 * for a table name and answering later calls from the map the session keeps.
 */
#include "InstallationTables.h"

#include "Dictionary.h"

namespace velto {

QString installationOwner(const Session& s, const schema::Table& t) {
    const QString name = t.text();
    auto known = s.installationTables.constFind(name);
    if (known != s.installationTables.constEnd())
        return *known;
    const QString system = QStringLiteral("SYSTEM");
    const QString owner = TableExistsForOwner(s, name, system) ? system : s.owner(t);
    s.installationTables.insert(name, owner);
    return owner;
}

QString installationTable(const Session& s, const schema::Table& t) {
    return db::qualified(installationOwner(s, t), t.text());
}

}  // namespace velto
