/*
 * Checks the turnover statements against sums made in plain C++ from the same trades. For a
 * selection, counts() decides which trades belong, unitPrice() and tradeValue() value them, and
 * keyOf() says which row they fall in; expected() puts these together and sorts the rows as the
 * statement should. shownKey() then turns a database row into the same key text, so both sides can
 * be compared row by row. The grouped kinds run through every case of kCases this way, while the
 * kinds with other columns have tests of their own. Further tests pin single rules with fixed
 * numbers, such as prices, months, custodial trades and bound values.
 */
#include "TurnoverFixture.h"
#include "platform/numbers/Decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace velto::test {
namespace {

// ---- the reference: every trade summed on its own, written apart from the statements

struct Client {
    // An empty string stands for a NULL column.
    QString name, branch, subBranch, group;
};
// Repeats the clients the fixture inserts and has to be kept equal to them. A trade whose client
// is missing here makes at() throw.
const std::map<QString, Client> kClients{{"C1", {"Asha Traders", "B1", "S1", "G1"}},
                                         {"C2", {"Bharat Exim", {}, {}, "G1"}},
                                         {"C3", {"Chitra Mills", "B2", "S2", {}}},
                                         {"C4", {{}, "HO", {}, {}}},
                                         {"CM1", {"Own Account", "B1", {}, {}}}};

// Units in one lot, or nothing for a symbol without a known size. For USDINR 3000 units are 3
// lots; XAUINR has no entry, so a row made of it alone must show LOT as NULL and not as 0.
std::optional<int> lotSize(const QString& symbol) {
    static const std::map<QString, int> sizes{{"USDINR", 1000},   {"EURUSD", 1000}, {"GBPUSD", 1000},
                                              {"USDJPY", 100000}, {"10YGS7", 2000}, {"10YGS772", 2000},
                                              {"EURINR", 1000},   {"GBPINR", 1000}, {"JPYINR", 100000}};
    const auto it = sizes.find(symbol);
    return it == sizes.end() ? std::nullopt : std::optional<int>(it->second);
}

// A trade without a price counts its brokerage alone: no turnover, no lots.
bool priced(const BookTrade& t) { return t.price != 0; }

// Decides whether a trade belongs to the selection. The group and branch filters apply only with
// clientFilters set, because the client/pro split ignores them. A trade without a status gives an
// empty string here, so it passes each status test except only11.
bool counts(const BookTrade& t, const TurnoverSelection& s, bool clientFilters) {
    const QString status = QString::fromLatin1(t.status);
    const Client& c = kClients.at(QString::fromLatin1(t.client));
    const QString exchange = QString::fromLatin1(t.exchNew ? t.exchNew : t.exchange);
    if (t.day < s.dateFrom || t.day > s.dateTo)
        return false;
    if (s.exchange != "All" && exchange != s.exchange)
        return false;
    // Stands apart from only11: with both set, BF and CF trades pass here and are dropped by the
    // only11 test.
    if (!s.includeBfCf && (status == "BF" || status == "CF"))
        return false;
    if (s.excludeExpiry && (status == "CL" || status == "AS" || status == "EX"))
        return false;
    if (s.only11 && status != "11")
        return false;
    // CM1 is the id the fixture gives to the NSE parameter row.
    if (!s.includeExchangeTrxn && QString::fromLatin1(t.client) == "CM1")
        return false;
    if (!s.client.isEmpty() && s.client != t.client)
        return false;
    if (!s.symbol.isEmpty() && s.symbol != t.symbol)
        return false;
    if (!clientFilters)
        return true;
    // A client without a branch belongs to the head office for filtering, so branch HO finds C2,
    // whose branch is NULL, as well as C4, whose branch is HO.
    const QString branch = c.branch.isEmpty() ? QStringLiteral("HO") : c.branch;
    const QString sub = c.subBranch.isEmpty() ? QStringLiteral("HO") : c.subBranch;
    // A client without a group never matches a group that was typed.
    if (!s.group.isEmpty() && c.group != s.group)
        return false;
    // The branch is looked at only under "Only" and "Exclude". With any other mode both tests are
    // passed over and the branch has no effect.
    if (!s.branch.isEmpty() && s.branchMode == "Only" && branch != s.branch)
        return false;
    if (!s.branch.isEmpty() && s.branchMode == "Exclude" && branch == s.branch)
        return false;
    return s.subBranch.isEmpty() || sub == s.subBranch;
}

// A lakh is 100,000 and a crore 10,000,000. Only money is divided by it; lots and brokerage stay
// as they are.
double divisor(const TurnoverSelection& s) {
    return s.unit == TurnoverUnit::Lakh ? 100000 : s.unit == TurnoverUnit::Crore ? 10000000 : 1;
}
// The product is rounded to four decimals before it meets the quantity. Rounding the finished
// turnover instead would give other sums. For EURUSD 1.1 x 80 gives 88.
double tradePrice(const BookTrade& t) {
    return roundDecimal(t.price * (t.refPrice.isValid() ? t.refPrice.toDouble() : 1), 4);
}
// The order of the tests is the rule: strike plus premium wins over everything, and only then do
// assigned and exercised trades fall back to their strike. The exercised option of C1, with strike
// 75 and premium 0.41, is worth 75 by default, 0.41 on premium and 75.41 with both added.
double unitPrice(const BookTrade& t, const TurnoverSelection& s) {
    const QString status = QString::fromLatin1(t.status);
    if (s.strikePlusPremium)
        return tradePrice(t) + t.strike;
    if (!s.expiryOnPremium && (status == "AS" || status == "EX"))
        return t.strike;
    return tradePrice(t);
}
// The zero test looks at the stored price and not at the price passed in, so an assignment at
// strike 84 without a premium is worth nothing even when valued at its strike. Otherwise quantity
// 2 at 75 with multiplier 1000 gives 150,000.
double tradeValue(const BookTrade& t, double price, const TurnoverSelection& s) {
    return priced(t) ? std::abs(t.qty) * price * t.multiplier / divisor(s) : 0;
}
// The multiplier plays no part here: the exercised option of quantity 2 counts as 0.002 lots.
double lotsOf(const BookTrade& t, int size) { return priced(t) ? std::abs(t.qty) / size : 0; }

// What one result row should hold. lot stays empty until a trade with a known lot size arrives,
// which is how a NULL is told from a zero.
struct Sums {
    double brok = 0, turnover = 0, active = 0, passive = 0;
    std::optional<double> lot;
    QStringList sortKey;
};

QString day(const QDate& d) { return d.toString("dd-MM-yyyy"); }
// Year first, so that comparing text compares dates; the shown form, day first, would not sort by
// time. The character used for a missing value comes after all ASCII text and puts it last.
QString sortable(const QDate& d) { return d.isValid() ? d.toString("yyyyMMdd") : QStringLiteral("\xff"); }
QString sortable(const QString& s) { return s.isEmpty() ? QStringLiteral("\xff") : s; }

// A trade's key under a kind, as shown, and the order the key sorts in.
std::pair<QString, QStringList> keyOf(TurnoverKind kind, const BookTrade& t) {
    const QString code = QString::fromLatin1(t.client);
    const Client& c = kClients.at(code);
    const QString instrument = QString::fromLatin1(t.instrument), symbol = QString::fromLatin1(t.symbol);
    // The first part is compared with the row and the second only sorts, field by field.
    const auto key = [](const QStringList& shown, const QStringList& order) {
        return std::pair{shown.join('|'), order};
    };
    switch (kind) {
    case TurnoverKind::ClientDateWise:
        // C4 has no name and leaves that field empty in the shown key, while for sorting it gets
        // the mark that comes last.
        return key({day(t.day), code, c.name}, {sortable(t.day), code, sortable(c.name)});
    case TurnoverKind::SymbolWise:
        return key({symbol}, {symbol});
    case TurnoverKind::UserIdWise:
        // The value appears twice because such rows carry it both as PAR_CODE and as NAME. Trades
        // without a user share one row with an empty key, sorted last.
        return key({t.user, t.user}, {sortable(QString::fromLatin1(t.user))});
    case TurnoverKind::ClientInstrument: {
        // The code is padded with blanks to ten characters before the bracket. C4, which has no
        // name, still gets an empty pair of brackets.
        const QString name = (code + QString(10, ' ')).left(10) + '(' + c.name + ')';
        return key({code, name, instrument}, {code, name, instrument});
    }
    case TurnoverKind::InstrumentWise:
        return key({instrument}, {instrument});
    case TurnoverKind::CtclIdWise: {
        // Only the first twelve characters count, so 111122223333444 and 111122223333999 add up in
        // one row, 111122223333.
        const QString ctcl = QString::fromLatin1(t.ctcl).left(12);
        return key({ctcl, ctcl}, {sortable(ctcl)});
    }
    case TurnoverKind::BranchWise:
        // No head office is filled in here, unlike in the filter: the NULL branch of C2 and the
        // stored HO of C4 are two rows.
        return key({c.branch, c.branch}, {sortable(c.branch)});
    case TurnoverKind::SubBranchWise: {
        // Here clients without a sub-branch do fall under HO, so C2, C4 and CM1 share a row.
        const QString sub = c.subBranch.isEmpty() ? QStringLiteral("HO") : c.subBranch;
        return key({sub, sub}, {sub});
    }
    case TurnoverKind::MonthWise:
        // The C locale keeps the month names English on every machine. The month number is padded
        // to two digits for sorting, because as text "12" would come before "2".
        return key({QLocale::c().toString(t.expiry, "MMM").toUpper()},
                   {QString::number(t.expiry.month()).rightJustified(2, '0')});
    case TurnoverKind::SymbolExpiry:
        return key({symbol, day(t.expiry)}, {symbol, sortable(t.expiry)});
    default:
        // The name is shown but left out of the order, since the client code already settles it.
        return key({day(t.day), code, c.name, instrument, symbol, day(t.expiry)},
                   {sortable(t.day), code, instrument, symbol, sortable(t.expiry)});
    }
}

// The kinds that share one set of amount columns and can therefore be checked by one loop.
const std::vector<TurnoverKind> kGroupedKinds{
    TurnoverKind::None,       TurnoverKind::ClientDateWise,   TurnoverKind::SymbolWise,
    TurnoverKind::UserIdWise, TurnoverKind::ClientInstrument, TurnoverKind::InstrumentWise,
    TurnoverKind::CtclIdWise, TurnoverKind::BranchWise,       TurnoverKind::SubBranchWise,
    TurnoverKind::MonthWise,  TurnoverKind::SymbolExpiry};

// Builds the rows a grouped kind should return, in the order it should return them. Trades that
// produce the same shown key are added into one row, and a selection that matches nothing gives an
// empty list.
std::vector<std::pair<QString, Sums>> expected(TurnoverKind kind, const std::vector<BookTrade>& book,
                                               const TurnoverSelection& s) {
    std::map<QString, Sums> sums;
    for (const BookTrade& t : book) {
        if (!counts(t, s, true))
            continue;
        const auto [shown, order] = keyOf(kind, t);
        Sums& row = sums[shown];
        row.sortKey = order;
        const double v = tradeValue(t, unitPrice(t, s), s);
        row.brok += t.brok;
        row.turnover += v;
        // A missing flag is read as empty text, so it matches neither "A" nor "P". Active and
        // passive together can thus be less than the turnover.
        row.active += QLatin1String(t.apflag ? t.apflag : "") == QLatin1String("A") ? v : 0;
        row.passive += QLatin1String(t.apflag ? t.apflag : "") == QLatin1String("P") ? v : 0;
        // These two kinds are expected to leave LOT NULL in every row, whatever the symbols.
        const bool lots = kind != TurnoverKind::BranchWise && kind != TurnoverKind::SubBranchWise;
        // A trade without a price adds zero lots but still makes the value present, so a row
        // holding nothing else expects 0 and not NULL.
        if (const auto size = lotSize(t.symbol); size && lots)
            row.lot = row.lot.value_or(0) + lotsOf(t, *size);
    }
    std::vector<std::pair<QString, Sums>> out(sums.begin(), sums.end());
    // The CTCL grouping puts the highest brokerage first and uses the id only between equal
    // amounts; the others sort by key alone.
    std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
        if (kind == TurnoverKind::CtclIdWise && a.second.brok != b.second.brok)
            return a.second.brok > b.second.brok;
        return a.second.sortKey < b.second.sortKey;
    });
    return out;
}

// The counterpart of keyOf() for a row from the database. Both must list the same fields in the
// same order, or equal rows would look different.
QString shownKey(TurnoverKind kind, const db::Row& r) {
    const auto shownDate = [&](const char* c) { return r.isNull(c) ? QString() : day(r.date(c)); };
    switch (kind) {
    case TurnoverKind::ClientDateWise:
        return QStringList{shownDate("TRADE_DATE"), r.text("PAR_CODE"), r.text("NAME")}.join('|');
    case TurnoverKind::SymbolWise:
        return r.text("SYMBOL");
    case TurnoverKind::UserIdWise:
    case TurnoverKind::CtclIdWise:
    case TurnoverKind::BranchWise:
    case TurnoverKind::SubBranchWise:
        return QStringList{r.text("PAR_CODE"), r.text("NAME")}.join('|');
    case TurnoverKind::ClientInstrument:
        return QStringList{r.text("PAR_CODE"), r.text("NAME"), r.text("INSTRUMENT_TYPE")}.join('|');
    case TurnoverKind::InstrumentWise:
        return r.text("INSTRUMENT_TYPE");
    case TurnoverKind::MonthWise:
        // Month rows carry a month name in EXPIRYDATE, so it is read as text here and as a date in
        // the symbol and expiry grouping.
        return r.text("EXPIRYDATE");
    case TurnoverKind::SymbolExpiry:
        return QStringList{r.text("SYMBOL"), shownDate("EXPIRYDATE")}.join('|');
    default:
        return QStringList{shownDate("TRADE_DATE"),   r.text("PAR_CODE"), r.text("NAME"),
                           r.text("INSTRUMENT_TYPE"), r.text("SYMBOL"),   shownDate("EXPIRYDATE")}
            .join('|');
    }
}

// The tolerance grows with the amount, because sums of large doubles differ in their last digits
// with the order of adding: 0.001 for a million, and never less than 1e-9.
void expectAmount(const db::Row& r, const char* column, double expected, const QString& where) {
    EXPECT_NEAR(r.number(column), expected, 1e-9 * std::max(1.0, std::abs(expected)))
        << column << " of " << where.toStdString();
}

// A named change to a fresh selection. The name appears in the failure messages.
struct Case {
    const char* name;
    std::function<void(TurnoverSelection&)> change;
};
// Each case is run for every grouped kind and for ClientWise, so a line added here is checked
// against all of them.
const std::vector<Case> kCases{
    {"defaults", [](TurnoverSelection&) {}},
    {"bf cf and the member's own trades", [](TurnoverSelection& s) { s.includeBfCf = s.includeExchangeTrxn = true; }},
    {"in lakh", [](TurnoverSelection& s) { s.unit = TurnoverUnit::Lakh; }},
    {"in crore, strike plus premium",
     [](TurnoverSelection& s) {
         s.unit = TurnoverUnit::Crore;
         s.strikePlusPremium = true;
     }},
    {"expiry trades on premium", [](TurnoverSelection& s) { s.expiryOnPremium = true; }},
    {"strike plus premium ignores the premium box",
     [](TurnoverSelection& s) { s.strikePlusPremium = s.expiryOnPremium = true; }},
    {"exchange NSE", [](TurnoverSelection& s) { s.exchange = "NSE"; }},
    {"without expiry trades", [](TurnoverSelection& s) { s.excludeExpiry = true; }},
    {"11 trades only", [](TurnoverSelection& s) { s.only11 = s.includeBfCf = true; }},
    {"one client", [](TurnoverSelection& s) { s.client = "C1"; }},
    {"one symbol", [](TurnoverSelection& s) { s.symbol = "USDINR"; }},
    {"one group", [](TurnoverSelection& s) { s.group = "G1"; }},
    {"branch B1 only", [](TurnoverSelection& s) { s.branch = "B1"; }},
    {"branch HO only takes the clients without one", [](TurnoverSelection& s) { s.branch = "HO"; }},
    {"branch B1 excluded keeps the head office",
     [](TurnoverSelection& s) {
         s.branch = "B1";
         s.branchMode = "Exclude";
     }},
    {"branch HO excluded",
     [](TurnoverSelection& s) {
         s.branch = "HO";
         s.branchMode = "Exclude";
     }},
    {"another branch mode narrows nothing",
     [](TurnoverSelection& s) {
         s.branch = "B1";
         s.branchMode = "Both";
     }},
    {"sub-branch HO", [](TurnoverSelection& s) { s.subBranch = "HO"; }},
    {"a range without trades", [](TurnoverSelection& s) { s.dateFrom = s.dateTo = QDate(2024, 1, 7); }},
};

class TurnoverQueryTest : public TurnoverFixture {
protected:
    // The base constructor has already inserted the clients, so the trades can follow here.
    TurnoverQueryTest() { addAll(standardBook()); }
};

TEST_F(TurnoverQueryTest, EveryGroupedKindAddsUpItsTradesOneByOneInTheKeysOrder) {
    for (const Case& c : kCases) {
        // A fresh selection for each case, so that no change carries over into the next.
        TurnoverSelection s = selection();
        c.change(s);
        for (const TurnoverKind kind : kGroupedKinds) {
            const QString where = QStringLiteral("%1, kind %2").arg(c.name).arg(int(kind));
            const auto want = expected(kind, book_, s);
            const auto rows = run(kind, s);
            // Stops the test when the counts differ, since the loop below indexes both lists with
            // the same number.
            ASSERT_EQ(rows.size(), want.size()) << where.toStdString();
            for (size_t i = 0; i < rows.size(); ++i) {
                const QString at = where + " row " + want[i].first;
                EXPECT_EQ(shownKey(kind, rows[i]), want[i].first) << where.toStdString();
                expectAmount(rows[i], "BROK", want[i].second.brok, at);
                expectAmount(rows[i], "TURNOVER", want[i].second.turnover, at);
                expectAmount(rows[i], "ACTIVETURNOVER", want[i].second.active, at);
                expectAmount(rows[i], "PASSIVETURNOVER", want[i].second.passive, at);
                // Checked before the amount, because NULL means that no lot size was known, while
                // zero is a real sum.
                EXPECT_EQ(rows[i].isNull("LOT"), !want[i].second.lot.has_value()) << at.toStdString();
                if (want[i].second.lot)
                    expectAmount(rows[i], "LOT", *want[i].second.lot, at);
            }
        }
    }
}

TEST_F(TurnoverQueryTest, ClientWiseSplitsFuturesFromOptionsAndBuysFromSells) {
    for (const Case& c : kCases) {
        TurnoverSelection s = selection();
        c.change(s);
        // Client code, then column name. A column that no trade touched reads as 0 further down,
        // which is what the row must show in place of NULL.
        std::map<QString, std::map<QString, double>> want;
        std::map<QString, std::optional<double>> lots;
        for (const BookTrade& t : book_) {
            if (!counts(t, s, true))
                continue;
            auto& w = want[t.client];
            const bool fut = QString::fromLatin1(t.instrument).startsWith("FUT");
            const QString side = fut ? "FUT" : "OPT";
            // The future columns use the traded price under every basis, while TURNOVER uses the
            // chosen one. In this book the two agree for futures, as they all have strike 0 and
            // none is assigned or exercised.
            const double v = tradeValue(t, fut ? tradePrice(t) : unitPrice(t, s), s);
            w[side + "BROK"] += t.brok;
            w["BROK"] += t.brok;
            w[side + (t.qty > 0 ? "BUYTURN" : "SELLTURN")] += v;
            w[side + "TURN"] += v;
            w["TURNOVER"] += tradeValue(t, unitPrice(t, s), s);
            if (QLatin1String(t.apflag ? t.apflag : "") == QLatin1String("A"))
                w["ACTIVETURNOVER"] += tradeValue(t, unitPrice(t, s), s);
            if (QLatin1String(t.apflag ? t.apflag : "") == QLatin1String("P"))
                w["PASSIVETURNOVER"] += tradeValue(t, unitPrice(t, s), s);
            if (const auto size = lotSize(t.symbol))
                lots[t.client] = lots[t.client].value_or(0) + lotsOf(t, *size);
        }
        const auto rows = run(TurnoverKind::ClientWise, s);
        ASSERT_EQ(rows.size(), want.size()) << c.name;
        // The map runs through the codes in ascending order, the order the rows are expected in,
        // so the two can be walked side by side.
        auto expectedClient = want.begin();
        for (const db::Row& r : rows) {
            const QString code = expectedClient->first;
            EXPECT_EQ(r.text("PAR_CODE"), code) << c.name;
            EXPECT_EQ(r.text("NAME"), (code + "          ").left(10) + "(" + kClients.at(code).name + ")");
            for (const char* column :
                 {"FUTBROK", "OPTBROK", "BROK", "FUTBUYTURN", "FUTSELLTURN", "FUTTURN", "OPTBUYTURN", "OPTSELLTURN",
                  "OPTTURN", "TURNOVER", "ACTIVETURNOVER", "PASSIVETURNOVER"}) {
                EXPECT_FALSE(r.isNull(column)) << column;
                expectAmount(r, column, expectedClient->second[column], QString(c.name) + " " + code);
            }
            // Reading a code that has no entry creates an empty one, so a client without any lot
            // size is expected to have a NULL.
            EXPECT_EQ(r.isNull("LOT"), !lots[code].has_value());
            ++expectedClient;
        }
    }
}

// Regrouping must not lose or double a trade. A row dropped for a NULL user, branch or CTCL id
// would show up here as a smaller total.
TEST_F(TurnoverQueryTest, EveryGroupingAddsUpToTheSameTotals) {
    TurnoverSelection s = selection();
    s.includeBfCf = true;
    double brok = 0, turnover = 0;
    for (const BookTrade& t : book_)
        if (counts(t, s, true)) {
            brok += t.brok;
            turnover += tradeValue(t, unitPrice(t, s), s);
        }
    // A copy, so that ClientWise can join; it has the two columns summed here but not the layout
    // of the grouped kinds.
    std::vector<TurnoverKind> kinds = kGroupedKinds;
    kinds.push_back(TurnoverKind::ClientWise);
    for (const TurnoverKind kind : kinds) {
        double b = 0, v = 0;
        for (const db::Row& r : run(kind, s)) {
            b += r.number("BROK");
            v += r.number("TURNOVER");
        }
        EXPECT_NEAR(b, brok, 1e-9) << int(kind);
        EXPECT_NEAR(v, turnover, 1e-6) << int(kind);
    }
}

TEST_F(TurnoverQueryTest, PricesFollowTheBasisChosen) {
    // One trade each: a cross-currency future at REF_PRICE 80 x 1.1 = 88, and
    // an exercised option of 2 x 1000 at strike 75 whatever its premium.
    TurnoverSelection s = selection();
    s.client = "C2";
    s.symbol = "EURUSD";
    EXPECT_DOUBLE_EQ(run(TurnoverKind::SymbolWise, s).at(0).number("TURNOVER"), 4000 * 88.0);
    s.client = "C1";
    s.symbol = "USDINR";
    // Leaves two trades of C1, the exercised option and the assigned one, both of 31 January and
    // so in a single row.
    s.dateFrom = QDate(2024, 1, 31);
    s.excludeExpiry = false;
    const auto exercised = [&](const TurnoverSelection& sel) {
        return run(TurnoverKind::ClientDateWise, sel).at(0).number("TURNOVER");
    };
    // The assigned sale of 3000 at strike 84 beside it.
    EXPECT_DOUBLE_EQ(exercised(s), 150000 + 3000 * 84.0);
    // On premium the same two trades are worth 820 and 60, or 880 in all, against 402,000 at their
    // strikes.
    s.expiryOnPremium = true;
    EXPECT_DOUBLE_EQ(exercised(s), 0.41 * 2000 + 3000 * 0.02);
}

// An option assigned at expiry without a premium turns nothing over, but the
// brokerage charged on it counts in every grouping, as the bills charged it.
TEST_F(TurnoverQueryTest, AnAssignmentWithoutAPriceCountsItsBrokerage) {
    TurnoverSelection s = selection();
    s.client = "C1";
    // Taken before the new trade goes in. The selection names one client, so there is a single row
    // to compare.
    const db::Row before = run(TurnoverKind::ClientWise, s).at(0);
    add({"C1", QDate(2024, 1, 31), "OPTCUR", "USDINR", QDate(2024, 1, 31), -2000, 0, 42, 84, "AS", "N"});
    const db::Row after = run(TurnoverKind::ClientWise, s).at(0);
    EXPECT_DOUBLE_EQ(after.number("BROK"), before.number("BROK") + 42);
    EXPECT_DOUBLE_EQ(after.number("OPTBROK"), before.number("OPTBROK") + 42);
    // Had the trade been valued at its strike, the turnover would grow by 168,000 and LOT by 2.
    for (const char* same : {"TURNOVER", "OPTTURN", "OPTSELLTURN", "LOT"})
        EXPECT_DOUBLE_EQ(after.number(same), before.number(same)) << same;
    // The client/pro split names its brokerage TOTBROK and spreads it over two rows, hence the sum
    // and the choice of column.
    for (const TurnoverKind kind : {TurnoverKind::None, TurnoverKind::InstrumentWise, TurnoverKind::ClientPro}) {
        double brok = 0;
        for (const db::Row& r : run(kind, s))
            brok += r.number(kind == TurnoverKind::ClientPro ? "TOTBROK" : "BROK");
        EXPECT_DOUBLE_EQ(brok, after.number("BROK")) << int(kind);
    }
}

// A future stored without a strike (older imports left it empty) is worth
// its price under "Strikeprice+Premium" too, rather than dropping out.
TEST_F(TurnoverQueryTest, AFutureWithoutAStrikeCountsAtItsPrice) {
    TurnoverSelection s = selection();
    s.strikePlusPremium = true;
    // Has to be read before the strikes are cleared. The first row is FUTCUR, as the rows are
    // sorted by instrument.
    const double withZero = run(TurnoverKind::InstrumentWise, s).at(0).number("TURNOVER");
    // In SQL a NULL strike makes the whole sum of strike and premium NULL, and SUM skips such a
    // row. Unless the strike is read as zero, these futures would vanish from the turnover.
    db().execute(QStringLiteral("UPDATE %1 SET STRIKEPRICE = NULL WHERE INSTRUMENT_TYPE = 'FUTCUR'")
                     .arg(table(tables::CUTRNMAST)));
    const auto rows = run(TurnoverKind::InstrumentWise, s);
    ASSERT_EQ(rows.at(0).text("INSTRUMENT_TYPE"), "FUTCUR");
    EXPECT_DOUBLE_EQ(rows.at(0).number("TURNOVER"), withZero);
    // Without this, two zero turnovers would pass as equal.
    EXPECT_GT(withZero, 0);
}

TEST_F(TurnoverQueryTest, MonthWiseJoinsAMonthsExpiriesOfEveryYear) {
    TurnoverSelection s = selection();
    // The wider range also takes in the trades of 29 December 2023 and 1 February 2024.
    s.dateFrom = QDate(2023, 12, 1);
    s.dateTo = QDate(2024, 12, 31);
    const auto rows = run(TurnoverKind::MonthWise, s);
    QStringList months;
    for (const db::Row& r : rows)
        months << r.text("EXPIRYDATE");
    // January of 2024 and of 2025 in one row, the months in their order.
    EXPECT_EQ(months, (QStringList{"JAN", "FEB", "DEC"}));
}

TEST_F(TurnoverQueryTest, MonthWiseNamesTheMonthOfAnyDay) {
    // Month ends, leap days and century years: the month is computed in
    // whole numbers both engines share.
    std::vector<QDate> days;
    // 2000 is a leap year and 2100 is not, so the last days tried include 29 February 2000 and 28
    // February 2100.
    for (int year : {1999, 2000, 2023, 2024, 2100})
        for (int month = 1; month <= 12; ++month) {
            days.push_back(QDate(year, month, 1));
            // The first of the next month less one day gives the last day of any month without a
            // table of lengths.
            days.push_back(QDate(year, month, 1).addMonths(1).addDays(-1));
        }
    for (const QDate& d : days) {
        // Leaves the new trade as the only row of each pass. book_ keeps growing meanwhile, but
        // this test does not read it.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
        add({"C1", kFrom, "FUTCUR", "USDINR", d, 1000, 83});
        const auto rows = run(TurnoverKind::MonthWise, selection());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].text("EXPIRYDATE"), QLocale::c().toString(d, "MMM").toUpper()) << d.toString().toStdString();
    }
}

TEST_F(TurnoverQueryTest, ClientProSplitsTheBookByTheProCodesTyped) {
    // The typed list and the codes that should count as pro. Empty entries between or around
    // commas are passed over, and blanks are not trimmed.
    const struct {
        const char* list;
        QStringList pro;
    } cases[] = {
        {"", {}},
        {"C1,,C3", {"C1", "C3"}},
        {",C2,", {"C2"}},
        // The code behind the blank is no client's: his trades stay in the client row.
        {"C1, C2", {"C1"}},
    };
    for (const auto& c : cases) {
        TurnoverSelection s = selection();
        s.proClients = c.list;
        s.group = "NOBODY";  // neither the group nor the branches narrow this kind
        s.branch = "NOWHERE";
        double clientBrok = 0, proBrok = 0, clientTurn = 0, proTurn = 0;
        // Counted without the client filters, to match a kind that ignores the group and branch
        // set above. Each trade goes to exactly one of the two sides.
        for (const BookTrade& t : book_)
            if (counts(t, s, false)) {
                const bool pro = c.pro.contains(t.client);
                (pro ? proBrok : clientBrok) += t.brok;
                (pro ? proTurn : clientTurn) += tradeValue(t, unitPrice(t, s), s);
            }
        const auto rows = run(TurnoverKind::ClientPro, s);
        // Both rows are expected even when nobody is pro.
        ASSERT_EQ(rows.size(), 2u) << c.list;
        EXPECT_EQ(rows[0].text("CLNT"), "CLIENT");
        EXPECT_EQ(rows[1].text("CLNT"), "PRO");
        EXPECT_NEAR(rows[0].number("TOTBROK"), clientBrok, 1e-9) << c.list;
        EXPECT_NEAR(rows[0].number("TURNOVER"), clientTurn, 1e-6) << c.list;
        // With no pro codes the PRO row has no brokerage to sum and shows NULL, which the next
        // check reads as zero.
        EXPECT_EQ(rows[1].isNull("TOTBROK"), c.pro.isEmpty()) << c.list;
        EXPECT_NEAR(rows[1].number("TOTBROK"), proBrok, 1e-9) << c.list;
        EXPECT_NEAR(rows[1].number("TURNOVER"), proTurn, 1e-6) << c.list;
        // These columns are expected to stay at zero in the client row, although the trades behind
        // it have such amounts.
        for (const char* zero :
             {"FUTBROK", "OPTBROK", "FUTTURN", "OPTTURN", "ACTIVETURNOVER", "PASSIVETURNOVER", "LOT"})
            EXPECT_EQ(rows[0].number(zero), 0) << zero;
    }
}

TEST_F(TurnoverQueryTest, CustodialKindsReadOnlyTheCustodialTrades) {
    // The last argument sends the trade to the custodial table. The standard book stays in the
    // ordinary one, so a single row below shows that the two are not mixed.
    add({"C2", QDate(2024, 1, 15), "FUTCUR", "USDINR", QDate(2024, 1, 29), 2000, 83.25, 3.5}, true);
    const TurnoverSelection s = selection();
    const auto none = run(TurnoverKind::CustodialNone, s);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].text("PAR_CODE"), "C2");
    EXPECT_DOUBLE_EQ(none[0].number("TURNOVER"), 2000 * 83.25);
    EXPECT_DOUBLE_EQ(none[0].number("LOT"), 2);
    const auto clients = run(TurnoverKind::CustodialClientWise, s);
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_DOUBLE_EQ(clients[0].number("FUTBUYTURN"), 2000 * 83.25);
    EXPECT_DOUBLE_EQ(clients[0].number("BROK"), 3.5);
    // The ordinary kind still returns the rows of the standard book.
    EXPECT_GT(run(TurnoverKind::None, s).size(), 1u);
}

// Needs no database: it only checks how a report type and the custodian box map to a kind. Each
// type has a plain kind, but only None and ClientWise have a custodial one.
TEST(TurnoverKindTest, CustodianTradesOnlyLeavesTwoKinds) {
    for (const QString& type : turnoverReportTypes()) {
        const auto plain = turnoverKind(type, false);
        ASSERT_TRUE(plain) << type.toStdString();
        const auto custodial = turnoverKind(type, true);
        if (type == "None")
            EXPECT_EQ(custodial, TurnoverKind::CustodialNone);
        else if (type == "ClientWise")
            EXPECT_EQ(custodial, TurnoverKind::CustodialClientWise);
        else
            EXPECT_FALSE(custodial) << type.toStdString();
    }
    // An empty type is treated as None, while an unknown one gives no kind at all.
    EXPECT_EQ(turnoverKind(QString(), false), TurnoverKind::None);
    EXPECT_FALSE(turnoverKind("Datewise", false));
}

// Puts quotes into every typed field. A value written into the SQL text would show up in it, break
// the statement or, as with the client here, match every trade.
TEST_F(TurnoverQueryTest, TypedValuesAreBoundNeverWritten) {
    TurnoverSelection s = selection();
    s.client = "C1' OR '1'='1";
    s.symbol = "X'Y";
    s.group = "G'";
    s.branch = "B'";
    s.subBranch = "S'";
    s.exchange = "N'SE";
    s.proClients = "A'1,B'2";
    // Walks the kinds by their numbers, 0 to 14, so a kind numbered higher is not covered until
    // this limit is raised.
    for (int k = 0; k <= 14; ++k) {
        const auto kind = static_cast<TurnoverKind>(k);
        const TurnoverStatement st = TurnoverQuery::statement(session, kind, s, true);
        EXPECT_FALSE(st.sql.contains("'1'='1") || st.sql.contains("X'Y") || st.sql.contains("N'SE") ||
                     st.sql.contains("A'1"))
            << k;
        // Running the statement also shows that the quoted values leave it valid SQL. No trade
        // matches them, so every kind comes back empty except the client/pro split, which keeps
        // its two rows.
        const auto rows = run(kind, s, true);
        EXPECT_EQ(rows.size(), kind == TurnoverKind::ClientPro ? 2u : 0u) << k;
    }
}

}  // namespace
}  // namespace velto::test
