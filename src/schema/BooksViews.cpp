#include "BooksViews.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::schema {

namespace {

QString viewName(const BooksTable& books) { return books.reader().text(); }
QString tableName(const BooksTable& books) { return BooksUpkeep::table(books).text(); }
// The server's trigger that refuses a write through the view, by the view's name.
QString refusalName(const BooksTable& books) { return viewName(books) + QStringLiteral("_READ_ONLY"); }

bool onServer(const Context& ctx) { return ctx.db().engine() == db::Engine::Postgres; }

// An embedded database binds the view's table to the view's own file, which
// a copy opens under another name: the table goes unqualified there.
QString viewStatement(const Context& ctx, const QString& owner, const BooksTable& books) {
    return QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2")
        .arg(db::qualified(owner, viewName(books)),
             onServer(ctx) ? db::qualified(owner, tableName(books)) : tableName(books));
}

bool viewThere(Context& ctx, const QString& owner, const BooksTable& books) {
    return !ctx.db().dialect().columns(ctx.db(), owner, viewName(books)).isEmpty();
}

// Whether the view reads every column of its table and takes no write.
bool viewCurrent(Context& ctx, const QString& owner, const BooksTable& books) {
    auto& c = ctx.db();
    const QStringList read = c.dialect().columns(c, owner, viewName(books));
    if (read.isEmpty() || read != c.dialect().columns(c, owner, tableName(books)))
        return false;
    return !onServer(ctx) || c.dialect().triggerExists(c, owner, refusalName(books));
}

// On the server a view of one table takes writes into it: its trigger
// refuses them instead.
void makeView(Context& ctx, const QString& owner, const BooksTable& books) {
    auto& c = ctx.db();
    const QString view = db::qualified(owner, viewName(books));
    c.execute(QStringLiteral("DROP VIEW IF EXISTS %1").arg(view));
    c.execute(viewStatement(ctx, owner, books));
    if (!onServer(ctx))
        return;
    const QString refusal = db::qualified(owner, refusalName(books));
    c.execute(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                             "RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege', MESSAGE = TG_TABLE_NAME || "
                             "' is read-only, the books are written by the posting door alone'; END $$")
                  .arg(refusal));
    c.execute(QStringLiteral("CREATE TRIGGER %1 INSTEAD OF INSERT OR UPDATE OR DELETE ON %2 FOR EACH ROW "
                             "EXECUTE PROCEDURE %3()")
                  .arg(db::checkedIdentifier(refusalName(books), QStringLiteral("trigger")), view, refusal));
}

Step booksView(const BooksTable& books) {
    Step step;
    step.statement = [=](const Context& ctx) { return viewStatement(ctx, ctx.owner(books.owner()), books); };
    step.missing = [=](Context& ctx) {
        return ctx.hasTable(books.owner(), tableName(books))
                   ? QString()
                   : QStringLiteral("table ") + ctx.table(books.owner(), tableName(books));
    };
    step.needed = [=](Context& ctx) { return !viewCurrent(ctx, ctx.owner(books.owner()), books); };
    step.apply = [=](Context& ctx) { makeView(ctx, ctx.owner(books.owner()), books); };
    step.atomic = true;
    return step;
}

}  // namespace

QList<Step> booksViewSteps() {
    QList<Step> steps;
    for (const BooksTable& books : tables::kBooks)
        steps << booksView(books);
    return steps;
}

void changingColumns(Context& ctx, Owner owner, const QString& table, const std::function<void()>& change) {
    const QString who = ctx.owner(owner);
    for (const BooksTable& books : tables::kBooks) {
        if (table.compare(tableName(books), Qt::CaseInsensitive) != 0 || !viewThere(ctx, who, books))
            continue;
        ctx.db().execute(QStringLiteral("DROP VIEW %1").arg(db::qualified(who, viewName(books))));
        change();
        makeView(ctx, who, books);
        return;
    }
    change();
}

}  // namespace velto::schema
