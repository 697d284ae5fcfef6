/*
 * Checks the search for rows stored twice: contracts, closing prices, short codes, user ids and
 * client settings. HasDuplicateContracts and HasDuplicatePrices answer yes or no, while
 * listDuplicates returns the rows of one kind for one exchange. What counts as a duplicate differs
 * between the two ways, above all for prices, so the same data can give different answers. Small
 * helpers insert rows with just the columns the searches compare.
 */
#include "TestDatabase.h"
#include "common/DuplicateChecks.h"

#include <algorithm>
#include <tuple>

using namespace velto;

namespace {

class DuplicateChecksTest : public test::DatabaseTest {
protected:
    void contract(const char* exchange, const char* name, const QDate& expiry) {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", QString::fromLatin1(exchange)},
                                     {"CONTNAME", QString::fromLatin1(name)},
                                     {"EXPIRYDATE", expiry}});
    }
    // A null QVariant strike with an empty type stands for a price that belongs to no option. The
    // expiry is left null unless a test needs two rows to differ in it.
    void price(const char* exchange, const QDate& day, const char* name, const QVariant& strike, const char* type,
               const QDate& expiry = {}) {
        insert(tables::CUDAILYPRICE, {{"EXCHANGE", QString::fromLatin1(exchange)},
                                      {"WDATE", day},
                                      {"CONTNAME", QString::fromLatin1(name)},
                                      {"STRIKEPRICE", strike},
                                      {"OPTIONTYPE", QString::fromLatin1(type)},
                                      {"EXPIRYDATE", expiry}});
    }
    void shortCode(const char* exchange, const char* party, const char* code) {
        insert(tables::CUPARTYMST_FIXES, {{"EXCHANGE", QString::fromLatin1(exchange)},
                                          {"PARTY_CD", QString::fromLatin1(party)},
                                          {"SHORTCODE", QString::fromLatin1(code)}});
    }
    void userId(const char* exchange, const char* code, const char* kind) {
        insert(tables::CUBRANCHFILE, {{"EXCHANGE", QString::fromLatin1(exchange)},
                                      {"BRANCHCODE", QString::fromLatin1(code)},
                                      {"RECORDTYPE", QString::fromLatin1(kind)}});
    }
    // Drops the column names and keeps the rows. The date matters for closing rates, which list
    // nothing without one.
    QList<QStringList> list(DuplicateKind kind, const char* exchange, const char* date = "") {
        return listDuplicates(session, kind, QString::fromLatin1(exchange), QString::fromLatin1(date)).rows;
    }

    const QDate june{2024, 6, 26};
    const QDate july{2024, 7, 29};
};

TEST_F(DuplicateChecksTest, DuplicateContractsOfAnyExchangeFromTheDateOn) {
    // The date is inclusive: contracts expiring on 26 June are examined, those of 29 May are not.
    const QString from = QStringLiteral("26-06-2024");
    contract("NSE", "USDINR24JUN", june);
    contract("BSE", "USDINR24JUN", june);
    EXPECT_FALSE(HasDuplicateContracts(session, from, QStringLiteral("NSE"))) << "one copy per exchange";
    contract("BSE", "EURINR24MAY", QDate(2024, 5, 29));
    contract("BSE", "EURINR24MAY", QDate(2024, 5, 29));
    EXPECT_FALSE(HasDuplicateContracts(session, from, QStringLiteral("NSE"))) << "expired before the date";
    contract("BSE", "USDINR24JUN", june);
    // The repeated rows are on BSE while the call names NSE: the exchange argument doesn't narrow
    // the search.
    EXPECT_TRUE(HasDuplicateContracts(session, from, QStringLiteral("NSE"))) << "every exchange is examined";
    // One day later the June contracts count as expired, so the same rows are no longer reported.
    EXPECT_FALSE(HasDuplicateContracts(session, QStringLiteral("27-06-2024"), QStringLiteral("BSE")));
    EXPECT_THROW(HasDuplicateContracts(session, QStringLiteral("31-06-2024"), QStringLiteral("BSE")), std::exception);
}

TEST_F(DuplicateChecksTest, DuplicatePricesByContractStrikeAndType) {
    const QString day = QStringLiteral("26-06-2024");
    const QString nse = QStringLiteral("NSE");
    // Each of these six rows differs from the others in exchange, day, contract, strike or type,
    // so none is a duplicate yet.
    price("NSE", june, "USDINR24JUN", 83.5, "CE");
    price("NSE", june, "USDINR24JUN", 84.0, "CE");
    price("NSE", june, "USDINR24JUN", 83.5, "PE");
    price("NSE", june, "USDINR24JUL", QVariant(), "");
    price("BSE", june, "USDINR24JUL", QVariant(), "");
    price("NSE", july, "USDINR24JUL", QVariant(), "");
    EXPECT_FALSE(HasDuplicatePrices(session, day, nse));
    // Rows that differ only outside contract, strike and type are duplicates.
    price("NSE", june, "USDINR24JUL", QVariant(), "", july);
    // The new row repeats USDINR24JUL of 26 June and differs in expiry alone. Its strike is NULL
    // in both rows, so two missing strikes have to count as equal.
    EXPECT_TRUE(HasDuplicatePrices(session, day, nse));
    EXPECT_FALSE(HasDuplicatePrices(session, day, QStringLiteral("BSE")));
    // The July price is a single row on its day, so the pair of June doesn't affect it.
    EXPECT_FALSE(HasDuplicatePrices(session, QStringLiteral("29-07-2024"), nse));
}

TEST_F(DuplicateChecksTest, ListsTheDuplicatesOfOneExchange) {
    // Three equal copies give two listed rows. EURINR24JUN is stored once on each exchange and is
    // listed for neither.
    for (int i = 0; i < 3; ++i)
        contract("NSE", "USDINR24JUN", june);
    contract("NSE", "EURINR24JUN", june);
    contract("BSE", "EURINR24JUN", june);
    const auto contracts = list(DuplicateKind::Contract, "NSE");
    EXPECT_EQ(contracts, (QList<QStringList>{{"USDINR24JUN", "26-06-2024"}, {"USDINR24JUN", "26-06-2024"}}))
        << "every copy but the one stored last";
    EXPECT_TRUE(list(DuplicateKind::Contract, "BSE").isEmpty());

    shortCode("NSE", "C1", "S1");
    shortCode("NSE", "C2", "S1");
    shortCode("NSE", "C3", "S2");
    // Two clients without a short code share nothing, so empty codes must not pair up.
    shortCode("NSE", "C4", "");
    shortCode("NSE", "C5", "");
    // S2 is also held on NSE, by C3, but codes are compared within one exchange.
    shortCode("BSE", "C6", "S2");
    auto holders = list(DuplicateKind::ShortCode, "NSE");
    // Sorted because the check is about which holders are listed, not about their order.
    std::sort(holders.begin(), holders.end());
    EXPECT_EQ(holders, (QList<QStringList>{{"C1", "S1"}, {"C2", "S1"}})) << "both holders, no empty codes";

    price("NSE", june, "USDINR24JUN", 83.5, "CE");
    price("NSE", june, "USDINR24JUN", 84.0, "CE");
    price("NSE", july, "EURINR24JUL", QVariant(), "");
    // The contract is listed once although two rows share it. They differ in strike, 83.5 and
    // 84.0, which this listing ignores.
    EXPECT_EQ(list(DuplicateKind::ClosingRate, "NSE", "26-06-2024"), (QList<QStringList>{{"USDINR24JUN"}}))
        << "strike prices not considered";
    EXPECT_TRUE(list(DuplicateKind::ClosingRate, "NSE").isEmpty()) << "no date, nothing listed";
    // The yes or no check does compare strikes, so for the same two rows it finds no duplicate.
    EXPECT_FALSE(HasDuplicatePrices(session, QStringLiteral("26-06-2024"), QStringLiteral("NSE")));

    // A user id repeats when both code and record type agree. The pair 1001 with "A" is listed
    // once, the single "V" row isn't, and an empty record type counts as a value, so 2002 is
    // listed.
    userId("NSE", "1001", "A");
    userId("NSE", "1001", "A");
    userId("NSE", "1001", "V");
    userId("NSE", "2002", "");
    userId("NSE", "2002", "");
    userId("BSE", "3003", "A");
    userId("BSE", "3003", "V");
    auto ids = list(DuplicateKind::UserId, "NSE");
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<QStringList>{{"1001", "A"}, {"2002", ""}}));
    // The two BSE rows of 3003 have different record types and therefore don't clash.
    EXPECT_TRUE(list(DuplicateKind::UserId, "BSE").isEmpty());
}

// Older data holds some clients' settings of an exchange twice or more: each
// such client once, with the count of his rows and the columns they differ
// in (a value beside none counts), to be merged in the client master.
TEST_F(DuplicateChecksTest, ListsTheClientsWithTwinSettingsRows) {
    // Has to run before the inserts, which repeat the same exchange and client.
    withoutSettingsKey();
    for (const auto& [exchange, party, code] :
         std::vector<std::tuple<const char*, const char*, const char*>>{{"NSE", "C2", ""},
                                                                        {"NSE", "C1", "S1"},
                                                                        {"NSE", "C2", ""},
                                                                        {"NSE", "C3", ""},
                                                                        {"NSE", "C2", ""},
                                                                        {"NSE", "C1", ""},
                                                                        {"BSE", "C3", ""}})
        shortCode(exchange, party, code);
    // C1 has "S1" in one row and nothing in the other, so SHORTCODE is named. The three rows of C2
    // are alike, so the last column stays empty. C3 has one row per exchange. The result isn't
    // sorted here: C1 must come first although C2 was stored first.
    EXPECT_EQ(list(DuplicateKind::Settings, "NSE"), (QList<QStringList>{{"C1", "2", "SHORTCODE"}, {"C2", "3", ""}}));
    EXPECT_TRUE(list(DuplicateKind::Settings, "BSE").isEmpty()) << "one row on each exchange is no twin";
}

TEST_F(DuplicateChecksTest, ListingsNameTheirColumns) {
    // The test stores no duplicates of its own, so the column names must not depend on rows being
    // found. Their order is that of the values in each row.
    const struct {
        DuplicateKind kind;
        QStringList columns;
    } cases[] = {
        {DuplicateKind::Contract, {"CONTNAME", "EXPIRYDATE"}},
        {DuplicateKind::ShortCode, {"PARTY_CD", "SHORTCODE"}},
        {DuplicateKind::ClosingRate, {"CONTNAME"}},
        {DuplicateKind::UserId, {"BRANCHCODE", "RECORDTYPE"}},
        {DuplicateKind::Settings, {"PARTY_CD", "ROWS_HELD", "DIFFERING"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listDuplicates(session, c.kind, QStringLiteral("NSE"), QStringLiteral("26-06-2024")).columns,
                  c.columns);
}

}  // namespace
