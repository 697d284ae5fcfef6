/*
 * Runs the turnover report over a small book of trades and compares the text it lays out with
 * stored statements, named after the report type. The fixture's constructor adds the trades,
 * request() builds the selection, and the tests send such requests through turnoverReport for the
 * finished report and through turnoverData for the rows. Two further tests look at the leading
 * columns of each row and at the printer the report picks.
 */
#include "DataCase.h"
#include "TurnoverFixture.h"
#include "reports/turnover/TurnoverReport.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

// Lower-cases the type and turns each character that is neither a letter nor a digit into a
// hyphen. "ClientWise" gives "clientwise.txt", or "custodial-clientwise.txt" for the custodian's
// trades, so both sets of statements can share one folder.
QString fileName(const QString& type, bool custodial) {
    QString name = type.toLower();
    for (QChar& c : name)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('-');
    return (custodial ? QStringLiteral("custodial-") : QString()) + name + QStringLiteral(".txt");
}

class TurnoverReportTest : public TurnoverFixture {
protected:
    TurnoverReportTest() {
        addAll(standardBook());
        // The custodial test below expects exactly one row, so trades added here have to keep that
        // count.
        add({"C2", QDate(2024, 1, 15), "FUTCUR", "USDINR", QDate(2024, 1, 29), 2000, 83.25, 3.5}, true);
    }
    TurnoverReportRequest request(const QString& type, bool custodial = false) const {
        TurnoverReportRequest r;
        r.selection = selection();
        r.selection.includeBfCf = true;
        r.selection.custodianOnly = custodial;
        r.reportType = type;
        return r;
    }
    const DataCase statements{QStringLiteral("reports/turnover/statements")};
};

// Every kind reports its own statement, under the client-wise layout or the grouped one.
TEST_F(TurnoverReportTest, EveryReportTypeLaysOutItsOwnStatement) {
    for (const QString& type : turnoverReportTypes()) {
        const auto r = turnoverReport(session, request(type));
        ASSERT_TRUE(r) << type.toStdString();
        EXPECT_EQ(r->name(), type == "ClientWise" ? "TurnBrokCo1Rpt_NEW" : "TurnBrokCo1Rpt");
        statements.expectText(fileName(type, false), r->text(kTurnoverText));
    }
}

// Older versions reported the trade book whatever the box said, so the
// report of a custodial grid showed other trades than the grid.
TEST_F(TurnoverReportTest, CustodianTradesOnlyReportsWhatTheGridShows) {
    for (const QString& type : turnoverReportTypes()) {
        const auto r = turnoverReport(session, request(type, true));
        // For custodial trades only None and ClientWise give a report. The other types must give
        // neither a report nor rows, so no stored statement is read for them.
        if (type != "None" && type != "ClientWise") {
            EXPECT_FALSE(r) << type.toStdString();
            EXPECT_TRUE(turnoverData(session, request(type, true)).collect().rows.empty());
            continue;
        }
        ASSERT_TRUE(r);
        const auto rows = turnoverData(session, request(type, true)).collect();
        ASSERT_EQ(rows.rows.size(), 1u) << type.toStdString();
        statements.expectText(fileName(type, true), r->text(kTurnoverText));
    }
}

TEST_F(TurnoverReportTest, EveryRowCarriesThePeriodAndTheExchangeAsShown) {
    for (const char* exchange : {"All", "NSE"}) {
        TurnoverReportRequest r = request("SymbolWise");
        r.selection.exchange = exchange;
        const report::ReportData data = turnoverData(session, r).collect();
        // Without this check an empty result would pass, since the loop below would compare
        // nothing.
        ASSERT_FALSE(data.rows.empty());
        for (const QVariantList& row : data.rows) {
            EXPECT_EQ(row.at(0).toString(), "02-01-2024");
            EXPECT_EQ(row.at(1).toString(), "31-01-2024");
            EXPECT_EQ(row.at(2).toString(), exchange);
        }
    }
}

TEST_F(TurnoverReportTest, KnownPrintersTakeTheReportByTheirExactName) {
    // Capitals count: "EPSON LQ-2070 ESC/P 2" is not the known name and chooses nothing. A known
    // printer is found even when it is second in the list, and with none installed the name stays
    // empty.
    const struct {
        std::vector<report::PrinterInfo> installed;
        QString chosen;
    } cases[] = {
        {{{"Epson LQ-2070 ESC/P 2", {}}}, "Epson LQ-2070 ESC/P 2"},
        {{{"EPSON LQ-2070 ESC/P 2", {}}}, {}},
        {{{"Epson LQ-1070 ESC/P 2", {}}, {"EPSON LQ-2090 ESC/P 2 Ver 2.0", {}}}, "EPSON LQ-2090 ESC/P 2 Ver 2.0"},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(turnoverReport(session, request("None"), c.installed)->printer(), c.chosen);
}

}  // namespace
}  // namespace velto::test
