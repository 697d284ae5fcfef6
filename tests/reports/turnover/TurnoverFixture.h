/*
 * Prepares a database in which turnover statements can be run against a known set of trades.
 * Building the fixture marks CM1 as the member's own code for NSE and inserts five clients; trades
 * go in afterwards through add() or addAll(). Every ordinary trade is stored twice, as a table row
 * and in book_, so that a test can sum the book in C++ and compare that with what run() reads
 * back. Custodial trades go to their own table and stay out of book_. A test usually starts from
 * selection(), changes a few fields and hands the result to run().
 */
#pragma once

#include "TestDatabase.h"
#include "reports/turnover/TurnoverQuery.h"
#include "schema/Tables.h"

#include <QDate>
#include <vector>

// A small trade book over two years of expiries: clients with and without
// branches, the member's own code, options assigned and exercised, a
// cross-currency pair priced through REF_PRICE, brought-forward trades and
// trades of another exchange.
namespace velto::test {

using namespace reports::turnover;

// Both ends of the range are inclusive, and the book has C1 trades on 2 January and on 31 January
// to prove it. Its trades of 29 December and 1 February fall just outside.
const QDate kFrom(2024, 1, 2);
const QDate kTo(2024, 1, 31);

// An aggregate filled by position, so the order of the fields is part of its use: moving one would
// silently shift values in the book. Trailing fields may be left out and then take the defaults
// below.
struct BookTrade {
    const char* client;
    QDate day;
    const char* instrument;
    const char* symbol;
    QDate expiry;
    // Turnover takes the absolute value; the sign only decides between the buy and the sell
    // columns.
    double qty;  // units, bought positive
    double price;
    double brok = 0;
    double strike = 0;
    const char* status = "11";  // NULL when none
    // "A" counts as active turnover and "P" as passive. Any other value, or null, still adds to
    // the total but to neither of the two.
    const char* apflag = "A";
    // An invalid variant is stored as NULL and leaves the price as it is; a number multiplies it.
    QVariant refPrice = {};
    // Units per quantity in the turnover. The exercised option of C1 has quantity 2 and multiplier
    // 1000, so it is valued as 2000 units.
    double multiplier = 1;
    const char* user = "U1";
    const char* ctcl = nullptr;
    const char* exchange = "NSE";
    // When set, it takes the place of exchange in the exchange filter: the C3 trade with NSE here
    // and BSE there counts as BSE.
    const char* exchNew = nullptr;
};

// Each row is there for a rule of the reference sums, so changing one can empty a case without
// failing it. XAUINR has no lot size, one GBPINR trade has no price, the two CTCL ids of C1 differ
// only after the twelfth character, and JPYINR has no active or passive flag.
inline std::vector<BookTrade> standardBook() {
    // Two Januaries of different years let the month grouping show that it joins them, and
    // December must still sort after February.
    const QDate jan24(2024, 1, 29), feb24(2024, 2, 27), jan25(2025, 1, 29), dec24(2024, 12, 27);
    return {
        {"C1",
         QDate(2024, 1, 2),
         "FUTCUR",
         "USDINR",
         jan24,
         3000,
         83.1234,
         12.5,
         0,
         "11",
         "A",
         {},
         1,
         "U1",
         "111122223333444"},
        {"C1",
         QDate(2024, 1, 2),
         "FUTCUR",
         "USDINR",
         jan24,
         -1000,
         83.2,
         4.25,
         0,
         "11",
         "P",
         {},
         1,
         "U1",
         "111122223333999"},
        {"C1", QDate(2024, 1, 3), "OPTCUR", "USDINR", feb24, 2000, 0.35, 3, 83.5, "11", "A", {}, 1, "U2", "5"},
        {"C1", QDate(2024, 1, 31), "OPTCUR", "USDINR", jan24, 2, 0.41, 0.5, 75, "EX", "A", {}, 1000, "U2"},
        {"C1", QDate(2024, 1, 31), "OPTCUR", "USDINR", jan24, -3000, 0.02, 0.75, 84, "AS", "N", {}, 1, nullptr},
        {"C2", QDate(2024, 1, 3), "FUTCUR", "EURUSD", jan25, 4000, 1.1, 7, 0, "11", "A", 80, 1, "U3", "777"},
        {"C2", QDate(2024, 1, 4), "FUTCUR", "XAUINR", dec24, -50, 6100.5, 1.2, 0, "11", "P", {}, 1, "U3", "777"},
        {"C2", QDate(2024, 1, 4), "FUTCUR", "JPYINR", jan25, 200000, 0.5567, 9.99, 0, "11", nullptr, {}, 1, "U3"},
        {"C3", QDate(2024, 1, 5), "FUTIRD", "10YGS7", jan24, -4000, 99.75, 2, 0, "11", "A", {}, 1, "U1"},
        {"C3", QDate(2024, 1, 5), "FUTCUR", "USDINR", jan24, 5000, 83.05, 5, 0, "BF", "A", {}, 1, "U1"},
        {"C3", QDate(2024, 1, 6), "FUTCUR", "USDINR", jan24, -5000, 83.07, 5, 0, "CF", "P", {}, 1, "U1"},
        {"C3",
         QDate(2024, 1, 8),
         "FUTCUR",
         "USDINR",
         jan24,
         1000,
         83.4,
         1,
         0,
         "11",
         "A",
         {},
         1,
         "U1",
         nullptr,
         "NSE",
         "BSE"},
        {"C3", QDate(2024, 1, 8), "FUTCUR", "GBPINR", feb24, 1000, 0, 1, 0, "11", "A", {}, 1, "U1"},
        {"CM1", QDate(2024, 1, 9), "FUTCUR", "USDINR", jan24, 7000, 83.3, 0, 0, "11", "A", {}, 1, "U9"},
        {"C4", QDate(2024, 1, 9), "FUTCUR", "USDINR", jan24, 1000, 83.3, 0.4, 0, "CL", "A", {}, 1, "U4"},
        {"C4",
         QDate(2024, 1, 10),
         "FUTCUR",
         "USDINR",
         jan24,
         1000,
         83.35,
         0.4,
         0,
         "11",
         "A",
         {},
         1,
         "U4",
         nullptr,
         "MCX"},
        // Imported without a status: neither brought nor carried forward.
        {"C3", QDate(2024, 1, 12), "FUTCUR", "GBPINR", feb24, -2000, 104.5, 2.5, 0, nullptr, "P", {}, 1, "U1"},
        {"C1", QDate(2023, 12, 29), "FUTCUR", "USDINR", jan24, 9000, 83.0, 9, 0, "11", "A"},
        {"C1", QDate(2024, 2, 1), "FUTCUR", "USDINR", feb24, 9000, 83.0, 9, 0, "11", "A"},
    };
}

// Tests derive from this and add their own trades, since the constructor inserts clients and
// parameters but no trade.
class TurnoverFixture : public DatabaseTest {
protected:
    TurnoverFixture() {
        // An UPDATE reaches existing rows only, so this relies on an NSE parameter row being there
        // already; without one, CM1 would not be marked as the member's own code.
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = 'CM1', COMPANY = 'Kaveri Forex' WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA)));
        // A parameter row without a clearing-member id excludes nobody.
        if (count(tables::CUPARA, QStringLiteral("EXCHANGE = 'MCX'")) == 0)
            insert(tables::CUPARA, {{"EXCHANGE", "MCX"}});
        // Runs after the insert above so that every row of another exchange ends up without an id,
        // whether it was just added or was there before.
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL WHERE EXCHANGE <> 'NSE'").arg(table(tables::CUPARA)));
        // The same text as COMPANY in the NSE row; keep the two equal.
        session.vars.companyName = QStringLiteral("Kaveri Forex");
        // The missing values are deliberate. C2 has no branch while C4 is explicitly in HO, which
        // lets the tests tell a NULL branch from a stored head office, and C4 has no name at all.
        const struct {
            const char* code;
            const char* name;
            const char* branch;
            const char* subBranch;
            const char* group;
        } clients[] = {{"C1", "Asha Traders", "B1", "S1", "G1"},
                       {"C2", "Bharat Exim", nullptr, nullptr, "G1"},
                       {"C3", "Chitra Mills", "B2", "S2", nullptr},
                       {"C4", nullptr, "HO", nullptr, nullptr},
                       {"CM1", "Own Account", "B1", nullptr, nullptr}};
        // A null pointer becomes an invalid QVariant, so the column is stored as NULL and not as
        // an empty string.
        for (const auto& c : clients)
            insert(tables::CUPARTYMST, {{"PAR_CODE", c.code},
                                        {"PAR_NAME", c.name ? QVariant(c.name) : QVariant()},
                                        {"BRANCHIND", c.branch ? QVariant(c.branch) : QVariant()},
                                        {"SUBBRANCHIND", c.subBranch ? QVariant(c.subBranch) : QVariant()},
                                        {"GROUPCLIENT", c.group ? QVariant(c.group) : QVariant()}});
    }

    // Stores one trade under the next serial number. The serial runs on across both tables, so no
    // two trades of a test share one. NETPRICE gets the same value as TRADEPRICE.
    void add(const BookTrade& t, bool custodial = false) {
        // Keeps NULL apart from empty text for the columns that may be missing.
        const auto text = [](const char* v) { return v ? QVariant(QString::fromLatin1(v)) : QVariant(); };
        insert(custodial ? tables::CUCTRNMAST : tables::CUTRNMAST, {{"TRN_SLNO", static_cast<qint64>(++serial_)},
                                                                    {"TRADE_DATE", t.day},
                                                                    {"INSTRUMENT_TYPE", t.instrument},
                                                                    {"SYMBOL", t.symbol},
                                                                    {"EXPIRYDATE", t.expiry},
                                                                    {"STRIKEPRICE", t.strike},
                                                                    {"TRADEPRICE", t.price},
                                                                    {"NETPRICE", t.price},
                                                                    {"TRN_QTY", t.qty},
                                                                    {"MULTIPLIER", t.multiplier},
                                                                    {"USERID", text(t.user)},
                                                                    {"CTCLID", text(t.ctcl)},
                                                                    {"CLIENTCODE", t.client},
                                                                    {"EXCHANGE", t.exchange},
                                                                    {"EXCH_NEW", text(t.exchNew)},
                                                                    {"TRADESTATUS", t.status},
                                                                    {"APFLAG", text(t.apflag)},
                                                                    {"REF_PRICE", t.refPrice},
                                                                    {"TRN_BROK", t.brok}});
        // The expected sums are built from book_, so a custodial trade in it would be expected
        // from the ordinary kinds, which read the other table.
        if (!custodial)
            book_.push_back(t);
    }
    void addAll(const std::vector<BookTrade>& trades) {
        for (const BookTrade& t : trades)
            add(t);
    }

    // Sets the dates alone; all other fields keep the defaults of TurnoverSelection, which the
    // "defaults" case relies on.
    static TurnoverSelection selection() {
        TurnoverSelection s;
        s.dateFrom = kFrom;
        s.dateTo = kTo;
        return s;
    }

    // Builds the statement, binds its parameters and collects the rows in the order the database
    // returns them. That order matters, because the tests compare rows by position.
    std::vector<db::Row> run(TurnoverKind kind, const TurnoverSelection& s, bool reportColumns = false) {
        const TurnoverStatement st = TurnoverQuery::statement(session, kind, s, reportColumns);
        std::vector<db::Row> out;
        auto rows = db().query(st.sql, st.params);
        while (rows.next())
            out.push_back(rows.row());
        return out;
    }

    // The ordinary trades added so far. Changing the table directly with SQL does not change this
    // copy.
    std::vector<BookTrade> book_;
    qint64 serial_ = 0;
};

}  // namespace velto::test
