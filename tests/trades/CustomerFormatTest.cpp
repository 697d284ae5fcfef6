#include "TradeFixture.h"

#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/ReaderDispatch.h"

namespace velto::test {
namespace {

using trades::FileType;
using trades::TradeImportRun;

// The customer formats of USE, BSE and SGX, written as their sources write
// them: the delimited "US" file (no heading) and the "Gej" fills report (a
// heading, then fills).
struct Format {
    const char* procedure;
    const char* exchange;
    FileType type;
    const char* heading;  // none for a file without one
    // A trade of the fixture's day: client, side, lots, contract (pair and
    // expiry of the file's own writing).
    QString line(const QString& client, bool buy, int lots, const QString& pair = QStringLiteral("USDINR")) const {
        const QString reader = QString::fromLatin1(procedure);
        if (reader == QLatin1String("QAJIMP_BSE"))
            return QStringLiteral("26/03/12,X,%1,%2,%3,%4,%5,51.25,FUTCUR,28/03/12")
                .arg(QLatin1String(exchange), client, buy ? "1" : "2")
                .arg(lots)
                .arg(pair);
        if (reader == QLatin1String("kelbrin_BSE"))
            return QStringLiteral("%1,F1,%2,BSECDS,FUTCUR,X,%3,%4,51.25,X,9%3%5,X,%1,X,03/28/2012 15:30:00,0,")
                .arg(client, buy ? "BUY" : "SELL")
                .arg(lots)
                .arg(pair, client.right(1));
        return QStringLiteral("%1,5%2%3,26/03/2012,28-03-2012,USD/INR,%4,51.25,%5")
            .arg(client)
            .arg(lots)
            .arg(client.right(1), buy ? "BUY" : "SELL")
            .arg(lots * 1000);
    }
};

const Format kFormats[] = {
    {"QAJIMP_BSE", "BSE", FileType::Us, nullptr},
    {"QAJIMP_BSE", "USE", FileType::Us, nullptr},
    {"kelbrin_BSE", "BSE", FileType::Gej, "ACCT,FILL,BS,MARKET,TYPE,X,QTY,SYMBOL,PRICE"},
    {"kelbrin_USE", "SGX", FileType::Gej, "USER,ORDERID,DATE,EXPIRY,CONTRACT,BS,PRICE,QTY"},
};

class CustomerFormatTest : public TradeFixture {
protected:
    trades::ImportParams paramsOf(const Format& f, const QString& path) const {
        trades::ImportParams p = params(path);
        p.exchange = QString::fromLatin1(f.exchange);
        p.fileType = f.type;
        return p;
    }
    QString fileOf(const Format& f, QStringList lines, const char* end = "\r\n") {
        if (f.heading)
            lines.prepend(QString::fromLatin1(f.heading));
        return writeLines(lines, QString::fromLatin1(f.procedure) + f.exchange + QString::number(qstrlen(end)) + ".txt",
                          end);
    }
    QString day(const Format& f) const { return trades::tradeDayTable(QString::fromLatin1(f.exchange), kDay); }
    // The formats of one exchange share its day's table.
    void clearDay(const Format& f) {
        if (db().dialect().tableExists(db(), owner(), day(f)))
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(day(f))));
    }
    qint64 staged(const Format& f, const QString& where = QStringLiteral("1 = 1"), const db::Params& params = {}) {
        db::Params all{QString::fromLatin1(f.exchange)};
        return count(day(f), QStringLiteral("EXCHANGE = ? AND ") + where, all.append(params));
    }
};

TEST_F(CustomerFormatTest, EachFormatStagesMapsAndWaitsAndTheSameFileAgainStagesNothing) {
    for (const Format& f : kFormats) {
        SCOPED_TRACE(std::string(f.procedure) + " " + f.exchange);
        clearDay(f);
        for (const char* end : {"\r\n", "\n"}) {
            // Two identical lines are two trades.
            const QString path =
                fileOf(f, {f.line("CL001", true, 3), f.line("CL001", true, 3), f.line("CL002", false, 2)}, end);
            const auto first = TradeImportRun(session).run(paramsOf(f, path), answering(true));
            ASSERT_TRUE(first.committed) << first.message.text.toStdString();
            EXPECT_EQ(first.procedure, QString::fromLatin1(f.procedure));
            const auto again = TradeImportRun(session).run(paramsOf(f, path), answering(true));
            ASSERT_TRUE(again.committed) << again.message.text.toStdString();
            EXPECT_EQ(again.reader->imported, 0);
            EXPECT_EQ(again.reader->rejected, 3);
        }
        EXPECT_EQ(staged(f), 3);
        EXPECT_EQ(staged(f, QStringLiteral("IMP_FLAG IS NULL AND CLIENTCODE = 'CL001' AND TRN_QTY = 3000 AND "
                                           "UNIT = 3 AND SECURITYNAME = 'FUTCURUSDINR28MAR2012'")),
                  2);
        EXPECT_EQ(staged(f, QStringLiteral("CLIENTCODE = 'CL002' AND TRN_QTY = -2000 AND UNIT = -2")), 1);
        EXPECT_EQ(bookRows(), 0);  // nothing transferred: the rows wait
    }
}

// A fill's row takes its serial from the schema's general sequence as it
// is staged, as every row the schema numbers does; the "US" file's rows
// are numbered by their later transfer.
TEST_F(CustomerFormatTest, FillsAreNumberedFromTheGeneralSequenceAsTheyAreStaged) {
    const auto nextSerial = [&] {
        return db()
            .scalar(QStringLiteral("SELECT %1")
                        .arg(db().dialect().nextValuesSql(db(), owner(), QStringLiteral("SYSDBSEQUENCE"), 1)))
            .toLongLong();
    };
    for (const Format& f : kFormats) {
        SCOPED_TRACE(std::string(f.procedure) + " " + f.exchange);
        clearDay(f);
        const bool fills = f.type == FileType::Gej;
        const qint64 before = nextSerial();
        for (const int lots : {3, 4}) {
            const auto result = TradeImportRun(session).run(
                paramsOf(f, fileOf(f, {f.line("CL001", true, lots), f.line("CL002", false, lots)})), answering(true));
            ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        }
        const qint64 after = nextSerial();
        EXPECT_EQ(staged(f), 4);
        if (fills) {
            EXPECT_EQ(staged(f, QStringLiteral("TRN_SLNO > ? AND TRN_SLNO < ?"), {before, after}), 4);
            EXPECT_EQ(
                db().scalar(QStringLiteral("SELECT COUNT(DISTINCT TRN_SLNO) FROM %1").arg(table(day(f)))).toLongLong(),
                4);
        } else {
            EXPECT_EQ(staged(f, QStringLiteral("TRN_SLNO IS NULL")), 4);
        }
    }
}

TEST_F(CustomerFormatTest, LotsComeFromTheContractAndAnUnknownContractIsAThousandAtMultiplierOne) {
    for (const Format& f : kFormats) {
        if (qstrcmp(f.procedure, "kelbrin_USE") == 0)
            continue;  // its fills are of USD/INR alone
        SCOPED_TRACE(std::string(f.procedure) + " " + f.exchange);
        clearDay(f);
        insert(tables::CUCONTRACTS, {{"EXCHANGE", QString::fromLatin1(f.exchange)},
                                     {"CONTNAME", "FUTCURJPYINR28MAR2012"},
                                     {"INSTRUMENT_TYPE", "FUTCUR"},
                                     {"SYMBOL", "JPYINR"},
                                     {"EXPIRYDATE", kExpiry},
                                     {"COMULTIPLIER", 0.01},
                                     {"MKTLOT", 100000}});
        const auto result = TradeImportRun(session).run(
            paramsOf(f, fileOf(f, {f.line("CL001", true, 2, "JPYINR"), f.line("CL001", false, 2, "GBPINR")})),
            answering(true));
        ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        EXPECT_EQ(staged(f, QStringLiteral("SYMBOL = 'JPYINR' AND TRN_QTY = 200000")), 1);
        EXPECT_EQ(staged(f, QStringLiteral("SYMBOL = 'GBPINR' AND TRN_QTY = -2000 AND MULTIPLIER = 1")), 1);
        if (qstrcmp(f.procedure, "kelbrin_BSE") == 0) {
            EXPECT_EQ(staged(f, QStringLiteral("SYMBOL = 'JPYINR' AND MULTIPLIER = 0.01")), 1);
        }
        db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUCONTRACTS)));
    }
}

TEST_F(CustomerFormatTest, AnotherExchangeOrDayOrAnUnreadableValueStagesNothing) {
    const Format& us = kFormats[0];
    const struct {
        QString line;
        const char* expected;
    } cases[] = {
        {QStringLiteral("26/03/12,X,NSE,CL001,1,5,USDINR,51.25,FUTCUR,28/03/12"), "a trade of NSE in an import of BSE"},
        {QStringLiteral("26/03/12,X,BSE,CL001,B,5,USDINR,51.25,FUTCUR,28/03/12"), "is no side"},
        {QStringLiteral("26/03/12,X,BSE,CL001,1,five,USDINR,51.25,FUTCUR,28/03/12"), "\"five\" is no number"},
        {QStringLiteral("26/03/12,X,BSE,CL001,1,5,USDINR,51.25,FUTCUR,28/13/12"), "is no date"},
        {QStringLiteral("26/03/12,X,BSE,CL001,1,5,USDINR"), "found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto result =
            TradeImportRun(session).run(paramsOf(us, fileOf(us, {us.line("CL001", true, 1), c.line})), answering(true));
        EXPECT_FALSE(result.committed);
        ASSERT_TRUE(result.reader);
        ASSERT_EQ(result.reader->badLines.count(), 1) << result.message.text.toStdString();
        EXPECT_EQ(result.reader->badLines.kept().first().line, 2);
        EXPECT_TRUE(result.reader->badLines.kept().first().reason.contains(QLatin1String(c.expected)))
            << result.reader->badLines.kept().first().reason.toStdString();
    }
    for (const Format& f : {kFormats[0], kFormats[3]}) {
        SCOPED_TRACE(f.procedure);
        QString other = f.line("CL001", true, 1);
        other.replace(QStringLiteral("26/03/"), QStringLiteral("27/03/"));
        const auto result =
            TradeImportRun(session).run(paramsOf(f, fileOf(f, {f.line("CL001", true, 2), other})), answering(true));
        EXPECT_EQ(result.message.text, QStringLiteral("File Doesn't belong to given date"));
        EXPECT_FALSE(result.committed);
    }
    for (const Format& f : kFormats) {
        if (db().dialect().tableExists(db(), owner(), day(f))) {
            EXPECT_EQ(count(day(f)), 0);
        }
    }
}

TEST_F(CustomerFormatTest, FillsTakeTheTerminalsClientThenTheAccountAndKeepToTheirExchange) {
    const Format& sgx = kFormats[3];
    const Format& bse = kFormats[2];
    // A USE trade under the fill's number does not hide the fill.
    const QString use = prepareDay(QStringLiteral("USE"));
    stage(use, {{"EXCHANGE", "USE"}, {"TRADENO", 531}, {"ORDERNO", 531}});
    for (const Format* f : {&sgx, &bse}) {
        SCOPED_TRACE(f->procedure);
        terminal({{"EXCHANGE", QString::fromLatin1(f->exchange)}, {"BRANCHCODE", "777"}, {"CLIENTID", "CL002"}});
        terminal({{"EXCHANGE", QString::fromLatin1(f->exchange)},
                  {"RECORDTYPE", "V"},
                  {"BRANCHCODE", "CL001"},
                  {"CLIENTID", "PRO01"}});
        const auto result = TradeImportRun(session).run(
            paramsOf(*f, fileOf(*f, {f->line("777", true, 3), f->line("CL001", true, 3)})), answering(true));
        ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, QStringLiteral("File Successfully Imported"));
        EXPECT_EQ(result.reader->imported, 2);
        EXPECT_EQ(staged(*f, QStringLiteral("USERID = '777' AND CLIENTCODE = 'CL002'")), 1);
        EXPECT_EQ(staged(*f, QStringLiteral("ORGCLIENTID = 'CL001' AND CLIENTCODE = 'CL001'")), 1);
    }
    EXPECT_EQ(count(use, QStringLiteral("EXCHANGE = 'SGX' AND TRADENO = 531")), 1);
    EXPECT_EQ(count(use, QStringLiteral("EXCHANGE = 'USE'")), 1);
}

}  // namespace
}  // namespace velto::test
