/*
 * Pins down the calendar and tax rate functions against a company database. The date tests add
 * holidays step by step, and later checks in a test depend on the holidays added before them. The
 * three date functions differ in whether Saturdays count and whose holidays they heed, so each has
 * a test of its own. The rate tests change the parameter row or add tax rows between reads, which
 * also shows that a later read sees the change.
 */
#include "TestDatabase.h"
#include "common/Parameters.h"
#include "common/TaxRates.h"
#include "common/WorkingDays.h"

using namespace velto;

namespace {

// Writes the holidays and service tax parameters the tests need straight into the company's
// tables.
class WorkingDaysTest : public test::DatabaseTest {
protected:
    void holiday(const QDate& day, const QString& exchange) {
        insert(tables::HOLIDAY, {{"HDATE", day}, {"REASON", "closed"}, {"EXCHANGE", exchange}});
    }
    // Updates and never inserts, so the exchange must already have its parameter row. All three
    // values are overwritten on each call, and a null QVariant empties the column.
    void setParameters(const QString& exchange, const QVariant& switchDate, const QVariant& oldRate,
                       const QVariant& newRate) {
        db().execute(QStringLiteral("UPDATE %1 SET NEWSTAXDATE = ?, STAXPER_OLD = ?, STAXPER = ? WHERE EXCHANGE = ?")
                         .arg(table(tables::CUPARA)),
                     {switchDate, oldRate, newRate, exchange});
    }
    const QString NSE = QStringLiteral("NSE");
    const QString BSE = QStringLiteral("BSE");
};

// The days are added on the calendar first, and only the day landed on is moved forward. Friday 4
// October + 2 is Sunday the 6th, which moves to Monday the 7th; counting working days would have
// given Tuesday.
TEST_F(WorkingDaysTest, NextWorkingDayCountsCalendarDaysThenSkipsWeekendsAndAnyExchangesHolidays) {
    EXPECT_EQ(NextWorkingDay(session, QDate(2024, 10, 4), NSE, 1), QDate(2024, 10, 7)) << "Friday + 1";
    EXPECT_EQ(NextWorkingDay(session, QDate(2024, 10, 4), NSE, 2), QDate(2024, 10, 7)) << "Friday + 2: Monday";
    EXPECT_EQ(NextWorkingDay(session, QDate(2024, 10, 9), NSE, 0), QDate(2024, 10, 9)) << "a working day + 0";
    holiday(QDate(2024, 10, 10), BSE);
    EXPECT_EQ(NextWorkingDay(session, QDate(2024, 10, 9), NSE, 1), QDate(2024, 10, 11))
        << "a BSE holiday stops NSE's settlement too";
    // A run of holidays longer than one read of the calendar.
    for (QDate d(2025, 1, 1); d <= QDate(2025, 2, 20); d = d.addDays(1))
        holiday(d, NSE);
    // The day after 31 December begins 51 closed days, which end on 20 February; the 21st is a
    // Friday, so no weekend moves it further.
    EXPECT_EQ(NextWorkingDay(session, QDate(2024, 12, 31), NSE, 1), QDate(2025, 2, 21));
}

// Saturday counts as a working day here. From Saturday the 12th, + 3 lands on the 15th, closed for
// NCDEX, and moves to the 16th, which is closed for NSE alone and so is accepted.
TEST_F(WorkingDaysTest, NextDateSkipsSundaysAndTheExchangesOwnHolidaysButNotSaturdays) {
    const QString NCDEX = QStringLiteral("NCDEX");
    holiday(QDate(2024, 10, 15), NCDEX);
    holiday(QDate(2024, 10, 16), NSE);
    struct Case {
        QDate from;
        int days;
        QDate expected;
        const char* why;
    } cases[] = {
        {QDate(2024, 10, 9), 3, QDate(2024, 10, 12), "Wednesday + 3: the Saturday"},
        {QDate(2024, 10, 10), 3, QDate(2024, 10, 14), "Thursday + 3: a Sunday, so the Monday"},
        {QDate(2024, 10, 12), 3, QDate(2024, 10, 16), "its own holiday passed over, another exchange's not"},
        {QDate(2024, 10, 14), 0, QDate(2024, 10, 14), "a working day + 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextDate(session, c.from, NCDEX, c.days), c.expected) << c.why;
}

// Walks back from the day before the given one. Unlike NextWorkingDay it heeds only the named
// exchange's holidays, which is why the BSE row changes nothing and the NSE row on the same day
// moves the answer to the 3rd.
TEST_F(WorkingDaysTest, PrevWorkingDayTakesTheExchangesOwnHolidaysAndTheSundaySessionOf2019) {
    EXPECT_EQ(PrevWorkingDay(session, QDate(2024, 10, 7), NSE), QDate(2024, 10, 4));
    holiday(QDate(2024, 10, 4), BSE);
    EXPECT_EQ(PrevWorkingDay(session, QDate(2024, 10, 7), NSE), QDate(2024, 10, 4)) << "another exchange's holiday";
    holiday(QDate(2024, 10, 4), NSE);
    EXPECT_EQ(PrevWorkingDay(session, QDate(2024, 10, 7), NSE), QDate(2024, 10, 3));

    EXPECT_EQ(PrevWorkingDay(session, QDate(2019, 10, 28), NSE), QDate(2019, 10, 27)) << "the Sunday session";
    EXPECT_EQ(PrevWorkingDay(session, QDate(2019, 10, 29), NSE), QDate(2019, 10, 28));
    // A holiday row outranks the exception for that Sunday: the search goes on over Saturday the
    // 26th to Friday the 25th.
    holiday(QDate(2019, 10, 27), NSE);
    EXPECT_EQ(PrevWorkingDay(session, QDate(2019, 10, 28), NSE), QDate(2019, 10, 25));
}

// The old rate holds up to the day before the switch date, the new one from that date on.
TEST_F(WorkingDaysTest, ServiceTaxRateSwitchesOnItsDate) {
    setParameters(NSE, QDate(2017, 7, 1), 14, 0);
    EXPECT_DOUBLE_EQ(GetStaxRate(session, QDate(2017, 6, 30), NSE), 14);
    EXPECT_DOUBLE_EQ(GetStaxRate(session, QDate(2017, 7, 1), NSE), 0);
    EXPECT_DOUBLE_EQ(GetStaxRate(session, QDate(2019, 1, 1), NSE), 0);
    EXPECT_DOUBLE_EQ(GetStaxRate(session, QDate(2017, 7, 1), QStringLiteral("XYZ")), 0) << "no parameter row";

    // Without a switch date the old rate of 14 is not used, however early the day.
    setParameters(NSE, QVariant(), 14, 18);
    EXPECT_DOUBLE_EQ(GetStaxRate(session, QDate(2015, 1, 1), NSE), 18) << "no switch date: the current rate";

    setParameters(NSE, QDate(2017, 7, 1), QVariant(), 18);
    EXPECT_DOUBLE_EQ(GetStaxRate(session, QDate(2017, 6, 30), NSE), 0) << "an empty old rate";
    EXPECT_DOUBLE_EQ(GetStaxRate(session, QDate(2017, 7, 1), NSE), 18) << "the other rate is its own";
    // No switch date selects the current rate, and that is empty, so the result is 0 and does not
    // fall back to the old 14.
    setParameters(NSE, QVariant(), 14, QVariant());
    EXPECT_DOUBLE_EQ(GetStaxRate(session, QDate(2019, 1, 1), NSE), 0) << "a company of the GST period leaves it empty";
}

// The first checks read rows the test did not insert. Both ends of a rate's period belong to it: 1
// July 2017 and 31 December 2050 already and still carry 9.
TEST_F(WorkingDaysTest, GstRatesAsTheUpgradeSeedsThem) {
    EXPECT_DOUBLE_EQ(GetCgstRate(session, QDate(2017, 7, 3), NSE), 9);
    EXPECT_DOUBLE_EQ(GetSgstRate(session, QDate(2017, 7, 3), NSE), 9);
    EXPECT_DOUBLE_EQ(GetIgstRate(session, QDate(2017, 7, 3), BSE), 18);
    EXPECT_DOUBLE_EQ(GetUttRate(session, QDate(2017, 7, 1), QStringLiteral("MCX")), 9);
    EXPECT_DOUBLE_EQ(GetCgstRate(session, QDate(2017, 6, 30), NSE), 0) << "before GST";
    EXPECT_DOUBLE_EQ(GetIgstRate(session, QDate(2017, 7, 3), QStringLiteral("USE")), 0) << "USE bills carry none";
    EXPECT_DOUBLE_EQ(GetSgstRate(session, QDate(2050, 12, 31), NSE), 9) << "the last day is inclusive too";
    // The same question as above, now with a row that matches but has no rate; it must read as 0
    // just as no row does.
    insert(tables::STAXMST, {{"EXCHANGE", "USE"},
                             {"TAXTYPE", "IGST"},
                             {"DATEFROM", QDate(2017, 7, 1)},
                             {"DATETO", QDate(2050, 12, 31)},
                             {"TAXPER", QVariant()}});
    EXPECT_DOUBLE_EQ(GetIgstRate(session, QDate(2017, 7, 3), QStringLiteral("USE")), 0) << "an empty rate is none";

    // This period lies within the one of the CGST row already there, so two rows answer for a day
    // in 2020 and one for a day in 2021. Duplicates are judged for the day asked about, not for
    // the table as a whole.
    insert(tables::STAXMST, {{"EXCHANGE", "NSE"},
                             {"TAXTYPE", "CGST"},
                             {"DATEFROM", QDate(2020, 1, 1)},
                             {"DATETO", QDate(2020, 12, 31)},
                             {"TAXPER", 6}});
    EXPECT_EQ(StaxRates::of(session, QDate(2020, 5, 1), NSE).duplicates(), QStringList{QStringLiteral("CGST")});
    EXPECT_TRUE(StaxRates::of(session, QDate(2021, 5, 1), NSE).duplicates().isEmpty());

    // The border lies between 31 March and 1 April 2019, and the last day of March still counts as
    // before.
    EXPECT_TRUE(preApr2019(QDate(2019, 3, 29)));
    EXPECT_TRUE(preApr2019(QDate(2019, 3, 31)));
    EXPECT_FALSE(preApr2019(QDate(2019, 4, 1)));
}

}  // namespace
