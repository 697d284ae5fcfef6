/*
 * Feeds the same NSE trade files to both readers and demands the same outcome: the same refusals
 * by line and field, the same staged rows, the same text for an empty file. Tests build lines from
 * one sound trade with line(), then loop over both values of the speedy switch, which paramsBy()
 * sets. Results are read back from the day's table and the trade book. Where a reader must start
 * from nothing, emptyTheDay() clears what the run before it left.
 */
#include "TradeFixture.h"

#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/TradeImportRun.h"

namespace velto::test {
namespace {

using trades::TradeImportRun;

// The exchange's trade file read by both its readers: the line-by-line one
// and the speedy import through the bulk loader. Whichever reads it, a
// spoiled line refuses the file by its line and field, and a sound file is
// staged alike, so the day's books never depend on the "speedy" switch.
class NseTradeLineRulesTest : public TradeFixture {
public:
    // A sound line of the fixture's day with fields (from 0) replaced.
    QString line(qint64 no, const QString& client, const std::map<int, QString>& changes = {}) const {
        // The split relies on the generated line having no quoted commas. Replacements go in as
        // they are, so a value with a comma must bring its own quotes, and an index must lie
        // within 0 to 24.
        QStringList fields = QString::fromLatin1(demo::nseTradeLine(trade(no, client))).split(QLatin1Char(','));
        for (const auto& [index, value] : changes)
            fields[index] = value;
        return fields.join(QLatin1Char(','));
    }

protected:
    trades::ImportParams paramsBy(bool speedy, const QString& path) const {
        trades::ImportParams p = params(path);
        p.speedy = speedy;
        return p;
    }

    qint64 dayRows() {
        const QString day = trades::tradeDayTable(QStringLiteral("NSE"), kDay);
        // The day's table may not exist yet, as after a refused file. Counting in it would then
        // fail, so no table counts as 0 rows.
        return db().dialect().tableExists(db(), owner(), day) ? count(day) : 0;
    }

    // The staged rows as text, in trade and order number order.
    QStringList staged() {
        QStringList rows;
        db::Query q = db().query(
            QStringLiteral("SELECT TRADENO, ORDERNO, TRADE_DATE, SECURITYNAME, STRIKEPRICE, OPTIONTYPE, TRADEPRICE, "
                           "TRADE_TIME, ORDER_TIME, UNIT, BUYSELLIND, USERID, ORGCLIENTID, TMID, CTCLID, TRADESTATUS "
                           "FROM %1 ORDER BY TRADENO, ORDERNO, UNIT")
                .arg(table(trades::tradeDayTable(QStringLiteral("NSE"), kDay))));
        while (q.next()) {
            QStringList values;
            // 16 is the number of columns selected above. A column added there needs this bound
            // raised, or the comparison of the two readers passes it over.
            for (int i = 0; i < 16; ++i)
                values << q.text(i);
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    void emptyTheDay() {
        // The count is also 0 when there is no table, so the DELETE does not run on a missing one.
        // Book and contracts are emptied too, so that both readers begin alike.
        if (dayRows() > 0)
            db().execute(
                QStringLiteral("DELETE FROM %1").arg(table(trades::tradeDayTable(QStringLiteral("NSE"), kDay))));
        for (const schema::Table& t : {tables::CUTRNMAST, tables::CUCONTRACTS})
            db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(t)));
    }
};

struct Spoiled {
    const char* what;
    // Takes the fixture as an argument, and line() has to be public for this: a test class derived
    // from the fixture may not reach a protected member through a reference to the base class.
    std::function<QStringList(const NseTradeLineRulesTest&)> lines;
    const char* end;     // how each line ends
    qint64 badLine;      // the line named
    const char* reason;  // what the reason says of its field
};

TEST_F(NseTradeLineRulesTest, EverySpoiledLineRefusesTheFileByLineAndFieldWhicheverReaderReadsIt) {
    const QString cl1 = QStringLiteral("CL001"), cl2 = QStringLiteral("CL002");
    using T = const NseTradeLineRulesTest&;
    // The changes count fields from 0 and the reasons from 1, so a change at 12 is reported as
    // field 13. badLine counts from 1 as well.
    const Spoiled cases[] = {
        {"side 3",
         [&](T t) {
             return QStringList{t.line(1, cl1), t.line(2, cl1, {{12, "3"}})};
         },
         "\r\n", 2, "field 13: side \"3\" is neither 1 (buy) nor 2 (sell)"},
        {"side blank",
         [&](T t) {
             return QStringList{t.line(1, cl1), t.line(2, cl1, {{12, ""}})};
         },
         "\r\n", 2, "field 13: side \"\""},
        {"no contracts",
         [&](T t) {
             return QStringList{t.line(1, cl1), t.line(2, cl1, {{13, "0"}})};
         },
         "\r\n", 2, "field 14: 0 is no number of contracts"},
        {"a buy of minus two",
         [&](T t) {
             // The side alone tells a buy from a sale. A minus sign that got through could turn
             // this buy of 2 into a sale of 2.
             return QStringList{t.line(1, cl1, {{13, "-2"}}), t.line(2, cl1)};
         },
         "\r\n", 1, "field 14: -2 is no number of contracts"},
        {"a buy of minus one and a half million",
         [&](T t) {
             // The number must stand in the reason digit by digit; QString's default format for a
             // double would write -1.5e+06.
             return QStringList{t.line(1, cl1, {{13, "-1500000"}}), t.line(2, cl1)};
         },
         "\r\n", 1, "field 14: -1500000 is no number of contracts"},
        {"time 99:99:99",
         [&](T t) {
             return QStringList{t.line(1, cl1), t.line(2, cl1, {{19, "26 Mar 2012 99:99:99"}})};
         },
         "\r\n", 2, "field 20: \"99:99:99\" is no time"},
        {"order time cut",
         [&](T t) {
             return QStringList{t.line(1, cl1), t.line(2, cl1, {{23, "26 Mar 2012 10:1"}})};
         },
         "\r\n", 2, "field 24: \"10:1\" is no time"},
        {"a trade of the next day",
         [&](T t) {
             // Index 19 keeps the right day, so it is the date at index 20 that is held against
             // the day of the import.
             return QStringList{t.line(1, cl1), t.line(2, cl1, {{20, "27 Mar 2012 10:15:01"}})};
         },
         "\r\n", 2, "field 21: a line of 27-03-2012 in an import of 26-03-2012"},
        {"a trade date that is no date",
         [&](T t) {
             return QStringList{t.line(1, cl1), t.line(2, cl1, {{20, "3x Mar 2012 10:15:01"}})};
         },
         "\r\n", 2, "field 21: \"3x Mar 2012\" is no date"},
        {"last line cut short, no line end",
         [&](T t) { return QStringList{t.line(1, cl1) + QStringLiteral("\r\n") + t.line(2, cl1).left(150)}; }, "", 2,
         "25"},
        {"a line of 24 fields",
         [&](T t) {
             QString cut = t.line(2, cl1);
             return QStringList{t.line(1, cl1), cut.left(cut.lastIndexOf(QLatin1Char(',')))};
         },
         "\r\n", 2, "25"},
        {"one trade number, another client on the same side",
         [&](T t) {
             // Each line is sound alone. The new order number does not make this another trade:
             // number, side and contract are the same and the clients differ, so the later line is
             // the bad one.
             return QStringList{t.line(1, cl1), t.line(1, cl2, {{21, "1100000000000777"}})};
         },
         "\r\n", 2, "trade number 1 is already a trade of another contract or client"},
        {"one trade number, another contract",
         [&](T t) {
             return QStringList{t.line(7, cl1), t.line(7, cl1, {{2, "EURINR"}, {13, "3"}})};
         },
         "\r\n", 2, "trade number 7 is already a trade of another contract or client"},
    };
    int refused = 0, tried = 0;
    for (const Spoiled& c : cases) {
        for (const bool speedy : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (speedy ? " (speedy)" : " (line by line)"));
            ++tried;
            const QString path = writeLines(c.lines(*this), QStringLiteral("spoiled.txt"), c.end);
            const auto result =
                TradeImportRun(session, trades::ImportPricing::none()).run(paramsBy(speedy, path), answering(true));
            EXPECT_FALSE(result.committed);
            EXPECT_TRUE(result.impFlag);
            ASSERT_TRUE(result.reader) << result.message.text.toStdString();
            ASSERT_FALSE(result.reader->badLines.isEmpty())
                << result.message.text.toStdString() << " imported " << result.reader->imported << " rejected "
                << result.reader->rejected;
            const files::BadLine& bad = result.reader->badLines.kept().first();
            EXPECT_EQ(bad.file, path);
            EXPECT_EQ(bad.line, c.badLine);
            EXPECT_TRUE(bad.reason.contains(QString::fromUtf8(c.reason))) << bad.reason.toStdString();
            // The message names the file, the line and the field.
            EXPECT_TRUE(result.message.text.contains(QDir::toNativeSeparators(path)))
                << result.message.text.toStdString();
            EXPECT_TRUE(result.message.text.contains(QStringLiteral("Line %1: ").arg(c.badLine)))
                << result.message.text.toStdString();
            // The file's sound line must not be kept either. The next run relies on this: nothing
            // is cleared between cases, and a leftover trade 1 could clash with the one it brings.
            EXPECT_EQ(dayRows(), 0);
            EXPECT_EQ(bookRows(), 0);
            if (result.reader->badLines.count() > 0 && dayRows() == 0 && !result.committed)
                ++refused;
        }
    }
    EXPECT_EQ(refused, tried);
}

TEST_F(NseTradeLineRulesTest, ATradeNumberTheDayAlreadyGivesAnotherClientRefusesTheLaterFile) {
    for (const bool speedy : {false, true}) {
        SCOPED_TRACE(speedy ? "speedy" : "line by line");
        emptyTheDay();
        const auto first =
            TradeImportRun(session, trades::ImportPricing::none())
                .run(paramsBy(speedy, writeLines({line(1, QStringLiteral("CL001"))}, QStringLiteral("a.txt"))),
                     answering(true));
        ASSERT_TRUE(first.committed) << first.message.text.toStdString();
        // The other side of the same trade is the member's other client: both are booked.
        const auto otherSide =
            TradeImportRun(session, trades::ImportPricing::none())
                .run(paramsBy(speedy,
                              writeLines({line(1, QStringLiteral("CL001")),
                                          line(1, QStringLiteral("CL002"), {{12, "2"}, {21, "1100000000000555"}})},
                                         QStringLiteral("b.txt"))),
                     answering(true));
        ASSERT_TRUE(otherSide.committed) << otherSide.message.text.toStdString();
        // CL001's line is trade 1 of the first file again, so it is rejected without being a bad
        // line. CL002's sale is new and is imported.
        EXPECT_EQ(otherSide.reader->imported, 1);
        EXPECT_EQ(otherSide.reader->rejected, 1);
        // CL002 now claims the buying side of trade 1, which the first file gave to CL001. The
        // clash is with a stored row, not with another line of this file, and is still reported by
        // line.
        const auto clash =
            TradeImportRun(session, trades::ImportPricing::none())
                .run(paramsBy(speedy, writeLines({line(1, QStringLiteral("CL002"), {{21, "1100000000000999"}})},
                                                 QStringLiteral("c.txt"))),
                     answering(true));
        EXPECT_FALSE(clash.committed);
        ASSERT_TRUE(clash.reader);
        ASSERT_EQ(clash.reader->badLines.count(), 1);
        EXPECT_EQ(clash.reader->badLines.kept().first().line, 1);
        EXPECT_EQ(dayRows(), 2);
    }
}

TEST_F(NseTradeLineRulesTest, BothReadersStageTheSameRowsOfOneFile) {
    const QString cl1 = QStringLiteral("CL001"), cl2 = QStringLiteral("CL002");
    // Seven trades and an empty last line. Trades 5 and 6 are passed over without refusing the
    // file, and the empty line is not taken for a short record, which leaves 1, 2, 3, 4 and 8.
    const QStringList lines{
        line(1, cl1),
        // A quoted comma in a field is text, not a second field.
        line(2, cl2, {{7, "\"A,B\""}}),
        // Blanks around the fields the loader trims.
        line(3, cl1, {{2, " USDINR "}, {10, " 777 "}, {12, " 2 "}, {16, " CL001 "}, {24, " 42 "}}),
        // Half a contract more rounds as the loader's whole-number column does.
        line(4, cl2, {{13, "2.5"}}),
        // A cancelled trade (status 16) is never staged.
        line(5, cl1, {{1, "16"}}),
        // No terminal user: not staged either.
        line(6, cl1, {{10, ""}}),
        // An option of the day.
        line(8, cl2, {{3, "OPTCUR"}, {5, "52.5000"}, {6, "CE"}}),
        QString(),
    };
    QStringList byLine, bySpeedy;
    for (const bool speedy : {false, true}) {
        SCOPED_TRACE(speedy ? "speedy" : "line by line");
        // Without this the second reader would find the five trades already staged and import
        // none.
        emptyTheDay();
        const auto result = TradeImportRun(session, trades::ImportPricing::none())
                                .run(paramsBy(speedy, writeLines(lines, QStringLiteral("sound.txt"))), answering(true));
        ASSERT_TRUE(result.committed) << result.message.text.toStdString();
        EXPECT_EQ(result.reader->imported, 5);
        (speedy ? bySpeedy : byLine) = staged();
    }
    // Checked before the comparison below, since two empty lists would be equal as well.
    EXPECT_EQ(byLine.size(), 5);
    EXPECT_EQ(bySpeedy, byLine);
    // The bars on both sides make 42 a whole value: had trade 3's blanks stayed, it would read |
    // 42 | and not match.
    EXPECT_TRUE(byLine.filter(QStringLiteral("|42|")).size() == 1) << byLine.join(QLatin1Char('\n')).toStdString();
}

TEST_F(NseTradeLineRulesTest, AnEmptyOrHeadingOnlyFileSaysItIsEmpty) {
    const QString heading = QStringLiteral(
        "TRADENO,STATUS,SYMBOL,INSTRUMENT,EXPIRY,STRIKE,OPTTYPE,A,B,C,USERID,D,SIDE,QTY,PRICE,E,CLIENT,TM,F,"
        "TRADETIME,TRADEDATE,ORDERNO,G,ORDERDATE,CTCL");
    for (const bool speedy : {false, true}) {
        // No line at all, two blank lines, and a heading by itself: none holds a trade, and each
        // must get the empty-file message, not a complaint about a bad line.
        for (const QStringList& lines : {QStringList{}, QStringList{QString(), QString()}, QStringList{heading}}) {
            SCOPED_TRACE(std::string(speedy ? "speedy " : "line by line ") +
                         lines.join(QLatin1Char('/')).toStdString());
            const QString path = writeLines(lines, QStringLiteral("empty.txt"));
            const auto result =
                TradeImportRun(session, trades::ImportPricing::none()).run(paramsBy(speedy, path), answering(true));
            EXPECT_FALSE(result.committed);
            EXPECT_TRUE(result.impFlag);
            EXPECT_EQ(result.message.text, files::emptyFileText(path));
        }
    }
}

}  // namespace
}  // namespace velto::test
