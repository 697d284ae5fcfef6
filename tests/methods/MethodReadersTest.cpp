/*
 * Stores one method text for client C001, as both his brokerage and his service-tax method, and
 * checks that five parts of the program draw the same meaning from it. The text is the test's
 * parameter; the constructor writes it to the database, and each reader method then adds the
 * trades it needs, runs its code and returns its figures as "|"-joined text. The one test compares
 * these with the figure listed for Charge, Pay or Ignore. The readers share one database within a
 * test, so trades added by one are still there for the next.
 */
#include "TestDatabase.h"
#include "billing/ChargesRun.h"
#include "billing/SttFile.h"
#include "billing/WorkTables.h"
#include "brokerage/BrokerageSettings.h"
#include "brokerage/IgnoredBrokerage.h"
#include "brokerage/TradeScope.h"
#include "commodity/delivery/DeliveryAmounts.h"
#include "common/BrokerageMethod.h"
#include "contracts/TradeConfirmationQuery.h"

#include <ostream>

// A client's brokerage and service-tax methods as the client master,
// imports and older versions store them, read by every reader alike: each
// stored text one case, each reader's figure the one its method gives.
namespace velto::test {
namespace {

const QDate kDay{2024, 1, 5};

struct Stored {
    const char* name;
    const char* text;  // nullptr: empty
    BrokerageMethod method;
};

// Each method appears in three spellings, and a missing text has to read as Charge.
const Stored kStored[] = {
    {"C", "C", BrokerageMethod::Charge},           {"Charge", "Charge", BrokerageMethod::Charge},
    {"CHARGE", "CHARGE", BrokerageMethod::Charge}, {"P", "P", BrokerageMethod::Pay},
    {"Pay", "Pay", BrokerageMethod::Pay},          {"PAY", "PAY", BrokerageMethod::Pay},
    {"I", "I", BrokerageMethod::Ignore},           {"Ignore", "Ignore", BrokerageMethod::Ignore},
    {"Empty", nullptr, BrokerageMethod::Charge},
};

// GoogleTest finds this by the argument's type and prints the case's name on a failure instead of
// the bytes of the struct.
void PrintTo(const Stored& s, std::ostream* os) { *os << s.name; }

// Each reader's figure for a Charge, a Pay and an Ignore client.
struct Reader {
    const char* name;
    const char* charge;
    const char* pay;
    const char* ignore;
    const char* of(BrokerageMethod m) const {
        return m == BrokerageMethod::Pay ? pay : m == BrokerageMethod::Ignore ? ignore : charge;
    }
};

// Adding 0.0 turns a negative zero into a plain one, so a waived amount whose sign was turned
// prints "0.00" and not "-0.00".
QString money(double v) { return QString::number(v + 0.0, 'f', 2); }

class MethodReaders : public DatabaseTest, public ::testing::WithParamInterface<Stored> {
protected:
    MethodReaders() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        billing::prepareWorkTables(session);
        // The 10 % is behind each service-tax figure expected on these exchanges: 1.00 on a
        // brokerage of 10 and 0.50 on one of 5.
        db().execute(QStringLiteral("UPDATE %1 SET STAXPER = CASE WHEN EXCHANGE IN ('NSE', 'MCX') THEN 10 ELSE 0 END")
                         .arg(table(tables::CUPARA)));
        // A null variant stores SQL NULL, which is a different case from an empty string.
        const QVariant text = GetParam().text ? QVariant(QString::fromLatin1(GetParam().text)) : QVariant();
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C001"}, {"PAR_NAME", "C001 name"}});
        for (const char* exchange : {"NSE", "MCX"})
            insert(tables::CUPARTYMST_FIXES,
                   {{"PARTY_CD", "C001"}, {"EXCHANGE", exchange}, {"BROKERAGEMETHOD", text}, {"STAXMETHOD", text}});
    }

    // The sign of the quantity gives the side, negative for a sale; the trade's value is quantity
    // x price x multiplier.
    void trade(const schema::Table& book, const char* exchange, double qty, double price, double multiplier,
               double brok) {
        // Braced lists are evaluated from left to right, so TRADENO gets the number just raised
        // for TRN_SLNO. The expiry, a month after kDay, is 5 February 2024 and has to agree with
        // the date inside SECURITYNAME.
        insert(book, {{"TRN_SLNO", ++serial_},
                      {"TRADENO", serial_},
                      {"TRADE_DATE", kDay},
                      {"EXCHANGE", exchange},
                      {"CLIENTCODE", "C001"},
                      {"INSTRUMENT_TYPE", QLatin1String(exchange) == QLatin1String("MCX") ? "FUTCOM" : "FUTCUR"},
                      {"SYMBOL", QLatin1String(exchange) == QLatin1String("MCX") ? "GOLD" : "USDINR"},
                      {"EXPIRYDATE", kDay.addMonths(1)},
                      {"SECURITYNAME", QLatin1String(exchange) == QLatin1String("MCX") ? "FUTCOMGOLD05FEB2024"
                                                                                       : "FUTCURUSDINR05FEB2024"},
                      {"TRN_QTY", qty},
                      {"TRADEPRICE", price},
                      {"NETPRICE", price},
                      {"MULTIPLIER", multiplier},
                      {"TRN_BROK", brok},
                      {"TRADESTATUS", "11"}});
    }

    // The day's bill on NSE, the stamp on the bought side (0.001 %, not
    // rounded): BROK, STAX (10 %), STAMP. Bought 83,000 with brokerage 10,
    // sold 166,000.
    QString bill() {
        // The buy-side stamp starts the day before the trades, so it is in force for them. Without
        // rounding, small amounts such as 0.83 remain visible.
        db().execute(QStringLiteral("UPDATE %1 SET STAMP_BUY_STARTDATE = ?, STAMP_BUY_TYPE = 'C', STAMPROUND = 'N' "
                                    "WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA)),
                     {kDay.addDays(-1)});
        insert(tables::TAXMASTER, {{"CLIENTCD", "ZZZZZZ"},
                                   {"EXCHANGE", "NSE"},
                                   {"TAXTYPE", "STAMP"},
                                   {"DATEFROM", kDay.addDays(-9)},
                                   {"DATETO", kDay.addDays(9)},
                                   {"TAXPER", 0.001}});
        // 1 x 83 x 1000 is the 83,000 bought, and twice that is sold. A stamp of 0.001 % gives
        // 0.83 on the bought side and 1.66 on the sold. Only the purchase carries brokerage, so
        // BROK can be read directly as its 10.
        trade(tables::CUTRNMAST, "NSE", 1, 83, 1000, 10);
        trade(tables::CUTRNMAST, "NSE", -2, 83, 1000, 0);
        billing::ChargesRequest r;
        r.tradeDate = kDay;
        r.exchange = QStringLiteral("NSE");
        r.batchMode = true;
        const billing::ChargesResult done = billing::ChargesRun(session, r).run();
        EXPECT_EQ(done.outcome, Outcome::Done) << done.error.toStdString() << done.message.text.toStdString();
        // When no row comes back, value(0) gives an empty string, so a missing bill shows up as a
        // wrong figure instead of an index out of range.
        const QStringList row =
            rows(QStringLiteral("SELECT BROK, STAX, STAMP FROM %1 WHERE CLIENTID = 'C001'").arg(table(tables::CUBILL)))
                .value(0)
                .split(u'|');
        QStringList out;
        for (const QString& v : row)
            out << money(v.toDouble());
        return out.join(u'|');
    }

    // The STT file's record of the client's sale of 100,000 on MCX at 0.01 %.
    QString stt() {
        // 1000 x 100 x 1 is 100,000, of which 0.01 % is 10. A Pay client's figure turns negative,
        // but an Ignore client still has the full 10: his method waives brokerage, not this tax.
        trade(tables::COTRNMAST, "MCX", -1000, 100, 1, 0);
        db::Transaction work(db());
        billing::SttFile(session).BuildSttFile(QStringLiteral("MCX"), kDay, 0.01);
        work.commit();
        return money(value(QStringLiteral("SELECT TOTALSTT FROM %1 WHERE RECORDTYPE = '30' AND CLIENTCODE = 'C001'")
                               .arg(table(tables::STTFILECO)))
                         .toDouble());
    }

    // The commodity confirmation of a purchase of 1,000 with brokerage 5:
    // its value and service tax at 10 %.
    QString confirmation() {
        // 1 x 100 x 10 is 1,000. The brokerage of 5 makes it 1,005 for Charge and 995 for Pay, and
        // leaves it at 1,000 for Ignore.
        trade(tables::COTRNMAST, "MCX", 1, 100, 10, 5);
        contracts::ConfirmationRequest r;
        r.from = r.to = kDay;
        r.exchange = QStringLiteral("MCX");
        r.trades = tables::COTRNMAST;
        r.withoutTaxes = true;
        r.actualQty = false;
        r.commodityValues = true;
        const contracts::BoundQuery q = contracts::TradeConfirmationQuery(session, r);
        // The query is wrapped so that its rows can be filtered, and its parameters have to travel
        // with it. The condition on TRN_QTY leaves out the sale that stt() put into the same book.
        const QStringList row =
            rows(QStringLiteral("SELECT PVALUE, STAX FROM (%1) x WHERE CLNT = 'C001' AND TRN_QTY > 0").arg(q.sql),
                 q.params)
                .value(0)
                .split(u'|');
        return money(row.value(0).toDouble()) + u'|' + money(row.value(1).toDouble());
    }

    // The brokerage engine: the method its settings hold, and what a run's
    // waiver leaves of the day's brokerage of 10.
    QString brokerage() {
        trade(tables::CUTRNMAST, "NSE", 1, 83, 1000, 10);
        // The settings hold the method's full word whatever spelling was stored, so "C" comes back
        // as "Charge".
        const QString method = brokerage::BrokerageSettings::ofExchange(session, QStringLiteral("NSE"))
                                   .value(QStringLiteral("C001"))
                                   .method;
        brokerage::TradeScope scope;
        scope.exchange = QStringLiteral("NSE");
        scope.from = scope.to = kDay;
        // The waiver changes the trade book itself: an Ignore client's brokerage becomes 0. A Pay
        // client's stays at a positive 10, as the sign is left to those who read it.
        inTransaction([&] { brokerage::waiveIgnoredBrokerage(session, scope); });
        return method + u'|' +
               money(value(QStringLiteral("SELECT TRN_BROK FROM %1").arg(table(tables::CUTRNMAST))).toDouble());
    }

    // A commodity receipt's brokerage of 5 in what the client is paid, and
    // its service tax of 0.50.
    QString delivery() {
        // This reader works from the inputs alone, without the database, so it takes the text from
        // the parameter. Brokerage lowers what a Charge client is paid for his goods, hence -5.00
        // and -0.50, and raises it for a Pay client.
        commodity::NetInputs in;
        in.type = commodity::DeliveryType::Received;
        in.brokerage = 5;
        in.serviceTaxApplied = true;
        const std::optional<QString> text =
            GetParam().text ? std::optional<QString>(QString::fromLatin1(GetParam().text)) : std::nullopt;
        in.brokerageMethod = in.staxMethod = text;
        in.serviceTax = commodity::staxcal(5, 10, text);
        const commodity::NetAmounts out = commodity::NETCAL(in);
        return money(out.brokerage) + u'|' + money(out.serviceTax);
    }

    // The commit is reached only if the work returns normally; an exception passes it by.
    void inTransaction(const std::function<void()>& work) {
        db::Transaction t(db());
        work();
        t.commit();
    }

    // One count serves both trade books, so no two trades of a test share a serial number.
    int serial_ = 0;
};

TEST_P(MethodReaders, EveryReaderReadsTheStoredMethodAlike) {
    const Stored& stored = GetParam();
    const std::optional<QString> text =
        stored.text ? std::optional<QString>(QString::fromLatin1(stored.text)) : std::nullopt;
    // The C++ and the SQL readings are separate code for one rule; a spelling added to either has
    // to be added to the other.
    EXPECT_EQ(brokerageMethodOf(text), stored.method);
    EXPECT_EQ(serviceTaxMethodOf(text), stored.method);
    // The SQL readings on this engine, of the stored row.
    EXPECT_EQ(rows(QStringLiteral("SELECT %1, %2 FROM %3 F WHERE F.PARTY_CD = 'C001' AND F.EXCHANGE = 'NSE'")
                       .arg(brokerageMethodOfSql(QStringLiteral("F.BROKERAGEMETHOD")),
                            serviceTaxMethodOfSql(QStringLiteral("F.STAXMETHOD")), table(tables::CUPARTYMST_FIXES))),
              QStringList{methodText(stored.method) + u'|' + methodText(stored.method)});

    // A Pay client's stamp of -1.66 is 0.001 % of the 166,000 sold, with the sign turned: his
    // stamp falls on the other side from the 0.83 of the other two.
    const Reader readers[] = {
        {"bill: brokerage, its service tax, the stamp on the bought side", "10.00|1.00|0.83", "-10.00|-1.00|-1.66",
         "0.00|0.00|0.83"},
        {"STT file", "10.00", "-10.00", "10.00"},
        {"commodity confirmation: value and service tax", "1005.00|0.50", "995.00|-0.50", "1000.00|0.00"},
        {"brokerage engine: method and brokerage after the waiver", "Charge|10.00", "Pay|10.00", "Ignore|0.00"},
        {"commodity delivery: brokerage and service tax", "-5.00|-0.50", "5.00|0.50", "0.00|0.00"},
    };
    // The calls run in the order written, and it matters: brokerage() adds another NSE purchase
    // with a brokerage of 10, which would enter the day's bill if it came before bill().
    const QString got[] = {bill(), stt(), confirmation(), brokerage(), delivery()};
    // The bound has to match both arrays, whose entries pair up by position; a new reader needs a
    // row, a call and a higher bound.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(got[i], QLatin1String(readers[i].of(stored.method))) << readers[i].name;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the case without a text is called "Empty".
INSTANTIATE_TEST_SUITE_P(Stored, MethodReaders, ::testing::ValuesIn(kStored),
                         [](const auto& p) { return std::string(p.param.name); });

// "N" and any text the client master never offers mean no service tax, as
// older company databases kept them; for the brokerage they charge.
TEST(ServiceTaxMethodTest, OlderTextsOfNoServiceTax) {
    // The two functions part here on the same text, so neither can stand in for the other. A
    // missing text is not among these: it reads as Charge for both.
    for (const char* text : {"N", "None", "Flat"}) {
        EXPECT_EQ(serviceTaxMethodOf(QString::fromLatin1(text)), BrokerageMethod::Ignore) << text;
        EXPECT_EQ(brokerageMethodOf(QString::fromLatin1(text)), BrokerageMethod::Charge) << text;
    }
}

}  // namespace
}  // namespace velto::test
