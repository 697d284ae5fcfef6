/*
 * Checks how stored bills are summed into the client summary, both as rows and as printed text.
 * The fixture writes two clients and five bills straight into the tables, so no bill builder runs.
 * The tests then fill a request with a span of dates and an exchange and compare what comes back.
 * A single day keeps a row for each bill number, a longer span merges a client's bills by state,
 * and the date-wise form splits them by day.
 */
#include "BillingTest.h"
#include "DataCase.h"
#include "billing/BillSummary.h"

using namespace velto;
using namespace velto::billing;

namespace {

// Bills of 05-01-2024 and the day after: C001 (branch HO, state 27) a
// gain and a loss on NSE, one bill of the second day carrying another
// state, and a bill on BSE; C002 (no branch, group G1) a gain without a
// gross amount, brokerage or service tax.
class BillSummaryTest : public test::BillingTest {
protected:
    BillSummaryTest() {
        client(QStringLiteral("C001"), {}, QStringLiteral("27"), QStringLiteral("HO"));
        client(QStringLiteral("C002"));
        // The GROUPLEVEL1 text is the one the first test later asks for as the account group. C001
        // is not given it, so that request must return C002 alone.
        db().execute(QStringLiteral("UPDATE %1 SET GROUPCLIENT = 'G1', GROUPLEVEL1 = 'Sundry Debtors/Creditors' "
                                    "WHERE PAR_CODE = 'C002'")
                         .arg(table(tables::CUPARTYMST)));
        // Set on the fixture's own exchange only. The charge names asked for all exchanges must
        // therefore still read TAX1.
        parameters({{"TAX1NARR", "CLEARING"}});
        const QDate next = day.addDays(1);
        // Where a gross amount is given, the net is gross less brokerage and service tax: 1000 -
        // 10 - 1.8 = 988.2, and for the loss -500 - 5 - 0.9 = -505.9. The amounts are QVariants so
        // that C002's can be NULL, which must show as "-" and not as 0.00. A NULL state leaves the
        // bill to show the client's own, 27 for C001.
        struct Bill {
            const char* client;
            QDate on;
            const char* exchange;
            const char* type;
            QVariant gross, brok, stax, net, state;
        } bills[] = {
            {"C001", day, "NSE", "DLYMTM", 1000.0, 10.0, 1.8, 988.2, QVariant()},
            {"C001", day, "NSE", "DLYEXP", -500.0, 5.0, 0.9, -505.9, QVariant()},
            {"C001", next, "NSE", "DLYMTM", 200.0, 2.0, 0.36, 197.64, "29"},
            {"C001", day, "BSE", "DLYMTM", 100.0, 1.0, 0.18, 98.82, QVariant()},
            {"C002", day, "NSE", "DLYMTM", QVariant(), QVariant(), QVariant(), 50.0, QVariant()},
        };
        // The number ends in 0501 for the second day's bill too, so C001's three DLYMTM bills
        // share one number and differ only in day or exchange.
        for (const Bill& b : bills)
            insert(tables::CUBILL, {{"BDATE", b.on},
                                    {"CLIENTID", b.client},
                                    {"BILLNO", QStringLiteral("%1/%2-0501").arg(b.type, b.client)},
                                    {"EXCHANGE", b.exchange},
                                    {"BILLTYPE", b.type},
                                    {"BILLDATE", b.on},
                                    {"GROSSAMT", b.gross},
                                    {"BROK", b.brok},
                                    {"STAX", b.stax},
                                    {"NETAMT", b.net},
                                    {"CLIENT_STATECD", b.state}});
    }
    // "PARTY_CD|BILLNO|GROSSAMT|DEBIT|CREDIT|STATE|NETAMT" per row.
    QStringList summary(const BillSummaryRequest& r) {
        QStringList out;
        // The columns are picked by position, so a column added or moved in the summary shifts
        // these indexes. The first two cells are the client's code and name, or the date and the
        // code when the request is date-wise.
        billSummaryRows(session, r).open([&out](const QVariantList& v) {
            // Numbers get two decimals, which hides floating-point noise in the sums. Strings are
            // kept out of that branch because a QString also claims to convert to double: state
            // "27" would print as 27.00.
            auto text = [&v](int i) {
                return v[i].isNull()                       ? QStringLiteral("-")
                       : v[i].typeId() == QMetaType::QDate ? v[i].toDate().toString(QStringLiteral("dd-MM"))
                       : v[i].canConvert<double>() && v[i].typeId() != QMetaType::QString
                           ? QString::number(v[i].toDouble(), 'f', 2)
                           : v[i].toString();
            };
            out << QStringList{text(3), text(4), text(7), text(11), text(12), text(13), text(28), text(30)}.join(u'|');
        });
        return out;
    }
    // The span starts on the fixture's day; a test varies only its end and then overrides single
    // fields.
    BillSummaryRequest request(const QDate& to) const {
        BillSummaryRequest r;
        r.from = day;
        r.to = to;
        r.exchange = exchange;
        return r;
    }
};

// Two days give C001 a row for each state: 1000 - 500 = 500.00 gross under 27 and 200.00 under 29,
// with no bill number. Debit and credit are summed apart, 505.90 and 988.20, and only the net sets
// them off, at 482.30. All exchanges add the BSE bill to the NSE one of the same number, 1000 +
// 100 = 1100.00.
TEST_F(BillSummaryTest, TheBillsSummedByTheSelection) {
    const QDate next = day.addDays(1);
    struct Case {
        const char* name;
        QDate to;
        QString exchange;
        bool dateWise;
        QString branch;
        std::optional<BillType> type;
        QStringList rows;
    } cases[] = {
        {"SingleDay",
         day,
         "NSE",
         false,
         {},
         {},
         {"C001|C001 name|DLYEXP/C001-0501|-500.00|505.90|-|27|-505.90",
          "C001|C001 name|DLYMTM/C001-0501|1000.00|-|988.20|27|988.20",
          "C002|C002 name|DLYMTM/C002-0501|-|-|50.00|-|50.00"}},
        {"TwoDaysTwoStates",
         next,
         "NSE",
         false,
         {},
         {},
         {"C001|C001 name|-|200.00|-|197.64|29|197.64", "C001|C001 name|-|500.00|505.90|988.20|27|482.30",
          "C002|C002 name|-|-|-|50.00|-|50.00"}},
        {"DateWise",
         next,
         "NSE",
         true,
         {},
         {},
         {"05-01|C001|-|500.00|505.90|988.20|27|482.30", "05-01|C002|-|-|-|50.00|-|50.00",
          "06-01|C001|-|200.00|-|197.64|29|197.64"}},
        {"AllExchanges",
         day,
         "All",
         false,
         {},
         BillType::DlyMtm,
         {"C001|C001 name|DLYMTM/C001-0501|1100.00|-|1087.02|27|1087.02",
          "C002|C002 name|DLYMTM/C002-0501|-|-|50.00|-|50.00"}},
        // A client without a branch counts as the head office.
        {"HeadOffice",
         day,
         "NSE",
         false,
         "HO",
         BillType::DlyMtm,
         {"C001|C001 name|DLYMTM/C001-0501|1000.00|-|988.20|27|988.20",
          "C002|C002 name|DLYMTM/C002-0501|-|-|50.00|-|50.00"}},
    };
    for (const Case& c : cases) {
        BillSummaryRequest r = request(c.to);
        r.exchange = c.exchange;
        r.dateWise = c.dateWise;
        r.branch = c.branch;
        r.type = c.type;
        QStringList rows = summary(r);
        // Date-wise rows are compared as they arrive, so their order by date and then client is
        // part of what is tested.
        if (!c.dateWise)
            rows.sort();  // one client's rows come in no order of their own
        EXPECT_EQ(rows, c.rows) << c.name;
    }
    BillSummaryRequest r = request(day);
    r.accountGroup = QStringLiteral("Sundry Debtors/Creditors");
    EXPECT_EQ(summary(r), QStringList{"C002|C002 name|DLYMTM/C002-0501|-|-|50.00|-|50.00"}) << "the A/c Group";
    // A charge without a narration falls back to its TAXn name. A narration belongs to one
    // exchange's parameters, so the request for all exchanges uses the plain names throughout.
    EXPECT_EQ(billSummaryChargeNames(session, exchange), QStringList({"CLEARING", "TAX2", "TAX3"}));
    EXPECT_EQ(billSummaryChargeNames(session, kAllExchanges), QStringList({"TAX1", "TAX2", "TAX3"}));
}

// Covers both days and both exchanges in one text, compared with the stored expected.txt; a change
// of layout or wording fails here even when the sums are right.
TEST_F(BillSummaryTest, TheSummaryAsItPrints) {
    BillSummaryRequest r = request(day.addDays(1));
    r.exchange = kAllExchanges;
    test::DataCase("billing/fobillsumm/all-exchanges")
        .expectText(QStringLiteral("expected.txt"), billSummaryReport(session, r)->text(kBillSummaryText));
}

}  // namespace
