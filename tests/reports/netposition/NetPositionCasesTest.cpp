/*
 * Compares whole printed statements with stored texts, one test per data folder. Each case seeds
 * its rows, turns request.json into a NetPositionSelection and renders the report as text, so a
 * new case needs a folder and no code.
 */
#include "DataCase.h"
#include "NetPositionFixture.h"
#include "reports/netposition/NetPositionReport.h"

#include <QJsonObject>

using namespace velto;
using namespace velto::test;

namespace {

// A missing or empty key gives the fallback day. A text that is not an ISO date gives an invalid
// date, not the fallback.
QDate dayOf(const QJsonObject& json, const char* key, const QDate& otherwise) {
    const QString text = json.value(QLatin1String(key)).toString();
    return text.isEmpty() ? otherwise : QDate::fromString(text, Qt::ISODate);
}

// Each folder of tests/data/reports/netposition: the day's trades and
// balances seeded on the fixture's masters, the selection of "request.json"
// on the company it names, and the statement as it prints.
class NetPositionCases : public NetPositionFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(NetPositionCases, StatementAsExpected) {
    const DataCase c(QString::fromStdString(GetParam()));
    seed(c);
    const QJsonObject json = c.json(QStringLiteral("request.json"));
    // Set before openingDefaults, which takes its defaults from these variables.
    session.vars.companyName = json.value(QLatin1String("company")).toString();
    session.vars.compAdd1 = QStringLiteral("Fort, Mumbai");
    NetPositionSelection s = NetPositionSelection::openingDefaults(
        session.vars, json.value(QLatin1String("exchange")).toString(QStringLiteral("NSE")), kDay);
    if (json.value(QLatin1String("range")).toBool())
        s.setDateRange();
    // The range has to be switched on before this point: asOnDate() decides whether dateTo is read
    // or left null.
    s.dateFrom = dayOf(json, "dateFrom", kDay);
    s.dateTo = s.asOnDate() ? QDate() : dayOf(json, "dateTo", kDay);
    s.setOpenOnly(json.value(QLatin1String("openOnly")).toBool());
    s.withMargin = json.value(QLatin1String("margin")).toBool();
    s.withFundBalance = json.value(QLatin1String("fundBalance")).toBool();
    // Absent from the request, brokerage and client totals count as on, whereas the switches above
    // count as off.
    s.showBrokerage = json.value(QLatin1String("showBrokerage")).toBool(true);
    s.clientTotals = json.value(QLatin1String("clientTotals")).toBool(true);
    c.expectText(QStringLiteral("expected.txt"), netPositionReport(session, s)->text(kNetPositionText));
}

INSTANTIATE_TEST_SUITE_P(Cases, NetPositionCases, ::testing::ValuesIn(dataCases(QStringLiteral("reports/netposition"))),
                         CaseName());

}  // namespace
