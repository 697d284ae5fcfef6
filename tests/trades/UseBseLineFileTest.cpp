#include "TradeFixture.h"
#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/ReaderDispatch.h"

#include <map>
#include <optional>

namespace velto::test {
namespace {

using trades::FileType;
using trades::TradeImportRun;

// One line-by-line USE or BSE layout, its fields numbered from 1 as the
// exchanges and front ends document them, with one trade of the fixture's
// day filled in the way the front end writes it.
struct Layout {
    const char* procedure;
    const char* exchange;
    std::optional<FileType> type;  // none: no file type chooses it, callers name it
    int fields;
    std::map<int, QString> values;
    int tradeNo, orderNo, client, side, quantity, date, userId, price;
    bool twoSided = false;  // the USE exchange file: a buy and a sell side per line

    // A trade of its own number, client, side and quantity; `changes` last.
    QString trade(qint64 no, const QString& clientCode, bool buy = true, int qty = 2,
                  const std::map<int, QString>& changes = {}) const {
        QStringList out(fields);
        for (const auto& [field, value] : values)
            out[field - 1] = value;
        out[tradeNo - 1] = QString::number(no);
        if (twoSided) {
            // Only the trade's own side carries a member, an order and a client.
            out[(buy ? 14 : 13) - 1].clear();
            out[(buy ? 34 : 35) - 1] = QString::number(1100000000000000LL + no);
            out[(buy ? 36 : 37) - 1] = clientCode;
        } else {
            out[orderNo - 1] = QString::number(1100000000000000LL + no);
            out[client - 1] = clientCode;
            out[side - 1] = buy ? QStringLiteral("1") : QStringLiteral("2");
        }
        out[quantity - 1] = QString::number(qty);
        for (const auto& [field, value] : changes)
            out[field - 1] = value;
        return out.join(QLatin1Char(','));
    }
};

const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all = {
        {"USEimportOld",
         "USE",
         FileType::FtpFile,
         47,
         {{2, "26 MAR 2012 10:15:01"},
          {3, "11"},
          {7, "CURFUT"},
          {8, "USDINR"},
          {9, "28 MAR 2012"},
          {13, "12345"},
          {14, "12345"},
          {15, "51.2500"},
          {18, "1111111111110"},
          {21, "2222222222220"},
          {32, "777"},
          {33, "777"}},
         1,
         34,
         36,
         -1,
         16,
         2,
         32,
         15,
         true},
        {"USEimportOMNI",
         "USE",
         FileType::OmniSys,
         27,
         {{4, "USDFUT"},
          {5, "28MAR2012"},
          {7, "0"},
          {13, "12345"},
          {14, "777"},
          {19, "51.25"},
          {25, "26 MAR 2012 10:15:01"},
          {26, "26 MAR 2012 10:15:00"}},
         1,
         27,
         15,
         17,
         18,
         25,
         14,
         19},
        {"USEimport_Manual",
         "USE",
         FileType::Manual,
         29,
         {{3, "777"},
          {8, "USDFUT"},
          {9, "03/28/2012"},
          {10, "0"},
          {12, "CF"},
          {17, "51.25"},
          {24, "03/26/201210:15:01"},
          {29, "12345"}},
         6,
         5,
         28,
         15,
         18,
         24,
         3,
         17},
        {"USE_NOW",
         "USE",
         FileType::NowFile,
         24,
         {{2, "11"},
          {3, "USDINR"},
          {4, "CF"},
          {5, "28MAR2012"},
          {6, "0"},
          {7, "XX"},
          {11, "777-T2"},
          {15, "51.25"},
          {18, "12345"},
          {20, "26 MAR 2012 10:15:01"},
          {24, "26 MAR 2012 10:15:00"}},
         1,
         22,
         17,
         13,
         14,
         20,
         11,
         15},
        {"FOimport_BSE",
         "BSE",
         std::nullopt,
         24,
         {{2, "11"},
          {3, "USDINR"},
          {4, "FUTCUR"},
          {5, "28 MAR 2012"},
          {6, "0"},
          {7, "XX"},
          {11, "777"},
          {15, "51.25"},
          {18, "12345"},
          {21, "26 MAR 2012 10:15:01"},
          {24, "26 MAR 2012 10:15:00"}},
         1,
         22,
         17,
         13,
         14,
         24,
         11,
         15},
    };
    return all;
}

const Layout& layoutOf(const char* procedure) {
    return *std::find_if(layouts().begin(), layouts().end(),
                         [&](const Layout& l) { return qstrcmp(l.procedure, procedure) == 0; });
}

class UseBseLineFileTest : public TradeFixture {
protected:
    UseBseLineFileTest() {
        db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = 'PRO01', COMCMID = 'BROKER', "
                                    "NSETRDID = '12345' WHERE EXCHANGE = 'USE'")
                         .arg(session.table(tables::CUPARA)));
        // The OmniSys and manual files name their pairs by three letters:
        // their contracts come from the exchange's contract master.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "USE"},
                                     {"CONTNAME", "FUTCURUSD28MAR2012"},
                                     {"INSTRUMENT_TYPE", "FUTCUR"},
                                     {"SYMBOL", "USD"},
                                     {"EXPIRYDATE", kExpiry},
                                     {"COMULTIPLIER", 1},
                                     {"MKTLOT", 1000}});
    }

    trades::ImportParams paramsOf(const Layout& l, const QString& path) const {
        trades::ImportParams p = params(path);
        p.exchange = QString::fromLatin1(l.exchange);
        p.fileType = l.type.value_or(FileType::FtpFile);
        p.speedy = false;
        return p;
    }

    // Through the screen's run; a layout no file type chooses is run by its
    // name the way the run runs a procedure: its schema work, then one
    // transaction, committed when it completes.
    struct Ran {
        bool committed = false;
        trades::ReaderResult reader;
        QString message;
    };
    Ran import(const Layout& l, const QString& path) {
        const trades::ImportParams p = paramsOf(l, path);
        if (l.type) {
            const auto result = TradeImportRun(session).run(p, answering(true));
            EXPECT_EQ(result.procedure, QString::fromLatin1(l.procedure));
            return {result.committed, result.reader.value_or(trades::ReaderResult{}), result.message.text};
        }
        auto procedure = trades::makeProcedure(QString::fromLatin1(l.procedure));
        trades::ImportContext context{session, p, trades::FirmVariants::of({}, {}), {}, {}};
        procedure->prepare(context);
        db::Transaction work(db());
        Ran ran{false, procedure->run(context), {}};
        ran.message = ran.reader.message.text;
        if (ran.reader.completed) {
            work.commit();
            ran.committed = true;
        }
        return ran;
    }

    QString day(const Layout& l) { return trades::tradeDayTable(QString::fromLatin1(l.exchange), kDay); }
    qint64 books() { return bookRows() + count(tables::CUCTRNMAST); }
    // The trade books and the layout's day's table, which the layouts of
    // one exchange share.
    void clearBooks(const Layout& l) {
        for (const schema::Table& t : {tables::CUTRNMAST, tables::CUCTRNMAST})
            db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(t)));
        if (db().dialect().tableExists(db(), owner(), day(l)))
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(day(l))));
    }
};

TEST_F(UseBseLineFileTest, EveryLayoutImportsWithMirrorRowsAndBooksNothingTwice) {
    for (const Layout& l : layouts()) {
        SCOPED_TRACE(l.procedure);
        clearBooks(l);
        for (const char* end : {"\r\n", "\n"}) {
            const QString name = QString::fromLatin1(l.procedure) + QString::number(qstrlen(end)) + ".txt";
            const qint64 first = end[0] == '\r' ? 1 : 11;
            const QString path = writeLines(
                {l.trade(first, "CL001"), l.trade(first + 1, "CL002", false, 3), l.trade(first, "CL001"), QString()},
                name, end);
            const Ran ran = import(l, path);
            ASSERT_TRUE(ran.committed) << ran.message.toStdString();
            EXPECT_EQ(ran.reader.imported, 2);
            EXPECT_EQ(ran.reader.rejected, 1);
            ASSERT_TRUE(ran.reader.validation);
            EXPECT_EQ(ran.reader.validation->outcome, trades::TransferOutcome::Transferred);
            const Ran again = import(l, path);
            ASSERT_TRUE(again.committed) << again.message.toStdString();
            EXPECT_EQ(again.reader.imported, 0);
            EXPECT_EQ(again.reader.rejected, 3);
        }
        // Each trade and its mirror, the lots in units.
        EXPECT_EQ(books(), 8);
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL002' AND TRN_QTY = -3000")), 2);
        EXPECT_EQ(count(day(l), QStringLiteral("IMP_FLAG = 'Y' AND EXCHANGE = ?"), {QString::fromLatin1(l.exchange)}),
                  4);
    }
}

TEST_F(UseBseLineFileTest, EveryKindOfBadLineIsReportedAndNothingIsStaged) {
    for (const Layout& l : layouts()) {
        SCOPED_TRACE(l.procedure);
        const QStringList lines{
            l.trade(1, "CL001"),
            QStringLiteral("5,11,USDINR"),
            l.trade(2, "CL001", true, 2, {{l.price, "5O.25"}}),
            l.trade(3, "CL001", true, 2, {{l.date, "99 XYZ 2012 10:00:00"}}),
            l.trade(4, "CL001", true, 2, {{l.userId, "ABCDEFGHIJKLM"}}),
            l.trade(5, "CL001", true, 2, {{l.tradeNo, "12A"}}),
        };
        // The NOW file reads its prices by their leading number: "5O.25" is 5.
        const bool leadingPrice = qstrcmp(l.procedure, "USE_NOW") == 0;
        const Ran ran = import(l, writeLines(lines, QString::fromLatin1(l.procedure) + "-bad.txt"));
        EXPECT_FALSE(ran.committed);
        EXPECT_TRUE(ran.reader.impFlag);
        const auto& bad = ran.reader.badLines.kept();
        ASSERT_EQ(bad.size(), leadingPrice ? 4 : 5) << ran.message.toStdString();
        QStringList reasons;
        for (const files::BadLine& b : bad) {
            EXPECT_FALSE(b.file.isEmpty());
            reasons << b.reason;
        }
        const QString all = reasons.join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QLatin1String("found"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QLatin1String("is no date"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QLatin1String("ORA-12899"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QLatin1String("\"12A\" is no number"))) << all.toStdString();
        EXPECT_EQ(bad.first().line, 2);
        EXPECT_EQ(bad.first().text, lines[1]);
        EXPECT_EQ(count(day(l)), 0);
    }
}

TEST_F(UseBseLineFileTest, AFileOfAnotherDayIsRefused) {
    for (const Layout& l : layouts()) {
        SCOPED_TRACE(l.procedure);
        const QString other = l.date == 24 && l.fields == 29 ? QStringLiteral("03/27/201210:00:00")
                                                             : QStringLiteral("27 MAR 2012 10:00:00");
        const Ran ran = import(l, writeLines({l.trade(1, "CL001", true, 2, {{l.date, other}}), l.trade(2, "CL001")}));
        EXPECT_EQ(ran.message, QStringLiteral("File Doesn't belong to given date"));
        EXPECT_FALSE(ran.committed);
        EXPECT_EQ(count(day(l)), 0);
    }
}

TEST_F(UseBseLineFileTest, TheExchangeFileStagesBothSidesOfACrossTrade) {
    const Layout& use = layoutOf("USEimportOld");
    // Both sides the member's: one line, two trades. Then a line whose buy
    // side an earlier file staged, and one without members.
    const QString cross =
        use.trade(1, "cl001", true, 2, {{14, "123456"}, {35, "1100000000009001"}, {37, "CL002"}, {33, "778"}});
    const Ran first = import(use, writeLines({cross}, QStringLiteral("cross.txt")));
    ASSERT_TRUE(first.committed) << first.message.toStdString();
    EXPECT_EQ(first.reader.imported, 2);
    const QString d = day(use);
    EXPECT_EQ(rows(QStringLiteral("SELECT BUYSELLIND, UNIT, TMID, USERID, ORGCLIENTID, CTCLID, SYMBOL, "
                                  "SECURITYNAME, OPTIONTYPE, STRIKEPRICE, TRADESTATUS, TRADE_TIME, ORDER_TIME FROM %1 "
                                  "ORDER BY BUYSELLIND")
                       .arg(table(d))),
              (QStringList{"1|2|12345|777|CL001|1111111111110|USDINR|FUTCURUSDINR28MAR2012|FX|0|11|"
                           "10:15:01|10:15:01",
                           "2|-2|123456|778|CL002|2222222222220|USDINR|FUTCURUSDINR28MAR2012|FX|0|11|"
                           "10:15:01|10:15:01"}));

    EXPECT_EQ(count(d, QStringLiteral("BUYSELLIND = '1' AND ORDERNO = 1100000000000001")), 1);
    EXPECT_EQ(count(d, QStringLiteral("BUYSELLIND = '2' AND ORDERNO = 1100000000009001")), 1);

    const QString again =
        use.trade(1, "CL001", true, 2, {{14, "123456"}, {35, "1100000000009002"}, {37, "CL002"}, {33, "778"}});
    const QString none = use.trade(2, "CL001", true, 2, {{13, " "}});
    const Ran second = import(use, writeLines({again, none}, QStringLiteral("again.txt")));
    ASSERT_TRUE(second.committed) << second.message.toStdString();
    EXPECT_EQ(second.reader.imported, 1);  // the sell side of another order
    EXPECT_EQ(second.reader.rejected, 1);
    EXPECT_EQ(count(d), 3);
}

TEST_F(UseBseLineFileTest, StagedValuesFollowEachLayoutsRules) {
    const struct {
        const char* procedure;
        std::map<int, QString> changes;
        bool buy;
        const char* column;
        QVariant expected;
    } cases[] = {
        // A future however the NOW front end pads or cases "CF"; the user id before its "-".
        {"USE_NOW", {{4, " cf"}}, true, "INSTRUMENT_TYPE", "FUTCUR"},
        {"USE_NOW", {{4, "CE"}, {7, "CE"}}, true, "INSTRUMENT_TYPE", "OPTCUR"},
        {"USE_NOW", {}, true, "USERID", "777"},
        {"USE_NOW", {}, true, "ORGCLIENTID", "CL001"},
        {"USE_NOW", {{13, " 1"}}, true, "UNIT", -2},
        // The OmniSys sign follows the side exactly as written; halves go to the even lot.
        {"USEimportOMNI", {{17, " 1"}}, true, "UNIT", -2},
        {"USEimportOMNI", {{17, " 1"}}, true, "BUYSELLIND", "1"},
        {"USEimportOMNI", {{18, "2.5"}}, true, "UNIT", 2},
        {"USEimportOMNI", {{18, "1000.6"}}, true, "UNIT", 1001},
        {"USEimportOMNI", {{15, "cl001"}}, true, "ORGCLIENTID", "cl001"},
        {"USEimportOMNI", {}, true, "SECURITYNAME", "FUTCURUSD28MAR2012"},
        // The manual file: "CF" is a future, the time its characters 11 to 18.
        {"USEimport_Manual", {}, true, "OPTIONTYPE", "FX"},
        {"USEimport_Manual", {}, true, "TRADE_TIME", "10:15:01"},
        {"USEimport_Manual", {{28, "cl001"}}, true, "ORGCLIENTID", "CL001"},
        {"USEimport_Manual", {}, false, "UNIT", -2},
        // The BSE front end: one contract name however the instrument is padded.
        {"FOimport_BSE", {{4, "FUTCUR "}}, true, "SECURITYNAME", "FUTCURUSDINR28MAR2012"},
        {"FOimport_BSE", {{7, ""}}, true, "OPTIONTYPE", QVariant()},
        {"FOimport_BSE", {{18, "1234567"}}, true, "TMID", "12345"},
        {"USEimportOld", {{13, "123456"}}, true, "TMID", "123456"},
        {"USEimportOld", {{11, "CE"}, {10, "52.5"}}, true, "OPTIONTYPE", "CE"},
    };
    qint64 no = 0;
    for (const auto& c : cases) {
        const Layout& l = layoutOf(c.procedure);
        SCOPED_TRACE(std::string(c.procedure) + " " + c.column);
        ++no;
        const Ran ran =
            import(l, writeLines({l.trade(no, "CL001", c.buy, 2, c.changes)}, QStringLiteral("value%1.txt").arg(no)));
        ASSERT_TRUE(ran.reader.completed) << ran.message.toStdString();
        ASSERT_EQ(ran.reader.imported, 1);
        const QVariant staged =
            value(QStringLiteral("SELECT %1 FROM %2 WHERE TRADENO = ?").arg(c.column, table(day(l))), {no});
        if (c.expected.isValid())
            EXPECT_EQ(staged.toString(), c.expected.toString());
        else
            EXPECT_TRUE(staged.isNull()) << staged.toString().toStdString();
    }
}

TEST_F(UseBseLineFileTest, OnlyFuturesAndOptionsLinesOfTheFrontEndsAreTrades) {
    qint64 no = 0;
    for (const char* procedure : {"USEimportOMNI", "USEimport_Manual"}) {
        const Layout& l = layoutOf(procedure);
        SCOPED_TRACE(procedure);
        const int code = l.fields == 27 ? 4 : 8;
        no += 10;
        const Ran ran =
            import(l, writeLines({l.trade(no, "CL001"), l.trade(no + 1, "CL001", true, 2, {{code, " USDFUT"}}),
                                  l.trade(no + 2, "CL001", true, 2, {{code, "USDSPT"}})},
                                 QString::fromLatin1(procedure) + ".txt"));
        ASSERT_TRUE(ran.committed) << ran.message.toStdString();
        EXPECT_EQ(ran.reader.imported, 1);
        EXPECT_EQ(ran.reader.rejected, 0);
    }
}

TEST_F(UseBseLineFileTest, ValidListsCompareCodesAsEachLayoutSays) {
    const struct {
        const char* procedure;
        const char* recordType;
        const char* code;
        std::map<int, QString> changes;
        qint64 imported;
    } cases[] = {
        // USE's lists compare the codes as stored; BSE's front end strips the list's zeros.
        {"USEimportOld", "A", "00777", {}, 0},
        {"USEimportOld", "A", "777", {}, 1},
        {"USE_NOW", "A", "777", {}, 1},
        {"USEimportOMNI", "A", "0777", {}, 0},
        {"FOimport_BSE", "A", "0777", {}, 1},
        {"FOimport_BSE", "A", "0777", {{11, "0777"}}, 0},
        // The valid-code list compares the client as the file writes it.
        {"USEimportOld", "V", "cl001", {{36, "cl001"}}, 1},
        {"USEimportOld", "V", "CL001", {{36, "cl001"}}, 0},
        {"USEimport_Manual", "V", "cl001", {{28, "cl001"}}, 1},
        {"USE_NOW", "V", "CL001", {{17, "CL001-N"}}, 1},
    };
    qint64 no = 100;
    for (const auto& c : cases) {
        const Layout& l = layoutOf(c.procedure);
        SCOPED_TRACE(std::string(c.procedure) + " " + c.code);
        db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUBRANCHFILE)));
        terminal({{"EXCHANGE", QString::fromLatin1(l.exchange)},
                  {"RECORDTYPE", QString::fromLatin1(c.recordType)},
                  {"BRANCHCODE", QString::fromLatin1(c.code)}});
        const Ran ran =
            import(l, writeLines({l.trade(++no, "CL001", true, 2, c.changes)}, QStringLiteral("list%1.txt").arg(no)));
        ASSERT_TRUE(ran.reader.completed) << ran.message.toStdString();
        EXPECT_EQ(ran.reader.imported, c.imported);
        EXPECT_EQ(ran.reader.rejected, 0);
    }
}

}  // namespace
}  // namespace velto::test
