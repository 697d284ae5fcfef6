/*
 * Loads the tax rates in force on a day into a RateBook and checks which row or value a client
 * gets from it. Rows are inserted first and the book is loaded afterwards, so each lookup works on
 * what was in the table at loading. Two kinds of lookup are compared: firstRow settles on one
 * whole row, while nearest and nearestText go on past rows that leave the wanted value empty. The
 * last test covers rows that compete for the same place on the same day.
 */
#include "BillingTest.h"
#include "billing/RateBook.h"

using namespace velto;
using namespace velto::billing;

namespace {

class RateBookTest : public test::BillingTest {
protected:
    // Client code, state and branch, in the order the lookups match them against CLIENT, STATE and
    // BRANCH rows.
    ClientPlace c001{QStringLiteral("C001"), QStringLiteral("MH"), QStringLiteral("B1")};
    const QString stamp = QStringLiteral("STAMP");
    std::optional<double> futures(const RateBook& book, const RateLevels& levels) {
        return book.nearest(exchange, stamp, c001, levels, [](const RateRow& r) { return r.futuresRate(); });
    }
};

// The client's row has only an option rate, the state's a futures rate and a maximum, the branch's
// a general rate and a flag. Each lookup thus has to stop at a different row.
TEST_F(RateBookTest, WholeRowOfTheFirstLevelOrEachValueFromTheNearest) {
    rate(stamp, QStringLiteral("C001"), {{"CODETYPE", "CLIENT"}, {"OPTPER", 0.004}});
    rate(stamp, QStringLiteral("MH"), {{"CODETYPE", "STATE"}, {"FUTPER", 0.002}, {"MAX_TAX", 100}});
    rate(stamp, QStringLiteral("B1"), {{"CODETYPE", "BRANCH"}, {"TAXPER", 0.003}, {"SPFLAG", "S"}});
    rate(stamp, QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.001}});
    const RateBook book = RateBook::load(session, day, exchange);

    const RateRow* first = book.firstRow(exchange, stamp, c001, kStampLevels);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->code, QStringLiteral("C001"));
    EXPECT_FALSE(first->futuresRate()) << "the client's row wins, empty as it is";
    EXPECT_DOUBLE_EQ(*first->optionRate(), 0.004);

    // The client's row has no futures rate, so the search moves on to the state's 0.002 and never
    // reaches the branch's 0.003.
    EXPECT_DOUBLE_EQ(*futures(book, kAllLevels), 0.002) << "the state's rate, column by column";
    EXPECT_DOUBLE_EQ(*book.nearest(exchange, stamp, c001, kAllLevels, [](const RateRow& r) { return r.maxTax; }), 100);
    EXPECT_EQ(book.nearestText(exchange, stamp, c001, kAllLevels, [](const RateRow& r) { return r.spFlag; }),
              QStringLiteral("S"));

    // C002 has no row of its own and no "HO" row exists, so only ZZZZZZ is left. Its TAXPER of
    // 0.001 serves as the futures rate because FUTPER is empty.
    ClientPlace headOffice{QStringLiteral("C002"), QString(), QString()};
    EXPECT_DOUBLE_EQ(
        *book.nearest(exchange, stamp, headOffice, kAllLevels, [](const RateRow& r) { return r.futuresRate(); }), 0.001)
        << "no state, branch \"HO\": the default";
}

TEST_F(RateBookTest, CodeTypesAndFixedAmountsByLevel) {
    rate(QStringLiteral("TRXNTAX"), QStringLiteral("C001"), {{"CODETYPE", "BRANCH"}, {"FUTPER", 0.5}});
    rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"CODETYPE", "STATE"}, {"FUTPER", 0.1}});
    rate(QStringLiteral("TAX4"), QStringLiteral("C001"), {{"FIXAMT", "Y"}, {"TAXPER", 5}});
    rate(QStringLiteral("TAX4"), QStringLiteral("ZZZZZZ"), {{"FIXAMT", "N"}, {"TAXPER", 0.01}});
    rate(QStringLiteral("TRXNTAX"), QStringLiteral("HO"), {{"CODETYPE", "BRANCH"}, {"FUTPER", 0.7}}, day.addDays(1),
         day.addDays(5));  // not yet in force
    const RateBook book = RateBook::load(session, day);

    const QString trxn = QStringLiteral("TRXNTAX");
    // The default row is found here although it is marked STATE; the stamp levels below do not
    // accept it with that mark.
    EXPECT_EQ(book.firstRow(exchange, trxn, c001, kClientThenDefault)->code, QStringLiteral("ZZZZZZ"))
        << "a row marked BRANCH is a branch's, whatever code it carries";
    EXPECT_FALSE(book.firstRow(exchange, trxn, c001, kStampLevels)) << "per-client stamp: a CLIENT default row";

    const QString tax4 = QStringLiteral("TAX4");
    // With the last argument true, the client's row with FIXAMT "Y" is passed over, so its 5 is
    // not taken for a percentage. Without it the same row wins.
    EXPECT_EQ(book.firstRow(exchange, tax4, c001, kClientThenDefault, true)->code, QStringLiteral("ZZZZZZ"))
        << "a fixed-amount row counts as none";
    EXPECT_EQ(book.firstRow(exchange, tax4, c001, kClientThenDefault)->code, QStringLiteral("C001"));
    EXPECT_FALSE(book.firstRow(QStringLiteral("BSE"), trxn, c001, kClientThenDefault));
    EXPECT_TRUE(book.duplicates().isEmpty());
}

// Two rows clash only if type, code and level agree and both are in force on the loaded day. The
// first C001 row has no code type and counts as CLIENT, so it clashes with the second, whose last
// day is still included. The C002 rows do not meet, as one ends the day before.
TEST_F(RateBookTest, OverlappingRowsAreNamed) {
    rate(stamp, QStringLiteral("C001"), {{"TAXPER", 0.002}});
    rate(stamp, QStringLiteral("C001"), {{"CODETYPE", "CLIENT"}, {"TAXPER", 0.003}}, day.addDays(-1), day);
    rate(stamp, QStringLiteral("MH"), {{"CODETYPE", "STATE"}, {"TAXPER", 0.002}});
    rate(stamp, QStringLiteral("MH"), {{"CODETYPE", "BRANCH"}, {"TAXPER", 0.002}});  // another level
    rate(stamp, QStringLiteral("C002"), {{"TAXPER", 0.002}}, day.addDays(-9), day.addDays(-1));
    rate(stamp, QStringLiteral("C002"), {{"TAXPER", 0.003}});
    EXPECT_EQ(RateBook::load(session, day).duplicates(),
              QStringList{QStringLiteral("TAXMASTER NSE STAMP C001 (CLIENT)")});
    EXPECT_TRUE(RateBook::load(session, day.addDays(1)).duplicates().isEmpty()) << "the day after, one row each";
}

}  // namespace
