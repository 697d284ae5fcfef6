/*
 * Holds a rule on newly written values through triggers, in the form each engine needs. On the
 * server one trigger calls a function that carries the condition; in the embedded database two
 * triggers carry it in their WHEN clauses. Adding a rule drops the one of the same name first, and
 * all three entry points pass the name through the same check before it reaches any SQL.
 */
#include "WriteCheck.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::schema {

namespace {

bool onServer(const Context& ctx) { return ctx.db().engine() == db::Engine::Postgres; }

// The embedded database's two triggers, one per change that can break the rule.
const char* const kEvents[][2] = {{"_I", "INSERT"}, {"_U", "UPDATE"}};

// The name is spliced into the statements as text, even inside the quoted failure message, so it
// has to pass as an identifier first.
QString checked(const QString& check) { return db::checkedIdentifier(check, QStringLiteral("check name")); }

}  // namespace

bool writeCheckExists(Context& ctx, Owner owner, const QString& table, const QString& check) {
    const db::Dialect& d = ctx.db().dialect();
    if (onServer(ctx))
        return d.triggerExists(ctx.db(), ctx.owner(owner), checked(check));
    return d.checkExists(ctx.db(), ctx.owner(owner), table, checked(check));
}

void addWriteCheck(Context& ctx, Owner owner, const QString& table, const QString& check, const QString& condition,
                   const QString& column) {
    auto& c = ctx.db();
    const QString name = checked(check);
    const QString changed = db::sqlIdentifier(column, QStringLiteral("column name"));
    // CREATE TRIGGER fails on a name already taken, so clearing the old rule first lets a repeated
    // call replace its condition.
    dropWriteCheck(ctx, owner, table, check);
    if (onServer(ctx)) {
        // The function is named by owner and check alone, without the table, so a check name must
        // belong to one table within an owner.
        const QString function = db::qualified(ctx.owner(owner), name);
        // UPDATE OF fires whenever the column is named in SET, even with its old value, hence the
        // comparison with OLD, which also treats two NULLs as equal. For a condition %1QTY > 0, a
        // NULL QTY gives NULL, COALESCE makes it TRUE and the row passes; QTY = -1 gives FALSE and
        // raises.
        c.execute(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                 "IF TG_OP = 'UPDATE' AND NEW.%2 IS NOT DISTINCT FROM OLD.%2 THEN RETURN NEW; END IF; "
                                 "IF NOT COALESCE(%3, TRUE) THEN RAISE EXCEPTION USING ERRCODE = 'check_violation', "
                                 "MESSAGE = 'CHECK constraint failed: %4'; END IF; RETURN NEW; END $$")
                      .arg(function, changed, condition.arg(QStringLiteral("NEW.")), name));
        c.execute(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT OR UPDATE OF %2 ON %3 FOR EACH ROW "
                                 "EXECUTE PROCEDURE %4()")
                      .arg(name, changed, ctx.table(owner, table), function));
        return;
    }
    for (const auto& event : kEvents) {
        const bool update = QLatin1String(event[1]) == QLatin1String("UPDATE");
        // For a check CK the triggers are CK_I and CK_U. Only the update one compares NEW with
        // OLD, as an insert has no OLD row. SQLite takes the table without a schema here, so the
        // owner stands on the trigger name alone.
        c.execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW WHEN %4NOT COALESCE(%5, 1) BEGIN "
                                 "SELECT RAISE(ABORT, 'CHECK constraint failed: %6'); END")
                      .arg(db::qualified(ctx.owner(owner), name + QLatin1String(event[0])),
                           update ? QStringLiteral("UPDATE OF %1").arg(changed) : QStringLiteral("INSERT"),
                           db::sqlIdentifier(table, QStringLiteral("table name")),
                           update ? QStringLiteral("NEW.%1 IS NOT OLD.%1 AND ").arg(changed) : QString(),
                           condition.arg(QStringLiteral("NEW.")), name));
    }
}

void dropWriteCheck(Context& ctx, Owner owner, const QString& table, const QString& check) {
    auto& c = ctx.db();
    const QString name = checked(check);
    if (!onServer(ctx)) {
        c.dialect().dropCheck(c, ctx.owner(owner), table, name);
        return;
    }
    // The trigger goes first: the server refuses to drop a function that a trigger still depends
    // on.
    c.execute(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(name, ctx.table(owner, table)));
    c.execute(QStringLiteral("DROP FUNCTION IF EXISTS %1()").arg(db::qualified(ctx.owner(owner), name)));
}

}  // namespace velto::schema
