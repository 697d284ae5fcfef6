/*
 * Tests how closing prices are typed in by hand: load() lists a day's stored prices or, if there
 * are none, the contracts of the trade book; the test fills in prices as a user would; save()
 * replaces the rows of the scope. A scope is a price table, a day, an exchange and an optional
 * symbol, and must be the same for loading and saving. The stored rows are then compared as text.
 */
#include "PriceFiles.h"
#include "masters/prices/ClosingRateEntry.h"

#include <map>

using namespace velto;
using namespace velto::test;
using masters::EntryRow;
using masters::PriceScope;
using masters::PriceTable;

namespace {

class ClosingRateEntryTest : public PriceTest {
protected:
    // The trade date, 20-03-2012, lies before the tests' day, 26-03-2012, so the contract is
    // already in the book and only its expiry decides whether it is listed.
    void trade(const char* symbol, QDate expiry, double strike, const char* option, const char* type) {
        insert(tables::CUTRNMAST, {{"TRADE_DATE", QDate(2012, 3, 20)},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", expiry},
                                   {"STRIKEPRICE", strike},
                                   {"OPTIONTYPE", option},
                                   {"INSTRUMENT_TYPE", type},
                                   {"EXCHANGE", "NSE"}});
    }
    // Turns the list into sorted text, so the tests do not depend on the order of the rows. A row
    // without a price shows "-", which keeps it apart from a price of 0.
    static QStringList shown(const masters::EntryList& list) {
        QStringList out;
        for (const EntryRow& r : list.rows)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(r.symbol, r.expiry.toString(QStringLiteral("dd-MM-yyyy")))
                       .arg(r.price ? QString::number(*r.price) : QStringLiteral("-"))
                       .arg(r.strike)
                       .arg(r.optionType, r.instrumentType);
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Each table in turn: an empty day lists the trade book's running contracts
// at 0; typed prices are saved, shown again, and saved for a symbol alone.
TEST_F(ClosingRateEntryTest, ShowEditAndSaveInEachTable) {
    trade("USDINR", QDate(2012, 3, 26), 0, "FF", "FUTCUR");
    trade("USDINR", QDate(2012, 4, 26), 51.5, "CE", "OPTCUR");
    trade("EURINR", QDate(2012, 4, 26), 0, "FF", "FUTCUR");
    trade("GBPINR", QDate(2012, 2, 27), 0, "FF", "FUTCUR");  // expired
    masters::ClosingRateEntry entry(session);
    const QString user = session.vars.loginUserId;
    // The tables hold separate prices, so each pass starts from an empty day although the pass
    // before has saved and left rows in its own table.
    for (const auto& [which, t] :
         {std::pair{PriceTable::Closing, tables::CUDAILYPRICE}, std::pair{PriceTable::Fair, tables::CUDAILYPRICE_FAIR},
          std::pair{PriceTable::Fair2, tables::CUDAILYPRICE_FAIR2}}) {
        const PriceScope scope{which, day, QStringLiteral("NSE"), {}};
        masters::EntryList list = entry.load(scope);
        EXPECT_FALSE(list.stored);
        // The contracts come without a price. USDINR expiring on the day itself is still listed;
        // GBPINR, which expired on 27-02-2012, is not.
        EXPECT_EQ(shown(list), (QStringList{"EURINR|26-04-2012|-|0|FF|FUTCUR", "USDINR|26-03-2012|-|0|FF|FUTCUR",
                                            "USDINR|26-04-2012|-|51.5|CE|OPTCUR"}));
        for (EntryRow& row : list.rows)
            row.price = row.symbol == QLatin1String("EURINR") ? 68.12345 : 51.25;
        list.rows.append(EntryRow{});  // an empty grid row is not saved
        ASSERT_EQ(entry.save(scope, user, list.rows).outcome, Outcome::Done);
        // The contract name is put together from instrument type, symbol and expiry, as in FUTCUR,
        // EURINR and 26APR2012. The typed 68.12345 is stored with four decimals as 68.1235.
        EXPECT_EQ(prices(t), (QStringList{"26-03-2012|FUTCUREURINR26APR2012|68.1235|26-04-2012|FF|NSE|0",
                                          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FF|NSE|0",
                                          "26-03-2012|OPTCURUSDINR26APR2012|51.25|26-04-2012|CE|NSE|51.5"}));
        list = entry.load(scope);
        EXPECT_TRUE(list.stored);
        EXPECT_EQ(shown(list).size(), 3);

        // One symbol: only its rows are replaced.
        const PriceScope eur{which, day, QStringLiteral("NSE"), QStringLiteral("EURINR")};
        list = entry.load(eur);
        ASSERT_EQ(list.rows.size(), 1);
        list.rows[0].price = 68.5;
        ASSERT_EQ(entry.save(eur, user, list.rows).outcome, Outcome::Done);
        // Still three rows: the save replaced EURINR's row and left both USDINR rows alone. A save
        // that only added would give four, one that cleared the day would leave one.
        EXPECT_EQ(count(t), 3);
        EXPECT_EQ(count(t, QStringLiteral("CLOSPRICE = 68.5")), 1);
        // Removing the same scope takes out EURINR's single row and leaves the two of USDINR.
        ASSERT_EQ(entry.remove(eur, user).outcome, Outcome::Done);
        EXPECT_EQ(count(t), 2);
    }
}

// Only the prices typed reach the day, a 0 typed on purpose among them: a
// listed contract left untyped would otherwise be valued at 0 where the
// missing-price checks stop. The message counts what was left.
TEST_F(ClosingRateEntryTest, OnlyTypedPricesAreSavedAndTheUntypedCounted) {
    trade("USDINR", QDate(2012, 3, 26), 0, "FF", "FUTCUR");
    trade("EURINR", QDate(2012, 4, 26), 0, "FF", "FUTCUR");
    trade("GBPINR", QDate(2012, 4, 26), 0, "FF", "FUTCUR");
    trade("USDINR", QDate(2012, 4, 26), 51.5, "CE", "OPTCUR");
    masters::ClosingRateEntry entry(session);
    const PriceScope scope{PriceTable::Closing, day, QStringLiteral("NSE"), {}};
    const struct {
        // The month is part of the key because USDINR is listed twice: USDINR3 is the future
        // expiring in March, USDINR4 the option expiring in April.
        std::map<QString, double> typed;  // symbol and expiry month -> price
        QStringList stored;
        const char* text;
    } cases[] = {
        {{{"USDINR3", 51.25}, {"EURINR4", 0}},
         {"26-03-2012|FUTCUREURINR26APR2012|0|26-04-2012|FF|NSE|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FF|NSE|0"},
         "Closing Rates Successfully Updated!\n\n2 contract(s) were left without a price and not saved."},
        {{}, {}, "Closing Rates Successfully Updated!\n\n4 contract(s) were left without a price and not saved."},
        {{{"USDINR3", 51.25}, {"EURINR4", 68}, {"GBPINR4", 80}, {"USDINR4", 0.5}},
         {"26-03-2012|FUTCUREURINR26APR2012|68|26-04-2012|FF|NSE|0",
          "26-03-2012|FUTCURGBPINR26APR2012|80|26-04-2012|FF|NSE|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FF|NSE|0",
          "26-03-2012|OPTCURUSDINR26APR2012|0.5|26-04-2012|CE|NSE|51.5"},
         "Closing Rates Successfully Updated!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // With prices stored, load() would return those instead of the trade book's four
        // contracts, so each case has to start from an empty day.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUDAILYPRICE)));
        masters::EntryList list = entry.load(scope);
        ASSERT_FALSE(list.stored);
        // A contract not found in the map keeps its empty price. In the first case two of four are
        // typed, EURINR at 0 among them, so two rows are stored and the message counts two.
        for (EntryRow& row : list.rows)
            if (const auto typed = c.typed.find(row.symbol + QString::number(row.expiry.month()));
                typed != c.typed.end())
                row.price = typed->second;
        const RunResult saved = entry.save(scope, session.vars.loginUserId, list.rows);
        EXPECT_EQ(saved.outcome, Outcome::Done);
        EXPECT_EQ(saved.message.text, QString::fromLatin1(c.text));
        EXPECT_EQ(prices(), c.stored);
    }
}

// A stored row without option type or strike shows "FF" and 0, and is saved back so.
TEST_F(ClosingRateEntryTest, MissingOptionTypeAndStrike) {
    // The null option type and the null strike are what load() has to fill in. The list after
    // saving has one row, so the save also found and replaced the row with the nulls instead of
    // adding a second one beside it.
    price("NSE", "FUTCUREURINR27FEB2019", 70, QDate(2019, 2, 27), nullptr, QVariant());
    masters::ClosingRateEntry entry(session);
    const PriceScope scope{PriceTable::Closing, day, QStringLiteral("NSE"), {}};
    const masters::EntryList list = entry.load(scope);
    EXPECT_EQ(shown(list), QStringList{"EURINR|27-02-2019|70|0|FF|FUTCUR"});
    ASSERT_EQ(entry.save(scope, session.vars.loginUserId, list.rows).outcome, Outcome::Done);
    EXPECT_EQ(prices(), QStringList{"26-03-2012|FUTCUREURINR27FEB2019|70|27-02-2019|FF|NSE|0"});
}

// A grid giving one contract, strike and option type two prices (an edited
// instrument type can make two rows one) is refused whole: the day keeps one
// price per contract.
TEST_F(ClosingRateEntryTest, TwoPricesOfOneContractAreRefused) {
    price("NSE", "FUTCUREURINR27FEB2019", 70, QDate(2019, 2, 27), "FX", 0.0);
    masters::ClosingRateEntry entry(session);
    const PriceScope scope{PriceTable::Closing, day, QStringLiteral("NSE"), {}};
    const QStringList before = prices();
    const EntryRow future{QStringLiteral("EURINR"), QDate(2019, 2, 27),      71, 0,
                          QStringLiteral("FX"),     QStringLiteral("FUTCUR")};
    EntryRow again = future;
    again.price = 72;
    // The empty row between the two is skipped when saving but still counts as a row, so the
    // message speaks of row 3, the number the user sees in the grid.
    const RunResult refused = entry.save(scope, session.vars.loginUserId, {future, EntryRow{}, again});
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_TRUE(refused.message.text.startsWith(QStringLiteral("Row 3 gives the price of row 1 again")))
        << refused.message.text.toStdString();
    // The stored price is still 70: the check comes before anything is deleted or written, and not
    // even the first of the two prices, 71, gets in.
    EXPECT_EQ(prices(), before);
}

}  // namespace
