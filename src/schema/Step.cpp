#include "Step.h"

#include "BooksViews.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::schema {

namespace {

const QString kSystem = QStringLiteral("SYSTEM");
const QString kSysadm = QStringLiteral("SYSADM");
const QString kMigrations = QString::fromLatin1(kMigrationTable);

// A table of the ledger's owner goes there whatever the step says: the
// catalogue knows its owner.
Owner placed(const QString& table, Owner given) { return given == Owner::Schema ? ownerOf(table) : given; }

// The step's table, named when it is not there. A table of the shared
// accounts owner that older installations kept their books under is said to
// be that, beside the company's own ledger: "SYSADM.PARTYTRN" alone read as
// "the ledger is missing" to every company that keeps its books itself.
std::function<QString(Context&)> missingTable(Owner owner, const QString& table) {
    return [=](Context& ctx) {
        if (ctx.hasTable(owner, table))
            return QString();
        QString named = QStringLiteral("table ") + ctx.table(owner, table);
        if (owner == Owner::Sysadm && ctx.owner(Owner::Ledger) != ctx.owner(Owner::Sysadm))
            named += QStringLiteral(" (the shared accounts owner's; this company's books are under %1)")
                         .arg(ctx.owner(Owner::Ledger));
        return named;
    };
}

std::function<QString(Context&)> missingOwner(Owner owner) {
    return [=](Context& ctx) { return ctx.hasOwner(owner) ? QString() : QStringLiteral("owner ") + ctx.owner(owner); };
}

// A step on `table` of `owner`: skipped while the table is missing.
Step onTable(int line, Owner owner, const QString& table, std::function<QString(const Context&)> statement,
             std::function<bool(Context&)> needed, std::function<void(Context&)> apply) {
    Step s;
    s.line = line;
    s.statement = std::move(statement);
    s.needed = std::move(needed);
    s.apply = std::move(apply);
    s.missing = missingTable(owner, table);
    return s;
}

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): as declared for every step; a QString copy shares its text
Context::Context(db::Connection& c, QString schemaOwner, QString ledgerOwner)
    : c_(c),
      schemaOwner_(db::checkedIdentifier(schemaOwner, QStringLiteral("owner"))),
      ledgerOwner_(ledgerOwner.trimmed().isEmpty() ? schemaOwner_
                                                   : db::checkedIdentifier(ledgerOwner, QStringLiteral("owner"))) {}

QString Context::owner(Owner o) const {
    switch (o) {
    case Owner::Schema:
        return schemaOwner_;
    case Owner::Ledger:
        return ledgerOwner_;
    case Owner::System:
        return kSystem;
    case Owner::Sysadm:
        return kSysadm;
    }
    return schemaOwner_;
}

QString Context::table(Owner o, const QString& name) const { return db::qualified(owner(o), name); }

bool Context::hasOwner(Owner o) { return c_.dialect().ownerExists(c_, owner(o)); }

bool Context::hasTable(Owner o, const QString& table) {
    const QString who = owner(o);
    auto it = tables_.find(who);
    if (it == tables_.end())
        it = tables_.insert(who, c_.dialect().tables(c_, who));
    return it->contains(table.toUpper());
}

QList<db::ColumnDef> Context::columns(Owner o, const QString& table) {
    const QString key = this->table(o, table);
    auto it = columns_.find(key);
    if (it == columns_.end())
        it = columns_.insert(key, c_.dialect().columnTypes(c_, owner(o), table));
    return *it;
}

bool Context::hasColumn(Owner o, const QString& table, const QString& column) {
    const QString name = column.toUpper();
    for (const db::ColumnDef& def : columns(o, table))
        if (def.name == name)
            return true;
    return false;
}

bool Context::narrower(Owner o, const QString& table, const db::ColumnDef& column) {
    for (const db::ColumnDef& def : columns(o, table))
        if (def.name == column.name)
            return !c_.dialect().holds(def.type, column.type);
    return false;
}

void Context::forget() {
    tables_.clear();
    columns_.clear();
}

Step addColumn(int line, const QString& table, const QString& column, Owner given) {
    const Owner owner = placed(table, given);
    const db::ColumnDef def = db::parseColumnDef(column);
    return onTable(
        line, owner, table,
        [=](const Context& ctx) {
            return QStringLiteral("ALTER TABLE %1 ADD %2").arg(ctx.table(owner, table), column);
        },
        [=](Context& ctx) { return ctx.hasTable(owner, table) && !ctx.hasColumn(owner, table, def.name); },
        [=](Context& ctx) {
            changingColumns(ctx, owner, table,
                            [&] { ctx.db().dialect().addColumn(ctx.db(), ctx.owner(owner), table, def); });
        });
}

Step widenColumn(int line, const QString& table, const QString& column, Owner given) {
    const Owner owner = placed(table, given);
    const db::ColumnDef def = db::parseColumnDef(column);
    return onTable(
        line, owner, table,
        [=](const Context& ctx) {
            return QStringLiteral("ALTER TABLE %1 MODIFY %2").arg(ctx.table(owner, table), column);
        },
        [=](Context& ctx) { return ctx.narrower(owner, table, def); },
        [=](Context& ctx) {
            changingColumns(ctx, owner, table,
                            [&] { ctx.db().dialect().widenColumn(ctx.db(), ctx.owner(owner), table, def); });
        });
}

QString pathColumn(const char* column) {
    return QStringLiteral("%1 VARCHAR2(%2)").arg(QLatin1String(column)).arg(kPathWidth);
}

Step widenPathColumn(const QString& table, const char* column, Owner owner) {
    return widenColumn(0, table, pathColumn(column), owner);
}

Step dropColumn(int line, const QString& table, const QString& column) {
    const Owner owner = ownerOf(table);
    return onTable(
        line, owner, table,
        [=](const Context& ctx) {
            return QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(ctx.table(owner, table), column);
        },
        [=](Context& ctx) { return ctx.hasColumn(owner, table, column); },
        [=](Context& ctx) {
            changingColumns(ctx, owner, table,
                            [&] { ctx.db().dialect().dropColumn(ctx.db(), ctx.owner(owner), table, column); });
        });
}

Step rowIdentity(int line, const QString& table) {
    const Owner owner = ownerOf(table);
    const QString column = QString::fromLatin1(db::kRowIdColumn);
    return onTable(
        line, owner, table,
        [=](const Context& ctx) {
            return QStringLiteral("ALTER TABLE %1 ADD %2").arg(ctx.table(owner, table), column);
        },
        [=](Context& ctx) {
            return ctx.hasTable(owner, table) && !ctx.db().dialect().hasRowId(ctx.db(), ctx.owner(owner), table);
        },
        [=](Context& ctx) {
            auto& c = ctx.db();
            changingColumns(ctx, owner, table, [&] {
                if (ctx.hasColumn(owner, table, column))
                    c.dialect().dropColumn(c, ctx.owner(owner), table, column);
                c.dialect().addRowId(c, ctx.owner(owner), table);
            });
            ctx.forget();
        });
}

Step renameColumn(int line, const QString& table, const QString& from, const QString& to) {
    const Owner owner = ownerOf(table);
    return onTable(
        line, owner, table,
        [=](const Context& ctx) {
            return QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(ctx.table(owner, table), from, to);
        },
        [=](Context& ctx) { return ctx.hasColumn(owner, table, from) && !ctx.hasColumn(owner, table, to); },
        [=](Context& ctx) {
            changingColumns(ctx, owner, table,
                            [&] { ctx.db().dialect().renameColumn(ctx.db(), ctx.owner(owner), table, from, to); });
        });
}

Step createTable(int line, const QString& table, const QString& columns, Owner given) {
    const Owner owner = placed(table, given);
    const QList<db::ColumnDef> defs = db::parseColumnList(columns);
    Step s;
    s.line = line;
    s.statement = [=](const Context& ctx) {
        return QStringLiteral("CREATE TABLE %1 %2").arg(ctx.table(owner, table), columns);
    };
    s.needed = [=](Context& ctx) { return ctx.hasOwner(owner) && !ctx.hasTable(owner, table); };
    s.apply = [=](Context& ctx) { ctx.db().dialect().createTable(ctx.db(), ctx.owner(owner), table, defs); };
    s.missing = missingOwner(owner);
    return s;
}

Step copyTable(int line, const QString& table, const QString& source, Rows rows, Owner given, Owner givenSource) {
    const Owner owner = placed(table, given);
    const Owner sourceOwner = placed(source, givenSource);
    Step s;
    s.line = line;
    s.statement = [=](const Context& ctx) {
        return QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2%3")
            .arg(ctx.table(owner, table), ctx.table(sourceOwner, source),
                 rows == Rows::All ? QString() : QStringLiteral(" (columns only)"));
    };
    s.needed = [=](Context& ctx) {
        return ctx.hasOwner(owner) && !ctx.hasTable(owner, table) && ctx.hasTable(sourceOwner, source);
    };
    s.apply = [=](Context& ctx) {
        ctx.db().dialect().copyTable(ctx.db(), ctx.owner(sourceOwner), source, ctx.owner(owner), table,
                                     rows == Rows::All);
    };
    s.missing = [=](Context& ctx) {
        if (const QString owned = missingOwner(owner)(ctx); !owned.isEmpty())
            return owned;
        // A copy made already needs its source no more.
        return ctx.hasTable(owner, table) ? QString() : missingTable(sourceOwner, source)(ctx);
    };
    return s;
}

Step createIndex(int line, const QString& index, const QString& table, const QString& column) {
    return createIndex(line, index, table, QStringList{column});
}

Step createIndex(int line, const QString& index, const QString& table, const QStringList& columns,
                 const QString& where) {
    const Owner owner = ownerOf(table);
    return onTable(
        line, owner, table,
        [=](const Context& ctx) {
            return QStringLiteral("CREATE INDEX %1 ON %2(%3)%4")
                .arg(ctx.table(owner, index), ctx.table(owner, table), columns.join(QStringLiteral(", ")),
                     where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
        },
        [=](Context& ctx) { return !ctx.db().dialect().indexExists(ctx.db(), ctx.owner(owner), index); },
        [=](Context& ctx) {
            ctx.db().dialect().createIndex(ctx.db(), ctx.owner(owner), index, table, columns, false, false, where);
        });
}

Step fillPages(int line, const QString& table, int percent) {
    const Owner owner = ownerOf(table);
    return onTable(
        line, owner, table,
        [=](const Context& ctx) {
            return QStringLiteral("ALTER TABLE %1 SET (fillfactor = %2)").arg(ctx.table(owner, table)).arg(percent);
        },
        [=](Context& ctx) { return !ctx.db().dialect().fillsPagesTo(ctx.db(), ctx.owner(owner), table, percent); },
        [=](Context& ctx) { ctx.db().dialect().fillPagesTo(ctx.db(), ctx.owner(owner), table, percent); });
}

Step uniqueKey(int line, const QString& index, const QString& table, const QString& column, bool caseless,
               std::function<void(Context&)> fold) {
    const Owner owner = ownerOf(table);
    Step s = onTable(
        line, owner, table,
        [=](const Context& ctx) {
            return QStringLiteral("CREATE UNIQUE INDEX %1 ON %2(%3)")
                .arg(ctx.table(owner, index), ctx.table(owner, table),
                     caseless ? QStringLiteral("UPPER(%1)").arg(column) : column);
        },
        [=](Context& ctx) { return !ctx.db().dialect().indexExists(ctx.db(), ctx.owner(owner), index); },
        [=, fold = std::move(fold)](Context& ctx) {
            fold(ctx);
            ctx.db().dialect().createIndex(ctx.db(), ctx.owner(owner), index, table, {column}, true, caseless);
        });
    s.atomic = true;
    return s;
}

Step heldKey(int line, const QString& index, const QString& table, const QStringList& columns,
             std::function<bool(Context&)> breaking) {
    const Owner owner = ownerOf(table);
    return onTable(
        line, owner, table,
        [=](const Context& ctx) {
            return QStringLiteral("CREATE UNIQUE INDEX %1 ON %2(%3)")
                .arg(ctx.table(owner, index), ctx.table(owner, table), columns.join(QLatin1Char(',')));
        },
        [=, breaking = std::move(breaking)](Context& ctx) {
            return !ctx.db().dialect().indexExists(ctx.db(), ctx.owner(owner), index) && !breaking(ctx);
        },
        [=](Context& ctx) { ctx.db().dialect().createIndex(ctx.db(), ctx.owner(owner), index, table, columns, true); });
}

Step rowCheck(int line, const QString& check, const QString& table, const QString& condition,
              std::function<void(Context&)> repair, std::function<bool(Context&)> breaking, const QString& replaced) {
    const Owner owner = ownerOf(table);
    Step s = onTable(
        line, owner, table,
        [=](const Context& ctx) {
            return QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 CHECK (%3)")
                .arg(ctx.table(owner, table), check, condition.arg(QString()));
        },
        [=, breaking = std::move(breaking)](Context& ctx) {
            return !ctx.db().dialect().checkExists(ctx.db(), ctx.owner(owner), table, check) &&
                   !(breaking && breaking(ctx));
        },
        [=, repair = std::move(repair)](Context& ctx) {
            repair(ctx);
            const db::Dialect& dialect = ctx.db().dialect();
            if (!replaced.isEmpty())
                dialect.dropCheck(ctx.db(), ctx.owner(owner), table, replaced);
            dialect.addCheck(ctx.db(), ctx.owner(owner), table, check, condition);
        });
    s.atomic = true;
    return s;
}

Step insertRow(int line, const QString& table, const QList<std::pair<QString, QVariant>>& values) {
    const Owner owner = ownerOf(table);
    QStringList columns, placeholders, conditions, shown;
    db::Params params;
    for (const auto& [column, value] : values) {
        const QString c = db::sqlIdentifier(column, QStringLiteral("column name"));
        columns << c;
        placeholders << QStringLiteral("?");
        conditions << c + QStringLiteral(" = ?");
        shown << QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
        params.add(value);
    }
    Step s;
    s.line = line;
    s.statement = [=](const Context& ctx) {
        return QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
            .arg(ctx.table(owner, table), columns.join(QLatin1Char(',')), shown.join(QLatin1Char(',')));
    };
    s.needed = [=](Context& ctx) {
        return ctx.hasTable(owner, table) &&
               !ctx.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2")
                                    .arg(ctx.table(owner, table), conditions.join(QStringLiteral(" AND "))),
                                params);
    };
    s.apply = [=](Context& ctx) {
        ctx.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(ctx.table(owner, table), columns.join(QStringLiteral(", ")),
                                  placeholders.join(QStringLiteral(", "))),
                         params);
    };
    s.missing = missingTable(owner, table);
    return s;
}

Step once(int line, const QString& name, const QString& statement, std::function<void(Context&)> rewrite) {
    Step s;
    s.line = line;
    s.statement = [=](const Context& ctx) { return statement.arg(ctx.owner(Owner::Schema)); };
    // Without the record table the test fails, and the rewrite waits for a run that has it.
    s.needed = [=](Context& ctx) {
        return !ctx.db().exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE NAME = ?").arg(ctx.table(Owner::Schema, kMigrations)), {name});
    };
    s.apply = [=, rewrite = std::move(rewrite)](Context& ctx) {
        rewrite(ctx);
        ctx.db().execute(
            QStringLiteral("INSERT INTO %1 (NAME, APPLIED) VALUES (?, ?)").arg(ctx.table(Owner::Schema, kMigrations)),
            {name, ctx.db().serverNow()});
    };
    s.atomic = true;
    return s;
}

Step followColumns(const QString& table, const QString& copy) {
    // The columns of `table` that `copy` lacks or holds narrower.
    auto behind = [=](Context& ctx) {
        QList<db::ColumnDef> columns;
        for (const db::ColumnDef& def : ctx.columns(Owner::Schema, table))
            if (!ctx.hasColumn(Owner::Schema, copy, def.name) || ctx.narrower(Owner::Schema, copy, def))
                columns << def;
        return columns;
    };
    Step s;
    s.statement = [=](const Context& ctx) {
        return QStringLiteral("ALTER TABLE %1 ADD or MODIFY the columns of %2 that it lacks or holds narrower")
            .arg(ctx.table(Owner::Schema, copy), ctx.table(Owner::Schema, table));
    };
    s.needed = [=](Context& ctx) {
        return ctx.hasTable(Owner::Schema, table) && ctx.hasTable(Owner::Schema, copy) && !behind(ctx).isEmpty();
    };
    s.apply = [=](Context& ctx) {
        auto& c = ctx.db();
        const QString owner = ctx.owner(Owner::Schema);
        for (const db::ColumnDef& def : behind(ctx)) {
            if (ctx.hasColumn(Owner::Schema, copy, def.name))
                c.dialect().widenColumn(c, owner, copy, def);
            else
                c.dialect().addColumn(c, owner, copy, def);
        }
    };
    return s;
}

Step then(Step step, std::function<void(Context&)> after) {
    step.apply = [apply = step.apply, after = std::move(after)](Context& ctx) {
        apply(ctx);
        ctx.forget();
        after(ctx);
    };
    return step;
}

QString shownValue(const QString& value) { return QLatin1Char('\'') + value + QLatin1Char('\''); }

}  // namespace velto::schema
