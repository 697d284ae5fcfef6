#include "BrokerageSteps.h"

#include "RecalcSteps.h"

#include "common/PasswordHash.h"
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"

namespace velto::brokerage {

namespace {

using schema::Context;
using schema::Owner;
using schema::Step;

const QString kAdhocCharges = QStringLiteral("FIXBROKMAST");

// Oracle-era company databases kept no key on the charge master; the scheme
// brokerage takes the row stored last of several that qualify, which only an
// explicit row identity tells on both engines.
Step rowIdentity(const QString& table) {
    Step s;
    s.statement = [=](const Context& ctx) {
        return QStringLiteral("ALTER TABLE %1 ADD %2")
            .arg(ctx.table(Owner::Schema, table), QLatin1String(db::kRowIdColumn));
    };
    s.needed = [=](Context& ctx) {
        return !ctx.hasColumn(Owner::Schema, table, QString::fromLatin1(db::kRowIdColumn));
    };
    s.apply = [=](Context& ctx) {
        ctx.db().dialect().addRowId(ctx.db(), ctx.owner(Owner::Schema), table);
        ctx.forget();
    };
    s.missing = [=](Context& ctx) {
        return ctx.hasTable(Owner::Schema, table) ? QString()
                                                  : QStringLiteral("table ") + ctx.table(Owner::Schema, table);
    };
    return s;
}

}  // namespace

QList<schema::Step> declaredSteps() {
    return QList<schema::Step>{
               schema::createTable(
                   0, kAdhocCharges,
                   QStringLiteral("(BROKTYPE VARCHAR2(6), CLIENTCD VARCHAR2(10), DATEFR DATE, DATETO DATE, "
                                  "TURNOVERFROM NUMBER(14,2), TURNOVERTO NUMBER(14,2), "
                                  "UNLIMITFLAG VARCHAR2(1), FIXAMT NUMBER(14,6))")),
               schema::addColumn(0, kAdhocCharges, QStringLiteral("FIXPER NUMBER(14,9)")),
               schema::addColumn(0, kAdhocCharges, QStringLiteral("FIXPEROPT NUMBER(14,9)")),
               schema::addColumn(0, kAdhocCharges, QStringLiteral("CATG VARCHAR2(10)")),
               schema::addColumn(0, kAdhocCharges, QStringLiteral("CALC_TYPE VARCHAR2(5) DEFAULT 'Value'")),
               rowIdentity(kAdhocCharges),
               schema::createTable(0, QStringLiteral("BROKMASTER_PWD"),
                                   QStringLiteral("(PWDHASH VARCHAR2(%1))").arg(kPasswordHashWidth)),
           } +
           recalculationSteps();
}

}  // namespace velto::brokerage
