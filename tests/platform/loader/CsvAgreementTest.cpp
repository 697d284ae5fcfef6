/*
 * Loads one generated CSV file into two tables of the same columns, once through the bulk loader
 * and once through psql's \copy, and expects both to hold the same rows. It runs on PostgreSQL
 * only. The fields are drawn from kFields, so the agreement covers just the forms listed there.
 */
#include "LoaderFixture.h"

#include <QProcess>
#include <QRandomGenerator>

using namespace velto;
using namespace velto::loader;

namespace {

// Fields both readings define alike: PostgreSQL's CSV takes a quote anywhere
// in a field and keeps blanks around a quoted one, and reads "" as empty
// text rather than NULL, so none of those are written.
const char* const kFields[] = {
    "abc",          "",      " padded  ",     "\"a,b\"", "\"say \"\"hi\"\"\"", "\"\"\"\"", "back\\slash", "tab\there",
    "caf\xE9 \x80", "\",\"", "\"  inner  \"", "x y",     "\"multi,,comma\"",   "12.50",    "-",
};

QByteArray generatedFile(int lines) {
    // The fixed seed gives the same file on each run, so a disagreement can be repeated.
    QRandomGenerator random(18);
    QByteArray bytes;
    for (int i = 1; i <= lines; ++i) {
        // The running number is unique, which gives both tables one sort order in rows(). It is
        // also never empty, so a record whose four drawn fields are all empty still counts as
        // loaded.
        bytes += QByteArray::number(i);
        for (int f = 0; f < 4; ++f)
            bytes += ',' + QByteArray(kFields[random.bounded(int(std::size(kFields)))]);
        bytes += "\r\n";
    }
    return bytes;
}

class CsvAgreementTest : public test::LoaderFixture {};

}  // namespace

TEST_F(CsvAgreementTest, SplitsAsPostgresCsvCopyDoes) {
    if (test::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "PostgreSQL's own COPY is the reference";
    const QString columns = QStringLiteral(
        "(K VARCHAR2(10), F1 VARCHAR2(40), F2 VARCHAR2(40), F3 VARCHAR2(40), "
        "F4 VARCHAR2(40))");
    makeTable(QStringLiteral("OURS"), columns);
    makeTable(QStringLiteral("THEIRS"), columns);
    const QString file = dir.filePath(QStringLiteral("trades.csv"));
    writeBytes(file, generatedFile(300));

    // The load is committed before psql starts, since psql works in a session of its own.
    const LoadCounts counts =
        loadCommitted(control(QStringLiteral("LOAD DATA INFILE %1 INTO TABLE {owner}.OURS APPEND\n"
                                             "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"' (K, F1, F2, F3, F4)")
                                  .arg(controlFileQuoted(file))));
    EXPECT_EQ(counts.loaded, 300);

    const db::DataSource source = database.dataSource();
    QProcess psql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSWORD"), database.password());
    psql.setProcessEnvironment(environment);
    // -X keeps a user's psqlrc out of the run. WIN1252 makes PostgreSQL read the byte E9 as é and
    // 80 as the euro sign.
    QStringList arguments{QStringLiteral("-X"),
                          QStringLiteral("-v"),
                          QStringLiteral("ON_ERROR_STOP=1"),
                          QStringLiteral("-h"),
                          source.host,
                          QStringLiteral("-U"),
                          database.account(),
                          QStringLiteral("-d"),
                          source.database,
                          QStringLiteral("-c"),
                          QStringLiteral("\\copy %1.theirs (k, f1, f2, f3, f4) from '%2' "
                                         "with (format csv, quote '\"', encoding 'WIN1252')")
                              .arg(owner().toLower(), file)};
    if (source.port > 0)
        arguments << QStringLiteral("-p") << QString::number(source.port);
    psql.start(QStringLiteral("psql"), arguments);
    // This is false both when psql could not start and when it runs past a minute.
    ASSERT_TRUE(psql.waitForFinished(60000));
    ASSERT_EQ(psql.exitCode(), 0) << psql.readAllStandardError().toStdString();

    const QString all = QStringLiteral("K, F1, F2, F3, F4");
    const QList<QStringList> ours = rows(QStringLiteral("OURS"), all);
    // Without the count, two tables that were both empty would pass as equal.
    EXPECT_EQ(ours.size(), 300);
    EXPECT_EQ(ours, rows(QStringLiteral("THEIRS"), all));
}
