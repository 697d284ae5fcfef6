#include "FuturesBillRunTest.h"
#include "billing/PostingReadiness.h"

using namespace velto;
using namespace velto::billing;

namespace {

// Ten days of NSE around a week: a Saturday without prices, a Sunday that is
// also in the calendar, an ordinary Monday, a holiday Tuesday, a Wednesday
// with a trade without a client code, a Thursday with one contract unpriced,
// a Friday on which a future of the contract master expires without a
// trade, and a Monday on which a traded contract expires without its
// symbol's expiry rate.
class PostingReadinessTest : public test::FuturesBillRunTest {
protected:
    const QDate saturday{2024, 6, 1}, sunday{2024, 6, 2}, monday{2024, 6, 3}, tuesday{2024, 6, 4},
        wednesday{2024, 6, 5}, thursday{2024, 6, 6}, friday{2024, 6, 7}, nextMonday{2024, 6, 10};

    PostingReadinessTest() {
        insert(tables::HOLIDAY, {{"HDATE", sunday}, {"EXCHANGE", exchange}, {"REASON", "listed"}});
        insert(tables::HOLIDAY, {{"HDATE", tuesday}, {"EXCHANGE", exchange}, {"REASON", "closed"}});
        insert(tables::HOLIDAY, {{"HDATE", thursday}, {"EXCHANGE", "BSE"}, {"REASON", "not ours"}});
        futures("C001", 1000, 83.0, 0, "11", monday);
        closing(83.1, "USDINR", {}, monday);
        futures("C001", 1000, 83.0, 0, "11", wednesday);
        db().execute(
            QStringLiteral("UPDATE %1 SET CLIENTCODE = NULL WHERE TRADE_DATE = ?").arg(table(tables::CUTRNMAST)),
            {wednesday});
        closing(83.1, "USDINR", {}, wednesday);
        // Thursday: the USDINR future priced, EURINR not.
        futures("C001", 1000, 83.0, 0, "11", thursday);
        futures("C001", 1000, 90.0, 0, "11", thursday, "EURINR");
        closing(83.1, "USDINR", {}, thursday);
        insert(tables::CUCONTRACTS,
               {{"EXCHANGE", exchange}, {"INSTRUMENT_TYPE", "FUTCUR"}, {"SYMBOL", "GBPINR"}, {"EXPIRYDATE", friday}});
        // An option expiring on Saturday marks nothing.
        insert(tables::CUCONTRACTS,
               {{"EXCHANGE", exchange}, {"INSTRUMENT_TYPE", "OPTCUR"}, {"SYMBOL", "USDINR"}, {"EXPIRYDATE", saturday}});
        closing(83.1, "USDINR", {}, friday);
        futures("C001", -1000, 83.0, 0, "11", nextMonday, "USDINR", nextMonday);
        closing(83.1, "USDINR", nextMonday, nextMonday);
    }

    // "dd-MM sunday holiday blank closing billing expiry" per day.
    QStringList readiness(bool blank, bool rates, const QDate& from, const QDate& to) {
        QStringList out;
        for (const ReadinessDay& d : postingReadiness(session, {exchange, from, to, blank, rates})) {
            QString flags;
            for (bool f : {d.sunday, d.holiday, d.blankCodes, d.closingRates, d.billing, d.expiry})
                flags += f ? u'1' : u'0';
            out << d.day.toString(QStringLiteral("dd-MM ")) + flags;
        }
        return out;
    }
};

TEST_F(PostingReadinessTest, EveryCalendarDayWithItsTicksByTheChecksSwitchedOn) {
    struct Case {
        const char* name;
        bool blank, rates;
        QStringList days;
    } cases[] = {
        {"BothChecks",
         true,
         true,
         {"01-06 000100", "02-06 100000", "03-06 000010", "04-06 010000", "05-06 001000", "06-06 000100",
          "07-06 000011", "08-06 000100", "09-06 100000", "10-06 000101"}},
        {"NoChecks",
         false,
         false,
         {"01-06 000010", "02-06 100000", "03-06 000010", "04-06 010000", "05-06 000010", "06-06 000010",
          "07-06 000011", "08-06 000010", "09-06 100000", "10-06 000011"}},
        {"BlankCodesOnly",
         true,
         false,
         {"01-06 000010", "02-06 100000", "03-06 000010", "04-06 010000", "05-06 001000", "06-06 000010",
          "07-06 000011", "08-06 000010", "09-06 100000", "10-06 000011"}},
        {"ClosingRatesOnly",
         false,
         true,
         {"01-06 000100", "02-06 100000", "03-06 000010", "04-06 010000", "05-06 000010", "06-06 000100",
          "07-06 000011", "08-06 000100", "09-06 100000", "10-06 000101"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readiness(c.blank, c.rates, saturday, nextMonday), c.days) << c.name;
}

TEST_F(PostingReadinessTest, RangesWithoutDaysAndTheSpecialSessions) {
    EXPECT_TRUE(readiness(true, true, wednesday, monday).isEmpty()) << "a last day before the first";
    EXPECT_EQ(readiness(true, true, monday, monday), QStringList{"03-06 000010"});
    // The Diwali session of a Sunday is billed, as the run bills it; the
    // Sunday before it is not.
    const QDate diwali{2023, 11, 12};
    closing(83.1, "USDINR", {}, diwali);
    EXPECT_EQ(readiness(true, true, diwali.addDays(-7), diwali.addDays(-7)), QStringList{"05-11 100000"});
    EXPECT_EQ(readiness(true, true, diwali, diwali), QStringList{"12-11 000010"});
}

}  // namespace
