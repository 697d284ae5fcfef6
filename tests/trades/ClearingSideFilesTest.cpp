#include "ClearingFixture.h"
#include "DataCase.h"
#include "platform/db/Dialect.h"
#include "trades/readers/ClearingLayout.h"

#include <QFile>

// ICCL's BFX TR02 file (both sides a line, each with its user and CTCL id),
// MSEI's CDS trade file and NCL's trade file (one side a line), imported as
// a new user would, in the layouts the clearing corporations write.
namespace velto::test {
namespace {

using trades::FileType;

class ClearingSideFilesTest : public ClearingFixture {
protected:
    // The fixture's trade under a trade number of digits alone, as these
    // layouts give it whole.
    demo::ClearingTradeLine numbered(int no) const {
        // line(1) has CD26031212340001, and this gives 12340001. The rest of the trade stays the
        // same, including its order numbers.
        demo::ClearingTradeLine t = line(no);
        t.tradeNo = QString::number(12340000 + no);
        return t;
    }

    QString writeIccl(const QList<demo::ClearingTradeLine>& trades, const QString& name = QStringLiteral("BFX.csv")) {
        QStringList lines{QString::fromLatin1(demo::icclTradeHeading())};
        for (const demo::ClearingTradeLine& t : trades)
            lines << QString::fromLatin1(demo::icclTradeLine(t));
        return writeLines(lines, name);
    }
    // Each trade's buy side, and its sell side where `sells`.
    QString writeSides(QByteArray (*lineOf)(const demo::ClearingTradeLine&, bool), const QByteArray& heading,
                       const QList<demo::ClearingTradeLine>& trades, const QString& name, bool sells = true) {
        QStringList lines{QString::fromLatin1(heading)};
        for (const demo::ClearingTradeLine& t : trades) {
            lines << QString::fromLatin1(lineOf(t, false));
            if (sells)
                lines << QString::fromLatin1(lineOf(t, true));
        }
        return writeLines(lines, name);
    }
    QString writeMse(const QList<demo::ClearingTradeLine>& trades, const QString& name = QStringLiteral("MSE.csv")) {
        return writeSides(demo::mseTradeLine, demo::mseTradeHeading(), trades, name);
    }
    QString writeNclFile(const QList<demo::ClearingTradeLine>& trades,
                         const QString& name = QStringLiteral("NCL.csv")) {
        return writeSides(demo::nclFileLine, demo::nclFileHeading(), trades, name);
    }

    trades::TradeImportResult importAs(const QString& path, const char* exchange, FileType type) {
        return import(tr(path, QLatin1String(exchange), type));
    }
    void mcx() {
        // MCX trades need two things before they can be booked: the contract on MCX's list, and
        // the exchange's settings with TRFMAIN at 'Y', a PROCODE, the broker's account and the
        // member number.
        contract(QStringLiteral("MCX"));
        db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = 'PRO01', COMCMID = 'BROKER', "
                                    "NSETRDID = '12345' WHERE EXCHANGE = 'MCX'")
                         .arg(table(tables::CUPARA)));
    }
};

TEST_F(ClearingSideFilesTest, TheIcclFileStagesSidesWithUserIdsAndBooksNothingTwice) {
    // This reader wants the contract on BSE's own list. Without this line the import ends with the
    // missing contracts message, as the last case of the refusals test shows.
    contract(QStringLiteral("BSE"));
    demo::ClearingTradeLine noUser = numbered(2);
    // The side still has its member, client and order number, so the empty user id is the one
    // reason it is left out.
    noUser.sell.userId = QString();  // no user id: the side is not imported
    noUser.buy.ctclId = QStringLiteral("400012345678");
    noUser.buy.cpCode = QStringLiteral("CP'B01");
    const QString path = writeIccl({numbered(1), noUser});
    const auto result = importAs(path, "BSE", FileType::IcclBfxTr02);
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    // The ICCL rows have no FILETYPE, printed as ~, and their order time is the file's own. The
    // second trade has no sell row.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, UNIT, USERID, ORGCLIENTID, CLIENTCODE, CTCLID, CPCODE, "
                                  "SECURITYNAME, OPTIONTYPE, TRADESTATUS, ORDER_TIME, FILETYPE, EXCHANGE FROM %1 "
                                  "ORDER BY TRADENO, BUYSELLIND")
                       .arg(day(QStringLiteral("BSE")))),
              (QStringList{"12340001|2|777|CL001|CL001|~|CPB01|FUTCURUSDINR28MAR2012|FX|11|10:14:01|~|BSE",
                           "12340001|-2|778|CL002|CL002|~|~|FUTCURUSDINR28MAR2012|FX|11|10:14:01|~|BSE",
                           "12340002|2|777|CL001|CL001|400012345678|CP B01|FUTCURUSDINR28MAR2012|FX|11|10:14:02|~|"
                           "BSE"}));
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'BSE' AND CLIENTCODE <> 'BROKER'")), 3);
    const auto again = importAs(path, "BSE", FileType::IcclBfxTr02);
    EXPECT_EQ(again.reader->imported, 0);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'BSE' AND CLIENTCODE <> 'BROKER'")), 3);
}

// A currency price runs to four decimals; older versions' ICCL table kept
// two, where the file's prices are checked before they are staged.
TEST_F(ClearingSideFilesTest, TheIcclTableKeepsFourDecimalsOfItsPrices) {
    // With two decimals a price such as 51.2575 would be rounded to 51.26 in this table before the
    // import compares or stages it.
    for (const char* column : {"TRDPRICE", "STKPRICE"}) {
        const auto type =
            db().dialect().columnType(db(), owner(), QStringLiteral("ICCLBFXTRCM"), QLatin1String(column));
        // The description may be absent if the column is not found, so the test stops before it is
        // used.
        ASSERT_TRUE(type);
        EXPECT_EQ(type->declaration(), QStringLiteral("NUMBER(17,4)")) << column;
    }
}

// A line that gives one side's order number alone is known again by that
// line's own key, whatever its quantity; a side of a line with both order
// numbers by its trade, order and quantity.
TEST_F(ClearingSideFilesTest, ALineWithOneOrderNumberIsKnownByItsLayoutsKey) {
    contract(QStringLiteral("BSE"));
    // The cases import into NSE and into BSE, and the setting belongs to one exchange at a time.
    keepStaged();
    keepStaged(QStringLiteral("BSE"));
    const auto oneOrder = [&](int no, qint64 quantity, const char* client, int otherOrder = 0) {
        demo::ClearingTradeLine t = numbered(no);
        t.quantity = quantity;
        // Emptying the whole sell side takes away its order number and its member, so the line has
        // one order number and stages one side.
        t.sell = {};
        t.buy.clientCode = QLatin1String(client);
        // otherOrder moves the order number on without touching the trade number: with 50, trade 2
        // goes from 1100000000000002 to 1100000000000052.
        t.buy.orderNo = QString::number(1100000000000000LL + no + otherOrder);
        return t;
    };
    // Trade 3 keeps both order numbers, so its sides are compared with their quantity. Going from
    // 5 to 7 makes both sides new in each layout.
    demo::ClearingTradeLine both = numbered(3);
    both.quantity = 5;
    // The second file repeats trade 1 with another quantity, trade 2 with another client and
    // order, trade 4 with another quantity and order, and trade 3 as two new sides. ICCL takes
    // trades 2 and 4 as new, 4 sides in all. NCL TR02 takes neither, which leaves 2. TR02 takes
    // trade 2 for its client, which makes 3.
    const struct {
        const char* what;
        const char* exchange;
        FileType type;
        std::function<QString(const QList<demo::ClearingTradeLine>&)> write;
        int staged;  // of the second file's 5 sides
    } cases[] = {
        // Trade and order number: another quantity is the same side, another order another.
        {"ICCL", "BSE", FileType::IcclBfxTr02, [&](const auto& t) { return writeIccl(t); }, 4},
        // Trade number alone, whatever the client.
        {"NCL TR02", "NSE", FileType::NclTr02,
         [&](const auto& t) {
             QStringList lines{QString::fromLatin1(demo::nclTradeHeading())};
             for (demo::ClearingTradeLine each : t) {
                 // The TR layouts carry the trade number with its beginning, while ICCL's carries
                 // the digits alone, so it is put back on a copy of each trade.
                 each.tradeNo = QStringLiteral("CD260312") + each.tradeNo;
                 lines << QString::fromLatin1(demo::nclTradeLine(each));
             }
             return writeLines(lines, QStringLiteral("NCL_TR02.csv"));
         },
         2},
        // Trade number and the staged row's client code, whatever the order.
        {"TR02", "NSE", FileType::Tr02,
         [&](const auto& t) {
             QList<demo::ClearingTradeLine> prefixed;
             for (demo::ClearingTradeLine each : t) {
                 each.tradeNo = QStringLiteral("CD260312") + each.tradeNo;
                 prefixed << each;
             }
             return write(prefixed, QStringLiteral("NSE_TR02.csv"));
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString exchange = QLatin1String(c.exchange);
        const auto first =
            import(tr(c.write({oneOrder(1, 2, "CL001"), oneOrder(2, 2, "CL001"), oneOrder(4, 2, "CL001"), both}),
                      exchange, c.type));
        ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
        // Trades 1, 2 and 4 give one side each and trade 3 gives two.
        EXPECT_EQ(staged(exchange), 5);
        demo::ClearingTradeLine otherQuantity = both;
        otherQuantity.quantity = 7;
        const auto second = import(tr(
            c.write({oneOrder(1, 3, "CL001"), oneOrder(2, 2, "CL002", 50), oneOrder(4, 3, "CL001", 50), otherQuantity}),
            exchange, c.type));
        ASSERT_EQ(second.outcome, Outcome::Done) << second.message.text.toStdString();
        EXPECT_EQ(second.reader->imported, c.staged);
        // Two of the cases use NSE and the same trade numbers, so the rows of one would make the
        // other's first file look already staged.
        db().execute(QStringLiteral("DELETE FROM %1").arg(day(exchange)));
    }
}

TEST_F(ClearingSideFilesTest, TheIcclMappingTakesTheDefaultFirstIgnoresByColumnsAndReversesCodes) {
    contract(QStringLiteral("BSE"));
    keepStaged(QStringLiteral("BSE"));
    // The client has a row of its own and the member has a default. Here the default TMALL wins
    // for CL001 too, unlike the TR02 mapping, where the row with the UCC comes first.
    insert(tables::TMMASTER, {{"TMID", "12345"}, {"EXCHANGE", "BSE"}, {"UCC", "CL001"}, {"CLIENTID", "TMUCC"}});
    insert(tables::TMMASTER, {{"TMID", "12345"}, {"EXCHANGE", "BSE"}, {"CLIENTID", "TMALL"}});
    // Written together, "1234" and "5CL002" read as the member and client
    // below; older versions took the sell side out for it.
    for (const auto& [tm, code] : {std::pair{"1234", "5CL002"}, std::pair{"99999", "CL001"}})
        insert(tables::TRADEIGNORE, {{"TMID", tm}, {"CODE", code}, {"EXCHANGE", "BSE"}});
    // Only CL001 has a reverse code, so the sell side stays empty even for the firms that use the
    // list.
    insert(tables::CUBRANCHFILE, {{"EXCHANGE", "BSE"}, {"BRANCHCODE", "CL001"}, {"BROKERCODE", "REV1"}});
    // Both sides must be present in each case, which shows that neither entry of the ignore list
    // matches: the first has another member and another code, the second the right code under
    // another member.
    const struct {
        const char* company;
        QStringList rows;  // client, reverse code of each side
    } cases[] = {
        {"ACME", {"CL001|TMALL|~", "CL002|TMALL|~"}},
        {"K BLENTOX LTD", {"CL001|TMALL|REV1", "CL002|TMALL|~"}},
        {"PEQ SECURITIES", {"CL001|TMALL|REV1", "CL002|TMALL|~"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        session.vars.companyName = QLatin1String(c.company);
        importAs(writeIccl({numbered(1)}), "BSE", FileType::IcclBfxTr02);
        // Sorting by BUYSELLIND puts the buy side first, so the first entry is CL001's and the
        // second CL002's.
        EXPECT_EQ(rows(QStringLiteral("SELECT ORGCLIENTID, CLIENTCODE, REVERSECODE FROM %1 ORDER BY BUYSELLIND")
                           .arg(day(QStringLiteral("BSE")))),
                  c.rows);
        // The next company imports the same trade, whose sides would be known and not mapped again
        // if these rows stayed.
        db().execute(QStringLiteral("DELETE FROM %1").arg(day(QStringLiteral("BSE"))));
    }
    // The member and client of the list, compared column by column.
    insert(tables::TRADEIGNORE, {{"TMID", "12345"}, {"CODE", "CL002"}, {"EXCHANGE", "BSE"}});
    // Member 12345 and code CL002 now both match one entry, so the sell side is taken out and the
    // buy side stays.
    importAs(writeIccl({numbered(1)}), "BSE", FileType::IcclBfxTr02);
    EXPECT_EQ(rows(QStringLiteral("SELECT ORGCLIENTID FROM %1").arg(day(QStringLiteral("BSE")))), QStringList{"CL001"});
}

TEST_F(ClearingSideFilesTest, TheMseiFileStagesOneSideALineUnderTheMastersContractName) {
    // Without MCX's contract and settings the three sides could be neither accepted nor booked.
    mcx();
    // MSEI compares its client codes as written: the client master's.
    const auto upper = [&](int no) {
        demo::ClearingTradeLine t = numbered(no);
        t.buy.clientCode = QStringLiteral("CL001");
        t.buy.cpCode = QString();
        return t;
    };
    demo::ClearingTradeLine custodial = upper(2);
    custodial.buy.cpCode = QStringLiteral("CPM01");
    // As in the ICCL file, a side without a user id is left out, here a line of its own.
    custodial.sell.userId = QString();  // not imported
    // The line of trade 3 differs from a good one by 16 in place of 11, and trade 3 must appear in
    // neither the staged nor the booked rows.
    const QString cancelled = QString::fromLatin1(demo::mseTradeLine(upper(3), false)).replace(",11,", ",16,");
    QStringList lines{QString::fromLatin1(demo::mseTradeHeading())};
    for (const demo::ClearingTradeLine& t : {upper(1), custodial})
        lines << QString::fromLatin1(demo::mseTradeLine(t, false)) << QString::fromLatin1(demo::mseTradeLine(t, true));
    lines << cancelled;
    // A name that begins this way is accepted for the type; the refusals test has one that is not,
    // X_MSE_CDS_TRD_MCX_26032012.csv.
    const QString path = writeLines(lines, QStringLiteral("MSE_CDS_TRD_12345_26032012.csv"));
    const auto result = importAs(path, "MCX", FileType::MseCdsTrd);
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    // The file gives contracts, and the staged quantity is in units of the currency: 2 contracts
    // at a lot of 1000 are 2000. The sell side has both figures negative.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, UNIT, TRN_QTY, USERID, TMID, BUYSELLIND, CPCODE, SECURITYNAME, "
                                  "OPTIONTYPE, TRADE_TIME, ORDER_TIME, FILETYPE, IMP_FLAG FROM %1 "
                                  "ORDER BY TRADENO, BUYSELLIND")
                       .arg(day(QStringLiteral("MCX")))),
              (QStringList{"12340001|2|2000|777|12345|1|~|FUTCURUSDINR28MAR2012|FX|10:15:01|10:14:01|MSETRD|Y",
                           "12340001|-2|-2000|778|12345|2|~|FUTCURUSDINR28MAR2012|FX|10:15:01|10:14:01|MSETRD|Y",
                           "12340002|2|2000|777|12345|1|CPM01|FUTCURUSDINR28MAR2012|FX|10:15:02|10:14:02|MSETRD|Y"}));
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'MCX' AND CLIENTCODE <> 'BROKER'")), 3);
    // The contract's lot is the master's own: older versions divided by a
    // fixed lot per symbol and booked such a contract again.
    db().execute(QStringLiteral("UPDATE %1 SET MKTLOT = 500 WHERE EXCHANGE = 'MCX'").arg(table(tables::CUCONTRACTS)));
    // The lot was 1000 at the first import and is 500 now. The sides must still be known, so that
    // a change in the contract master does not book a file twice.
    const auto again = importAs(path, "MCX", FileType::MseCdsTrd);
    EXPECT_EQ(again.reader->imported, 0);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'MCX' AND CLIENTCODE <> 'BROKER'")), 3);
}

TEST_F(ClearingSideFilesTest, TheNclFileWritesTheChosenExchangesDayAndKnowsASideAgain) {
    contract(QStringLiteral("BSE"));
    // An option beside a future: its strike 52.5 and type CE are staged, while the future gets
    // strike 0 and type FX. The contract name has neither the strike nor the type in it.
    demo::ClearingTradeLine rupee = numbered(1);
    rupee.instrumentType = QStringLiteral("OPTCUR");
    rupee.strikePrice = QStringLiteral("52.5");
    rupee.optionType = QStringLiteral("CE");
    for (const char* exchange : {"NSE", "BSE"}) {
        SCOPED_TRACE(exchange);
        const QString path = writeNclFile({numbered(2), rupee});
        trades::ImportParams p = tr(path, QLatin1String(exchange), FileType::Ncl);
        // The import's broker code goes into REVERSECODE of each row here. The test after this one
        // shows a firm whose reverse codes come from a list instead.
        p.brokerCode = QStringLiteral("BROKER");
        keepStaged(QLatin1String(exchange));
        const auto result = import(p);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        // The client code stays as the file has it, cl001 in small letters, unlike in the TR02 and
        // ICCL rows. Trade 2 is first in the file but second here, because the rows are sorted by
        // trade number.
        EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, TRADENO, INSTRUMENT_TYPE, OPTIONTYPE, STRIKEPRICE, UNIT, "
                                      "BUYSELLIND, ORGCLIENTID, SECURITYNAME, REVERSECODE, TRADE_TIME "
                                      "FROM %1 ORDER BY TRADENO, BUYSELLIND")
                           .arg(day(QLatin1String(exchange)))),
                  (QStringList{QStringLiteral("%1|12340001|OPTCUR|CE|52.5|2|1|cl001|OPTCURUSDINR28MAR2012|BROKER|"
                                              "10:15:01")
                                   .arg(QLatin1String(exchange)),
                               QStringLiteral("%1|12340001|OPTCUR|CE|52.5|-2|2|CL002|OPTCURUSDINR28MAR2012|BROKER|"
                                              "10:15:01")
                                   .arg(QLatin1String(exchange)),
                               QStringLiteral("%1|12340002|FUTCUR|FX|0|2|1|cl001|FUTCURUSDINR28MAR2012|BROKER|"
                                              "10:15:02")
                                   .arg(QLatin1String(exchange)),
                               QStringLiteral("%1|12340002|FUTCUR|FX|0|-2|2|CL002|FUTCURUSDINR28MAR2012|BROKER|"
                                              "10:15:02")
                                   .arg(QLatin1String(exchange))}));
        // Both dates are checked by bound values, as the compared columns do not include them.
        EXPECT_EQ(count(trades::tradeDayTable(QLatin1String(exchange), kDay),
                        QStringLiteral("TRADE_DATE = ? AND EXPIRYDATE = ?"), {kDay, kExpiry}),
                  4);
        // The rows of the first import are still in the exchange's day's table, and that is what
        // makes each of the four sides known.
        EXPECT_EQ(import(p).reader->imported, 0);
    }
    // BSE's trades never reach NSE's day.
    EXPECT_EQ(count(trades::tradeDayTable(QStringLiteral("NSE"), kDay), QStringLiteral("EXCHANGE <> 'NSE'")), 0);
}

TEST_F(ClearingSideFilesTest, TheNclFileTransfersAndItsCodesAndReverseCodesFollowTheFirm) {
    demo::ClearingTradeLine odd = numbered(2);
    // An unknown instrument does not refuse the line. The type is left empty and the contract name
    // starts with the symbol: USDINR28MAR2012.
    odd.instrumentType = QStringLiteral("XYZ");  // no instrument of NCL's codes
    insert(tables::CUBRANCHFILE, {{"EXCHANGE", "NSE"}, {"BRANCHCODE", "CL002"}, {"BROKERCODE", "REV2"}});
    // For this firm the reverse code comes from the branch list. CL002 gets REV2, and the buy
    // side's client, which has no entry, gets none, although a broker code is given below.
    session.vars.companyName = QStringLiteral("K BLENTO SECURITIES");
    keepStaged();
    trades::ImportParams p = tr(writeNclFile({numbered(1), odd}), QStringLiteral("NSE"), FileType::Ncl);
    p.brokerCode = QStringLiteral("BROKER");
    const auto result = import(p);
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, INSTRUMENT_TYPE, SECURITYNAME, REVERSECODE FROM %1 "
                                  "ORDER BY TRADENO, BUYSELLIND")
                       .arg(day())),
              (QStringList{"12340001|FUTCUR|FUTCURUSDINR28MAR2012|~", "12340001|FUTCUR|FUTCURUSDINR28MAR2012|REV2",
                           "12340002|~|USDINR28MAR2012|~", "12340002|~|USDINR28MAR2012|REV2"}));
}

TEST_F(ClearingSideFilesTest, RefusalsNameTheirCauseAndStageNothing) {
    // MCX gets its contract and settings, while BSE's list is left without the contract for the
    // last case.
    mcx();
    demo::ClearingTradeLine otherDay = numbered(1);
    otherDay.tradeDate = kDay.addDays(1);
    // Both the date and the time are moved, so that each layout writes the next day whichever of
    // the two it takes the day from.
    otherDay.tradeTime = otherDay.tradeTime.addDays(1);
    // The quantity is found by the price after it, 51.25, so ,2,51 becomes ,2x,51 and no other
    // field is changed.
    const QString mseBadQuantity =
        QString::fromLatin1(demo::mseTradeLine(numbered(1), false)).replace(",2,51", ",2x,51");
    demo::ClearingTradeLine lettered = numbered(1);
    lettered.buy.userId = QStringLiteral("77A");  // the staging table's NUMBER(6)
    demo::ClearingTradeLine wide = numbered(1);
    wide.tradeNo = QStringLiteral("1234567890123456");  // more digits than the book's trade number holds
    // Cuts the line after its 21st field. The second cut below keeps 30 fields, the trade number
    // among them, and must be refused as well.
    const QString nclShort =
        QString::fromLatin1(demo::nclFileLine(numbered(1), false)).section(QLatin1Char(','), 0, 20);
    const QString nclGood = QString::fromLatin1(demo::nclFileLine(numbered(2), false));
    const QString nclWithoutTime =
        QString::fromLatin1(demo::nclFileLine(numbered(1), false)).section(QLatin1Char(','), 0, 29);
    // The files are written while this table is built, before the first import runs. Each case
    // therefore needs a file name of its own; a shared name would leave several cases reading the
    // file written last. The long trade number is reported for 2 lines, because its buy and sell
    // sides are separate lines.
    const struct {
        const char* what;
        const char* exchange;
        FileType type;
        QString path;
        const char* message;  // its beginning
    } cases[] = {
        {"MSEI file named as MSEI's own", "MCX", FileType::MseCdsTrd,
         writeMse({numbered(1)}, QStringLiteral("X_MSE_CDS_TRD_MCX_26032012.csv")), "Trade File is Invalid"},
        {"MSEI of another day", "MCX", FileType::MseCdsTrd, writeMse({otherDay}, QStringLiteral("MSE2.csv")),
         "File Doesn't belong to given date"},
        {"MSEI quantity no number", "MCX", FileType::MseCdsTrd,
         writeLines({QString::fromLatin1(demo::mseTradeHeading()), mseBadQuantity}, QStringLiteral("MSE.csv")),
         "import Aborted"},
        {"ICCL of another day", "BSE", FileType::IcclBfxTr02, writeIccl({otherDay}, QStringLiteral("BFX2.csv")),
         "File Doesn't belong to given date"},
        {"NCL of another day", "NSE", FileType::Ncl, writeNclFile({otherDay}), "File Doesn't belong to given date"},
        {"ICCL user id no number", "BSE", FileType::IcclBfxTr02, writeIccl({lettered}, QStringLiteral("BFX3.csv")),
         "import Aborted"},
        {"NCL trade number too long", "NSE", FileType::Ncl, writeNclFile({wide}, QStringLiteral("NCL3.csv")),
         "Nothing is imported: 2 line(s)"},
        {"NCL short line", "NSE", FileType::Ncl,
         writeLines({QString::fromLatin1(demo::nclFileHeading()), nclGood, nclShort}, QStringLiteral("NCL4.csv"), "\n"),
         "import Aborted"},
        {"NCL line cut after its trade number", "NSE", FileType::Ncl,
         writeLines({QString::fromLatin1(demo::nclFileHeading()), nclGood, nclWithoutTime}, QStringLiteral("NCL5.csv"),
                    "\n"),
         "import Aborted"},
        {"ICCL contract unknown", "BSE", FileType::IcclBfxTr02, writeIccl({numbered(1)}),
         "Trade Import is Cancelled,Some Contracts are Missing."},
    };
    // The message is compared by its beginning only, as what follows can name the file, the line
    // or the contracts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = importAs(c.path, c.exchange, c.type);
        EXPECT_TRUE(result.message.text.startsWith(QLatin1String(c.message))) << result.message.text.toStdString();
        EXPECT_TRUE(result.impFlag);
        EXPECT_FALSE(result.committed);
        // In the short line cases a good line stands first, so a count of 0 shows that it was not
        // kept.
        EXPECT_EQ(staged(QLatin1String(c.exchange)), 0);
    }
}

// Older versions compared the first line's day alone: a later line of
// another day went into the day's table under its own date, was never
// booked, and the run said it was imported. Every clearing layout now
// refuses it by its line and day, and stages and books nothing.
TEST_F(ClearingSideFilesTest, ALaterLineOfAnotherDayIsRefusedInEveryLayout) {
    mcx();
    // Takes the trade by value, so the caller's trade keeps its day.
    const auto nextDay = [](demo::ClearingTradeLine t) {
        t.tradeDate = t.tradeDate.addDays(1);
        t.tradeTime = t.tradeTime.addDays(1);
        return t;
    };
    const QString nclHeading = QString::fromLatin1(demo::nclTradeHeading());
    // Each file starts with a good trade of the day, so comparing the first line alone would let
    // it pass. The bad line's number counts the heading, where there is one, and both lines of
    // trade 1 where each side has its own: 2 for TR files, 3 for NCL TR02 and ICCL, 4 for the NCL
    // trade file and MSEI.
    const struct {
        const char* what;
        const char* exchange;
        FileType type;
        QString path;
        qint64 badLine;  // the first line of the second day
    } cases[] = {
        {"NSE TR02", "NSE", FileType::Tr02, write({line(1), nextDay(line(2))}, QStringLiteral("CD_NSE_TR02.csv")), 2},
        {"BSE TR01", "BSE", FileType::Tr01, write({line(1), nextDay(line(2))}, QStringLiteral("CD_BSE_TR01.csv")), 2},
        {"NCL TR02", "NSE", FileType::NclTr02,
         writeLines({nclHeading, QString::fromLatin1(demo::nclTradeLine(line(1))),
                     QString::fromLatin1(demo::nclTradeLine(nextDay(line(2))))},
                    QStringLiteral("NCL_TR02_26032012.csv")),
         3},
        {"ICCL BFX", "BSE", FileType::IcclBfxTr02, writeIccl({numbered(1), nextDay(numbered(2))}), 3},
        {"NCL trade file", "NSE", FileType::Ncl, writeNclFile({numbered(1), nextDay(numbered(2))}), 4},
        {"MSEI CDS", "MCX", FileType::MseCdsTrd, writeMse({numbered(1), nextDay(numbered(2))}), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = importAs(c.path, c.exchange, c.type);
        EXPECT_TRUE(result.message.text.startsWith(QLatin1String("Nothing is imported:")))
            << result.message.text.toStdString();
        // Line number, field and both days are expected in the message, so that the user can find
        // the line in the file.
        EXPECT_TRUE(result.message.text.contains(
            QStringLiteral("Line %1: TRADE_DATE: a line of 27-03-2012 in an import of 26-03-2012").arg(c.badLine)))
            << result.message.text.toStdString();
        EXPECT_FALSE(result.committed);
        EXPECT_EQ(staged(QLatin1String(c.exchange)), 0);
        // Trade 1 is of the right day and is not booked either: one line of another day refuses
        // the whole file.
        EXPECT_EQ(bookRows(), 0);
    }
}

TEST_F(ClearingSideFilesTest, TheControlFilesAreTheOnesOlderVersionsWrote) {
    const QString path = QStringLiteral("C:\\Velto\\Trades\\CD_26032012.txt");
    const QString owner = QStringLiteral("ACME");
    // The texts are made while the table is built, from the path and owner that the stored files
    // hold. The ICCL text is made from the owner alone, as its function takes no path.
    const struct {
        const char* file;
        QString written;
    } cases[] = {
        {"icclbfxtrcm.sql", trades::sqlimpICCLBFXTRCM(owner)},
        {"msecdstemp.sql", trades::sqlfile_mse(path, owner)},
        {"trcu_ncl.sql", trades::sqlfile_NCL(path, owner)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QFile expected(dataFolder(QStringLiteral("platform/loader/")) + QLatin1String(c.file));
        // A stored file that cannot be opened ends the test here, before an empty text could be
        // compared with the control text.
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
        const QString text =
            QString::fromLatin1(expected.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(c.written, text.section(QStringLiteral("BEGINDATA"), 0, 0));
    }
}

}  // namespace
}  // namespace velto::test
