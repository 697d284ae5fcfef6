/*
 * Computes the scan risk of a client's open NCDEX contracts and shows it in the SPAN window.
 * Trades are netted into one position, multiplied out and set against sixteen scenario values from
 * the risk table, and the largest result is the risk. The fixture inserts trades and scenarios
 * first, among them rows that must be left out; the test then reads the result directly and
 * through the grid.
 */
#include "GridCells.h"
#include "TestDatabase.h"
#include "margin/screens/SPAN.h"
#include "margin/span/NcdexRiskArray.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>

using namespace velto;
using namespace velto::margin;

namespace {

const QDate kDay(2008, 3, 12), kExpiry(2008, 4, 20);

class NcdexRiskArrayTest : public test::DatabaseTest {
protected:
    NcdexRiskArrayTest() {
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "CLIENT ONE"}});
        // 10 - 4 leaves 6 open lots of GUARSEED, while the CHANA trades cancel to 0.
        trade("C1", "GUARSEED", kExpiry, 10, 10);
        trade("C1", "GUARSEED", kExpiry, -4, 10);
        trade("C1", "CHANA", kExpiry, 5, 10);
        trade("C1", "CHANA", kExpiry, -5, 10);
        trade("C1", "GUARSEED", QDate(2008, 3, 1), 7, 10);  // expired
        trade("C1", "GUARSEED", kExpiry, 100, 10, "MCX");
        trade("C2", "GUARSEED", kExpiry, 100, 10);
        trade("C1", "JEERA", kExpiry, -2, 1);
        risk("GUARSEED", {}, {5, -3});
        // If this option row were used, its 1000 would outdo the 5 and show in the result.
        risk("GUARSEED", "OPT", {1000});
        risk("CHANA", {}, {9});
        // All sixteen values are filled, because one left at 0 would make 0 the largest result
        // instead of -2.
        risk("JEERA", {}, QList<double>(16, 1));
    }
    void trade(const char* client, const char* symbol, const QDate& expiry, int qty, double multiplier,
               const char* exchange = "NCDEX") {
        insert(tables::CUTRNMAST, {{"CLIENTCODE", client},
                                   {"EXCHANGE", exchange},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", expiry},
                                   {"TRN_QTY", qty},
                                   {"MULTIPLIER", multiplier},
                                   {"TRADE_DATE", kDay}});
    }
    void risk(const char* symbol, const QVariant& type, const QList<double>& values) {
        Values row{{"SYMBOL", symbol}, {"EXPDATE", kExpiry}, {"INSTRUMENT_TYPE", type}, {"EXCHANGE", "NCDEX"}};
        // Builds the names PARA01 to PARA16 with two digits; value gives 0 for scenarios past the
        // end of the list.
        for (int i = 0; i < 16; ++i)
            row.push_back({QStringLiteral("PARA%1").arg(i + 1, 2, 10, QLatin1Char('0')), values.value(i)});
        insert(span::kNcdexRiskParameters, row);
    }
};

TEST_F(NcdexRiskArrayTest, TheLargestScenarioOfEachOpenSymbol) {
    QStringList shown;
    // The empty symbol asks for all of them. GUARSEED gives 6 * 10 * 5 = 300 and, at -3, -180, so
    // 300 is kept; a negative largest result is not raised to 0.
    for (const auto& r : span::ShowNcdexRiskArray(session, "C1", {}, kDay))
        shown << QStringLiteral("%1 %2 %3 %4").arg(r.client, r.name, r.symbol).arg(r.scanRisk);
    EXPECT_EQ(shown, (QStringList{"C1 CLIENT ONE GUARSEED 300", "C1 CLIENT ONE JEERA -2"}))
        << "6 lots of 10 at 5 and -3; a closed position, an expired contract, MCX and an option row left out; "
           "all scenarios negative";
    EXPECT_EQ(span::ShowNcdexRiskArray(session, "C1", "JEERA", kDay).size(), 1);

    SPAN window(session);
    window.Text1->setText(QStringLiteral("12-03-2008"));
    window.Text2->setText(QStringLiteral("C1"));
    window.Command3_Click();
    EXPECT_EQ(window.FGrid1->text(0, 4), QStringLiteral("SPAN Margin"));
    EXPECT_EQ(test::gridColumn(window.FGrid1, 3), (QStringList{"GUARSEED", "JEERA"}));
    EXPECT_EQ(test::gridColumn(window.FGrid1, 4), (QStringList{"300", "-2"}));
    EXPECT_EQ(test::gridColumn(window.FGrid1, 5), (QStringList{"", ""})) << "no exposure figure";
}

}  // namespace
