/*
 * Reads the registry of separate databases once into a list of usable entries and a list of
 * refused ones, then answers look-ups from memory. The names are checked while reading, because
 * they cannot be bound as parameters once they become part of a statement. The session's own owner
 * is kept to recognise an entry that points back at it.
 */
#include "SiblingDatabases.h"

#include "Dictionary.h"
#include "Session.h"
#include "platform/db/Identifier.h"

namespace velto {

QString SiblingDatabase::table(const QString& name) const { return db::qualified(owner, name); }

SiblingDatabases SiblingDatabases::read(const Session& s) {
    SiblingDatabases siblings;
    siblings.localOwner_ = s.user;
    // Without the registry table the query below would fail; an empty result means no separate
    // databases.
    if (!TableExistsForOwner(s, tables::DBMAST.text(), QStringLiteral("SYSTEM")))
        return siblings;
    auto q = s.db().query(
        QStringLiteral("SELECT EXCHANGE, LINKNAME, DBUSER FROM %1 WHERE SEP_DB = ?").arg(s.table(tables::DBMAST)),
        {QStringLiteral("Y")});
    while (q.next()) {
        const QString exchange = q.text(0);
        const QString link = q.text(1).trimmed();
        const QString user = q.text(2).trimmed();
        // The registry is typed in by hand on the server; its names end up
        // in statement text, so a row that is no name is left out, not used.
        try {
            // Both checks run before the append, so a refused row leaves no partial entry.
            siblings.databases_.append(
                {exchange, link.isEmpty() ? QString() : db::checkedIdentifier(link, QStringLiteral("link")),
                 user.isEmpty() ? QStringLiteral("SYSADM") : db::checkedOwner(user)});
        } catch (const db::IdentifierError& e) {
            siblings.refusals_.append({exchange, QString::fromUtf8(e.what())});
        }
    }
    return siblings;
}

std::optional<SiblingDatabase> SiblingDatabases::of(const QString& exchange) const {
    for (const SiblingDatabase& sibling : databases_)
        if (sibling.exchange == exchange) {
            // The first entry of an exchange decides; a later one is not tried.
            if (sibling.link.isEmpty() || sibling.owner.compare(localOwner_, Qt::CaseInsensitive) == 0)
                return std::nullopt;
            return sibling;
        }
    return std::nullopt;
}

QString SiblingDatabases::refusal(const QString& exchange) const {
    for (const auto& [code, why] : refusals_)
        if (code == exchange)
            return why;
    return {};
}

}  // namespace velto
