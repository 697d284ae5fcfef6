#include "TradeMultipliers.h"

#include "common/ContractMultiplier.h"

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

const QString kWithout = QStringLiteral("MULTIPLIER IS NULL OR MULTIPLIER = 0");

QString repairStatement(const char* book) {
    return QStringLiteral("UPDATE %1.%2 SET MULTIPLIER = 1 WHERE ").arg(QStringLiteral("%1"), QLatin1String(book)) +
           kWithout;
}

void repair(schema::Context& ctx, const char* book) {
    const int changed = ctx.db().execute(QStringLiteral("UPDATE %1 SET MULTIPLIER = 1 WHERE %2")
                                             .arg(ctx.table(schema::Owner::Schema, QLatin1String(book)), kWithout));
    if (changed > 0)
        ctx.note(QStringLiteral("%1: %2 trade(s) held no multiplier (empty or 0) and now hold 1, as every figure "
                                "read them.")
                     .arg(QLatin1String(book))
                     .arg(changed));
}

std::function<QString(schema::Context&)> missingBook(const char* book) {
    return [book](schema::Context& ctx) {
        return ctx.hasTable(schema::Owner::Schema, QLatin1String(book))
                   ? QString()
                   : QStringLiteral("table ") + ctx.table(schema::Owner::Schema, QLatin1String(book));
    };
}

}  // namespace

schema::Step multiplierCheck(const char* book) {
    return schema::rowCheck(0, QStringLiteral("%1_MULTIPLIER_CK").arg(QLatin1String(book)), QLatin1String(book),
                            QStringLiteral("%1MULTIPLIER > 0"), [book](schema::Context& ctx) { repair(ctx, book); });
}

QList<schema::Step> multiplierChecks() { return {multiplierCheck("CUTRNMAST"), multiplierCheck("COTRNMAST")}; }

QList<schema::Step> multiplierRepairs() {
    QList<schema::Step> steps;
    for (const char* book : kBooks) {
        schema::Step s;
        s.statement = [book](const schema::Context& ctx) {
            return repairStatement(book).arg(ctx.owner(schema::Owner::Schema));
        };
        s.needed = [book](schema::Context& ctx) {
            return ctx.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2")
                                       .arg(ctx.table(schema::Owner::Schema, QLatin1String(book)), kWithout));
        };
        s.apply = [book](schema::Context& ctx) { repair(ctx, book); };
        s.missing = missingBook(book);
        steps << s;
    }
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
