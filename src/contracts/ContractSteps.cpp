#include "ContractSteps.h"

#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::contracts {

using schema::Context;
using schema::Owner;
using schema::Step;

namespace {

// A register's row is unique on `key`. Older companies numbered from several
// workstations without a lock and may hold a row twice: the index then waits,
// and the duplicates are listed for the office to settle with the
// contract-note deletion.
Step uniqueRegisterRow(const schema::Table& table, const QString& index, const QStringList& key, const QString& what) {
    const QString name = table.text();
    const QString columns = key.join(QStringLiteral(", "));
    Step s;
    s.statement = [=](const Context& ctx) {
        return QStringLiteral("CREATE UNIQUE INDEX %1 ON %2(%3)")
            .arg(ctx.table(Owner::Schema, index), ctx.table(Owner::Schema, name), columns);
    };
    s.needed = [=](Context& ctx) {
        return ctx.hasTable(Owner::Schema, name) &&
               !ctx.db().dialect().indexExists(ctx.db(), ctx.owner(Owner::Schema), index);
    };
    s.apply = [=](Context& ctx) {
        db::Query twice = ctx.db().query(QStringLiteral("SELECT %1, COUNT(*) FROM %2 WHERE EXCHANGE IS NOT NULL "
                                                        "GROUP BY %1 HAVING COUNT(*) > 1 ORDER BY %1")
                                             .arg(columns, ctx.table(Owner::Schema, name)));
        QStringList duplicates;
        while (twice.next()) {
            QStringList fields;
            for (int i = 0; i < key.size(); ++i)
                fields << (key[i] == QLatin1String("PDATE") ? twice.date(i).toString(QStringLiteral("dd-MM-yyyy"))
                                                            : twice.text(i));
            duplicates << QStringLiteral("%1 (%2 rows)")
                              .arg(fields.join(QLatin1Char(' ')))
                              .arg(twice.integer(int(key.size())));
        }
        if (!duplicates.isEmpty()) {
            ctx.note(QStringLiteral("%1 holds more than one %2; its unique index waits until they are settled:\n%3")
                         .arg(name, what, duplicates.join(QLatin1Char('\n'))));
            return;
        }
        ctx.db().dialect().createIndex(ctx.db(), ctx.owner(Owner::Schema), index, name, key, true);
    };
    s.missing = [=](Context& ctx) {
        return ctx.hasTable(Owner::Schema, name) ? QString() : QStringLiteral("table ") + name;
    };
    return s;
}

// One note per client, day and exchange.
Step uniqueNotePerDay(const schema::Table& table, const QString& index) {
    return uniqueRegisterRow(table, index,
                             {QStringLiteral("EXCHANGE"), QStringLiteral("PARTY_CD"), QStringLiteral("PDATE")},
                             QStringLiteral("contract note for a client's day"));
}

const char* const kRegisterColumns =
    "(PARTY_CD VARCHAR2(10), PDATE DATE, CONTVALUE NUMBER(18,4), CONTNO VARCHAR2(25), CONTSLNO NUMBER(10), "
    "EXCHANGE VARCHAR2(10), CONT_ADD1 VARCHAR2(150), CONT_ADD2 VARCHAR2(150), CONT_ADD3 VARCHAR2(150), "
    "CONT_ADD4 VARCHAR2(150), CONT_CITY VARCHAR2(50), CONT_PIN VARCHAR2(6), CONT_STATE VARCHAR2(30), "
    "CONT_PHNOS VARCHAR2(55), CONT_MOBILENOS VARCHAR2(55), CONT_EMAILNO VARCHAR2(150))";

}  // namespace

QList<Step> declaredSteps() {
    using tables::CUPARTYCONT;
    using tables::CUPARTYCONT_CUST;
    return {
        // The custodial register keeps the ordinary one's columns and types;
        // one made by an older version gains what the ordinary one gained since.
        schema::createTable(0, CUPARTYCONT_CUST.text(), QString::fromLatin1(kRegisterColumns)),
        schema::followColumns(CUPARTYCONT.text(), CUPARTYCONT_CUST.text()),
        // The commodity notes' register: the currency register's columns,
        // kept level with it as it gains more.
        schema::copyTable(0, tables::COPARTYCONT.text(), CUPARTYCONT.text(), schema::Rows::None),
        schema::followColumns(CUPARTYCONT.text(), tables::COPARTYCONT.text()),
        uniqueNotePerDay(CUPARTYCONT, QStringLiteral("CUPARTYCONT_NOTE_UK")),
        uniqueNotePerDay(CUPARTYCONT_CUST, QStringLiteral("CUPARTYCONT_CUST_NOTE_UK")),
        // The custodian register numbers each contract line of a client's day.
        uniqueRegisterRow(tables::CUCPARTYCONT, QStringLiteral("CUCPARTYCONT_LINE_UK"),
                          {QStringLiteral("PDATE"), QStringLiteral("EXCHANGE"), QStringLiteral("PARTY_CD"),
                           QStringLiteral("CONTNAME"), QStringLiteral("STRIKEPRICE"), QStringLiteral("OPTIONTYPE"),
                           QStringLiteral("BSFLAG")},
                          QStringLiteral("number for a contract line")),
        // The corporate office the notes print, the same in every exchange's row.
        schema::addColumn(0, tables::CUPARA.text(), QStringLiteral("CORPORATE_OFFICE VARCHAR2(150)")),
        // The lines per page of the pre-printed notes' page file.
        schema::createTable(0, tables::CUPARAMETERS.text(), QStringLiteral("(CONTLINE NUMBER(3))")),
        schema::addColumn(0, tables::CUPARAMETERS.text(), QStringLiteral("CONTLINE NUMBER(3)")),
        schema::createTable(0, tables::STTFILEFO.text(),
                            QStringLiteral("(CLIENTCODE VARCHAR2(10), STTDATE DATE, RECORDTYPE VARCHAR2(5), "
                                           "TOTALSTT NUMBER(14,2))")),
    };
}

}  // namespace velto::contracts
