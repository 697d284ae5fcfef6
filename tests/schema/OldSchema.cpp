/*
 * Builds a database owner laid out as an older installation had it, and reads schemas back in
 * forms that tests can compare. createOldSchema walks the current core tables, renames or alters a
 * few, gives the columns in kOlderColumns their older types through olderDeclaration, and last
 * creates the tables that only the caller named. schemaOf lists columns through the dialect, while
 * schemaDump leaves the work to the engine's own command-line tool, started by run.
 */
#include "OldSchema.h"

#include "platform/db/Dialect.h"
#include "schema/CoreTables.h"

#include <QDir>
#include <QProcess>

namespace velto::test {

namespace {

// Returns what the program wrote to standard output. A failed start, more than 60 seconds, a crash
// or a non-zero exit code adds a test failure with the program's error text, but does not stop the
// caller, which then goes on with whatever output there was.
QString run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The columns of `table` as the older version declared them.
QList<db::ColumnDef> olderDeclaration(const QString& table, const QString& columns) {
    QList<db::ColumnDef> defs = db::parseColumnList(columns);
    for (db::ColumnDef& def : defs) {
        // The renaming comes before the loop, so kOlderColumns is compared with the older column
        // name.
        if (table == QLatin1String("CUPARA") && def.name == QLatin1String("COSEBIREGNNO"))
            def.name = QStringLiteral("COSEBIREGNO");
        // Only the type is replaced. TRADENO of CUTRNMAST becomes VARCHAR2(8), for instance, and a
        // column that is not listed keeps its present type.
        for (const OlderColumn& older : kOlderColumns)
            if (table == QLatin1String(older.table) && def.name == QLatin1String(older.column))
                def.type = db::parseColumnType(QString::fromLatin1(older.declared));
    }
    return defs;
}

}  // namespace

// Tables are listed under their older names, because olderDeclaration receives the name after
// createOldSchema has changed it: POSITION matches here, CUPOSITION would not. As an example of
// the values, NUMBER(12,4) has room for eight digits before the point and four after it, which
// 12345678.1234 uses up.
const std::vector<OlderColumn> kOlderColumns = {
    {"CUPARTYMST", "INTROBY", "VARCHAR2(6)", "INTRO6"},
    {"CUTRNMAST", "TMID", "VARCHAR2(10)", "TM34567890"},
    // Trade numbers were kept as text.
    {"CUTRNMAST", "TRADENO", "VARCHAR2(8)", "12345678"},
    {"CUTRNMAST", "TRADEPRICE", "NUMBER(12,4)", "12345678.1234"},
    {"CUTRNMAST", "NETPRICE", "NUMBER(12,4)", "87654321.4321"},
    {"CUTRNMAST", "USERID", "VARCHAR2(8)", "USER5678"},
    {"CUTRNMAST", "STRIKEPRICE", "NUMBER(9,2)", "9999999.99"},
    {"CUCTRNMAST", "TMID", "VARCHAR2(10)", "TM34567890"},
    {"CUCONTRACTS", "MKTLOT", "NUMBER(6)", "999999"},
    {"CUDAILYPRICE", "STRIKEPRICE", "NUMBER(9,2)", "1234567.89"},
    {"CUSYMBOLCLOSPRICE", "CLOSPRICE", "NUMBER(11,4)", "9876543.2109"},
    {"CUBRANCHFILE", "BRANCHCODE", "VARCHAR2(6)", "BR3456"},
    {"BILLNOFILE", "BILLTYPE", "VARCHAR2(6)", "DLYMTM"},
    {"PARTYTRN", "BILLNO", "VARCHAR2(16)", "DLYMTM/C123-0503"},
    {"PARTYTRN", "SBILLNO", "VARCHAR2(10)", "SB34567890"},
    // Cheque numbers were numbers only.
    {"PARTYTRN", "CHQNO", "NUMBER(7)", "1234567"},
    {"VOUFILE", "VOUNO", "VARCHAR2(10)", "JV/0000001"},
    {"CLIENT_LIST", "CODE", "VARCHAR2(6)", "CL3456"},
    {"POSITION", "SETTPRICE", "NUMBER(14,4)", "83.2575"},
};

void createOldSchema(db::Connection& c, const QString& owner, const QHash<QString, QString>& tables) {
    const auto& dialect = c.dialect();
    dialect.createOwner(c, owner);
    // A working copy, since take() below removes each entry that replaces a core table. What is
    // left after the loop are the additional tables.
    QHash<QString, QString> declared = tables;
    for (const schema::TableDeclaration& table : schema::coreTables()) {
        QString name = QString::fromLatin1(table.name);
        // The column list is text that ends in a closing parenthesis. For CUPARTYMST and CUBILL
        // that last character is chopped off, one more column is appended and the parenthesis put
        // back. The NOT NULL of PAR_CODE goes by an exact text match, which changes nothing if the
        // declaration is spelled differently.
        QString columns = QString::fromLatin1(table.columns);
        if (name == QLatin1String("CUPOSITION"))
            name = QStringLiteral("POSITION");
        else if (name == QLatin1String("CUPARTYCONT"))
            name = QStringLiteral("COPARTYCONT");
        else if (name == QLatin1String("CUPARTYMST"))
            columns =
                columns
                    .replace(QStringLiteral("PAR_CODE VARCHAR2(10) NOT NULL"), QStringLiteral("PAR_CODE VARCHAR2(10)"))
                    .chopped(1) +
                QStringLiteral(", ACTIVEFLAG VARCHAR2(3))");
        else if (name == QLatin1String("CUBILL"))
            columns = columns.chopped(1) + QStringLiteral(", SBC_STAX NUMBER(14,2))");
        // The lookup uses the older name, so a replacement for the position table must be keyed
        // POSITION. It is parsed as given and bypasses olderDeclaration, so the caller has to
        // spell out any narrower types; the row identity still comes from the core table.
        const QString replaced = declared.take(name);
        dialect.createTable(c, owner, name,
                            replaced.isEmpty() ? olderDeclaration(name, columns) : db::parseColumnList(replaced),
                            table.rowIdentity);
    }
    // QHash has no fixed order, so none of these tables may rely on another one being created
    // first.
    for (auto it = declared.cbegin(); it != declared.cend(); ++it)
        dialect.createTable(c, owner, it.key(), db::parseColumnList(it.value()));
    dialect.createSequence(c, owner, QStringLiteral("SYSDBSEQUENCE"), 1);
}

QStringList schemaOf(db::Connection& c, const QString& owner) {
    QStringList lines;
    const auto& dialect = c.dialect();
    for (const QString& table : dialect.tables(c, owner))
        for (const db::ColumnDef& column : dialect.columnTypes(c, owner, table))
            lines << QStringLiteral("%1 %2 %3").arg(table, column.name, column.type.declaration());
    lines.sort();
    return lines;
}

QString schemaDump(const FreshDatabase& database, const QString& owner) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const db::DataSource source = database.dataSource();
    // SQLite keeps the owner in a file of its own, looked up by the name in upper case; PostgreSQL
    // gets the name in lower case further down, as a schema.
    if (source.engine == db::Engine::Sqlite)
        return run(QStringLiteral("sqlite3"),
                   {QDir(source.folder).filePath(owner.toUpper() + QStringLiteral(".db")), QStringLiteral(".schema")},
                   environment);
    // pg_dump reads the account and password from its environment, so neither has to be an
    // argument. Only the copy made for the child process is changed.
    environment.insert(QStringLiteral("PGUSER"), database.account());
    environment.insert(QStringLiteral("PGPASSWORD"), database.password());
    const QString dump = run(QStringLiteral("pg_dump"),
                             {QStringLiteral("--schema-only"), QStringLiteral("--no-owner"), QStringLiteral("-n"),
                              owner.toLower(), QStringLiteral("-d"), database.dataSourceText()},
                             environment);
    // Newer pg_dump fences its output with a key drawn afresh for every dump.
    QStringList lines = dump.split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) {
        return line.startsWith(QLatin1String("\\restrict ")) || line.startsWith(QLatin1String("\\unrestrict "));
    });
    return lines.join(QLatin1Char('\n'));
}

}  // namespace velto::test
