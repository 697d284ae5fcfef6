#include "TradeFixture.h"

#include "platform/db/Identifier.h"
#include "trades/StagingWriter.h"
#include "trades/readers/TradeLines.h"

#include <stdexcept>

namespace velto::test {
namespace {

using trades::LineReading;
using trades::LineTrades;

// A line "trade,client,price[,sides]": one trade, or with sides "2" a buy
// and a sale of one trade number; a price that is no number is a bad line.
files::Parsed<LineTrades> readSides(const QStringList& fields) {
    bool isNumber = false;
    const double price = fields[2].toDouble(&isNumber);
    if (!isNumber)
        return files::Failure{QStringLiteral("field 3: \"%1\" is no number").arg(fields[2])};
    LineTrades trades;
    for (int side = 0; side < (fields.value(3) == QLatin1String("2") ? 2 : 1); ++side) {
        trades::StagedTrade& t = trades.emplace_back();
        t.tradeNo = fields[0];
        t.orderNo = QString::number(1100000000000000LL + fields[0].toLongLong());
        t.units = t.quantity = side == 0 ? 2 : -2;
        t.userId = QStringLiteral("777");
        t.orgClientId = fields[1];
        t.tradePrice = price;
        t.tradeDate = QDate(2012, 3, 26);  // the fixture's day
        t.exchange = QStringLiteral("NSE");
        t.securityName = QStringLiteral("FUTCURUSDINR28MAR2012");
    }
    return trades;
}

// What a file's reading left: its bad lines, then the work table's rows.
struct Outcome {
    QStringList bad;     // line, reason
    QStringList staged;  // place, line, trade number, client, price
};

class TradeLinesTest : public TradeFixture {
protected:
    Outcome readFile(const QString& path, LineReading reading, const trades::LineSidesRead& read = readSides) {
        const QString day = prepareDay();
        db::Transaction work(db());
        trades::StagingWriter writer(session, day, kDay);
        files::LineReader lines(path);
        files::Line line;
        lines.next(line);
        Outcome outcome;
        files::BadLines bad;
        trades::readTradeLineSides(lines, line, 3, read, writer, bad, {}, reading);
        for (const files::BadLine& each : bad.kept())
            outcome.bad << QStringLiteral("%1|%2").arg(each.line).arg(each.reason);
        outcome.staged =
            rows(QStringLiteral("SELECT SEQ, SRCLINE, TRADENO, ORGCLIENTID, TRADEPRICE FROM %1 ORDER BY SEQ")
                     .arg(db::sqlIdentifier(trades::StagingWriter::incomingTable())));
        return outcome;
    }

    // Lines enough for several of the chunks a reading thread hands over,
    // with bad lines of each kind among them.
    QString mixedFile() {
        QStringList lines;
        for (int no = 1; no <= 1300; ++no) {
            if (no % 211 == 0)
                lines << QString();
            else if (no % 97 == 0)
                lines << QStringLiteral("%1,CL%2,5x.25").arg(no).arg(no % 7);
            else if (no == 600)
                lines << QStringLiteral("600,CL");
            else if (no == 1000)
                lines << QStringLiteral("1000,A-CLIENT-CODE-OF-21-C,51.25");  // ORGCLIENTID is VARCHAR2(20)
            else
                lines << QStringLiteral("%1,CL%2,51.%3%4").arg(no).arg(no % 7).arg(no % 10).arg(no == 1200 ? ",2" : "");
        }
        return writeLines(lines);
    }
};

// Read on a thread of its own, a file stages the rows and names the bad
// lines that reading it in turn does, in the same order.
TEST_F(TradeLinesTest, ReadingAheadStagesWhatReadingInTurnDoes) {
    const QString path = mixedFile();
    const Outcome inTurn = readFile(path, LineReading::InTurn);
    ASSERT_EQ(inTurn.bad.size(), 1300 / 97 + 2);
    EXPECT_TRUE(inTurn.bad.last().startsWith(QLatin1String("1000|ORGCLIENTID: \"")));
    EXPECT_EQ(inTurn.staged.size(), 1300 - 1300 / 211 - 1300 / 97 - 2 + 1);
    EXPECT_TRUE(inTurn.staged.contains(QStringLiteral("1181|1200|1200|CL3|51")));
    const Outcome ahead = readFile(path, LineReading::Ahead);
    EXPECT_EQ(ahead.bad, inTurn.bad);
    EXPECT_EQ(ahead.staged, inTurn.staged);
}

// A line whose reading fails outright fails the caller, whichever thread
// reads it.
TEST_F(TradeLinesTest, AFailedReadingReachesTheCaller) {
    const QString path = mixedFile();
    const auto failing = [](const QStringList& fields) -> files::Parsed<LineTrades> {
        if (fields[0] == QLatin1String("700"))
            throw std::runtime_error("the line cannot be read");
        return readSides(fields);
    };
    for (const LineReading reading : {LineReading::InTurn, LineReading::Ahead}) {
        SCOPED_TRACE(reading == LineReading::Ahead ? "ahead" : "in turn");
        EXPECT_THROW(readFile(path, reading, failing), std::runtime_error);
    }
}

}  // namespace
}  // namespace velto::test
