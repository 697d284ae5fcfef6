#include "TradeMultipliers.h"

#include "common/ContractMultiplier.h"
#include "platform/db/Dialect.h"
#include "schema/WriteCheck.h"

#include <cmath>

namespace velto::trades {

double storedMultiplier(const QVariant& given, const QVariant& contract) {
    bool number = false;
    const double own = given.isValid() && !given.isNull() ? given.toDouble(&number) : 0;
    return number && own != 0 ? own : multiplierOf(contract);
}

QString storedMultiplierSql(const QString& given, const QString& contract) {
    if (contract.isEmpty())
        return multiplierSql(given);
    return QStringLiteral("COALESCE(NULLIF(%1, 0), %2)").arg(given, multiplierSql(contract));
}

QString relabelledMultiplierSql() {
    return QStringLiteral("MULTIPLIER = ") + storedMultiplierSql(QStringLiteral("MULTIPLIER"));
}

QString masterMultiplierSql(const Session& s, const schema::Table& contracts, const QString& name,
                            const QString& exchange) {
    // MIN: older masters hold some contracts twice; the import refuses
    // such a master, the other writers take one of its rows.
    return QStringLiteral("(SELECT MIN(K.COMULTIPLIER) FROM %1 K WHERE K.CONTNAME = %2 AND K.EXCHANGE = %3)")
        .arg(s.table(contracts), name, exchange);
}

void fillMultipliers(const Session& s, const TradeScope& scope, const schema::Table& contracts) {
    const QString table = scope.sql(s);
    const QString contract = storedMultiplierSql(
        masterMultiplierSql(s, contracts, table + QStringLiteral(".SECURITYNAME"), QStringLiteral("?")));
    s.db().execute(QStringLiteral("UPDATE %1 SET MULTIPLIER = %2 WHERE %3").arg(table, contract, scope.where()),
                   joined({{scope.exchange}, scope.params()}));
}

namespace {

const char* const kBooks[] = {"CUTRNMAST", "CUCTRNMAST", "COTRNMAST"};

// The rows the rule reads as 1: no multiplier, or 0. An embedded database
// keeps any text in a number column, and older versions left the empty text
// or blanks there.
const QString kWithout =
    QStringLiteral("MULTIPLIER IS NULL OR MULTIPLIER = 0 OR LENGTH(TRIM(CAST(MULTIPLIER AS VARCHAR(40)))) = 0");

// A positive number. An embedded database orders every text after every
// number, and PostgreSQL its NaN after every number too: the upper bound,
// the most whole digits a double keeps, refuses them as it refuses an
// infinite one.
const QString kPositive = QStringLiteral("%1MULTIPLIER > 0 AND %1MULTIPLIER < 1E15");

// The rows that break the rule and that no repair may change without
// somebody's say: a negative multiplier, a text that is no number, NaN.
QString unrepaired() { return QStringLiteral("NOT (%1) AND NOT (%2)").arg(kPositive.arg(QString()), kWithout); }

// The check of the rule before it refused what is no number.
QString earlierCheck(const char* book) { return QStringLiteral("%1_MULTIPLIER_CK").arg(QLatin1String(book)); }
QString checkName(const char* book) { return QStringLiteral("%1_MULTIPLIER_NUMBER_CK").arg(QLatin1String(book)); }
// The rule on the multipliers written while older trades wait for their correction.
QString holdName(const char* book) { return QStringLiteral("%1_MULTIPLIER_NEW_CK").arg(QLatin1String(book)); }

// The contract master a book's trades name their contracts in.
QString contractsOf(const char* book) {
    return QLatin1String(book) == QLatin1String("COTRNMAST") ? QStringLiteral("COCONTRACTS")
                                                             : QStringLiteral("CUCONTRACTS");
}

// How many trades a note names, at most.
constexpr int kNamed = 20;

// The contract rows of the trade `T` of the book: by its name and exchange.
QString ofContract(const QString& contracts) {
    return QStringLiteral("FROM %1 K WHERE K.CONTNAME = T.SECURITYNAME AND K.EXCHANGE = T.EXCHANGE").arg(contracts);
}

// Each trade without a multiplier takes its contract's, by the one rule of
// the contract masters (1 where the master leaves it empty); MIN: older
// masters hold some contracts twice. A trade whose contract the master
// lacks is left as it is.
QString repairSql(const QString& book, const QString& contracts) {
    return QStringLiteral("UPDATE %1 AS T SET MULTIPLIER = (SELECT %3 %2) WHERE (%4) AND EXISTS (SELECT 1 %2)")
        .arg(book, ofContract(contracts), multiplierSql(QStringLiteral("MIN(K.COMULTIPLIER)")), kWithout);
}

QString repairStatement(const char* book) {
    return repairSql(QStringLiteral("%1.") + QLatin1String(book), QStringLiteral("%1.") + contractsOf(book));
}

std::function<QString(schema::Context&)> missingBook(const char* book) {
    return [book](schema::Context& ctx) {
        return ctx.hasTable(schema::Owner::Schema, QLatin1String(book))
                   ? QString()
                   : QStringLiteral("table ") + ctx.table(schema::Owner::Schema, QLatin1String(book));
    };
}

// A trade as the clerk finds it in the trade book, by what the book holds
// of it: "trade 1001 (serial 7) of 15-12-2026 on NSE, client C1, USDINR".
struct TradeNaming {
    QStringList columns;
    QString describe(const db::Row& row) const {
        QString text;
        for (int i = 0; i < columns.size(); ++i) {
            if (row.isNull(i))
                continue;
            const QString& column = columns[i];
            if (column == QLatin1String("TRADENO"))
                text += QStringLiteral(" trade %1").arg(row.integer(i));
            else if (column == QLatin1String("TRN_SLNO"))
                text += QStringLiteral(" (serial %1)").arg(row.integer(i));
            else if (column == QLatin1String("TRADE_DATE"))
                text += QStringLiteral(" of %1").arg(row.date(i).toString(QStringLiteral("dd-MM-yyyy")));
            else if (column == QLatin1String("EXCHANGE"))
                text += QStringLiteral(" on %1").arg(row.text(i));
            else
                text += (column == QLatin1String("CLIENTCODE") ? QStringLiteral(", client ") : QStringLiteral(", ")) +
                        row.text(i);
        }
        return text.trimmed();
    }
};

TradeNaming namingOf(schema::Context& ctx, const char* book) {
    TradeNaming naming;
    for (const char* column : {"TRADENO", "TRN_SLNO", "TRADE_DATE", "EXCHANGE", "CLIENTCODE", "SECURITYNAME"})
        if (ctx.hasColumn(schema::Owner::Schema, QLatin1String(book), QLatin1String(column)))
            naming.columns << QLatin1String(column);
    return naming;
}

// The multiplier as stored: a number as a number, anything else quoted.
QString storedText(const QString& stored) {
    bool number = false;
    const double value = stored.toDouble(&number);
    return number && std::isfinite(value) ? QString::number(value, 'g', 15)
                                          : QLatin1Char('"') + stored + QLatin1Char('"');
}

// Notes the trades of the book that meet `condition`, by trade, under
// `heading` (which takes their count); whether there are any.
bool nameTrades(schema::Context& ctx, const char* book, const QString& condition, const QString& heading) {
    const QString table = ctx.table(schema::Owner::Schema, QLatin1String(book));
    const qint64 count =
        ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, condition)).toLongLong();
    if (count == 0)
        return false;
    const TradeNaming naming = namingOf(ctx, book);
    QStringList lines{heading.arg(QLatin1String(book)).arg(count)};
    const QString order =
        naming.columns.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + naming.columns.join(QStringLiteral(", "));
    db::Query rows = ctx.db().query(
        QStringLiteral("SELECT %1CAST(MULTIPLIER AS VARCHAR(40)) FROM %2 WHERE %3%4 LIMIT %5")
            .arg(
                naming.columns.isEmpty() ? QString() : naming.columns.join(QStringLiteral(", ")) + QStringLiteral(", "),
                table, condition, order)
            .arg(kNamed));
    while (rows.next()) {
        const db::Row row = rows.row();
        lines << QStringLiteral("%1: multiplier %2")
                     .arg(naming.describe(row), row.isNull(int(naming.columns.size()))
                                                    ? QStringLiteral("empty")
                                                    : storedText(row.text(int(naming.columns.size()))));
    }
    if (count > kNamed)
        lines << QStringLiteral("... and %1 more.").arg(count - kNamed);
    ctx.note(lines.join(QLatin1Char('\n')));
    return true;
}

// Whether the book holds trades the rule refuses that only the clerk can
// correct; noted by trade.
bool namedUnrepaired(schema::Context& ctx, const char* book) {
    return nameTrades(ctx, book, unrepaired(),
                      QStringLiteral("%1: %2 trade(s) hold a multiplier that is no positive number, which the "
                                     "figures cannot read. Correct each in the trade book; the next Start Updation "
                                     "then makes the book refuse such a multiplier."));
}

// Whether trades the repair could not give a multiplier hold one the check
// would refuse (0, or blanks): named by the repair, they wait as the others.
bool waitsForRepair(schema::Context& ctx, const char* book) {
    return ctx.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE (%2) AND MULTIPLIER IS NOT NULL")
                               .arg(ctx.table(schema::Owner::Schema, QLatin1String(book)), kWithout));
}

// Gives the book's trades without a multiplier their contracts', and names
// those whose contract the master lacks: no value may be decided for them.
void repair(schema::Context& ctx, const char* book) {
    const QString contracts = contractsOf(book);
    const bool withMaster = ctx.hasTable(schema::Owner::Schema, contracts) &&
                            ctx.hasColumn(schema::Owner::Schema, QLatin1String(book), QStringLiteral("SECURITYNAME")) &&
                            ctx.hasColumn(schema::Owner::Schema, QLatin1String(book), QStringLiteral("EXCHANGE"));
    const int changed = withMaster ? ctx.db().execute(repairSql(ctx.table(schema::Owner::Schema, QLatin1String(book)),
                                                                ctx.table(schema::Owner::Schema, contracts)))
                                   : 0;
    if (changed > 0)
        ctx.note(QStringLiteral("%1: %2 trade(s) held no multiplier (empty or 0) and now hold their contract's.")
                     .arg(QLatin1String(book))
                     .arg(changed));
    nameTrades(ctx, book, kWithout,
               QStringLiteral("%1: %2 trade(s) hold no multiplier (empty or 0) and name a contract the contract "
                              "master lacks, which alone could give it. Give each its multiplier in the trade book, "
                              "or its contract to the master; the next Start Updation repairs what it then can."));
}

// The book's rows repaired on every run while it does not hold the rule
// yet: older workstations may still write a 0 meanwhile.
schema::Step repairStep(const char* book, bool whileUnchecked) {
    schema::Step s;
    s.statement = [book](const schema::Context& ctx) {
        return repairStatement(book).arg(ctx.owner(schema::Owner::Schema));
    };
    s.needed = [book, whileUnchecked](schema::Context& ctx) {
        if (whileUnchecked && ctx.db().dialect().checkExists(ctx.db(), ctx.owner(schema::Owner::Schema),
                                                             QLatin1String(book), checkName(book)))
            return false;
        return ctx.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2")
                                   .arg(ctx.table(schema::Owner::Schema, QLatin1String(book)), kWithout));
    };
    s.apply = [book](schema::Context& ctx) { repair(ctx, book); };
    s.missing = missingBook(book);
    return s;
}

}  // namespace

namespace {

// The check of the earlier rule goes at once: while named trades wait, it
// would refuse every change to them, and the rule on new values holds.
schema::Step earlierCheckDropped(const char* book) {
    schema::Step s;
    s.statement = [book](const schema::Context& ctx) {
        return QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2")
            .arg(ctx.table(schema::Owner::Schema, QLatin1String(book)), earlierCheck(book));
    };
    s.needed = [book](schema::Context& ctx) {
        return ctx.db().dialect().checkExists(ctx.db(), ctx.owner(schema::Owner::Schema), QLatin1String(book),
                                              earlierCheck(book));
    };
    s.apply = [book](schema::Context& ctx) {
        ctx.db().dialect().dropCheck(ctx.db(), ctx.owner(schema::Owner::Schema), QLatin1String(book),
                                     earlierCheck(book));
    };
    s.missing = missingBook(book);
    return s;
}

// While the book cannot hold the rule for the trades that wait, every
// multiplier written meanwhile keeps it; once the book holds it, this goes.
schema::Step newValuesHeld(const char* book, bool held) {
    schema::Step s;
    s.statement = [book, held](const schema::Context& ctx) {
        return QStringLiteral("%1 the rule %2 on the multipliers written to %3")
            .arg(held ? QStringLiteral("HOLD") : QStringLiteral("DROP"), holdName(book),
                 ctx.table(schema::Owner::Schema, QLatin1String(book)));
    };
    s.needed = [book, held](schema::Context& ctx) {
        const bool checked = ctx.db().dialect().checkExists(ctx.db(), ctx.owner(schema::Owner::Schema),
                                                            QLatin1String(book), checkName(book));
        return checked != held &&
               schema::writeCheckExists(ctx, schema::Owner::Schema, QLatin1String(book), holdName(book)) != held;
    };
    s.apply = [book, held](schema::Context& ctx) {
        if (held)
            schema::addWriteCheck(ctx, schema::Owner::Schema, QLatin1String(book), holdName(book), kPositive,
                                  QStringLiteral("MULTIPLIER"));
        else
            schema::dropWriteCheck(ctx, schema::Owner::Schema, QLatin1String(book), holdName(book));
    };
    s.missing = missingBook(book);
    return s;
}

}  // namespace

QList<schema::Step> multiplierCheck(const char* book) {
    return {earlierCheckDropped(book), repairStep(book, true), newValuesHeld(book, true),
            schema::rowCheck(
                0, checkName(book), QLatin1String(book), kPositive, [book](schema::Context& ctx) { repair(ctx, book); },
                [book](schema::Context& ctx) { return namedUnrepaired(ctx, book) || waitsForRepair(ctx, book); },
                earlierCheck(book)),
            newValuesHeld(book, false)};
}

QList<schema::Step> multiplierChecks() {
    QList<schema::Step> steps;
    for (const char* book : kBooks)
        steps << multiplierCheck(book);
    return steps;
}

QList<schema::Step> multiplierRepairs() {
    QList<schema::Step> steps;
    for (const char* book : kBooks)
        steps << repairStep(book, false);
    return steps;
}

QList<schema::Step> multiplierRepairsOnce() {
    QList<schema::Step> steps;
    // A book the company does not have yet is made empty later: nothing of
    // it to repair.
    for (const char* book : kBooks)
        steps << schema::once(0, QStringLiteral("%1 trades without a multiplier hold 1").arg(QLatin1String(book)),
                              repairStatement(book), [book](schema::Context& ctx) {
                                  if (missingBook(book)(ctx).isEmpty())
                                      repair(ctx, book);
                              });
    return steps;
}

}  // namespace velto::trades
