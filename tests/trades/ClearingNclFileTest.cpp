#include "ClearingFixture.h"
#include "DataCase.h"
#include "trades/readers/ClearingLayout.h"
#include <QDir>

#include <QFile>

// The NCL TR01 and TR02 files of NSE, BSE and MCX: a heading, then both
// sides of a trade a line, the file handed to the loader as older versions
// copied it into the control file.
namespace velto::test {
namespace {

using trades::FileType;

class ClearingNclFileTest : public ClearingFixture {
protected:
    // The separator goes to nclTradeLine(). The imports that succeed cover both forms: a blank for
    // NSE, and a hyphen for BSE and MCX.
    QString writeNcl(const QList<demo::ClearingTradeLine>& trades, const QString& name, char separator = ' ') {
        QStringList lines{QString::fromLatin1(demo::nclTradeHeading())};
        for (const demo::ClearingTradeLine& t : trades)
            lines << QString::fromLatin1(demo::nclTradeLine(t, separator));
        return writeLines(lines, name);
    }
};

TEST_F(ClearingNclFileTest, TheNseFileStagesBothSidesOnceWhicheverOfTr01AndTr02ComesFirst) {
    demo::ClearingTradeLine quoted = line(2);
    quoted.buy.clientCode = QStringLiteral("\"CL001\"");
    quoted.buy.cpCode = QStringLiteral("CP'B01");  // the loader read the file's apostrophes as blanks
    // Without a member this side is not staged, which leaves three sides from two trades.
    quoted.sell.tmId = QString();
    const QString path = writeNcl({line(1), quoted}, QStringLiteral("NCL_TR02_26032012.csv"));
    const auto result = import(tr(path, QStringLiteral("NSE"), FileType::NclTr02));
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.reader->imported, 3);
    // The order time equals the trade time here, 10:15:01, although line() gives the order
    // 10:14:01: this layout's rows take both from one time.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT TRADENO, TRADE_TIME, ORDER_TIME, UNIT, ORGCLIENTID, CPCODE, FILETYPE FROM %1 "
                            "ORDER BY TRADENO, BUYSELLIND")
                 .arg(day())),
        (QStringList{"12340001|10:15:01|10:15:01|2|CL001|CPB01|TR02", "12340001|10:15:01|10:15:01|-2|CL002|~|TR02",
                     "12340002|10:15:02|10:15:02|2|CL001|CP B01|TR02"}));
    EXPECT_EQ(bookRows(), 6);

    // The trades were staged from a TR02 file. Importing them again under either name and type
    // must add no row to the book.
    for (const auto& [name, type] : {std::pair{"NCL_TR02_26032012.csv", FileType::NclTr02},
                                     std::pair{"NCL_TR01_26032012.csv", FileType::NclTr01}}) {
        SCOPED_TRACE(name);
        const auto again = import(tr(writeNcl({line(1), quoted}, QLatin1String(name)), QStringLiteral("NSE"), type));
        EXPECT_EQ(again.reader->imported, 0);
        EXPECT_EQ(bookRows(), 6);
    }
}

// Older versions loaded the BSE and MCX files' heading, which the loader
// rejected unseen; every reader now skips it, and a record the loader
// rejects aborts the import, as the other clearing files do.
TEST_F(ClearingNclFileTest, TheBseAndMcxFilesSkipTheHeadingAndARejectedRecordAborts) {
    // MCX needs the contract on its own list and the settings below before its trades can be
    // booked. BSE needs neither here.
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "MCX"}, {"CONTNAME", kContract}, {"MKTLOT", 1000}});
    db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = 'PRO01', COMCMID = 'BROKER', "
                                "NSETRDID = '12345' WHERE EXCHANGE = 'MCX'")
                     .arg(table(tables::CUPARA)));
    demo::ClearingTradeLine bad = line(2);
    // The quantity 2 of the finished line is turned into 2x, which the loader cannot read as a
    // number.
    const QString unreadable =
        QString::fromLatin1(demo::nclTradeLine(bad, '-')).replace(QStringLiteral(",2,,"), QStringLiteral(",2x,,"));
    for (const char* exchange : {"BSE", "MCX"}) {
        SCOPED_TRACE(exchange);
        const QString name = QStringLiteral("NCL_TR02_%1.csv").arg(QLatin1String(exchange));
        // The heading must not count as a rejected record, or this import would abort; the one
        // trade gives its two sides.
        const auto result = import(tr(writeNcl({line(1)}, name, '-'), QLatin1String(exchange), FileType::NclTr02));
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(result.reader->imported, 2);
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = ? AND CLIENTCODE <> 'BROKER'"),
                        {QLatin1String(exchange)}),
                  2);

        // Trade 3 is good and new, and stands before the unreadable record, so it would be staged
        // if the reader kept what it had read so far.
        QStringList lines{QString::fromLatin1(demo::nclTradeHeading()),
                          QString::fromLatin1(demo::nclTradeLine(line(3), '-')), unreadable};
        const auto aborted = import(tr(writeLines(lines, name), QLatin1String(exchange), FileType::NclTr02));
        EXPECT_TRUE(aborted.message.text.startsWith(QLatin1String("import Aborted")))
            << aborted.message.text.toStdString();
        EXPECT_TRUE(aborted.impFlag);
        // The two sides of trade 1 from the import before stay, and trade 3 has added none.
        EXPECT_EQ(staged(QLatin1String(exchange)), 2);
    }
}

TEST_F(ClearingNclFileTest, NameChecksStandWhereEachReaderHasThem) {
    demo::ClearingTradeLine otherDay = line(1);
    otherDay.tradeDate = kDay.addDays(1);
    // Some cases break two rules at once, the name and the day, and the message then shows which
    // check comes first. The file ncl_tr01.csv is refused for its day although the type is TR02,
    // because the name check tells capitals from small letters.
    const struct {
        const char* what;
        const char* exchange;
        FileType type;
        const char* name;
        bool otherDay;
        const char* message;
    } cases[] = {
        {"TR02 named TR01", "NSE", FileType::NclTr02, "NCL_TR01.csv", false, "Trade File is Invalid"},
        {"TR01 named TR02", "MCX", FileType::NclTr01, "NCL_TR02.csv", false, "Trade File is Invalid"},
        {"NSE TR01 with BSE", "NSE", FileType::NclTr01, "NCL_BSE.csv", false, "NOT Belong to given Exchange"},
        // The NSE reader compares the date first; the BSE reader the name.
        {"NSE TR01 with BSE of another day", "NSE", FileType::NclTr01, "NCL_BSE.csv", true,
         "File Doesn't belong to given date: the file %1 is of 27-03-2012, not of 26-03-2012."},
        {"BSE TR01 with NSE of another day", "BSE", FileType::NclTr01, "NCL_NSE.csv", true,
         "Trade File NOT Belong to Given Exchange "},
        {"lower case passes to the date", "NSE", FileType::NclTr02, "ncl_tr01.csv", true,
         "File Doesn't belong to given date: the file %1 is of 27-03-2012, not of 26-03-2012."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeNcl({c.otherDay ? otherDay : line(1)}, QLatin1String(c.name));
        const auto result = import(tr(path, QLatin1String(c.exchange), c.type));
        // A message naming the file names it by %1.
        const QString message = QString::fromLatin1(c.message);
        // The whole message is compared here, not just its beginning. arg() is called only where a
        // %1 stands, since QString warns when there is no place to fill. The path is shown with
        // the platform's own separators.
        EXPECT_EQ(result.message.text, message.contains(u"%1") ? message.arg(QDir::toNativeSeparators(path)) : message);
        EXPECT_TRUE(result.impFlag);
        EXPECT_EQ(staged(QLatin1String(c.exchange)), 0);
    }
}

TEST_F(ClearingNclFileTest, TheControlFileIsTheOneOlderVersionsWrote) {
    QFile expected(dataFolder(QStringLiteral("platform/loader/")) + QStringLiteral("nclcutr02.sql"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    // Carriage returns are dropped from the stored text, and only the part before BEGINDATA is
    // compared, since the function returns no data lines.
    const QString text = QString::fromLatin1(expected.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(trades::sqlNCLTR(QStringLiteral("C:\\Velto\\Trades\\CD_26032012.txt"), QStringLiteral("ACME")),
              text.section(QStringLiteral("BEGINDATA"), 0, 0));
}

}  // namespace
}  // namespace velto::test
