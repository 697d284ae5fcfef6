/*
 * Runs the payment control query on a small test database and turns its rows into short lines of
 * text that a test can compare. The constructor sets the parameters and a few clients; a test then
 * seeds ledger lines, trades and prices through the helpers, builds a request and reads the result
 * with report(). check() does this for a table of cases, clearing the seeded tables before each
 * one. trade(), price() and request() share the one date in day, so seeded rows and the request
 * meet on it.
 */
#pragma once

#include "BooksFixture.h"
#include "TestDatabase.h"
#include "reports/paycontrol/PaymentControl.h"

#include <functional>

namespace velto::test {

using reports::paycontrol::PaymentControlKind;
using reports::paycontrol::PaymentControlRequest;

struct Case {
    const char* name;
    // Must be set, even to a lambda that does nothing: check() calls it without a test, and an
    // empty std::function throws.
    std::function<void()> seed;
    // May be left empty, and the request then goes to the query unchanged.
    std::function<void(PaymentControlRequest&)> select;  // on the standard request of the day
    // One string per row in the form report() writes, in the order of the query. The comparison is
    // exact, so a figure of 0 must be left out here too.
    QStringList expected;
};

class PaymentControlTest : public DatabaseTest {
protected:
    // The settings are first cleared for every exchange and then given to NSE alone, so that what
    // the database held before can't reach a test through another exchange.
    PaymentControlTest() {
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL, COMCLGBANK = NULL, CODLYMARGINCONTROL = NULL")
                         .arg(table(tables::CUPARA)));
        parameters(QStringLiteral("CM1"));
        client("C001", "Alpha Traders", "B1", "G1");
        client("C002", "Beta Exports");
        // The explicit QVariant() stores a NULL tax number; leaving the argument out would give
        // the default one.
        client("NOTAX", "Gamma Without Pan", {}, {}, QVariant());
        client("CM1", "Own Clearing Member");
        client("SMC1", "SM-Alpha Traders");
        client("BANK1", "Clearing Bank", {}, {}, "AAAPB0000B", "Bank Accounts");
    }

    const QDate day{2024, 3, 12};
    using Values = DatabaseTest::Values;

    // Updates the NSE row in place. The member id is bound as a value, so a null QVariant stores
    // NULL while the bank and the margin code stay set.
    void parameters(const QVariant& memberId) {
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = ?, COMCLGBANK = 'BANK1', CODLYMARGINCONTROL = 'MGC' "
                                    "WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA)),
                     {memberId});
    }
    void client(const char* code, const char* name, const QVariant& branch = {}, const QVariant& group = {},
                const QVariant& taxNo = "AAAPA0000A", const char* groupCode = "Sundry Debtors/Creditors") {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", name},
                                    {"BRANCHIND", branch},
                                    {"GROUPCLIENT", group},
                                    {"GROUPCODE", groupCode},
                                    {"ITAXNO", taxNo}});
    }
    // A ledger line: positive amounts are credits.
    void line(const char* party, const QDate& on, double amount, const Values& more = {}) {
        // The sign picks the column: -500 gives DEBIT 500 and a NULL CREDIT, and 0 leaves both
        // NULL. All the date columns get the same day unless the caller overrides one.
        Values v{{"PARTY_CD", party},
                 {"WDATE", on},
                 {"VALUE_DATE", on},
                 {"TR_DATE", on},
                 {"EXCHANGE", "NSE"},
                 {"CREDIT", amount > 0 ? QVariant(amount) : QVariant()},
                 {"DEBIT", amount < 0 ? QVariant(-amount) : QVariant()},
                 {"TRN_TYPE", "J"}};
        // A column already in the defaults is replaced, not added again, since an insert can't
        // name it twice: TRN_TYPE "V" takes the place of "J", while SCRIPCD is appended.
        for (const auto& [column, value] : more) {
            auto same = std::find_if(v.begin(), v.end(), [&](const auto& c) { return c.first == column; });
            if (same != v.end())
                same->second = value;
            else
                v.emplace_back(column, value);
        }
        insert(tables::PARTYTRN, v);
    }
    void trade(const char* client, double qty, const char* status, const QDate& expiry, double brok = 0,
               const char* exchange = "NSE") {
        insert(tables::CUTRNMAST, {{"CLIENTCODE", client},
                                   {"TRADE_DATE", day},
                                   {"TRADESTATUS", status},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", 83.0},
                                   {"MULTIPLIER", 1000},
                                   {"SECURITYNAME", "FUTCUR USDINR"},
                                   {"EXPIRYDATE", expiry},
                                   {"EXCHANGE", exchange},
                                   {"TRN_BROK", brok}});
    }
    // Uses the day, contract name and default exchange of trade(), so that a closing price belongs
    // to the trades seeded beside it.
    void price(double closing, const char* exchange = "NSE") {
        insert(tables::CUDAILYPRICE,
               {{"WDATE", day}, {"CONTNAME", "FUTCUR USDINR"}, {"CLOSPRICE", closing}, {"EXCHANGE", exchange}});
    }

    // Each case on the same masters, with nothing else.
    void check(const std::vector<Case>& cases, PaymentControlKind kind = PaymentControlKind::Standard) {
        for (const Case& c : cases) {
            // CUPARTYMST is not in this list, so a client that a seed adds is still there for the
            // later cases of the same call.
            for (const schema::Table& t :
                 {test::booksTable(tables::PARTYTRN), tables::CUTRNMAST, tables::CUDAILYPRICE, tables::CUMARGIN,
                  tables::CUPARTYMST_FIXES, tables::VOUFILE, tables::ADDMARGIN})
                db().execute(QStringLiteral("DELETE FROM %1").arg(table(t)));
            // Comes before the seed, so a case can call parameters() with another member id and
            // the next case starts from CM1 again.
            parameters(QStringLiteral("CM1"));
            c.seed();
            PaymentControlRequest r = request(kind);
            if (c.select)
                c.select(r);
            // A mismatch doesn't stop the loop; the name tells which case failed.
            EXPECT_EQ(report(r), c.expected) << c.name;
        }
    }
    PaymentControlRequest request(PaymentControlKind kind = PaymentControlKind::Standard) const {
        PaymentControlRequest r;
        r.tradeDate = day;
        r.financialDate = day;
        r.kind = kind;
        return r;
    }
    // "BRANCH/GROUP/CODE FIGURE=value ..." per row, the figures that are
    // not 0 (a null shows as "~").
    QStringList report(const PaymentControlRequest& r) {
        const reports::paycontrol::PaymentControlQuery q = reports::paycontrol::PaymentControl::query(session, r);
        auto rows = db().query(q.sql, q.params);
        QStringList out;
        while (rows.next()) {
            QString text = QStringLiteral("%1/%2/%3")
                               .arg(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString());
            // Figures start at column 4. The first three make the key and column 3 is left out of
            // the text.
            for (int i = 4; i < q.columns.size(); ++i) {
                if (rows.isNull(i))
                    text += QStringLiteral(" %1=~").arg(q.columns[i]);
                else if (rows.value(i).toDouble() != 0)
                    text +=
                        QStringLiteral(" %1=%2").arg(q.columns[i], QString::number(rows.value(i).toDouble(), 'f', 2));
            }
            out << text;
        }
        return out;
    }
};

}  // namespace velto::test
