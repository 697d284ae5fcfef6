/*
 * Runs StagingWriter against a day's table: lines go in through add(), stage() applies a
 * StagingPolicy and returns the counts, and the tests then read the table back. The first test
 * varies the policy and what the table already holds; the later ones look at row ids, stored
 * values, refused lines and client codes. stagedTrade() turns the short Line of a test into a full
 * trade, so a case names just the fields it is about. Bad lines are read after finishWriting(),
 * and a summary has to be asked for with keepSummary() before the first add().
 */
#include "TradeFixture.h"

#include "trades/McxMappingRules.h"
#include "trades/StagedTradeValidator.h"
#include "trades/StagingWriter.h"

namespace velto::test {
namespace {

using trades::DuplicateKey;
using trades::StagingPolicy;

// A line of a file as a reader hands it on.
struct Line {
    // The defaults make one complete line, so a case overrides just what it tests; designated
    // initializers must follow this order of declaration. A null pointer stands for a field the
    // file leaves empty.
    const char* trade = "1";
    const char* order = "100";
    int units = 2;
    const char* user = "777";
    const char* org = "CL001";
    const char* ctcl = nullptr;
    const char* status = "11";
    const char* tmid = "12345";
    double price = 51.25;
    const char* time = nullptr;
};

// A row of CUBRANCHFILE that switches a filter on.
struct Listed {
    const char* recordType;
    const char* code;  // BRANCHCODE, or CTCLID for "C"
    // Matches the filterExchange that keyed() sets. A row of another exchange, such as BSE, leaves
    // the filter off for an NSE import.
    const char* exchange = "NSE";
};

struct Case {
    const char* name;
    StagingPolicy policy;
    std::vector<Listed> listed;
    std::vector<Line> held;  // already in the day's table
    std::vector<Line> lines;
    // A line kept out by a filter or condition, its key not yet taken, is in neither count, so the
    // two need not add up to the number of lines: "status 16" has two lines and the counts 1 and
    // 0.
    qint64 imported, rejected;
    // Held rows are listed too, so the size is the held rows plus imported: one held and four
    // imported give the five rows of the case about sides.
    QStringList staged;  // the day's table afterwards: trade number and units of each row
};

QString text(const char* value) { return value ? QString::fromLatin1(value) : QString(); }

// The units serve as the quantity too, so a case about quantities changes both through .units. The
// date is the import day given to the writers below; a test that wants another day has to set it
// afterwards, and the writer then refuses the line.
trades::StagedTrade stagedTrade(const Line& l, qint64 lineNo) {
    trades::StagedTrade t;
    t.sourceLine = lineNo;
    t.tradeNo = text(l.trade);
    t.orderNo = text(l.order);
    t.units = l.units;
    t.quantity = l.units;
    t.userId = text(l.user);
    t.orgClientId = text(l.org);
    t.ctclId = text(l.ctcl);
    t.tradeStatus = text(l.status);
    t.tmId = text(l.tmid);
    t.tradePrice = l.price;
    t.tradeTime = text(l.time);
    t.tradeDate = QDate(2012, 3, 26);
    t.exchange = QStringLiteral("NSE");
    t.securityName = QStringLiteral("FUTCURUSDINR28MAR2012");
    return t;
}

StagingPolicy keyed(DuplicateKey key) {
    StagingPolicy p;
    p.key = key;
    p.filterExchange = QStringLiteral("NSE");
    return p;
}
// A filter switched on here takes effect just when CUBRANCHFILE lists something for the policy's
// exchange, hence the listed rows in the cases.
StagingPolicy filtered(bool a, bool v, bool c, bool stripsZeros = true) {
    StagingPolicy p = keyed(DuplicateKey::TradeOrderUnit);
    p.filterA = a;
    p.filterV = v;
    p.filterC = c;
    p.filterAStripsZeros = stripsZeros;
    return p;
}
StagingPolicy conditioned(bool tradeNo, bool tmId, bool status16) {
    StagingPolicy p = keyed(DuplicateKey::TradeOrderUnit);
    p.needsTradeNo = tradeNo;
    p.needsTmId = tmId;
    p.dropsStatus16 = status16;
    return p;
}

class StagingWriterTest : public TradeFixture {};

// A taken key is counted before a filter has its say: once trade 1 is held or staged, a later line
// of trade 1 with the unlisted user 778 is rejected, not silently left out. The other way round, a
// line left out by a filter takes no key: user 778 first and then l1 stages l1, with the counts 1
// and 0.
TEST_F(StagingWriterTest, CountsDuplicatesFiltersAndConditionsAsTheLinesGo) {
    using K = DuplicateKey;
    const Line l1{}, l2{.trade = "2", .order = "200"};
    // Keys compare numbers by value: 05 repeats 5, and 000123 repeats a held 123. A key with an
    // empty part matches nothing under TradeOrderUnit, so lines without an order number are all
    // staged; TradeOrderUnitOrSide falls back to member and client for them, and lets a repeat
    // through when the member is missing too. In the case of a sale's fills, the held 10:00:01
    // rejects the first line, one of the two 10:00:02 lines is staged, and so are both lines
    // without a time, which gives 3 and 2.
    const Case cases[] = {
        {"new lines", keyed(K::TradeOrderUnit), {}, {}, {l1, l2}, 2, 0, {"1|2", "2|2"}},
        {"a key the table holds", keyed(K::TradeOrderUnit), {}, {l1}, {l1, l2}, 1, 1, {"1|2", "2|2"}},
        {"a key twice in the file", keyed(K::TradeOrderUnit), {}, {}, {l1, l1}, 1, 1, {"1|2"}},
        {"a key again after numbers that rose",
         keyed(K::TradeOrderUnit),
         {},
         {},
         {l1, l2, {.trade = "3"}, {.trade = "10"}, l2},
         4,
         1,
         {"1|2", "2|2", "3|2", "10|2"}},
        {"a key again, its number written otherwise",
         keyed(K::TradeOrderUnit),
         {},
         {},
         {{.trade = "5"}, {.trade = "6"}, {.trade = "05"}},
         2,
         1,
         {"5|2", "6|2"}},
        {"trade and order with other units",
         keyed(K::TradeOrderUnit),
         {},
         {},
         {l1, {.units = -3}},
         2,
         0,
         {"1|2", "1|-3"}},
        {"trade and order alone", keyed(K::TradeOrder), {}, {l1}, {{.units = -3}, l2}, 1, 1, {"1|2", "2|2"}},
        {"trade, order and quantity", keyed(K::TradeOrderQuantity), {}, {l1}, {l1, {.units = 5}}, 1, 1, {"1|2", "1|5"}},
        {"trade numbers with leading zeros",
         keyed(K::TradeOrderUnit),
         {},
         {{.trade = "123"}},
         {{.trade = "000123"}, {.trade = "0124"}},
         1,
         1,
         {"123|2", "124|2"}},
        {"no user id: nowhere, and no block", keyed(K::TradeOrderUnit), {}, {}, {{.user = nullptr}, l1}, 1, 0, {"1|2"}},
        {"status 16", conditioned(false, false, true), {}, {}, {{.status = "16"}, l2}, 1, 0, {"2|2"}},
        {"no trade number", conditioned(true, false, false), {}, {}, {{.trade = nullptr}, l2}, 1, 0, {"2|2"}},
        {"no member id", conditioned(false, true, false), {}, {}, {{.tmid = nullptr}, l2}, 1, 0, {"2|2"}},
        {"A: stored with leading zeros",
         filtered(true, false, false),
         {{"A", "00777"}},
         {},
         {l1, {.trade = "2", .user = "778"}},
         1,
         0,
         {"1|2"}},
        {"A: compared as stored",
         filtered(true, false, false, false),
         {{"A", "00777"}},
         {},
         {l1, {.trade = "2", .user = "00777"}},
         1,
         0,
         {"2|2"}},
        {"A of another exchange is off",
         filtered(true, false, false),
         {{"A", "555", "BSE"}},
         {},
         {l1, l2},
         2,
         0,
         {"1|2", "2|2"}},
        {"V", filtered(false, true, false), {{"V", "CL001"}}, {}, {l1, {.trade = "2", .org = "CL002"}}, 1, 0, {"1|2"}},
        {"C: stored with leading zeros",
         filtered(false, false, true),
         {{"C", "000111"}},
         {},
         {{.ctcl = "111"}, {.trade = "2", .ctcl = "222"}, {.trade = "3"}},
         1,
         0,
         {"1|2"}},
        {"A and V together",
         filtered(true, true, false),
         {{"A", "777"}, {"V", "CL002"}},
         {},
         {l1, {.trade = "2", .org = "CL002"}, {.trade = "3", .user = "778", .org = "CL002"}},
         1,
         0,
         {"2|2"}},
        {"a filtered line blocks no later one",
         filtered(true, false, false),
         {{"A", "777"}},
         {},
         {{.user = "778"}, l1},
         1,
         0,
         {"1|2"}},
        {"a held key rejects a filtered line",
         filtered(true, false, false),
         {{"A", "777"}},
         {l1},
         {{.user = "778"}},
         0,
         1,
         {"1|2"}},
        {"a staged line rejects a later filtered one of its key",
         filtered(true, false, false),
         {{"A", "777"}},
         {},
         {l1, {.user = "778"}, l2},
         2,
         1,
         {"1|2", "2|2"}},
        {"a key with an empty part is no other line's",
         keyed(K::TradeOrderUnit),
         {},
         {{.order = nullptr}},
         {{.order = nullptr}, {.order = nullptr}},
         2,
         0,
         {"1|2", "1|2", "1|2"}},
        {"another order number is another trade",
         keyed(K::TradeOrder),
         {},
         {},
         {l1, {.order = "101"}},
         2,
         0,
         {"1|2", "1|2"}},
        {"the table's key and the file's earlier line each reject",
         keyed(K::TradeOrderUnit),
         {},
         {l1},
         {l1, l2, {.trade = "3"}, l2, {.trade = "3"}, l1},
         2,
         4,
         {"1|2", "2|2", "3|2"}},
        {"a sale's fills differ by their time",
         keyed(K::TradeOrderQuantitySaleTime),
         {},
         {{.units = -2, .time = "10:00:01"}},
         {{.units = -2, .time = "10:00:01"},
          {.units = -2, .time = "10:00:02"},
          {.units = -2, .time = "10:00:02"},
          {.units = -2},
          {.units = -2}},
         3,
         2,
         {"1|-2", "1|-2", "1|-2", "1|-2"}},
        {"a purchase's do not",
         keyed(K::TradeOrderQuantitySaleTime),
         {},
         {},
         {{.time = "10:00:01"}, {.time = "10:00:02"}},
         1,
         1,
         {"1|2"}},
        {"a side without an order number is known by its member and client",
         keyed(K::TradeOrderUnitOrSide),
         {},
         {{.order = nullptr}},
         {{.order = nullptr},
          {.order = nullptr, .org = "CL002"},
          {.order = nullptr, .org = "CL002"},
          {.order = nullptr, .tmid = nullptr},
          {.order = nullptr, .tmid = nullptr},
          {.order = "100"},
          {.order = "100"}},
         4,
         3,
         {"1|2", "1|2", "1|2", "1|2", "1|2"}},
        {"identical lines are as many trades",
         keyed(K::IdenticalLines),
         {},
         {},
         {l1, l1, l2},
         3,
         0,
         {"1|2", "1|2", "2|2"}},
        {"identical lines already staged",
         keyed(K::IdenticalLines),
         {},
         {l1},
         {l1, l1, {.price = 51.5}},
         2,
         1,
         {"1|2", "1|2", "1|2"}},
        {"a file again stages nothing", keyed(K::IdenticalLines), {}, {l1, l1}, {l1, l1}, 0, 2, {"1|2", "1|2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString day = prepareDay();
        // Nothing here commits the transaction, and the cases count on its rows being gone
        // afterwards. If the V row for CL001 stayed, the first line of "A and V together" would
        // pass both filters, and two lines would be staged instead of one.
        db::Transaction work(db());
        for (const Listed& l : c.listed)
            terminal(
                {{"EXCHANGE", QString::fromLatin1(l.exchange)},
                 {"RECORDTYPE", QString::fromLatin1(l.recordType)},
                 {QString::fromLatin1(l.recordType[0] == 'C' ? "CTCLID" : "BRANCHCODE"), QString::fromLatin1(l.code)}});
        // The columns that stagedTrade() leaves unset are written as null, so that a held row and
        // a line made from the same Line agree in them. IdenticalLines sets the held copies
        // against the file's: one held l1 uses up one of two l1 lines, and the other is staged.
        for (const Line& l : c.held)
            stage(day, {{"TRADENO", QString::fromLatin1(l.trade)},
                        {"ORDERNO", QString::fromLatin1(l.order)},
                        {"UNIT", l.units},
                        {"TRN_QTY", l.units},
                        {"ORGCLIENTID", QString::fromLatin1(l.org)},
                        {"USERID", text(l.user)},
                        {"BUYSELLIND", QVariant()},
                        {"TRADEPRICE", l.price},
                        {"ORDER_TIME", QVariant()},
                        {"TRADE_TIME", text(l.time)},
                        {"EXPIRYDATE", QVariant()},
                        {"STRIKEPRICE", QVariant()},
                        {"OPTIONTYPE", QVariant()},
                        {"INSTRUMENT_TYPE", QVariant()},
                        {"SYMBOL", QVariant()}});
        trades::StagingWriter writer(session, day, kDay);
        qint64 lineNo = 0;
        for (const Line& l : c.lines)
            writer.add(stagedTrade(l, ++lineNo));
        // stage() may follow add() directly. finishWriting() is called first in the tests that
        // look at bad lines or build a mapping in between.
        const trades::StagingCounts counts = writer.stage(c.policy);
        EXPECT_EQ(counts.imported, c.imported);
        EXPECT_EQ(counts.rejected, c.rejected);
        // ROW_ID settles the order among rows of one trade number, so 1|2 before 1|-3 also shows
        // that the file's order was kept.
        EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, UNIT FROM %1 ORDER BY TRADENO, ROW_ID").arg(table(day))),
                  c.staged);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT ROW_ID) FROM %1").arg(table(day))).toLongLong(),
                  c.staged.size());
    }
}

// The lines staged take the day's table's next row ids one after another,
// in the file's order, whether every line of the file is staged or some are
// kept out or already staged.
TEST_F(StagingWriterTest, StagedLinesTakeTheNextRowIdsInFileOrder) {
    // The trade numbers fall and rise, so ids given by trade number (3, 7, 9) could not pass for
    // ids given by file order (9, 3, 7).
    const Line first{.trade = "9", .order = "900"}, second{.trade = "3", .order = "300"},
        third{.trade = "7", .order = "700"}, held{.trade = "5", .order = "500"};
    const struct {
        const char* name;
        std::vector<Line> lines;
        // A line that is not staged leaves no gap: with the middle line dropped, trade 9 takes id
        // 41 and trade 7 takes 42, shown as 1 and 2.
        QStringList staged;  // trade number and row id past the held row's, by row id
    } cases[] = {
        {"every line", {first, second, third}, {"9|1", "3|2", "7|3"}},
        {"a line without user id", {first, {.trade = "3", .order = "300", .user = nullptr}, third}, {"9|1", "7|2"}},
        {"a line twice in the file", {first, second, first, third}, {"9|1", "3|2", "7|3"}},
        {"a line the table holds", {held, second, third}, {"3|1", "7|2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString day = prepareDay();
        db::Transaction work(db());
        // The highest ROW_ID is now 40, so the first line staged must get 41. The row has the
        // trade and order number of held, which is why that line is rejected in the last case.
        stage(day, {{"ROW_ID", 40}, {"TRADENO", 5}, {"ORDERNO", 500}});
        trades::StagingWriter writer(session, day, kDay);
        qint64 lineNo = 0;
        for (const Line& l : c.lines)
            writer.add(stagedTrade(l, ++lineNo));
        EXPECT_EQ(writer.stage(keyed(DuplicateKey::TradeOrder)).imported, c.staged.size());
        EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, ROW_ID - 40 FROM %1 WHERE ROW_ID > 40 ORDER BY ROW_ID")
                           .arg(table(day))),
                  c.staged);
    }
}

// Each kind of value a trade gives, as the day's table stores it: values
// the column takes as they stand and values the checker must round or read.
TEST_F(StagingWriterTest, EachValueIsStoredAsTheDayTableHoldsIt) {
    const QString day = prepareDay();
    db::Transaction work(db());
    trades::StagingWriter writer(session, day, kDay);
    // The price has seven decimals where the column keeps six, the order number has a leading zero
    // that a number drops, and the time set below ends in a space that must survive.
    trades::StagedTrade t = stagedTrade({.trade = "7", .order = "012", .units = -3, .price = 51.1234567}, 1);
    t.quantity = 1.5;
    t.netPrice = 51.25;
    t.tradeTime = QStringLiteral("10:15:20 ");
    t.bookType = QString();
    t.expiryDate = QDate(2012, 3, 28);
    writer.add(t);
    ASSERT_EQ(writer.stage(keyed(DuplicateKey::TradeOrderUnit)).imported, 1);
    const struct {
        const char* column;
        const char* holds;  // a condition on the staged row
        db::Params params;
    } cases[] = {
        {"TRADENO", "TRADENO = 7", {}},
        {"ORDERNO", "ORDERNO = 12", {}},
        {"UNIT", "UNIT = -3", {}},
        {"TRN_QTY", "TRN_QTY = 2", {}},  // NUMBER(15) rounds the half away from zero
        {"TRADEPRICE", "TRADEPRICE = 51.123457", {}},
        {"NETPRICE", "NETPRICE = 51.25", {}},
        {"TRADE_TIME", "TRADE_TIME = '10:15:20 '", {}},
        {"BOOKTYPE", "BOOKTYPE IS NULL", {}},
        {"TRADE_DATE", "TRADE_DATE = ?", {QDate(2012, 3, 26)}},
        {"EXPIRYDATE", "EXPIRYDATE = ?", {QDate(2012, 3, 28)}},
    };
    // The comparison is left to the database, so the way a number or date is turned into text
    // plays no part. One row was staged, so a count of 1 means that the condition holds for it.
    for (const auto& c : cases)
        EXPECT_EQ(count(day, QString::fromLatin1(c.holds), c.params), 1) << c.column;
}

TEST_F(StagingWriterTest, AValueTheDayTableCannotHoldMakesABadLine) {
    const QString day = prepareDay();
    db::Transaction work(db());
    trades::StagingWriter writer(session, day, kDay);
    writer.add(stagedTrade({.trade = "1234567890123456"}, 1));                   // TRADENO is NUMBER(15)
    writer.add(stagedTrade({.trade = "2", .org = "A-CLIENT-CODE-OF-21-C"}, 2));  // ORGCLIENTID is VARCHAR2(20)
    writer.add(stagedTrade({.trade = "3"}, 3));
    writer.finishWriting();
    ASSERT_EQ(writer.badLines().count(), 2);
    EXPECT_EQ(writer.badLines().kept()[0].line, 1);
    EXPECT_EQ(writer.badLines().kept()[0].reason,
              QStringLiteral("TRADENO: \"1234567890123456\" has more than 15 digits before its point"));
    EXPECT_EQ(writer.badLines().kept()[1].line, 2);
    EXPECT_EQ(writer.badLines().kept()[1].reason,
              QStringLiteral("ORGCLIENTID: \"A-CLIENT-CODE-OF-21-C\" is longer than 20 characters"));
    // A refused line does not hold up the others: the third is still staged, and the two bad ones
    // are not counted as imported.
    EXPECT_EQ(writer.stage(keyed(DuplicateKey::TradeOrderUnit)).imported, 1);
}

// A price the line before gave the column is stored as that line's was,
// and a price the column cannot hold is refused on every line that gives it.
TEST_F(StagingWriterTest, EachLinesPriceIsCheckedAsItsOwn) {
    const struct {
        const char* name;
        std::vector<double> prices;
        QStringList staged;  // trade number and millionths of the price
        std::vector<qint64> bad;
    } cases[] = {
        {"the same price again", {51.1234567, 51.1234567}, {"1|51123457", "2|51123457"}, {}},
        {"another price between", {51.1234567, 51.25, 51.1234567}, {"1|51123457", "2|51250000", "3|51123457"}, {}},
        {"too large twice", {1e9, 1e9, 51.5}, {"3|51500000"}, {1, 2}},
        {"too large between", {51.5, 1e9, 51.5}, {"1|51500000", "3|51500000"}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString day = prepareDay();
        db::Transaction work(db());
        trades::StagingWriter writer(session, day, kDay);
        // Each line needs its own trade number, or TradeOrder would reject it as a repeat. There
        // are three, so no case may give more than three prices.
        const char* const numbers[] = {"1", "2", "3"};
        for (std::size_t i = 0; i < c.prices.size(); ++i)
            writer.add(stagedTrade({.trade = numbers[i], .price = c.prices[i]}, qint64(i) + 1));
        writer.finishWriting();
        std::vector<qint64> bad;
        for (const files::BadLine& line : writer.badLines().kept())
            bad.push_back(line.line);
        EXPECT_EQ(bad, c.bad);
        writer.stage(keyed(DuplicateKey::TradeOrder));
        // The price is read back as whole millionths, which spares the test the text form of a
        // decimal: 51.1234567 is stored as 51.123457 and reads 51123457.
        EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, CAST(ROUND(TRADEPRICE * 1000000) AS INTEGER) FROM %1 "
                                      "ORDER BY TRADENO")
                           .arg(table(day))),
                  c.staged);
    }
}

// Lines staged with the codes their keys find: a key's own account code
// where the file's account is the client's code, a terminal's client over
// it, none for an unknown account; a line of another day is of no key of
// the run and would never be booked: it is a bad line, naming its day.
TEST_F(StagingWriterTest, StagedLinesTakeTheCodesTheirKeysFind) {
    const QDate otherDay = kDay.addDays(1);
    const struct {
        const char* name;
        std::vector<std::pair<Line, QDate>> lines;
        QStringList staged;  // trade number and client code, by trade number
    } cases[] = {
        {"own accounts", {{{.trade = "1"}, kDay}, {{.trade = "2", .org = "CL002"}, kDay}}, {"1|CL001", "2|CL002"}},
        {"a terminal's client",
         {{{.trade = "1"}, kDay}, {{.trade = "2", .user = "801"}, kDay}},
         {"1|CL001", "2|CL002"}},
        {"an unknown account", {{{.trade = "1"}, kDay}, {{.trade = "2", .org = "SH3"}, kDay}}, {"1|CL001", "2|-"}},
        {"a line of another day", {{{.trade = "1"}, kDay}, {{.trade = "2", .org = "CL002"}, otherDay}}, {"1|CL001"}},
    };
    // Set up once, before the transactions below, so that each case finds them. User 801 is tied
    // to CL002, so a line with that user and the default account CL001 must come out as CL002.
    terminal({{"BRANCHCODE", "801"}, {"CLIENTID", "CL002"}});
    contract();
    trades::ImportParams p = params({});
    p.basis = trades::ImportBasis::ActualCode;
    // The keys found by grouping the staged rows, or those the writer met
    // as it wrote them.
    for (const auto& c : cases)
        for (const bool summarized : {false, true}) {
            SCOPED_TRACE(
                qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.name), summarized ? "summarized" : "grouped")));
            const QString day = prepareDay();
            db::Transaction work(db());
            trades::StagingWriter writer(session, day, kDay);
            // The summary is kept in both rounds, but the grouped round passes null further down,
            // which makes the validator group the staged rows itself. Both rounds must reach the
            // same codes.
            writer.keepSummary();
            qint64 lineNo = 0;
            for (const auto& [line, date] : c.lines) {
                trades::StagedTrade t = stagedTrade(line, ++lineNo);
                t.tradeDate = date;
                writer.add(t);
            }
            writer.finishWriting();
            // This belongs between finishWriting() and stage(): the mapping is made from the lines
            // already written, and stage() needs it to give each line its code. The scope has to
            // name the exchange and day that the lines carry.
            const trades::StagedMapping mapping =
                trades::StagedTradeValidator(session, p, {})
                    .stagedMapping(trades::StagingWriter::incomingScope(QStringLiteral("NSE"), kDay),
                                   trades::commodityRules(trades::OwnTest::TmId),
                                   trades::StagedTradeValidator::Sizing::UnitsFromContracts,
                                   summarized ? writer.summary() : nullptr);
            ASSERT_TRUE(mapping.settled.clients);
            QStringList otherDays;
            for (const files::BadLine& bad : writer.badLines().kept())
                otherDays << QStringLiteral("%1: %2").arg(bad.line).arg(bad.reason);
            // Just the last case stages fewer lines than it has, one of two, so it alone expects a
            // bad line.
            EXPECT_EQ(
                otherDays,
                c.staged.size() < qsizetype(c.lines.size())
                    ? QStringList{QStringLiteral("2: TRADE_DATE: a line of 27-03-2012 in an import of 26-03-2012")}
                    : QStringList{});
            // An unknown account does not keep a line out: the one for SH3 is counted as imported
            // and has a null code, which the query below turns into a dash.
            EXPECT_EQ(writer.stage(keyed(DuplicateKey::TradeOrder), mapping).imported, c.staged.size());
            EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, COALESCE(CLIENTCODE, '-') FROM %1 ORDER BY TRADENO")
                               .arg(table(day))),
                      c.staged);
        }
}

}  // namespace
}  // namespace velto::test
