#include "DemoBillsTest.h"

#include <QSet>

// The generated days billed both ways, all clients at once ("New System1",
// as the daily batch runs) and client by client: the same bills, charges
// and ledger lines, to the paisa, client by client, but for the
// differences the two builders keep on purpose, each named below.
namespace velto::test {
namespace {

class BillPathsDayTest : public DemoBillsTest {
protected:
    using Figures = QMap<QString, QString>;  // "BILLNO|WHAT" -> value

    static QString amount(const db::Row& row, int i) {
        // To the paisa; an empty amount is none.
        return QString::number(double(paise(row.isNull(i) ? 0 : row.number(i))) / 100, 'f', 2);
    }

    // Every figure of the day's bills, their ledger lines per account and
    // their stock lines per contract.
    Figures figures(const QDate& day) {
        static const QStringList kColumns = {"GROSSAMT",
                                             "BROK",
                                             "TURNOVER",
                                             "NSETAX",
                                             "STAMP",
                                             "STAX",
                                             "STAX_TURN",
                                             "STAX_STAMP",
                                             "TAX1",
                                             "TAX2",
                                             "TAX3",
                                             "TAX4",
                                             "STAX_TAX1",
                                             "STAX_TAX2",
                                             "STAX_TAX3",
                                             "SBC_STAX",
                                             "KKC_STAX",
                                             "CGST",
                                             "SGST",
                                             "IGST",
                                             "UTT",
                                             "TOT",
                                             "TOTAL_CHRG",
                                             "NETAMT",
                                             "CONTROL_STAMP",
                                             "CONTROL_TRNX",
                                             "CONTROL_TAX1",
                                             "CONTROL_TAX4",
                                             "CONTROL_STAX_TAX4"};
        Figures out;
        {
            db::Query q = db().query(QStringLiteral("SELECT BILLNO, %1 FROM %2 WHERE BDATE = ?")
                                         .arg(kColumns.join(QStringLiteral(", ")), table(tables::CUBILL)),
                                     {day});
            while (q.next()) {
                const db::Row row = q.row();
                for (int i = 0; i < kColumns.size(); ++i)
                    out[row.text(0) + u'|' + kColumns[i]] = amount(row, i + 1);
            }
        }
        {
            db::Query q = db().query(
                QStringLiteral("SELECT BILLNO, PARTY_CD, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) FROM %1 WHERE "
                               "TR_DATE = ? AND BILLNO IS NOT NULL GROUP BY BILLNO, PARTY_CD")
                    .arg(table(tables::PARTYTRN)),
                {day});
            while (q.next()) {
                const db::Row row = q.row();
                out[row.text(0) + QStringLiteral("|ledger ") + row.text(1)] = amount(row, 2);
            }
        }
        {
            db::Query q = db().query(
                QStringLiteral(
                    "SELECT BILLNO, SYMBOL, EXPIRYDATE, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)), "
                    "SUM(COALESCE(BROK, 0)) FROM %1 WHERE VALUE_DATE = ? GROUP BY BILLNO, SYMBOL, EXPIRYDATE")
                    .arg(table(tables::CUSTOCKTRN)),
                {day});
            while (q.next()) {
                const db::Row row = q.row();
                const QString key = row.text(0) + QStringLiteral("|stock ") + row.text(1) + u' ' +
                                    row.value(2).toDate().toString(Qt::ISODate);
                out[key] = amount(row, 3);
                out[key + QStringLiteral(" brokerage")] = amount(row, 4);
            }
        }
        return out;
    }

    Figures billed(demo::DayRoad& road, const QDate& day, bool setBased) {
        const billing::BillRunResult futures = road.postBills(setBased);
        EXPECT_EQ(futures.end, billing::BillRunEnd::Committed) << futures.message.text.toStdString();
        const billing::BillRunResult options = road.postOptionBills(setBased);
        EXPECT_EQ(options.end, billing::BillRunEnd::Committed) << options.message.text.toStdString();
        return figures(day);
    }
};

// The differences the generated days show, each where its builder puts it:
// - the service tax on brokerage: all at once it is charged unless the
//   client's STAXMETHOD is "N", client by client only when it names a
//   method ("Charge", "Pay"); the demo's clients name none, so their bills
//   built all at once carry it, with their net amount, their client line
//   and the service-tax line after it, and those built client by client not;
// - the turnover of exercise and assignment bills: client by client at the
//   strike, all at once at the amount price.
TEST_F(BillPathsDayTest, BothPathsBillTheGeneratedDaysAlike) {
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    QSet<QString> namingAMethod;
    for (const QString& code :
         rows(QStringLiteral("SELECT PARTY_CD FROM %1 WHERE EXCHANGE = 'NSE' AND STAXMETHOD IN ('Charge', 'Pay', 'N')")
                  .arg(table(tables::CUPARTYMST_FIXES))))
        namingAMethod.insert(code);
    int taxedAllAtOnce = 0, exerciseTurnovers = 0;
    for (const QDate& d : days) {
        const demo::DemoDay day(21, kTrades, d);
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        demo::DayRoad road = takeIn(day);
        Figures setBased = billed(road, d, true);
        Figures perClient = billed(road, d, false);
        ASSERT_GT(setBased.size(), 100);
        for (auto it = setBased.begin(); it != setBased.end(); ++it) {
            const QString billNo = it.key().section(u'|', 0, 0);
            const QString client = billNo.section(u'/', 1).section(u'-', 0, 0);
            const QString what = it.key().section(u'|', 1);
            if (what == QLatin1String("TURNOVER") && billNo.startsWith(QLatin1String("OPTEXP")) &&
                perClient.value(it.key()) != it.value()) {
                ++exerciseTurnovers;
                perClient[it.key()] = it.value();
            }
            if (what != QLatin1String("STAX") || it.value() == perClient.value(it.key()))
                continue;
            SCOPED_TRACE(billNo.toStdString());
            ++taxedAllAtOnce;
            EXPECT_FALSE(namingAMethod.contains(client));
            EXPECT_EQ(perClient.value(it.key()), QLatin1String("0.00"));
            const qint64 tax = std::llround(it.value().toDouble() * 100);
            const auto less = [&](const QString& key) {
                const qint64 set = std::llround(setBased.value(key).toDouble() * 100);
                const qint64 one = std::llround(perClient.value(key).toDouble() * 100);
                EXPECT_EQ(one - set, tax) << key.toStdString();
                perClient[key] = setBased.value(key);
            };
            less(billNo + QStringLiteral("|NETAMT"));
            less(billNo + QStringLiteral("|ledger ") + client);
            // Charged to the service-tax account, paid back from its own.
            const QString staxAccount =
                tax >= 0 || session.vars.staxPay.isEmpty() ? session.vars.staxCd : session.vars.staxPay;
            const QString staxLine = billNo + QStringLiteral("|ledger ") + staxAccount;
            EXPECT_EQ(setBased.value(staxLine), it.value());
            EXPECT_FALSE(perClient.contains(staxLine));
            perClient[staxLine] = setBased.value(staxLine);
            perClient[it.key()] = it.value();
        }
        // Everything else alike, bill by bill and line by line.
        EXPECT_EQ(perClient.keys(), setBased.keys());
        for (auto it = setBased.cbegin(); it != setBased.cend(); ++it)
            EXPECT_EQ(perClient.value(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_GT(taxedAllAtOnce, 0);
    EXPECT_GT(exerciseTurnovers, 0);
}

}  // namespace
}  // namespace velto::test
