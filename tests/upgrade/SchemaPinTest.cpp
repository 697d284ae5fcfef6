#include "DataCase.h"
#include "TestDatabase.h"
#include "platform/db/Dialect.h"
#include "schema/CoreTables.h"
#include "upgrade/Routines.h"

#include <QFile>
#include <QRegularExpression>

using namespace velto;

namespace {

// One line of the pin, or of a deviation from it.
struct Pinned {
    QString owner;  // COMPANY, LEDGER, SYSTEM or SYSADM
    QString table;
    QString column;  // empty: the table itself
    QString type;    // as declared: VARCHAR2(10), NUMBER(14,2)...
};

QList<QStringList> fieldsOf(const QString& file) {
    QFile f(test::dataFolder(QStringLiteral("schema/")) + file);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << file.toStdString();
    QList<QStringList> lines;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString kept = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!kept.isEmpty())
            lines << kept.split(QRegularExpression(QStringLiteral("\\s+")));
    }
    return lines;
}

// What the step tables create.
QList<Pinned> pin() {
    QList<Pinned> pinned;
    for (const QStringList& f : fieldsOf(QStringLiteral("upgraded-schema.txt")))
        pinned.append(
            {f.value(1), f.value(2), f.value(0) == QLatin1String("COLUMN") ? f.value(3) : QString(), f.value(4)});
    return pinned;
}

// Where this version holds something else, each line naming its issue:
//   TYPE <owner> <table> <column> <type this version declares> issue:<n>
//   ABSENT <owner> <table> [<column>] issue:<n>  (not made by this version, or not yet)
struct Deviations {
    QHash<QString, QString> types;  // "OWNER TABLE COLUMN" -> type
    QSet<QString> absent;           // "OWNER TABLE" or "OWNER TABLE COLUMN"
};
Deviations deviations() {
    Deviations d;
    for (const QStringList& f : fieldsOf(QStringLiteral("upgrade-deviations.txt"))) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^issue:\\d+$")).match(f.last()).hasMatch())
            << "a deviation names its issue: " << f.join(' ').toStdString();
        if (f.value(0) == QLatin1String("TYPE"))
            d.types.insert(f.mid(1, 3).join(QLatin1Char(' ')), f.value(4));
        else
            d.absent.insert(f.mid(1, f.size() - 2).join(QLatin1Char(' ')));
    }
    return d;
}

// Holds the dictionary of `ownerNames` (pin owner -> dictionary owner) against
// the pin, the owners not named left out; answers every difference.
QStringList differences(db::Connection& c, const QHash<QString, QString>& ownerNames) {
    const Deviations allowed = deviations();
    const auto& dialect = c.dialect();
    QStringList found;
    for (const Pinned& p : pin()) {
        if (!ownerNames.contains(p.owner))
            continue;
        const QString owner = ownerNames.value(p.owner);
        const QString key = p.owner + QLatin1Char(' ') + p.table;
        const QString columnKey = key + QLatin1Char(' ') + p.column;
        if (allowed.absent.contains(key) || (!p.column.isEmpty() && allowed.absent.contains(columnKey)))
            continue;
        if (p.column.isEmpty()) {
            if (!dialect.tableExists(c, owner, p.table))
                found << QStringLiteral("missing table %1").arg(key);
            continue;
        }
        const auto type = dialect.columnType(c, owner, p.table, p.column);
        const QString wanted = allowed.types.value(columnKey, p.type);
        if (!type)
            found << QStringLiteral("missing column %1").arg(columnKey);
        else if (type->declaration() != db::parseColumnType(wanted).declaration())
            found << QStringLiteral("%1 is %2, not %3").arg(columnKey, type->declaration(), wanted);
    }
    return found;
}

class SchemaPinTest : public test::DatabaseTest {};

TEST_F(SchemaPinTest, ANewCompanyHasWhatTheUpgradeStepsCreate) {
    const QStringList found =
        differences(db(), {{QStringLiteral("COMPANY"), owner()}, {QStringLiteral("LEDGER"), owner()}});
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SchemaPinTest, TheLedgerAndTheCommonOwnersGetTheirsToo) {
    // An installation that keeps its accounts in the common owner, which
    // holds the ledger tables as an older version made them, beside SYSTEM.
    const QString common = QStringLiteral("SYSADM"), system = QStringLiteral("SYSTEM");
    db().dialect().createOwner(db(), common);
    db().dialect().createOwner(db(), system);
    for (const char* table : {"PARTYTRN", "VOUFILE", "VOUFILE_LOG", "BILLNOFILE"})
        db().dialect().createTable(db(), common, QLatin1String(table),
                                   db::parseColumnList(schema::coreColumns(QLatin1String(table))));
    const auto report = upgrade::upgradeCompany(db(), owner(), common);
    EXPECT_TRUE(report.succeeded()) << report.failureSummary().toStdString();
    const QStringList found = differences(
        db(),
        {{QStringLiteral("LEDGER"), common}, {QStringLiteral("SYSADM"), common}, {QStringLiteral("SYSTEM"), system}});
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
