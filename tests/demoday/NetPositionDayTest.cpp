#include "DemoBillsTest.h"
#include "demo/Calendar.h"
#include "reports/netposition/NetPositionQuery.h"

#include <cmath>

// The client-wise net position of the generated days: the exposure of an
// open yen position is its rupees at the closing rate, as its values are.
namespace velto::test {
namespace {

using reports::netposition::NetPositionQuery;
using reports::netposition::NetPositionSelection;

class NetPositionDayTest : public DemoBillsTest {};

TEST_F(NetPositionDayTest, TheYenIsExposedAtItsRupeesLikeEveryOtherPair) {
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    for (const QDate& date : days)
        takeIn(demo::DemoDay(21, kTrades, date));
    ProgramVars vars;
    const NetPositionSelection selection = NetPositionSelection::openingDefaults(vars, QStringLiteral("NSE"), days[1]);
    const NetPositionQuery q = NetPositionQuery::build(session, selection);
    int yen = 0, others = 0;
    auto rows = db().query(q.sql, q.params);
    while (rows.next()) {
        const db::Row r = rows.row();
        const QString symbol = r.text("symbol");
        if (r.number("net_qty") == 0 || !symbol.endsWith(QLatin1String("INR")))
            continue;
        // The exchange quotes the yen per hundred, every other pair per unit.
        const double perUnit = symbol == QLatin1String("JPYINR") ? 0.01 : 1;
        const double units = std::abs(r.number("net_qty")) * r.number("MKTLOT");
        ++(perUnit == 1 ? others : yen);
        EXPECT_NEAR(r.number("expo"), units * r.number("close_rate") * perUnit, 0.01)
            << r.text("CODE").toStdString() << ' ' << symbol.toStdString() << ' ' << r.number("net_qty");
    }
    EXPECT_GT(yen, 0);
    EXPECT_GT(others, 0);
}

}  // namespace
}  // namespace velto::test
