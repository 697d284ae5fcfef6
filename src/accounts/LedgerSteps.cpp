#include "LedgerSteps.h"

#include "MainGroups.h"

namespace velto::accounts {

namespace {

// The main groups the balance sheet and the statements know, each with a
// sub-group of its own name.
QStringList startingChart() {
    QStringList groups;
    for (const FixedGroup& g : fixedGroups())
        if (*g.group)
            groups << QString::fromLatin1(g.group);
    groups << QString::fromLatin1(kClientsGroup) << QString::fromLatin1(kRevenueGroup)
           << QString::fromLatin1(kExpenditureGroup);
    return groups;
}

// A company whose chart is empty gets the starting chart; one that keeps a
// chart of its own is left alone.
schema::Step startingChartStep() {
    const QString table = QStringLiteral("GROUPMAST");
    schema::Step step;
    step.statement = [=](const schema::Context& ctx) {
        return QStringLiteral("INSERT INTO %1 (GROUPCD, SUBGROUP, GROUPDES) VALUES (...)")
            .arg(ctx.table(schema::Owner::Schema, table));
    };
    step.missing = [=](schema::Context& ctx) {
        return ctx.hasTable(schema::Owner::Schema, table)
                   ? QString()
                   : QStringLiteral("table %1").arg(ctx.table(schema::Owner::Schema, table));
    };
    step.needed = [=](schema::Context& ctx) {
        return !ctx.db().exists(QStringLiteral("SELECT 1 FROM %1").arg(ctx.table(schema::Owner::Schema, table)));
    };
    step.apply = [=](schema::Context& ctx) {
        const QString chart = ctx.table(schema::Owner::Schema, table);
        int code = 0;
        for (const QString& group : startingChart()) {
            ++code;
            ctx.db().execute(
                QStringLiteral("INSERT INTO %1 (GROUPCD, SUBGROUP, GROUPDES) VALUES (?, ?, ?), (?, ?, ?)").arg(chart),
                {code, QVariant(), group, code, 1, group});
        }
    };
    step.atomic = true;
    return step;
}

}  // namespace

QList<schema::Step> ledgerSteps() {
    using namespace schema;
    return {
        createIndex(0, QStringLiteral("PARTYTRN_PARTY_IDX"), QStringLiteral("PARTYTRN"),
                    QStringList{QStringLiteral("PARTY_CD"), QStringLiteral("WDATE")}),
        createIndex(0, QStringLiteral("PARTYTRN_WDATE_IDX"), QStringLiteral("PARTYTRN"), QStringLiteral("WDATE")),
        createIndex(0, QStringLiteral("VOUFILE_CLIENT_IDX"), QStringLiteral("VOUFILE"),
                    QStringList{QStringLiteral("CLIENTCODE"), QStringLiteral("VOUNO")}),
        createIndex(0, QStringLiteral("CUPARTYMST_FIXES_PARTY_IDX"), QStringLiteral("CUPARTYMST_FIXES"),
                    QStringList{QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE")}),
        createTable(0, QStringLiteral("BALANCEFILE"),
                    QStringLiteral("(PARTY_CODE VARCHAR2(10), BDATE DATE, EXCHANGE VARCHAR2(10), DEBIT NUMBER(14,2), "
                                   "CREDIT NUMBER(14,2))")),
        createTable(0, QStringLiteral("SECURITYVALUEPRICE"),
                    QStringLiteral("(SCRIPCD VARCHAR2(10), CLOSPRICE NUMBER(14,4), VALUEDATE DATE)")),
        startingChartStep(),
    };
}

}  // namespace velto::accounts
