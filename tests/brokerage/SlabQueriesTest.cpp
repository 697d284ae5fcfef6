/*
 * Checks the read side of the slab master: the ranges listed for a key, the slab shown for one
 * range, its status line, the latest end of an owner and the search for duplicates. Rows are
 * stored through the fixture, and the queries are then called on the same session.
 */
#include "SlabFixture.h"
#include "brokerage/RangeText.h"
#include "brokerage/SlabQueries.h"

using namespace velto;
using namespace velto::brokerage;

namespace {

class SlabQueriesTest : public test::SlabTest {};

TEST_F(SlabQueriesTest, TheMastersRangesItsShownSlabAndItsStatusLine) {
    const QDate end = openEnd();
    // The later range is stored first, so the expected order cannot come from the order of
    // insertion. The USDINR row and the DL row differ from the key in one part each and must stay
    // out of the ranges.
    slab(QStringLiteral("AB01"), "FUTCUR", QDate(2024, 4, 15), end, 0.025);
    slab(QStringLiteral("AB01"), "FUTCUR", QDate(2023, 4, 1), QDate(2024, 4, 14), 0.02);
    slab(QStringLiteral("AB01"), "FUTCUR", QDate(2023, 4, 1), end, 0.03, "USDINR");
    slab(QStringLiteral("AB01"), "FUTCUR", QDate(2023, 4, 1), QDate(2051, 1, 1), 0.03, nullptr, "DL");
    // The start date picks out the first row alone, as the others begin in 2023. The first bound
    // date is the change date, the second the start searched for.
    db().execute(QStringLiteral("UPDATE %1 SET LOGIN_USERID = 'ADMIN', CHNGDATE = ?, CHNGTIME = '10:15:00', "
                                "FIXMIN = NULL WHERE SLBFROM = ?")
                     .arg(table(tables::CUBROKSLAB)),
                 {QDate(2024, 4, 15), QDate(2024, 4, 15)});
    SlabKey key{
        QStringLiteral("AB01"), QStringLiteral("NSE"), QStringLiteral("NN"), {}, {}, QStringLiteral("FUTCUR"), {}};
    EXPECT_EQ(slabRanges(session, key),
              (QList<DateRange>{{QDate(2023, 4, 1), QDate(2024, 4, 14)}, {QDate(2024, 4, 15), end}}))
        << "the symbol-less slabs only, earliest first";

    // slabRanges was asked without dates; findSlab needs both to name one of the ranges it
    // returned.
    key.from = QDate(2024, 4, 15);
    key.to = end;
    const std::optional<StoredSlab> shown = findSlab(session, key);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->fixedBrok, 0.025);
    EXPECT_FALSE(shown->rates.fixMin) << "an empty column shows as an empty box";
    EXPECT_EQ(shown->rates.basis, QStringLiteral("Value"));
    EXPECT_EQ(slabStatusLine(QStringLiteral("AB01"), *shown),
              QStringLiteral("AB01 Code UPDATE by ADMIN on 15-04-2024(10:15:00) "));
    // The dates still fit the general slab, but a symbol without a row of its own gets nothing and
    // does not fall back on it.
    key.symbol = QStringLiteral("EURINR");
    EXPECT_FALSE(findSlab(session, key));

    // The DL row ends a day after the openEnd() of the other rows, so it decides the result here.
    // Asking for USDINR below leaves it out, and an owner without slabs has no end at all.
    EXPECT_EQ(latestSlabEnd(session, QStringLiteral("AB01"), QStringLiteral("NSE"), {}), QDate(2051, 1, 1))
        << "over every type and instrument";
    EXPECT_EQ(latestSlabEnd(session, QStringLiteral("AB01"), QStringLiteral("NSE"), QStringLiteral("USDINR")), end);
    EXPECT_FALSE(latestSlabEnd(session, QStringLiteral("AB02"), QStringLiteral("NSE"), {}));
}

// The two AB01 rows differ in start and symbol and still form a group. AB02 has two equal rows,
// and AB03 has a single one and is not reported.
TEST_F(SlabQueriesTest, DuplicateGroupsShareOwnerEndExchangeInstrumentAndType) {
    const QDate from(2000, 1, 1), end = openEnd();
    slab(QStringLiteral("AB01"), "FUTCUR", from, end, 0.02);
    slab(QStringLiteral("AB01"), "FUTCUR", QDate(2024, 1, 1), end, 0.02, "USDINR");
    slab(QStringLiteral("AB02"), "OPTCUR", from, end, 0.02);
    slab(QStringLiteral("AB02"), "OPTCUR", from, end, 0.02);
    slab(QStringLiteral("AB03"), "FUTCUR", from, end, 0.02);
    QList<QStringList> groups = duplicateSlabGroups(session);
    // Sorted so that the comparison does not depend on the order in which the groups come back.
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(groups, (QList<QStringList>{{"NSE", "AB01", "FUTCUR", "NN"}, {"NSE", "AB02", "OPTCUR", "NN"}}));
}

}  // namespace
