#include "SiblingDatabases.h"

#include "Dictionary.h"
#include "Session.h"

namespace velto {

SiblingDatabases SiblingDatabases::read(const Session& s) {
    SiblingDatabases siblings;
    siblings.localOwner_ = s.user;
    if (!TableExistsForOwner(s, tables::DBMAST.text(), QStringLiteral("SYSTEM")))
        return siblings;
    auto q = s.db().query(QStringLiteral("SELECT EXCHANGE, LINKNAME, DBUSER FROM %1 WHERE SEP_DB = 'Y'")
                              .arg(s.table(tables::DBMAST)));
    while (q.next())
        siblings.databases_.append(
            {q.text(0), q.text(1), q.isNull(2) ? QStringLiteral("SYSADM") : q.text(2).trimmed().toUpper()});
    return siblings;
}

std::optional<SiblingDatabase> SiblingDatabases::of(const QString& exchange) const {
    for (const SiblingDatabase& sibling : databases_)
        if (sibling.exchange == exchange) {
            if (sibling.link.isEmpty() || sibling.owner.compare(localOwner_, Qt::CaseInsensitive) == 0)
                return std::nullopt;
            return sibling;
        }
    return std::nullopt;
}

}  // namespace velto
