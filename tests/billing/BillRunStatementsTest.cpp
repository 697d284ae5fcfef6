#include "FuturesBillRunTest.h"
#include "billing/OptionBillRun.h"
#include "masters/ContractName.h"

using namespace velto;
using namespace velto::billing;

namespace {

// A set-based run sends as many statements in each phase for a day of many
// clients as for one of few: nothing runs once a client or a trade.
class BillRunStatementsTest : public test::FuturesBillRunTest {
protected:
    BillRunStatementsTest() {
        for (const char* account : {"CGST", "SGST", "IGST", "UTT"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", account}, {"PAR_NAME", account}});
        closing(83.25);
        for (const QDate& expires : {day, expiry})
            insert(tables::CUDAILYPRICE, {{"WDATE", day},
                                          {"EXCHANGE", exchange},
                                          {"CONTNAME", masters::contractName("OPTCUR", "USDINR", expires)},
                                          {"CLOSPRICE", 0.1}});
        insert(tables::CUSYMBOLCLOSPRICE,
               {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83.3}});
    }

    // Clients up to `clients`, each carrying a future from the day before,
    // dealing in it today, and holding a call expiring today bought earlier
    // and a put of the month bought today.
    void seed(int clients) {
        inTransaction([&] {
            for (; seeded_ < clients; ++seeded_) {
                const QString code = QStringLiteral("S%1").arg(seeded_, 3, 10, QChar(u'0'));
                member(code);
                futures(code, -1000, 83.1, 0, QStringLiteral("CF"), previous);
                futures(code, 2000, 83.2, 12.5);
                option(code, day, previous, QStringLiteral("CE"), 3000);
                option(code, expiry, day, QStringLiteral("PE"), -1000);
            }
        });
    }
    void option(const QString& client, const QDate& expires, const QDate& on, const QString& type, double qty) {
        static int serial = 9000;
        insert(tables::CUTRNMAST, {{"TRN_SLNO", ++serial},
                                   {"TRADENO", serial},
                                   {"TRADE_DATE", on},
                                   {"INSTRUMENT_TYPE", "OPTCUR"},
                                   {"SYMBOL", "USDINR"},
                                   {"EXPIRYDATE", expires},
                                   {"STRIKEPRICE", 83},
                                   {"OPTIONTYPE", type},
                                   {"SECURITYNAME", masters::contractName("OPTCUR", "USDINR", expires)},
                                   {"TRADEPRICE", 0.12},
                                   {"NETPRICE", 0.12},
                                   {"TRN_QTY", qty},
                                   {"MULTIPLIER", 1},
                                   {"CLIENTCODE", client},
                                   {"EXCHANGE", exchange},
                                   {"TRADESTATUS", "11"},
                                   {"TRN_BROK", 2},
                                   {"BROKRECAL", "Y"}});
    }

    // "phase statements" of each phase of a committed run of `type`.
    QStringList phases(BillType type) {
        BillRunRequest r = request(type);
        r.batchMode = true;
        const BillRunResult result =
            isOptionBill(type) ? OptionBillRun(session).run(r, answers) : FuturesBillRun(session).run(r, answers);
        EXPECT_EQ(result.end, BillRunEnd::Committed) << result.message.text.toStdString();
        QStringList out;
        for (const StepCost& phase : result.phases)
            out << phase.step + u' ' + QString::number(phase.statements);
        return out;
    }

private:
    int seeded_ = 0;
};

TEST_F(BillRunStatementsTest, EachPhaseSendsAsManyStatementsForFortyClientsAsForFour) {
    const QList<BillType> types{BillType::DlyMtm, BillType::OptDly, BillType::OptExp};
    seed(4);
    for (BillType type : types)
        phases(type);  // the later runs replace what these wrote, as theirs will
    QList<QStringList> few;
    for (BillType type : types)
        few << phases(type);
    EXPECT_EQ(few[0].size(), 7) << few[0].join(u',').toStdString();
    seed(40);
    for (qsizetype i = 0; i < types.size(); ++i)
        EXPECT_EQ(phases(types[i]), few[i]) << billTypeCode(types[i]).toStdString();
    EXPECT_EQ(count(tables::CUBILL, QStringLiteral("BILLNO LIKE 'OPTEXP%'")), 40);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADESTATUS = 'EX'")), 40);
}

}  // namespace
