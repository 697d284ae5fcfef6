/*
 * Checks the merge that moves one exchange's positions of a day into another, by running it
 * against a test trade book and reading the rows back. Each test books rows, runs the merge
 * through a helper that also answers and records its question, then compares the book as sorted
 * text lines. Booked rows share one serial and have no origin, which is how the rows the merge
 * writes are told apart from them. Besides a full merge and a repeated one, the tests cover
 * refused or declined runs, which must leave the book as it was, and the listing of latest trade
 * dates.
 */
#include "TradeFixture.h"
#include "trades/positions/PositionMerge.h"

namespace velto::test {
namespace {

using trades::PositionMerge;
using trades::PositionMergeRequest;

// Lies after the merge day, 26 March 2012, so options with this expiry are still open and get
// moved.
const QDate kApr26{2012, 4, 26};
// The serial every booked trade carries: past any the company draws here.
constexpr qint64 kBooked = 990007;

// NSE's positions of the day moved into BSE: NSE's contra client CON_N
// becomes BSE's CON_B on the way; CL001 keeps his code.
class PositionMergeTest : public TradeFixture {
protected:
    // Both contra codes must exist as clients before a run, because the merge refuses a code it
    // can't find, as the ZZ1 and ZZ2 cases show.
    PositionMergeTest() {
        for (const char* code : {"CON_N", "CON_B"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", "Contra"}});
    }

    struct Row {
        const char* exchange;
        const char* status;
        const char* client;
        QDate day;
        QDate expiry;
        double strike;  // 0: a future
        // Signed: a negative count is a sold position. The quantity stored is 1000 times this.
        qint64 contracts;
        double price;
        // Left out, it is a null QVariant and FILETYPE is stored as NULL, which later checks use
        // to find the booked rows.
        QVariant fileType = {};
    };
    // The strike alone decides the instrument: 0 books a FUTCUR with no option type, anything else
    // an OPTCUR call. EXCH_NEW is not set, so a booked row has no origin.
    void book(const Row& r) {
        insert(tables::CUTRNMAST, {{"TRN_SLNO", kBooked},
                                   {"EXCHANGE", r.exchange},
                                   {"TRADESTATUS", r.status},
                                   {"CLIENTCODE", r.client},
                                   {"TRADE_DATE", r.day},
                                   {"INSTRUMENT_TYPE", r.strike == 0 ? "FUTCUR" : "OPTCUR"},
                                   {"SYMBOL", "USDINR"},
                                   {"EXPIRYDATE", r.expiry},
                                   {"STRIKEPRICE", r.strike},
                                   {"OPTIONTYPE", r.strike == 0 ? "" : "CE"},
                                   {"TRN_QTY", r.contracts * 1000},
                                   {"UNIT", r.contracts},
                                   {"TRADEPRICE", r.price},
                                   {"MULTIPLIER", 1},
                                   {"FILETYPE", r.fileType}});
    }

    // The contra codes stay the same when the exchanges are swapped. Both are known clients, so a
    // reversed request still passes the contra checks.
    PositionMergeRequest request(const char* from = "NSE", const char* to = "BSE") const {
        return {from, to, kDay, QStringLiteral("CON_N"), QStringLiteral("CON_B"), QStringLiteral("ADMIN")};
    }
    // The list of questions is emptied first, so it holds those of the latest run only. The answer
    // is Yes unless the caller passes false.
    RunResult merge(const PositionMergeRequest& r, bool answer = true) {
        asked.clear();
        return PositionMerge(session).run(r, [&](const QString& question) {
            asked << question;
            return answer;
        });
    }

    // Trade book rows a line each: exchange, status, client, day, strike,
    // contracts, price, file type, origin and serial ("-" without
    // `serials`), numbers as the engine gives them back whatever it stores.
    QStringList lines(const QString& where = QStringLiteral("1 = 1"), bool serials = true) {
        QStringList out;
        auto q = db().query(QStringLiteral("SELECT EXCHANGE, TRADESTATUS, CLIENTCODE, TRADE_DATE, STRIKEPRICE, UNIT, "
                                           "TRN_QTY, TRADEPRICE, FILETYPE, EXCH_NEW, TRN_SLNO FROM %1 WHERE %2")
                                .arg(table(tables::CUTRNMAST), where));
        while (q.next()) {
            // Quantity and contracts must agree on each row read, including those the merge wrote,
            // at 1000 units a contract. The quantity is checked here because it is not part of the
            // line.
            EXPECT_EQ(q.integer(6), q.integer(5) * 1000);
            out << line(q.text(0), q.text(1), q.text(2), q.date(3), q.number(4), q.integer(5), q.number(7), q.text(8),
                        q.text(9),
                        !serials       ? QStringLiteral("-")
                        : q.isNull(10) ? QString()
                                       : q.text(10));
        }
        // The query sets no order, so sorting is what makes two readings of the book comparable.
        out.sort();
        return out;
    }
    static QString line(const QString& exchange, const QString& status, const QString& client, const QDate& day,
                        double strike, qint64 contracts, double price, const QString& fileType, const QString& origin,
                        const QString& serial) {
        // Each further arg fills the lowest placeholder still left, so the calls must stay in
        // field order. Numbers take the general format, so a strike of 52.0 reads "52" whatever
        // type the engine returns.
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
            .arg(exchange, status, client, day.toString(Qt::ISODate))
            .arg(strike)
            .arg(contracts)
            .arg(price)
            .arg(fileType, origin, serial);
    }
    QStringList bookRows() { return lines(); }
    QStringList asked;
};

TEST_F(PositionMergeTest, TheDaysCarriedForwardRowsAndOpenOptionsMoveToTheTarget) {
    const QDate before = kDay.addDays(-2);
    book({"NSE", "CF", "CON_N", kDay, kExpiry, 0, 2, 51.25});
    book({"NSE", "CF", "CL001", kDay, kExpiry, 0, -1, 51.5});
    book({"NSE", "CF", "CL001", before, kExpiry, 0, 4, 51.0});  // another day's: stays
    // With the sale of 1 below, the 3 bought earlier net to 2, so the merge writes -2 in NSE and 2
    // in BSE.
    book({"NSE", "11", "CL001", before, kApr26, 52, 3, 0.5});
    book({"NSE", "11", "CL001", kDay, kApr26, 52, -1, 0.6});
    book({"NSE", "11", "CL001", kDay, kApr26, 52, 1, 0.6, "X"});  // netted apart
    book({"NSE", "11", "CON_N", kDay, kApr26, 52, 1, 0.7});
    book({"NSE", "11", "CL002", before, kDay, 52, 5, 0.4});    // expires on the day: stays
    // These two net to 2 - 2 = 0, and no row is expected for a group with nothing open.
    book({"NSE", "11", "CL002", before, kApr26, 53, 2, 0.4});  // squared off
    book({"NSE", "11", "CL002", kDay, kApr26, 53, -2, 0.4});
    const QStringList untouched = bookRows();

    const RunResult done = merge(request());
    ASSERT_EQ(done.outcome, Outcome::Done) << done.message.text.toStdString();
    EXPECT_EQ(done.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(done.message.text, QStringLiteral("Position Convertion Done!"));
    EXPECT_EQ(asked, QStringList{QStringLiteral("Are You Sure to do Position Merging! From NSE To BSE")});

    // Written rows are marked CL with NSE as their origin.
    const auto row = [&](const char* exchange, const char* status, const char* client, double strike, qint64 contracts,
                         double price) {
        return line(exchange, status, client, kDay, strike, contracts, price, QStringLiteral("CL"),
                    QStringLiteral("NSE"), QStringLiteral("-"));
    };
    // Ten rows in all: 3 closing options in NSE, 2 carried-forward copies and their 2 balancing
    // rows in BSE, and 3 options opened there.
    QStringList expected{
        // the options closed in NSE at price 0, each group of its own
        row("NSE", "CL", "CL001", 52, -2, 0),
        row("NSE", "CL", "CL001", 52, -1, 0),
        row("NSE", "CL", "CON_N", 52, -1, 0),
        // the carried-forward copies in BSE, the contra's code replaced
        row("BSE", "CF", "CL001", 0, -1, 51.5),
        row("BSE", "CF", "CON_B", 0, 2, 51.25),
        // balanced on the day by their negated copies
        row("BSE", "CL", "CL001", 0, 1, 51.5),
        row("BSE", "CL", "CON_B", 0, -2, 51.25),
        // and the options opened in BSE
        row("BSE", "CL", "CL001", 52, 1, 0),
        row("BSE", "CL", "CL001", 52, 2, 0),
        row("BSE", "CL", "CON_B", 52, 1, 0),
    };
    // Must be sorted the same way as the lines read back, or equal sets would compare as
    // different.
    expected.sort();
    // Booked rows never match, since their origin is NULL.
    const QString written = QStringLiteral("FILETYPE = 'CL' AND EXCH_NEW = 'NSE'");
    EXPECT_EQ(lines(written, false), expected);
    // Each written row carries a serial of its own, none its original's.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TRN_SLNO) FROM %1 WHERE %2 AND TRN_SLNO <> ?")
                        .arg(table(tables::CUTRNMAST), written),
                    {kBooked})
                  .toLongLong(),
              expected.size());
    // NSE keeps no carried-forward row of the day; other days stay as they were.
    EXPECT_EQ(
        count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'NSE' AND TRADESTATUS = 'CF' AND TRADE_DATE = ?"), {kDay}),
        0);
    // The day's two carried-forward rows are still in NSE but now have status CL. They were
    // changed in place, not deleted, so the book grows by exactly the ten written rows.
    EXPECT_EQ(count(tables::CUTRNMAST,
                    QStringLiteral("EXCHANGE = 'NSE' AND TRADESTATUS = 'CL' AND TRADE_DATE = ? "
                                   "AND FILETYPE IS NULL AND STRIKEPRICE = 0"),
                    {kDay}),
              2);
    EXPECT_EQ(bookRows().size(), untouched.size() + 10);

    // Again: no carried-forward row is left, and the options cancel out.
    const qint64 total = count(tables::CUTRNMAST);
    ASSERT_EQ(merge(request()).outcome, Outcome::Done);
    // Still the 2 copies and 2 balancing rows of the first run: the futures are not moved twice.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("STRIKEPRICE = 0 AND FILETYPE = 'CL'")), 4);
    // The second run does write option rows again, but they offset each other, so the open NSE
    // options still sum to zero. The sum leaves out the 5 contracts expiring on the day, which
    // never move.
    EXPECT_GT(count(tables::CUTRNMAST), total);
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(TRN_QTY) FROM %1 WHERE EXCHANGE = 'NSE' AND STRIKEPRICE <> 0 AND "
                                   "EXPIRYDATE > ?")
                        .arg(table(tables::CUTRNMAST)),
                    {kDay})
                  .toLongLong(),
              0);
}

TEST_F(PositionMergeTest, RefusalsAndANoWriteNothing) {
    book({"NSE", "CF", "CON_N", kDay, kExpiry, 0, 2, 51.25});
    const QStringList before = bookRows();
    PositionMergeRequest noContra = request();
    noContra.toContra.clear();
    PositionMergeRequest unknownFrom = request();
    unknownFrom.fromContra = QStringLiteral("ZZ1");
    PositionMergeRequest unknownTo = request();
    unknownTo.toContra = QStringLiteral("ZZ2");
    const struct {
        const char* name;
        PositionMergeRequest request;
        const char* message;  // nullptr: the question was answered No
    } cases[] = {
        {"contra missing", noContra, "Contra Client Codes are Mandatory!"},
        {"one exchange on both sides", request("NSE", "NSE"), "From and To Exchange must differ!"},
        {"source contra no client", unknownFrom, "Invalid FromExch Contra Client Code!"},
        {"target contra no client", unknownTo, "Invalid ToExch Contra Client Code!"},
        {"answered No", request(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Answering No throughout is harmless to the refusal cases, as they must end before the
        // question is asked. An empty question list proves that.
        const RunResult result = merge(c.request, false);
        if (c.message) {
            EXPECT_EQ(result.outcome, Outcome::Refused);
            EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
            EXPECT_EQ(result.message.text, QLatin1String(c.message));
            EXPECT_TRUE(asked.isEmpty());
        } else {
            EXPECT_EQ(result.outcome, Outcome::NotRun);
            EXPECT_EQ(asked.size(), 1);
        }
        // Compares every line with its serial, so an added, removed or altered row would show.
        EXPECT_EQ(bookRows(), before);
    }

    // The date locked on the target refuses it as it would on the source
    // (BSE's dates are never locked).
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {kDay});
    // The answer here is Yes, so only the lock can stop the run. Reversing the exchanges makes the
    // locked NSE the target.
    const RunResult locked = merge(request("BSE", "NSE"));
    EXPECT_EQ(locked.outcome, Outcome::Refused);
    EXPECT_EQ(locked.message.text, QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(bookRows(), before);
}

TEST_F(PositionMergeTest, CheckMaxCfDateListsTheOwnCodesLatestDayPerExchange) {
    book({"NSE", "11", "BROKER", kDay.addDays(-3), kApr26, 0, 1, 51.0});
    book({"NSE", "CF", "BROKER", kDay, kApr26, 0, 1, 51.0});
    // If this row counted, NSE would show 27-03-2012 instead of 26-03-2012.
    book({"NSE", "11", "BROKER", kDay.addDays(1), kDay, 0, 1, 51.0});  // expires by the date
    book({"BSE", "11", "BROKER", kDay.addDays(-1), kApr26, 0, 1, 51.0});
    // A client's later trade must not move BSE's date past the own code's 25-03-2012.
    book({"BSE", "11", "CL001", kDay, kApr26, 0, 1, 51.0});
    // A carried-forward row counts as well, as NSE's date comes from one. BSE is listed first
    // although NSE was booked first.
    EXPECT_EQ(PositionMerge(session).latestOwnTradeDates(kDay),
              (QStringList{QStringLiteral("BSE - 25-03-2012"), QStringLiteral("NSE - 26-03-2012")}));
}

}  // namespace
}  // namespace velto::test
