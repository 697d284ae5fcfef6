/*
 * Checks the margin statement before it becomes a file: the rows it is built from, its text, the
 * printer chosen and the cases in which it is refused. The data-driven part turns the request.json
 * of each case folder into a request and compares rows and text with the files beside it. The
 * other tests start from a seeded case and change one thing, such as a second price for a scrip or
 * the list of printers. Firm differences come from the company name or prefix in the session, so
 * these are set before the request is used.
 */
#include "TestDatabase.h"
#include "margin/MarginEditRules.h"
#include "margin/MarginFirmVariants.h"
#include "margin/MarginStatement.h"

#include <QJsonObject>

namespace velto::margin {
namespace {

// Starts from the request that the exchange's own rules give and then lays the JSON fields over
// it. Whatever the JSON does not cover, such as the margin rules, keeps the exchange's value.
MarginStatementRequest requestOf(const QJsonObject& o) {
    // A key left out of the JSON gives an empty string and so an invalid date, which stands for a
    // field left blank.
    const auto day = [&](const char* key) {
        return QDate::fromString(o.value(QLatin1String(key)).toString(), Qt::ISODate);
    };
    // A missing flag reads as false, so a case needs to name just the options it turns on.
    const auto flag = [&](const char* key) { return o.value(QLatin1String(key)).toBool(); };
    static const QHash<QString, StatementKind> kinds{{QStringLiteral("Report1"), StatementKind::Report1},
                                                     {QStringLiteral("Report2"), StatementKind::Report2},
                                                     {QStringLiteral("Report3"), StatementKind::Report3},
                                                     {QStringLiteral("Daily Margin"), StatementKind::DailyMargin}};
    const QString exchange = o.value(QLatin1String("exchange")).toString();
    MarginStatementRequest r = MarginEditRules::of(exchange).statementRequest(exchange);
    r.marginDate = day("marginDate");
    r.collateralPriceDate = day("collateralPriceDate");
    r.asOnDate = day("asOnDate");
    r.rateDate = day("rateDate");
    // A kind not in the table gives the enum's zero value without an error, so the names in
    // request.json must match the table exactly.
    r.kind = kinds.value(o.value(QLatin1String("kind")).toString());
    r.newForm = flag("newForm");
    r.shortOnly = flag("shortOnly");
    r.ignoreIlliquid = flag("ignoreIlliquid");
    r.excludeElm = flag("excludeElm");
    r.client = o.value(QLatin1String("client")).toString();
    return r;
}

// The rows as the shape gives them: the fields, then a line a row, NULL as "~".
QString rowsText(const report::RowSource& rows) {
    // The field names come first, so a renamed or reordered column shows up even when a case has
    // no rows.
    QStringList lines{rows.fields().join(QLatin1Char('|'))};
    rows.open([&](const QVariantList& row) {
        QStringList values;
        // NULL is tested before the types, because a null value still has a type and would
        // otherwise print as an empty date or a 0. Numbers are written with up to 15 significant
        // digits: 250.0 becomes 250, and a sum stored as 0.30000000000000004 becomes 0.3, so
        // rounding noise does not break a comparison.
        for (const QVariant& v : row) {
            if (v.isNull())
                values << QStringLiteral("~");
            else if (v.typeId() == QMetaType::QDate)
                values << v.toDate().toString(QStringLiteral("dd-MM-yyyy"));
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int)
                values << QString::number(v.toDouble(), 'g', 15);
            else
                values << v.toString();
        }
        lines << values.join(QLatin1Char('|'));
    });
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Each folder of tests/data/margin/statements: the day seeded, the
// request with the firm's name, the shape's rows and the statement's text.
class StatementCases : public test::DatabaseTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StatementCases, RowsAndTextAsExpected) {
    const test::DataCase c(QString::fromStdString(GetParam()));
    seed(c);
    const QJsonObject json = c.json(QStringLiteral("request.json"));
    session.vars.companyName = json.value(QLatin1String("companyName")).toString();
    // The prefix is the first three characters of the name: "TIZ SECURITIES LTD" gives "TIZ". It
    // must be set before the firm's variant is looked up below.
    session.vars.compPrefix = session.vars.companyName.left(3);
    MarginStatementRequest request = requestOf(json);
    request.pinCollateralPrices = MarginFirmVariants::of(session.vars).pinnedCollateralPrices;

    // Rows are compared before the text. If both differ, the data is the place to look; if the
    // text alone differs, it is the layout.
    c.expectText(QStringLiteral("rows.txt"), rowsText(marginStatementRows(session, request)));
    // No printers are passed in, so the result does not depend on the machine and the printer name
    // must be empty.
    const PreparedStatement prepared = prepareMarginStatement(session, request, {});
    EXPECT_TRUE(prepared.printer.isEmpty());
    c.expectText(QStringLiteral("expected.txt"), prepared.report->text(statementText(request)));
}

// A case is a folder, so a new one needs no change here: dataCases() finds it, and the test is
// named after it.
INSTANTIATE_TEST_SUITE_P(Cases, StatementCases,
                         ::testing::ValuesIn(test::dataCases(QStringLiteral("margin/statements"))), test::CaseName());

class MarginStatementTest : public test::DatabaseTest {
protected:
    MarginStatementTest() {
        seed(test::DataCase(QStringLiteral("margin/statements/securities-daily-margin")));
        session.vars.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
        // The request is read from the same case that was seeded, so its dates and exchange fit
        // the rows.
        request = requestOf(test::DataCase(QStringLiteral("margin/statements/securities-daily-margin"))
                                .json(QStringLiteral("request.json")));
    }
    MarginStatementRequest request;
};

TEST_F(MarginStatementTest, AScripPricedTwiceIsRefusedByName) {
    // S1 is deposited and already priced, so this second price, 251, makes the holding's value
    // ambiguous. Joining both would list the holding twice.
    insert(tables::SECURITYVALUEPRICE,
           {{QStringLiteral("SCRIPCD"), QStringLiteral("S1")}, {QStringLiteral("CLOSPRICE"), 251}});
    // Not deposited: no matter.
    for (int i = 0; i < 2; ++i)
        insert(tables::SECURITYVALUEPRICE,
               {{QStringLiteral("SCRIPCD"), QStringLiteral("S8")}, {QStringLiteral("CLOSPRICE"), 1}});
    // Another kind of exception is not caught here and would fail the test as well, so a plain
    // database error cannot pass for the refusal.
    try {
        marginStatementRows(session, request);
        FAIL() << "a scrip with two prices was taken";
    } catch (const StatementRefused& refused) {
        EXPECT_EQ(refused.text(), QStringLiteral("Scrip S1 has 2 prices in SECURITYVALUEPRICE"));
    }
    // "KWO*" values at the price day alone: the undated second price is not joined.
    request.pinCollateralPrices = true;
    // The added price has no date, so a join on the price day leaves it out and a single price
    // remains.
    request.collateralPriceDate = QDate(2024, 1, 4);
    EXPECT_NO_THROW(marginStatementRows(session, request));
    // Pinning is switched off again first, so the next call shows that the old form accepts the
    // doubled price by itself.
    request.pinCollateralPrices = false;
    request.newForm = false;
    EXPECT_NO_THROW(marginStatementRows(session, request));
}

class RatesStatementTest : public test::DatabaseTest {
protected:
    RatesStatementTest() {
        const test::DataCase c(QStringLiteral("margin/statements/rates-daily-margin"));
        seed(c);
        // Name and prefix are both set by hand, as nothing in the fixture derives one from the
        // other.
        session.vars.companyName = QStringLiteral("TIZ SECURITIES LTD");
        session.vars.compPrefix = QStringLiteral("TIZ");
        request = requestOf(c.json(QStringLiteral("request.json")));
    }
    // Adds one rate for S1 on the given day. The seeded case already rates S1 on the rate date, so
    // a call for that same day makes two.
    void rate(const QDate& day) {
        insert(tables::RATEFILE, {{QStringLiteral("RATE_CODE"), QStringLiteral("S1")},
                                  {QStringLiteral("RATE_SETTNO"), QStringLiteral("N")},
                                  {QStringLiteral("WDATE"), day},
                                  {QStringLiteral("CLOS"), 261}});
    }
    MarginStatementRequest request;
};

// One day's rate file listing a deposited scrip twice would show its
// holding twice at the firm that values at the day's rates.
TEST_F(RatesStatementTest, AScripRatedTwiceOnTheRateDayIsRefusedByName) {
    // Another day's rate is no second price.
    rate(request.rateDate.addDays(-1));
    EXPECT_NO_THROW(marginStatementRows(session, request));
    rate(request.rateDate);
    // The duplicate must be refused under both settings of the margin rules.
    for (const bool regularAndSpecial : {false, true}) {
        request.rules.regularAndSpecialMargins = regularAndSpecial;
        try {
            marginStatementRows(session, request);
            // ADD_FAILURE and not FAIL, which would return from the test and skip the second
            // setting.
            ADD_FAILURE() << "a scrip with two rates was taken";
        } catch (const StatementRefused& refused) {
            EXPECT_EQ(refused.text(), QStringLiteral("Scrip S1 has 2 prices in RATEFILE"));
        }
    }
}

TEST_F(MarginStatementTest, TheListsGoToTheLastDotMatrixPrinterInstalled) {
    request.kind = StatementKind::Report2;
    // Two entries qualify: the first, whose description has the Epson LQ model, and the third,
    // which has it in its name with no description. The last match wins, so the third is expected
    // and the laser between them is passed over.
    const std::vector<report::PrinterInfo> installed{
        {QStringLiteral("Epson_LQ_2070"), QStringLiteral("Epson LQ-2070 ESC/P 2")},
        {QStringLiteral("office"), QStringLiteral("Laser")},
        {QStringLiteral("Epson LQ-1070 ESC/P 2"), {}}};
    PreparedStatement list = prepareMarginStatement(session, request, installed);
    EXPECT_EQ(list.printer, QStringLiteral("Epson LQ-1070 ESC/P 2"));
    // The name is held twice, in the prepared statement and in the report itself, and the two have
    // to agree.
    EXPECT_EQ(list.report->printer(), list.printer);

    // Without a dot matrix printer the name stays empty rather than falling to the first one
    // installed.
    list = prepareMarginStatement(session, request, {{QStringLiteral("office"), QStringLiteral("Laser")}});
    EXPECT_TRUE(list.printer.isEmpty());
    EXPECT_TRUE(list.report->printer().isEmpty());

    // The daily margin statement ignores the list printer, even with matching ones installed,
    // until the flag below asks for it.
    request.kind = StatementKind::DailyMargin;
    const PreparedStatement daily = prepareMarginStatement(session, request, installed);
    EXPECT_TRUE(daily.printer.isEmpty());
    EXPECT_TRUE(daily.report->printer().isEmpty());

    // MCX-SX's firms that print the client's statement on the lists' printers.
    request.dailyMarginOnListPrinter = true;
    EXPECT_EQ(prepareMarginStatement(session, request, installed).printer, QStringLiteral("Epson LQ-1070 ESC/P 2"));
}

// These prefixes are compared whole and with case: CORX, cor and Q fail where COR and "Q V" pass,
// blank included. An empty prefix matches no firm.
TEST(MarginFirmVariantsTest, TheStatementPrinterFirmsAreKnownByTheirExactPrefix) {
    const std::pair<const char*, bool> cases[] = {{"COR", true},  {"KUF", true}, {"Q V", true}, {"CORX", false},
                                                  {"cor", false}, {"Q", false},  {"", false}};
    for (const auto& [prefix, onListPrinter] : cases) {
        ProgramVars vars;
        vars.compPrefix = QString::fromLatin1(prefix);
        EXPECT_EQ(MarginFirmVariants::of(vars).statementOnListPrinter, onListPrinter) << prefix;
    }
    // The price rule is looser than the printer rule: a prefix that begins with KWO is enough, so
    // KWOX counts, while XKWO, with KWO further in, does not.
    for (const auto& [prefix, pinned] : {std::pair{"KWO", true}, {"KWOX", true}, {"XKWO", false}}) {
        ProgramVars vars;
        vars.compPrefix = QString::fromLatin1(prefix);
        EXPECT_EQ(MarginFirmVariants::of(vars).pinnedCollateralPrices, pinned) << prefix;
    }
}

}  // namespace
}  // namespace velto::margin
