/*
 * Gives the compliance tests their row builders, a ready-made request and a reader for the
 * calculated table. A test inserts its margins, ledger lines, deposits and prices with the
 * builders, passes the request from range() to calculate(), and compares ledgerRows() with the
 * expected text. The builders write straight to the test database, so rows meant to count must go
 * in before the calculation runs.
 */
#pragma once

#include "TestDatabase.h"
#include "reports/compliance/ComplianceCalculation.h"

namespace velto::test {

using reports::compliance::ComplianceCalculation;
using reports::compliance::ComplianceRequest;

// kBefore lies ahead of the range that range() asks for, so a ledger line dated on it can reach a
// result as a balance carried in, not as a movement of one of the days.
inline const QDate kBefore(2024, 5, 31), kDay1(2024, 6, 3), kDay2(2024, 6, 4), kDay3(2024, 6, 5);

// Clients A and B with their margins, ledger lines and deposited securities.
class ComplianceFixture : public DatabaseTest {
protected:
    ComplianceFixture() {
        for (const char* code : {"A", "B"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Client ") + code}});
    }
    void margin(const char* client, const QDate& day, const QVariant& amount, const QVariant& fileType = "MG13",
                const char* exchange = "NSE", const QVariant& initial = {}) {
        insert(tables::CUMARGIN, {{"EXCHANGE", exchange},
                                  {"WDATE", day},
                                  {"CLIENTCD", client},
                                  {"MARGIN", amount},
                                  {"INITMARGIN", initial},
                                  {"FILETYPE", fileType}});
    }
    // Credit and debit are separate columns and a balance is credit less debit: 1000 and 0 leave
    // 1000.00, while 0 and 50 leave -50.00.
    void ledger(const char* client, const QDate& day, double credit, double debit, const QVariant& bill = {},
                const char* exchange = "NSE") {
        insert(tables::PARTYTRN, {{"EXCHANGE", exchange},
                                  {"WDATE", day},
                                  {"PARTY_CD", client},
                                  {"CREDIT", credit},
                                  {"DEBIT", debit},
                                  {"BILLNO", bill}});
    }
    void deposit(const char* client, const char* scrip, const QDate& day, double credit, double debit) {
        insert(
            tables::SECURITYDEPOSIT,
            {{"CLIENTCD", client}, {"SCRIPCD", scrip}, {"TRXDATE", day}, {"DQTYCREDIT", credit}, {"DQTYDEBIT", debit}});
    }
    void scrip(const char* code, const QVariant& variance) {
        insert(tables::SHAREMST, {{"SH_CODE", code}, {"VARIANCE", variance}});
    }
    void price(const char* code, double closing, const QDate& day = kDay1) {
        insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", code}, {"CLOSPRICE", closing}, {"VALUEDATE", day}});
    }
    ComplianceRequest range(const QString& clients = {}) {
        ComplianceRequest r;
        r.dateFrom = kDay1;
        r.dateTo = kDay3;
        r.exchange = QStringLiteral("NSE");
        r.clients = reports::compliance::clientPieces(clients);
        return r;
    }
    // A new calculation object is made for each run, so two runs in one test share the session and
    // the database but no other state.
    RunResult calculate(const ComplianceRequest& r) { return ComplianceCalculation(session).run(r); }
    // The rows with their days as dates, whatever time of day the engine shows.
    static QStringList days(QStringList lines) {
        // The list came in by value, so editing its lines in place leaves the caller's list as it
        // was.
        for (QString& line : lines)
            line.remove(QStringLiteral(" 00:00:00"));
        return lines;
    }
    // EXCHANGE|CODE|day|FINBAL|MARGIN|CMFINBAL|SEC_VAL, in that order.
    QStringList ledgerRows() {
        // The sort makes the result comparable with a fixed list; without it the engine may return
        // the rows in any order.
        return days(rows(QStringLiteral("SELECT EXCHANGE, CODE, TRADE_DATE, FINBAL, MARGIN, CMFINBAL, SEC_VAL FROM %1 "
                                        "ORDER BY EXCHANGE, CODE, TRADE_DATE")
                             .arg(table(tables::PCRTABLE))));
    }
};

}  // namespace velto::test
