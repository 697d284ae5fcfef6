/*
 * Answers questions about the schema by handing them to the connection's dialect, which knows how
 * its engine keeps its catalogue. The functions differ mainly in whose schema they ask about: the
 * session's user, a named owner or one of the two administrative accounts. Nothing is cached here,
 * so each call asks the dialect again.
 */
#include "Dictionary.h"

#include "platform/db/Dialect.h"

namespace velto {

namespace {
const QString kSysadm = QStringLiteral("SYSADM");
const QString kSystem = QStringLiteral("SYSTEM");

// Shared by the column tests, which differ only in the owner they pass.
bool columnOf(const Session& s, const QString& owner, const QString& table, const QString& column) {
    auto& c = s.db();
    return c.dialect().columnExists(c, owner, table, column);
}
}  // namespace

bool TableExists(const Session& s, const QString& table) {
    auto& c = s.db();
    return c.dialect().tableExists(c, s.user, table);
}

bool TableExistsForOwner(const Session& s, const QString& table, const QString& owner) {
    auto& c = s.db();
    return c.dialect().tableExists(c, owner.trimmed(), table);
}

bool ColumnExists(const Session& s, const QString& table, const QString& column) {
    return columnOf(s, s.user, table, column);
}

bool ColumnExistsSysadm(const Session& s, const QString& table, const QString& column) {
    return columnOf(s, kSysadm, table, column);
}

bool ColumnExistsSystem(const Session& s, const QString& table, const QString& column) {
    return columnOf(s, kSystem, table, column);
}

bool ColumnExistsAtLink(const Session& s, const QString& table, const QString& column, const QString& link,
                        const QString& owner) {
    // The link takes no part in the lookup, which goes by owner alone; it is only checked as an
    // identifier.
    db::checkedIdentifier(link, QStringLiteral("database link"));
    return columnOf(s, owner, table, column);
}

bool IndexExists(const Session& s, const QString& index, const QString& owner) {
    auto& c = s.db();
    return c.dialect().indexExists(c, owner, index);
}

bool TriggerExists(const Session& s, const QString& trigger) {
    auto& c = s.db();
    return c.dialect().triggerExists(c, s.user, trigger);
}

bool ProcedureExists(const Session& s, const QString& procedure) {
    auto& c = s.db();
    return c.dialect().procedureExists(c, s.user, procedure);
}

QString GetNewBillSysFlag(const Session& s, const QString& link, const QString& owner) {
    // Tested first because a SELECT naming a column the table lacks would fail instead of giving
    // "N".
    if (!ColumnExistsAtLink(s, QStringLiteral("PARA"), QStringLiteral("NEWBILLSYS"), link, owner))
        return QStringLiteral("N");
    const QVariant flag =
        s.db().scalar(QStringLiteral("SELECT COALESCE(NEWBILLSYS, 'N') FROM %1").arg(db::qualified(owner, "PARA")));
    // COALESCE covers a row whose flag is NULL; this covers a table without rows.
    return flag.isNull() ? QStringLiteral("N") : flag.toString();
}

}  // namespace velto
