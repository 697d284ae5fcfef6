/*
 * Takes one generated trading day through import and posting, has the road write its margin files,
 * and reads the results back from disk. The totals expected in the upload come straight from the
 * generated input file, not from the database, so a slip in either importing or writing shows up.
 * The expected number of statements is counted from the imported rows instead.
 */
#include "TestDatabase.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

// The margin files stage of the day's road: the NSE upload file and the
// clients' statements of a generated day, checked against the exchange's
// MG13 file it imported.
namespace velto::test {
namespace {

// MG13 of the new format: day, code, initial, further, exposure, obligation,
// total, peak; the total by code.
QMap<QString, QString> totalsIn(const QString& path) {
    QMap<QString, QString> out;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        // Rewritten with two decimals because the totals are compared as text: 1234.5 becomes
        // "1234.50". A repeated code would keep only its last total.
        out.insert(QString::fromLatin1(f[1]), QString::number(f[6].toDouble(), 'f', 2));
    }
    return out;
}

class MarginFilesStageTest : public DatabaseTest {
protected:
    MarginFilesStageTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        demo::seedCompany(session, demo::DemoDay(21, 50));
    }
    QTemporaryDir folder;
};

TEST_F(MarginFilesStageTest, TheDaysUploadFileCarriesEachMarginRowOfTheExchangesFile) {
    const demo::DemoDay day(21, 50, demo::tradingDays(1, demo::DemoDay::kFirstDay)[0]);
    const demo::DayFiles files = day.writeFiles(folder.filePath(QStringLiteral("in")));
    demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
    // Stops the test here on failure, since the checks below rest on the imported rows.
    ASSERT_EQ(road.importAndPostMargin().outcome, Outcome::Done);

    const RunResult written = road.marginFiles();
    ASSERT_EQ(written.outcome, Outcome::Done) << written.message.text.toStdString();
    const QString ddmmyyyy = day.day().toString(QStringLiteral("ddMMyyyy"));
    const QDir margins(folder.filePath(QStringLiteral("work/margin")));
    QFile upload(margins.filePath(QStringLiteral("X_MRG_TM_%1_01.csv").arg(ddmmyyyy)));
    ASSERT_TRUE(upload.open(QIODevice::ReadOnly));
    // The empty piece after a closing line break is dropped, so the size counts records alone.
    const QStringList lines = QString::fromLatin1(upload.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);

    const QMap<QString, QString> totals = totalsIn(files.margin.mg13);
    EXPECT_EQ(lines.size(), totals.size());
    EXPECT_EQ(written.rows, totals.size());
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char(','));
        // Must hold before the fields are indexed, the highest being f[7].
        ASSERT_EQ(f.size(), 9) << line.toStdString();
        EXPECT_EQ(f[0], QLocale::c().toString(day.day(), QStringLiteral("dd-MMM-yyyy")));
        // A code absent from the input yields an empty string, which fails the match.
        EXPECT_EQ(f[6], totals.value(f[1])) << line.toStdString();
        EXPECT_EQ(f[7], f[1].endsWith(demo::DemoDay::kMember) ? QStringLiteral("P") : QStringLiteral("C"));
    }

    // A statement for every client of the day's margin rows.
    const QStringList pdfs = QDir(margins.filePath(ddmmyyyy)).entryList(QDir::Files);
    // A row with a null FILETYPE counts as MG13; without COALESCE, NOT IN would give null and drop
    // it. Codes absent from the client master expect no statement.
    EXPECT_EQ(pdfs.size(), value(QStringLiteral("SELECT COUNT(DISTINCT CLIENTCD) FROM %1 WHERE WDATE = ? AND "
                                                "COALESCE(FILETYPE, ?) NOT IN (?, ?) AND CLIENTCD IN "
                                                "(SELECT PAR_CODE FROM %2)")
                                     .arg(table(tables::CUMARGIN), table(tables::CUPARTYMST)),
                                 {day.day(), QStringLiteral("MG13"), QStringLiteral("MG16"), QStringLiteral("MG17")})
                               .toInt());
    // The date has no separators: 5 April 2011 would end a name in "_05042011_NSE.Pdf", matched
    // case-sensitively.
    for (const QString& pdf : pdfs)
        EXPECT_TRUE(pdf.startsWith(QStringLiteral("MGN_")) && pdf.endsWith(QStringLiteral("_%1_NSE.Pdf").arg(ddmmyyyy)))
            << pdf.toStdString();
}

}  // namespace
}  // namespace velto::test
