/*
 * Runs the bounce log report once for each case folder: the case's rows are seeded into the test
 * database, its request file gives the dates and the client, and the report's text must match the
 * expected file.
 */
#include "DataCase.h"
#include "TestDatabase.h"
#include "mail/BounceLog.h"

using namespace velto;

namespace {

// Each folder of tests/data/mail/RptBounceLog: the bounces seeded, the
// request, and the report's text.
class BounceLogCases : public test::DatabaseTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(BounceLogCases, TheReportReadsAsExpected) {
    const test::DataCase c(QString::fromStdString(GetParam()));
    seed(c);
    const QJsonObject json = c.json(QStringLiteral("request.json"));
    mail::BounceLogRequest request;
    // A date that is absent or not in ISO form becomes a null QDate, so the request then carries
    // no valid date at that end.
    request.from = QDate::fromString(json.value(QLatin1String("from")).toString(), Qt::ISODate);
    request.to = QDate::fromString(json.value(QLatin1String("to")).toString(), Qt::ISODate);
    request.client = json.value(QLatin1String("client")).toString();
    c.expectText(QStringLiteral("expected.txt"),
                 mail::bounceLogReport(session, request)->text({.linesPerPage = 60, .charactersPerInch = 15}));
}

INSTANTIATE_TEST_SUITE_P(Cases, BounceLogCases,
                         ::testing::ValuesIn(test::dataCases(QStringLiteral("mail/RptBounceLog"))), test::CaseName());

}  // namespace
