/*
 * Writes small trade files in each customer format, imports them and counts the rows that reach
 * the day table of the format's exchange. A format makes its own lines, fileOf puts the heading in
 * front and writes the file, paramsOf aims an import at it, and staged counts the result. Rows
 * stay after an import and formats can share a table, so the tests that import through the list of
 * formats clear the table before each one. Some tests pick formats by their position in
 * kCustomerFormats, so the order of that table matters.
 */
#include "CustomerFormats.h"
#include "OtherDayText.h"
#include "TradeFixture.h"

#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/ReaderDispatch.h"

namespace velto::test {
namespace {

using trades::FileType;
using trades::TradeImportRun;

class CustomerFormatTest : public TradeFixture {
protected:
    trades::ImportParams paramsOf(const CustomerFormat& f, const QString& path) const {
        trades::ImportParams p = params(path);
        p.exchange = QString::fromLatin1(f.exchange);
        p.fileType = f.type;
        return p;
    }
    // The file name joins the procedure, the exchange and the length of the line ending:
    // kelbrin_BSEBSE2.txt with CR LF, kelbrin_BSEBSE1.txt with LF alone. A second call for the
    // same format and ending gives the same name again.
    QString fileOf(const CustomerFormat& f, QStringList lines, const char* end = "\r\n") {
        if (f.heading)
            lines.prepend(QString::fromLatin1(f.heading));
        return writeLines(lines, QString::fromLatin1(f.procedure) + f.exchange + QString::number(qstrlen(end)) + ".txt",
                          end);
    }
    QString day(const CustomerFormat& f) const { return trades::tradeDayTable(QString::fromLatin1(f.exchange), kDay); }
    // The formats of one exchange share its day's table.
    void clearDay(const CustomerFormat& f) {
        // The table may not exist before the first import for its exchange, and a DELETE on a
        // missing table would fail.
        if (db().dialect().tableExists(db(), owner(), day(f)))
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(day(f))));
    }
    qint64 staged(const CustomerFormat& f, const QString& where = QStringLiteral("1 = 1"),
                  const db::Params& params = {}) {
        // The exchange is bound first because its placeholder comes first; the caller's values
        // follow in the order of their own. The condition is joined on with a plain AND, so one
        // that holds an OR must bring its own parentheses.
        db::Params all{QString::fromLatin1(f.exchange)};
        return count(day(f), QStringLiteral("EXCHANGE = ? AND ") + where, all.append(params));
    }
};

TEST_F(CustomerFormatTest, EachFormatStagesMapsAndWaitsAndTheSameFileAgainStagesNothing) {
    for (const CustomerFormat& f : kCustomerFormats) {
        SCOPED_TRACE(std::string(f.procedure) + " " + f.exchange);
        clearDay(f);
        // Both endings carry the same three trades under two file names. Only the very first
        // import can add rows, so the total of 3 after this loop also shows that a changed ending
        // does not make the trades new.
        for (const char* end : {"\r\n", "\n"}) {
            // Two identical lines are two trades.
            const QString path =
                fileOf(f, {f.line("CL001", true, 3), f.line("CL001", true, 3), f.line("CL002", false, 2)}, end);
            const auto first =
                TradeImportRun(session, trades::ImportPricing::none()).run(paramsOf(f, path), answering(true));
            ASSERT_TRUE(first.committed) << first.message.text.toStdString();
            EXPECT_EQ(first.procedure, QString::fromLatin1(f.procedure));
            const auto again =
                TradeImportRun(session, trades::ImportPricing::none()).run(paramsOf(f, path), answering(true));
            ASSERT_TRUE(again.committed) << again.message.text.toStdString();
            EXPECT_EQ(again.reader->imported, 0);
            EXPECT_EQ(again.reader->rejected, 3);
        }
        EXPECT_EQ(staged(f), 3);
        // Three lots of 1000 make 3000 units. The kelbrin_USE file writes 3000 itself while the
        // others write 3, yet UNIT has to come out as 3 for each format.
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
        // Asking for the next value uses it up, so each call moves the sequence on by one. That
        // makes the two values fetched around the imports exclusive bounds for the serials given
        // out between them.
        return db()
            .scalar(QStringLiteral("SELECT %1")
                        .arg(db().dialect().nextValuesSql(db(), owner(), QStringLiteral("SYSDBSEQUENCE"), 1)))
            .toLongLong();
    };
    for (const CustomerFormat& f : kCustomerFormats) {
        SCOPED_TRACE(std::string(f.procedure) + " " + f.exchange);
        clearDay(f);
        const bool fills = f.type == FileType::Gej;
        const qint64 before = nextSerial();
        // The lots differ so that the second file holds new trades: a kelbrin_BSE fill number is
        // 9, the lots and the client's last character, giving 931 and 932 in the first file, then
        // 941 and 942.
        for (const int lots : {3, 4}) {
            const auto result =
                TradeImportRun(session, trades::ImportPricing::none())
                    .run(paramsOf(f, fileOf(f, {f.line("CL001", true, lots), f.line("CL002", false, lots)})),
                         answering(true));
            ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        }
        const qint64 after = nextSerial();
        EXPECT_EQ(staged(f), 4);
        if (fills) {
            EXPECT_EQ(staged(f, QStringLiteral("TRN_SLNO > ? AND TRN_SLNO < ?"), {before, after}), 4);
            // This count covers the whole day table, not one exchange, so it relies on clearDay
            // having emptied it. Four different serials for four rows mean that none was given
            // twice, within a file or across the two.
            EXPECT_EQ(
                db().scalar(QStringLiteral("SELECT COUNT(DISTINCT TRN_SLNO) FROM %1").arg(table(day(f)))).toLongLong(),
                4);
        } else {
            EXPECT_EQ(staged(f, QStringLiteral("TRN_SLNO IS NULL")), 4);
        }
    }
}

TEST_F(CustomerFormatTest, LotsComeFromTheContractAndAnUnknownContractIsAThousandAtMultiplierOne) {
    for (const CustomerFormat& f : kCustomerFormats) {
        // The line of this format has USD/INR written into it and ignores the pair it is given.
        if (qstrcmp(f.procedure, "kelbrin_USE") == 0)
            continue;  // its fills are of USD/INR alone
        SCOPED_TRACE(std::string(f.procedure) + " " + f.exchange);
        clearDay(f);
        // Two lots of this contract are 2 x 100000 = 200000 units. GBPINR gets no contract, so its
        // two sold lots fall back to 2 x 1000 = 2000 units, stored as -2000.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", QString::fromLatin1(f.exchange)},
                                     {"CONTNAME", "FUTCURJPYINR28MAR2012"},
                                     {"INSTRUMENT_TYPE", "FUTCUR"},
                                     {"SYMBOL", "JPYINR"},
                                     {"EXPIRYDATE", kExpiry},
                                     {"COMULTIPLIER", 0.01},
                                     {"MKTLOT", 100000}});
        // In the kelbrin_BSE file both lines carry the fill number 921, since pair and side play
        // no part in it. Both must still be staged.
        const auto result =
            TradeImportRun(session, trades::ImportPricing::none())
                .run(paramsOf(f, fileOf(f, {f.line("CL001", true, 2, "JPYINR"), f.line("CL001", false, 2, "GBPINR")})),
                     answering(true));
        ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        EXPECT_EQ(staged(f, QStringLiteral("SYMBOL = 'JPYINR' AND TRN_QTY = 200000")), 1);
        EXPECT_EQ(staged(f, QStringLiteral("SYMBOL = 'GBPINR' AND TRN_QTY = -2000 AND MULTIPLIER = 1")), 1);
        if (qstrcmp(f.procedure, "kelbrin_BSE") == 0) {
            EXPECT_EQ(staged(f, QStringLiteral("SYMBOL = 'JPYINR' AND MULTIPLIER = 0.01")), 1);
        }
        // BSE comes up twice in the list of formats, so without this the same contract would be
        // inserted a second time.
        db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUCONTRACTS)));
    }
}

TEST_F(CustomerFormatTest, AnotherExchangeOrDayOrAnUnreadableValueStagesNothing) {
    const CustomerFormat& us = kCustomerFormats[0];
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
        const auto result = TradeImportRun(session, trades::ImportPricing::none())
                                .run(paramsOf(us, fileOf(us, {us.line("CL001", true, 1), c.line})), answering(true));
        EXPECT_FALSE(result.committed);
        ASSERT_TRUE(result.reader);
        ASSERT_EQ(result.reader->badLines.count(), 1) << result.message.text.toStdString();
        EXPECT_EQ(result.reader->badLines.kept().first().line, 2);
        EXPECT_TRUE(result.reader->badLines.kept().first().reason.contains(QLatin1String(c.expected)))
            << result.reader->badLines.kept().first().reason.toStdString();
    }
    // These two formats write the trade date as 26/03/, and their expiry starts with 28, so the
    // replacement below moves the trade date only. A kelbrin_BSE line has no such text and would
    // stay as it was.
    for (const CustomerFormat& f : {kCustomerFormats[0], kCustomerFormats[3]}) {
        SCOPED_TRACE(f.procedure);
        QString other = f.line("CL001", true, 1);
        other.replace(QStringLiteral("26/03/"), QStringLiteral("27/03/"));
        const QString path = fileOf(f, {f.line("CL001", true, 2), other});
        const auto result =
            TradeImportRun(session, trades::ImportPricing::none()).run(paramsOf(f, path), answering(true));
        EXPECT_EQ(result.message.text, test::otherDayShown(path));
        EXPECT_FALSE(result.committed);
    }
    // The whole table is counted here, whatever the exchange of its rows. A table that was never
    // made is as good a result as an empty one.
    for (const CustomerFormat& f : kCustomerFormats) {
        if (db().dialect().tableExists(db(), owner(), day(f))) {
            EXPECT_EQ(count(day(f)), 0);
        }
    }
}

TEST_F(CustomerFormatTest, FillsTakeTheTerminalsClientThenTheAccountAndKeepToTheirExchange) {
    const CustomerFormat& sgx = kCustomerFormats[3];
    const CustomerFormat& bse = kCustomerFormats[2];
    // A USE trade under the fill's number does not hide the fill.
    const QString use = prepareDay(QStringLiteral("USE"));
    // 531 is the number the SGX line makes for CL001 with three lots: 5, then 3, then the client's
    // last character 1.
    stage(use, {{"EXCHANGE", "USE"}, {"TRADENO", 531}, {"ORDERNO", 531}});
    for (const CustomerFormat* f : {&sgx, &bse}) {
        SCOPED_TRACE(f->procedure);
        terminal({{"EXCHANGE", QString::fromLatin1(f->exchange)}, {"BRANCHCODE", "777"}, {"CLIENTID", "CL002"}});
        // This terminal record of type V points CL001 at PRO01 and must not be followed: the fill
        // entered under CL001 has to keep CL001 as its client.
        terminal({{"EXCHANGE", QString::fromLatin1(f->exchange)},
                  {"RECORDTYPE", "V"},
                  {"BRANCHCODE", "CL001"},
                  {"CLIENTID", "PRO01"}});
        const auto result =
            TradeImportRun(session, trades::ImportPricing::none())
                .run(paramsOf(*f, fileOf(*f, {f->line("777", true, 3), f->line("CL001", true, 3)})), answering(true));
        ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, QStringLiteral("File Successfully Imported"));
        EXPECT_EQ(result.reader->imported, 2);
        EXPECT_EQ(staged(*f, QStringLiteral("USERID = '777' AND CLIENTCODE = 'CL002'")), 1);
        EXPECT_EQ(staged(*f, QStringLiteral("ORGCLIENTID = 'CL001' AND CLIENTCODE = 'CL001'")), 1);
    }
    // The SGX fill lands in the very table prepared for USE, so both rows numbered 531 stand side
    // by side, told apart by EXCHANGE.
    EXPECT_EQ(count(use, QStringLiteral("EXCHANGE = 'SGX' AND TRADENO = 531")), 1);
    EXPECT_EQ(count(use, QStringLiteral("EXCHANGE = 'USE'")), 1);
}

}  // namespace
}  // namespace velto::test
