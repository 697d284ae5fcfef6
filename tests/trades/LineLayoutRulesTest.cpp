/*
 * Reads raw trade lines through each import layout and checks what comes out, with no import run
 * around the reading. A table of cases overwrites chosen fields of a layout's sample line, and
 * LineTradeFrame::readLine turns the result into a staged trade, a refusal with a reason, or
 * nothing at all. One column is then compared as text, so a single table can hold dates, numbers
 * and codes alike. A second test reads the untouched samples and expects the same trade from each
 * of them. Cases share no state: layout and line are built anew for each row.
 */
#include "LineLayoutFixture.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

using trades::LineTradeFrame;
using trades::StagedTrade;

// Finds a layout's sample by comparing the text of the procedure names, not the pointers. The
// reference points into what layoutSamples() hands out, so nothing is copied.
const LayoutSample& sample(const char* procedure) {
    for (const LayoutSample& s : layoutSamples())
        if (qstrcmp(s.procedure, procedure) == 0)
            return s;
    // A procedure name misspelt in the case table ends the test with an exception that carries the
    // name, instead of passing over the row.
    throw std::invalid_argument(procedure);
}

QString number(const std::optional<double>& v) { return v ? QString::number(*v) : QStringLiteral("NULL"); }

// The staged value of a column, as text.
QString column(const StagedTrade& t, const QString& name) {
    // The whole map is built on each call although one entry is read; that keeps the list of
    // columns in one place. Dates are written as yyyy-mm-dd, and an invalid date gives an empty
    // text.
    const std::map<QString, QString> values = {
        {"TRADENO", t.tradeNo},
        {"ORDERNO", t.orderNo},
        {"TRADE_DATE", t.tradeDate.toString(Qt::ISODate)},
        {"EXPIRYDATE", t.expiryDate.toString(Qt::ISODate)},
        {"INSTRUMENT_TYPE", t.instrumentType},
        {"SYMBOL", t.symbol},
        {"SECURITYNAME", t.securityName},
        {"STRIKEPRICE", number(t.strikePrice)},
        {"OPTIONTYPE", t.optionType},
        {"USERID", t.userId},
        {"ORGCLIENTID", t.orgClientId},
        {"VCODE", t.validCode},
        {"TMID", t.tmId},
        {"BUYSELLIND", t.buySell},
        {"UNIT", number(t.units)},
        {"TRN_QTY", number(t.quantity)},
        {"TRADEPRICE", number(t.tradePrice)},
        {"NETPRICE", number(t.netPrice)},
        {"TRADE_TIME", t.tradeTime},
        {"ORDER_TIME", t.orderTime},
        {"CTCLID", t.ctclId},
        {"TRADESTATUS", t.tradeStatus},
        {"EXCHANGE", t.exchange},
    };
    // at() throws std::out_of_range for a name the map lacks, where operator[] could not be used
    // on a const map. A new column in the cases therefore needs an entry above first.
    return values.at(name);
}

// One row of the rules table: which layout, what to change in its sample line, and what must come
// of it. The rows are plain data, so a new rule needs no new code as long as its column is known
// to column().
struct Case {
    const char* procedure;
    // Field position and new text. Positions count from 0 while the reader's messages count from
    // 1: a change to {13, ""} is reported as "field 14". Fields not named keep the sample's text,
    // and an empty map reads the sample as it is.
    std::map<int, QString> changes;
    const char* column;  // nullptr: the line is left out; "BAD": the line is bad
    // For a bad line this is the whole reason, compared in full; for a line left out it is not
    // looked at and stays nullptr.
    const char* expected;
    // Goes into ImportParams and can change the layout. It stands last with a default, so that
    // just the rows that need it have to name it.
    bool jov = false;
};

// Each layout's field rules, straight from the layouts' field tables.
const Case kCases[] = {
    // The exchange's own file.
    {"FOimportFTP", {}, "SECURITYNAME", "FUTCURUSDINR28MAR2012"},
    {"FOimportFTP", {{3, "FUTCUR "}}, "SECURITYNAME", "FUTCURUSDINR28MAR2012"},
    {"FOimportFTP", {{3, "FUTCUR "}}, "INSTRUMENT_TYPE", "FUTCUR"},
    {"FOimportFTP", {}, "OPTIONTYPE", "FX"},
    {"FOimportFTP", {{6, "CE"}, {5, "52.5"}, {3, "OPTCUR"}}, "OPTIONTYPE", "CE"},
    {"FOimportFTP", {{6, "CE"}, {5, "52.5"}, {3, "OPTCUR"}}, "STRIKEPRICE", "52.5"},
    // A future's strike is not read; an option's is a number, or 0 blank.
    {"FOimportFTP", {{5, "abc"}}, "STRIKEPRICE", "0"},
    {"FOimportFTP", {{6, "CE"}, {5, "8x1.5"}}, "BAD", "field 6: \"8x1.5\" is no number"},
    {"FOimportFTP", {{6, "PE"}, {5, " "}}, "STRIKEPRICE", "0"},
    {"FOimportFTP", {{6, ""}}, "OPTIONTYPE", ""},
    {"FOimportFTP", {{12, "2"}, {13, "5"}}, "UNIT", "-5"},
    {"FOimportFTP", {{12, "2"}, {13, "5"}}, "TRN_QTY", "-5"},
    // The exchange's file rounds as the bulk loader's whole-number column does.
    {"FOimportFTP", {{13, "2.5"}}, "UNIT", "3"},
    {"FOimportFTP", {{13, "3.5"}}, "UNIT", "4"},
    {"FOimportFTP", {{17, "123456789"}}, "TMID", "12345"},
    {"FOimportFTP", {{19, "15 MAR 2012 10:15:30"}}, "TRADE_TIME", "10:15:30"},
    {"FOimportFTP", {{20, "15 MAR 2012 09:59:01"}}, "TRADE_DATE", "2012-03-15"},
    {"FOimportFTP", {{23, "15 MAR 2012 09:59:01"}}, "ORDER_TIME", "09:59:01"},
    {"FOimportFTP", {{24, " 1234 "}}, "CTCLID", "1234"},
    {"FOimportFTP", {{10, " 0777 "}}, "USERID", "0777"},
    {"FOimportFTP", {{0, " 000123 "}}, "TRADENO", "000123"},
    {"FOimportFTP", {{14, "abc"}}, "BAD", "field 15: \"abc\" is no number"},
    {"FOimportFTP", {{13, ""}}, "BAD", "field 14: \"\" is no number"},
    {"FOimportFTP", {{0, "12A"}}, "BAD", "field 1: \"12A\" is no number"},
    {"FOimportFTP", {{4, "31 FEB 2012"}}, "BAD", "field 5: \"31 FEB 2012\" is no date (DD MON YYYY)"},
    {"FOimportFTP", {{23, "XX MAR 2012 10:00:00"}}, "BAD", "field 24: \"XX MAR 2012\" is no date"},
    // The single terminal: type before symbol, expiry without blanks.
    {"FOimportTXT", {}, "SECURITYNAME", "FUTCURUSDINR28MAR2012"},
    {"FOimportTXT", {}, "EXPIRYDATE", "2012-03-28"},
    {"FOimportTXT", {{6, ""}}, "OPTIONTYPE", "FX"},
    {"FOimportTXT", {{6, " XX "}}, "OPTIONTYPE", "FX"},
    {"FOimportTXT", {{13, "2"}, {14, "5"}}, "UNIT", "-5"},
    {"FOimportTXT", {{13, " 1"}}, "UNIT", "-2"},
    {"FOimportTXT", {{14, "3 lots"}}, "BAD", "field 15: \"3 lots\" is no number"},
    {"FOimportTXT", {{22, "15 MAR 2012 10:15:30"}}, "TRADE_DATE", "2012-03-15"},
    {"FOimportTXT", {{22, "15 MAR 2012 10:15:30"}}, "TRADE_TIME", "10:15:30"},
    {"FOimportTXT", {{25, "15 MAR 2012 10:15:29"}}, "ORDER_TIME", "10:15:29"},
    {"FOimportTXT", {{18, "123456789"}}, "TMID", "12345"},
    {"FOimportTXT", {}, "CTCLID", ""},
    {"FOimportTXT", {{15, "n/a"}}, "BAD", "field 16: \"n/a\" is no number"},
    // NOW: the client before its "-", the symbol before the type; a blank price
    // is 0, but no price or quantity is read by its leading digits.
    {"FOimportTXT_Now", {{16, "CL7731-SOMETEXT"}}, "ORGCLIENTID", "CL7731"},
    {"FOimportTXT_Now", {{16, "CL7731"}}, "ORGCLIENTID", "CL7731"},
    {"FOimportTXT_Now", {{16, "A-B-C"}}, "ORGCLIENTID", "A"},
    {"FOimportTXT_Now", {{16, "  "}}, "ORGCLIENTID", ""},
    {"FOimportTXT_Now", {}, "INSTRUMENT_TYPE", "FUTCUR"},
    {"FOimportTXT_Now", {}, "SYMBOL", "USDINR"},
    {"FOimportTXT_Now", {{6, ""}}, "OPTIONTYPE", "FX"},
    {"FOimportTXT_Now", {{12, " 2 "}, {13, "4"}}, "UNIT", "-4"},
    {"FOimportTXT_Now", {{12, " 2 "}, {13, "4"}}, "BUYSELLIND", "2"},
    {"FOimportTXT_Now", {{12, " 1 "}}, "UNIT", "2"},
    {"FOimportTXT_Now", {{14, "74.1250"}}, "TRADEPRICE", "74.125"},
    {"FOimportTXT_Now", {{14, ""}}, "NETPRICE", "0"},
    {"FOimportTXT_Now", {{14, "5x1.25"}}, "BAD", "field 15: \"5x1.25\" is no number"},
    {"FOimportTXT_Now", {{13, "5x1.25"}}, "BAD", "field 14: \"5x1.25\" is no number"},
    {"FOimportTXT_Now", {{10, ""}}, "USERID", ""},
    {"FOimportTXT_Now", {{19, "15 MAR 2012 10:15:30"}}, "TRADE_TIME", "10:15:30"},
    {"FOimportTXT_Now", {{23, "15 MAR 2012 10:15:29"}}, "ORDER_TIME", "10:15:29"},
    // NOTIS: "JOV" dates its trades dd-mm-yyyy.
    {"FOimportTXT_Notis", {{21, "15 Mar 2012 10:15:20"}}, "TRADE_DATE", "2012-03-15"},
    {"FOimportTXT_Notis", {{21, "15 Mar 2012 10:15:20"}}, "TRADE_TIME", "10:15:20"},
    {"FOimportTXT_Notis", {{21, "15-03-2012 10:15:20"}}, "TRADE_DATE", "2012-03-15", true},
    // The time follows the shorter date and its blank, whole.
    {"FOimportTXT_Notis", {{21, "15-03-2012 10:15:20"}}, "TRADE_TIME", "10:15:20", true},
    {"FOimportTXT_Notis", {{21, "15-03-2012  10:15:20"}}, "TRADE_TIME", "10:15:20", true},
    {"FOimportTXT_Notis", {{21, "15-03-2012 09:05:07"}}, "TRADE_TIME", "09:05:07", true},
    {"FOimportTXT_Notis", {{21, "15-03-2012 10:15:20"}}, "BAD", "field 22: \"15-03-2012 \" is no date"},
    {"FOimportTXT_Notis", {{13, " 1"}}, "UNIT", "-2"},
    {"FOimportTXT_Notis", {{14, "2.5"}}, "UNIT", "2"},
    {"FOimportTXT_Notis", {{14, "3.5"}}, "UNIT", "4"},
    {"FOimportTXT_Notis", {{6, " CE "}, {2, "OPTCUR"}}, "OPTIONTYPE", "CE"},
    {"FOimportTXT_Notis", {{26, " 42 "}}, "CTCLID", "42"},
    {"FOimportTXT_Notis", {{0, "000123"}}, "TRADENO", "000123"},
    // Fast Trade: user id from field 16 before its "-", in capitals; field 10 only gates.
    {"FOimport_FastTrd", {{16, "ab12-7"}}, "USERID", "AB12"},
    {"FOimport_FastTrd", {{16, " ab12 "}}, "USERID", "AB12"},
    {"FOimport_FastTrd", {{16, ""}}, "USERID", ""},
    {"FOimport_FastTrd", {{10, " "}}, nullptr, nullptr},
    {"FOimport_FastTrd", {{6, "CE"}, {5, "52x"}}, "BAD", "field 6: \"52x\" is no number"},
    {"FOimport_FastTrd", {{6, "CE"}, {5, " 52.5 "}}, "STRIKEPRICE", "52.5"},
    {"FOimport_FastTrd", {{17, "CL0012345"}}, "TMID", "CL001"},
    {"FOimport_FastTrd", {{20, "26 MAR 2012 11:00:00"}}, "TRADE_TIME", "11:00:00"},
    {"FOimport_FastTrd", {{4, "27 Jan 2015"}}, "SECURITYNAME", "FUTCURUSDINR27JAN2015"},
    {"FOimport_FastTrd", {{6, ""}}, "OPTIONTYPE", ""},
    // Greek: blank option type is a future; the "V" filter reads the whole terminal field.
    {"FOimport_Greek", {{10, "1234-A"}}, "USERID", "1234"},
    {"FOimport_Greek", {{10, "1234-A"}}, "VCODE", "1234-A"},
    {"FOimport_Greek", {{10, "ab12"}}, "USERID", "AB12"},
    {"FOimport_Greek", {{6, ""}}, "OPTIONTYPE", "FX"},
    {"FOimport_Greek", {{6, "XX"}}, "OPTIONTYPE", "XX"},
    {"FOimport_Greek", {{12, "S"}}, "UNIT", "-2"},
    {"FOimport_Greek", {{12, ""}}, "BUYSELLIND", ""},
    {"FOimport_Greek", {{4, "28 MAR 2012"}}, "SECURITYNAME", "FUTCURUSDINR28MAR2012"},
    {"FOimport_Greek", {{4, "28MAR2012"}}, "SECURITYNAME", "FUTCURUSDINR28MAR2012"},
    {"FOimport_Greek", {{20, "26 MAR 2012"}}, "TRADE_TIME", ""},
    {"FOimport_Greek", {{21, "26 MAR 2012 09:00:00"}}, "ORDER_TIME", "09:00:00"},
    // The back office: expiry "DD-MON-YYYY" read from 28MAR2012, case made one.
    {"FOimport_corvex", {}, "EXPIRYDATE", "2012-03-28"},
    // Each line its own dates and contract, whatever the line before held.
    {"FOimport_corvex", {{4, "27APR2012"}}, "EXPIRYDATE", "2012-04-27"},
    {"FOimport_corvex", {{4, "27APR2012"}, {22, "27 Mar 2012 10:15:01"}}, "TRADE_DATE", "2012-03-27"},
    {"FOimport_corvex", {}, "TRADE_DATE", "2012-03-26"},
    {"FOimport_corvex", {{4, "27APR2012"}}, "SECURITYNAME", "FUTCURUSDINR27APR2012"},
    {"FOimport_corvex", {{2, "OPTCUR"}, {4, "27APR2012"}}, "SECURITYNAME", "OPTCURUSDINR27APR2012"},
    {"FOimport_corvex", {{2, "OPTCUR"}, {3, "EURINR"}, {4, "27APR2012"}}, "SECURITYNAME", "OPTCUREURINR27APR2012"},
    {"FOimport_corvex", {{3, "usdinr"}}, "SECURITYNAME", "FUTCURUSDINR28MAR2012"},
    {"FOimport_corvex", {{6, ""}}, "OPTIONTYPE", ""},
    {"FOimport_corvex", {{6, "XX"}}, "OPTIONTYPE", "FX"},
    {"FOimport_corvex", {{14, "2"}}, "UNIT", "-2"},
    {"FOimport_corvex", {{14, "2"}}, "BUYSELLIND", "2"},
    {"FOimport_corvex", {}, "CTCLID", " 111111111111000"},
    {"FOimport_corvex", {{16, ""}}, "BAD", "field 17: \"\" is no number"},
};

// The numbers show where layouts part ways. A quantity of 2.5 is staged as 3 by FOimportFTP but as
// 2 by FOimportTXT_Notis, while 3.5 gives 4 in both: the first rounds a half up, the second to the
// even neighbour. In both, side "2" turns the units negative, so side 2 with quantity 5 is staged
// as -5.
TEST(LineLayoutRules, EachLayoutReadsItsFieldsAsItsFileWritesThem) {
    for (const Case& c : kCases) {
        const LayoutSample& s = sample(c.procedure);
        trades::ImportParams params;
        params.jov = c.jov;
        // The layout is asked for with the case's parameters because it depends on them.
        // "15-03-2012 10:15:20" is read as 15 March with jov set; without it eleven characters are
        // taken for the date, and "15-03-2012 " with its trailing blank is refused.
        const trades::LineLayout layout = s.frame()->layoutFor(params);
        // The exchange is handed in by the caller, not read from the line.
        const auto trade = LineTradeFrame::readLine(layout, s.line(c.changes), QStringLiteral("NSE"));
        // A failed check inside a loop does not tell which row it was at, so the text names the
        // layout, the column and the changed line. A null column must be replaced here, since
        // adding a null pointer to a std::string is undefined.
        const std::string what = std::string(c.procedure) + " " + (c.column ? c.column : "left out") + " " +
                                 s.line(c.changes).join(QLatin1Char(',')).toStdString();
        // Bad lines are dealt with before the assertion below, which would take their refusal for
        // a failure. The null test comes first because qstrcmp is meant for two real strings here
        // and a null column has its own meaning.
        if (c.column && qstrcmp(c.column, "BAD") == 0) {
            EXPECT_EQ(trade.reason(), QString::fromLatin1(c.expected)) << what;
            continue;
        }
        // From here on the line must have been read without a refusal. ASSERT leaves the whole
        // test, so the rows after a failing one are not tried; the EXPECT checks let the loop go
        // on.
        ASSERT_TRUE(trade) << what << ": " << trade.reason().toStdString();
        // A line left out is no error: the reading succeeds but holds an empty optional.
        // FOimport_FastTrd does this when field 10 is blank.
        if (!c.column) {
            EXPECT_FALSE(trade->has_value()) << what;
            continue;
        }
        // Must stand before the double dereference below: the first star opens the reading's
        // result, the second the optional trade inside it.
        ASSERT_TRUE(trade->has_value()) << what;
        EXPECT_EQ(column(**trade, QString::fromLatin1(c.column)), QString::fromLatin1(c.expected)) << what;
    }
}

// The samples differ in field order, date form and side codes, yet must give one and the same
// trade. The shared values here are what the cases above build on, such as the 2 units that become
// -2 when just the side is changed.
TEST(LineLayoutRules, EverySampleStagesOneFutureOfTheDayInTheExchangesForm) {
    for (const LayoutSample& s : layoutSamples()) {
        const auto trade = LineTradeFrame::readLine(s.frame()->layoutFor({}), s.line(), QStringLiteral("NSE"));
        // The two conditions are tested in this order because has_value() may be asked only of a
        // line that was not refused.
        ASSERT_TRUE(trade && trade->has_value()) << s.procedure << ": " << trade.reason().toStdString();
        // Refers into trade, which lives until the end of the loop's round.
        const StagedTrade& t = **trade;
        EXPECT_EQ(t.tradeDate, QDate(2012, 3, 26)) << s.procedure;
        EXPECT_EQ(t.securityName, QStringLiteral("FUTCURUSDINR28MAR2012")) << s.procedure;
        // Units are an optional; an empty one is unequal to 2, so this also fails when no number
        // was staged.
        EXPECT_EQ(t.units, 2) << s.procedure;
        // Exact comparison is fine here: 51.25 is 205/4 and has an exact binary form.
        EXPECT_EQ(t.tradePrice, 51.25) << s.procedure;
        EXPECT_EQ(t.userId, QStringLiteral("777")) << s.procedure;
        EXPECT_EQ(t.orgClientId, QStringLiteral("CL001")) << s.procedure;
        EXPECT_EQ(t.orderNo, QStringLiteral("1100000000001001")) << s.procedure;
        EXPECT_EQ(t.tradeTime, QStringLiteral("10:15:01")) << s.procedure;
        // Five constant fields are joined and compared as one text, with the same result for each
        // layout.
        EXPECT_EQ(t.bookType + t.bookTypeName + t.marketType + t.openCloseFlag + t.brokerageFlag,
                  QStringLiteral("RLRL01OPENNN"))
            << s.procedure;
        EXPECT_EQ(t.exchange, QStringLiteral("NSE"));
        // lineDate takes the day from a line without building a trade. It has to agree with the
        // staged trade date above, or a file could be judged by one day and staged under another.
        EXPECT_EQ(LineTradeFrame::lineDate(s.frame()->layoutFor({}), s.line()), QDate(2012, 3, 26)) << s.procedure;
    }
}

}  // namespace
}  // namespace velto::test
