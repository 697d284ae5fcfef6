#include "../commodity/DeskFixture.h"
#include "billing/ChargesRun.h"
#include "billing/WorkTables.h"
#include "billing/custodial/CustodialPostingRun.h"
#include "brokerage/ImportBrokerage.h"
#include "brokerage/Recalculation.h"
#include "commodity/delivery/ManualDelivery.h"
#include "commodity/delivery/McxDelivery.h"
#include "commodity/trades/CommodityTradeImport.h"
#include "commodity/trades/TradeChecks.h"
#include "common/Counters.h"
#include "contracts/CommodityContractNote.h"
#include "contracts/textnotes/TextNoteSource.h"
#include "platform/files/Files.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/ActualPosition.h"
#include "reports/positions/ClientNetPosition.h"
#include "trades/TradeBook.h"
#include "trades/editing/CfTradeFile.h"
#include "trades/editing/TmCloseOut.h"
#include "trades/editing/TradeEditSave.h"
#include "trades/editing/TradeSelection.h"
#include "trades/positions/OpenPositionImport.h"
#include "trades/positions/PositionMerge.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

// One small day of five contracts taken through every path that values a
// trade or prices it by the lot. A trade's value is price x quantity x
// multiplier; a per-lot brokerage is lots x rate and is never multiplied; a
// contract whose master row has no multiplier reads as 1. Each contract
// trades two lots at a price that makes them worth 111,000 rupees, so every
// path gives them all the same figures.
namespace velto::test {
namespace {

const QDate kDay{2017, 6, 15};  // a Thursday before GST

struct Contract {
    QString name, instrument, symbol;
    QDate expiry;
    double lot;
    QVariant multiplier;  // as the master rows and the trades hold it
    double price;         // two lots at it are worth 111,000
    QString expiryText;   // as NCDEX's files write it

    double units() const { return 2 * lot; }
    double closing() const { return price * 1.01; }  // two lots gain 1,110
};

const Contract kContracts[] = {
    {"FUTCURUSDINR28JUN2017", "FUTCUR", "USDINR", {2017, 6, 28}, 1000, 1, 55.5, "28-JUN-2017"},
    // The yen is quoted per hundred.
    {"FUTCURJPYINR28JUN2017", "FUTCUR", "JPYINR", {2017, 6, 28}, 100000, 0.01, 55.5, "28-JUN-2017"},
    {"FUTCOMSILVER30JUN2017", "FUTCOM", "SILVER", {2017, 6, 30}, 30, 10, 185, "30-JUN-2017"},
    {"FUTCOMCASTOR20JUN2017", "FUTCOM", "CASTOR", {2017, 6, 20}, 1000, QVariant(), 55.5, "20-JUN-2017"},
    // Some older paths copied an empty multiplier as 0.
    {"FUTCOMGUARSEED20JUN2017", "FUTCOM", "GUARSEED", {2017, 6, 20}, 1000, 0, 55.5, "20-JUN-2017"},
};

// A client of the contract's own, for paths that total by client.
QString ownClient(const Contract& c) { return c.symbol.left(4); }

QString money(double v) { return QString::number(v, 'f', 2); }

// The contract's figures a path gives, "|"-joined, by contract name.
using Figures = QMap<QString, QString>;

class MultiplierPathsTest : public DeliveryDeskTest {
protected:
    MultiplierPathsTest() {
        billing::prepareWorkTables(session);
        db().execute(QStringLiteral("UPDATE %1 SET STAXPER = 0").arg(table(tables::CUPARA)));
        parameters("NSE", {{"BROKACCOUNT", "BROK"},
                           {"NSETAXCD", "TRXN"},
                           {"SEBI_CONTROL", "SEBI"},
                           {"STAMPDUTYCONTROL", "STAMP"},
                           {"STAXCD", "STAX"},
                           {"DEF_STCODE", "27"}});
        parameters("MCX", {{"COMPANY", "Kaveri Commodities"},
                           {"COMCMID", "OWNCM"},
                           {"COMCLGBANK", "CLGBANK"},
                           {"BROKACCOUNT", "BROKAC"},
                           {"STAXCD", "STAXAC"},
                           {"STAXPER", 0}});
        parameters("NCDEX", {{"COMPANY", "Kaveri Commodities"}, {"STAXPER", 0}});
        insert(tables::PARA, {{"EXCHANGE", "NCDEX"}, {"NSETRDID", "00999"}});
        insert(tables::STATEMST, {{"CODE", "MH"}, {"STATEID", "27"}, {"UT", "N"}});
        if (count(tables::BRANCHMST, QStringLiteral("CODE = 'HO'")) == 0)
            insert(tables::BRANCHMST, {{"CODE", "HO"}, {"STCODE", "27"}});
        for (const char* code : {"C1", "K1", "K2", "OWNCM", "PRO01"}) {
            insert(tables::CUPARTYMST,
                   {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("%1 name").arg(code)}, {"GSTSTATECODE", "27"}});
            for (const char* exchange : {"NSE", "MCX", "NCDEX"})
                insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code},
                                                  {"EXCHANGE", exchange},
                                                  {"BROKERAGEMETHOD", "Charge"},
                                                  {"STAXMETHOD", "Charge"},
                                                  {"TRANSACTIONFEEAPPLIED", "Y"},
                                                  {"STAMPDUTYAPPLIED", "Y"}});
        }
        for (const Contract& c : kContracts) {
            insert(tables::CUCONTRACTS, master("NSE", c));
            for (const char* exchange : {"MCX", "NCDEX"})
                insert(tables::COCONTRACTS, master(exchange, c));
        }
    }

    static Values master(const char* exchange, const Contract& c) {
        return {{"EXCHANGE", exchange}, {"CONTNAME", c.name},     {"INSTRUMENT_TYPE", c.instrument},
                {"SYMBOL", c.symbol},   {"EXPIRYDATE", c.expiry}, {"COMULTIPLIER", c.multiplier},
                {"MKTLOT", c.lot}};
    }
    // The multiplier an older row of a trade book holds for the contract:
    // the master's, but empty for a 0, which the books no longer take.
    static QVariant stored(const Contract& c) { return c.multiplier == QVariant(0) ? QVariant() : c.multiplier; }
    // A purchase of two lots of each contract in a trade book, by the client
    // or, without one, by each contract's own client.
    void trades(const schema::Table& book, const char* client, const char* exchange) {
        int serial = 0;
        for (const Contract& c : kContracts)
            insert(book, {{"TRN_SLNO", ++serial},
                          {"TRADENO", 5000 + serial},
                          {"ORDERNO", 1000 + serial},
                          {"TRADE_DATE", kDay},
                          {"TRADE_TIME", "10:00:00"},
                          {"INSTRUMENT_TYPE", c.instrument},
                          {"SYMBOL", c.symbol},
                          {"EXPIRYDATE", c.expiry},
                          {"SECURITYNAME", c.name},
                          {"OPTIONTYPE", "FF"},
                          {"TRN_QTY", c.units()},
                          {"TRADEPRICE", c.price},
                          {"NETPRICE", c.price},
                          {"MULTIPLIER", stored(c)},
                          {"CLIENTCODE", client ? QString::fromLatin1(client) : ownClient(c)},
                          {"EXCHANGE", exchange},
                          {"TRADESTATUS", "11"},
                          {"TRN_BROK", 2}});
    }
    void slab(const char* client, const char* exchange, const char* instrument, const Values& rates) {
        Values row{{"EXCHANGE", exchange},      {"SLB_CLIENTCD", client}, {"SLBFROM", kDay.addDays(-30)},
                   {"SLBTO", kDay.addDays(30)}, {"SLB_BROKTYPE", "NN"},   {"SLB_INSTRUMENT", instrument}};
        row.insert(row.end(), rates.begin(), rates.end());
        insert(tables::CUBROKSLAB, row);
    }
    // A file of the day in `dir`: a line per contract, its fields as
    // `fields` gives them for the contract and its number from 1.
    static QString dayFile(const QTemporaryDir& dir, const char* name,
                           const std::function<QStringList(const Contract&, int)>& fields) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        int number = 0;
        for (const Contract& c : kContracts)
            file.write(fields(c, ++number).join(QLatin1Char(',')).toLatin1() + "\r\n");
        return path;
    }
    // Each contract's stored value of the trades that `where` picks, as the
    // rows hold it, read by no rule: |quantity x price x MULTIPLIER|.
    Figures storedValues(const schema::Table& book, const QString& where) {
        return amounts(QStringLiteral("SELECT SECURITYNAME, ABS(SUM(TRN_QTY * TRADEPRICE * MULTIPLIER)) FROM %1 "
                                      "WHERE %2 GROUP BY SECURITYNAME")
                           .arg(table(book), where),
                       {});
    }
    // The figures of a query whose first column is the contract, the rest amounts.
    Figures amounts(const QString& sql, const db::Params& params) {
        Figures out;
        auto q = db().query(sql, params);
        while (q.next()) {
            QStringList cells;
            for (int i = 1; i < q.columnCount(); ++i)
                cells << money(q.number(i));
            out.insert(q.text(0), cells.join(QLatin1Char('|')));
        }
        return out;
    }

    // Custodial charges: per-lot slabs priced by the second method, and an
    // all-instrument value slab with its charges by either.
    Figures custodial(const char* client, bool secondMethod,
                      const char* columns = "DEBIT, TOTAL_BROK, TURNOVER, CUST_TRXN, CUST_STAMP") {
        for (const Contract& c : kContracts)
            insert(tables::CUCTRNMAST, {{"TRN_SLNO", NextSysDbSeq(session)},
                                        {"TRADE_DATE", kDay},
                                        {"INSTRUMENT_TYPE", c.instrument},
                                        {"SYMBOL", c.symbol},
                                        {"SECURITYNAME", c.name},
                                        {"STRIKEPRICE", 0},
                                        {"TRN_QTY", c.units()},
                                        {"TRADEPRICE", c.price},
                                        {"MULTIPLIER", stored(c)},
                                        {"CLIENTCODE", client},
                                        {"EXCHANGE", "NSE"},
                                        {"TRADESTATUS", "11"}});
        billing::CustodialRequest r;
        r.exchange = QStringLiteral("NSE");
        r.tradeDate = kDay;
        r.postingDate = kDay.addDays(1);
        r.slabMode = true;
        r.noPosting = true;
        r.secondMethod = secondMethod;
        const billing::CustodialResult result = billing::CustodialPostingRun(session, r).run();
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        return amounts(QStringLiteral("SELECT CONTNAME, %1 FROM %2 WHERE TRADE_DATE = ? AND CLIENTCD = ?")
                           .arg(QLatin1String(columns), table(tables::CUST_CUCHARGES)),
                       {kDay, QString::fromLatin1(client)});
    }

    // The trades' brokerage after a recalculation at 0.1 per cent of their
    // value, its rates to four decimals so that no rounding hides a figure.
    Figures valueBrokerage(bool range, bool bySet) {
        trades(tables::CUTRNMAST, "C1", "NSE");
        slab("C1", "NSE", "AllTyp", {{"BROKTYPE", "Value"}, {"FIXEDBROK", 0.1}, {"FIXMIN", 0}});
        db().execute(QStringLiteral("UPDATE %1 SET BROKUPTODECIMAL = 4 WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARTYMST_FIXES)));
        brokerage::RecalcRequest r;
        r.exchange = QStringLiteral("NSE");
        r.from = r.to = kDay;
        r.newSystem1 = range;
        r.newSystem = bySet;
        r.igmsg = true;
        const brokerage::RecalcResult result = brokerage::BrokerageRecalculation(session, r);
        EXPECT_EQ(result.outcome, Outcome::Done) << result.error.toStdString();
        return amounts(QStringLiteral("SELECT SECURITYNAME, TRN_BROK FROM %1 WHERE CLIENTCODE = 'C1'")
                           .arg(table(tables::CUTRNMAST)),
                       {});
    }

public:
    Figures rangeBrokerage() { return valueBrokerage(true, false); }
    Figures setBrokerage() { return valueBrokerage(false, true); }
    Figures tradeByTradeBrokerage() { return valueBrokerage(false, false); }

    // Two lots of each contract typed into the trade book's editor.
    Figures tradeEditor() {
        trades::TradeEditSave::prepare(session);
        trades::TradeEditRequest r;
        r.listing = trades::TradeSelection::bookTrades(session, QStringLiteral("NSE"), kDay, {});
        int number = 0;
        for (const Contract& c : kContracts) {
            trades::TradeEditLine l;
            l.line = ++number;
            l.client = QStringLiteral("C1");
            l.contract = c.name;
            l.optionType = QStringLiteral("FF");
            l.qty = QStringLiteral("2");
            l.flag = QStringLiteral("11");
            l.tradePrice = l.netPrice = QString::number(c.price);
            l.brok = QStringLiteral("2");
            l.tradeNo = QString::number(5000 + number);
            l.orderNo = QString::number(1000 + number);
            l.tradeTime = l.orderTime = QStringLiteral("10:00:00");
            r.lines << l;
        }
        const trades::TradeEditResult saved = trades::TradeEditSave(session).save(r, [] { return true; });
        EXPECT_EQ(saved.outcome, Outcome::Done) << saved.message.text.toStdString();
        return storedValues(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'C1'"));
    }

    // MCX's position file of the day: two lots of each contract held by C1,
    // generated as his open trades at the closing price.
    Figures openPositions() {
        QTemporaryDir files;
        const QString path = dayFile(files, "mcx.csv", [](const Contract& c, int) {
            QStringList f(32, QStringLiteral("0"));
            f[0] = QStringLiteral("15JUN2017");
            f[1] = QStringLiteral("CM1");
            f[2] = QStringLiteral("TM1");
            f[3] = QStringLiteral("C");
            f[4] = QStringLiteral("C1");
            f[5] = c.instrument;
            f[6] = c.symbol;
            f[7] = files::writeDdMonYyyy(c.expiry);
            f[10] = QString::number(c.units());
            f[28] = QString::number(c.price);
            return f;
        });
        trades::OpenPositionRequest r;
        r.exchange = QStringLiteral("MCX");
        r.date = kDay;
        r.path = path;
        r.proCode = QStringLiteral("PRO01");
        r.exchangeCode = QStringLiteral("EX1");
        r.generate = true;
        const trades::OpenPositionResult result = trades::OpenPositionImport(session).run(r, [] { return true; });
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        return storedValues(tables::COTRNMAST, QStringLiteral("CLIENTCODE = 'C1' AND REMARK = 'PS03'"));
    }

    // A carried-forward file of the contracts' positions, the multiplier as
    // the trades held it (empty for the contract without one), imported.
    Figures cfImport() {
        QTemporaryDir files;
        const QString path = dayFile(files, "NSEClient.csv", [](const Contract& c, int number) {
            const QString at = QStringLiteral("15 JUN 2017 10:00:00");
            return QStringList{QString::number(5000 + number),
                               QStringLiteral("CF"),
                               c.instrument,
                               c.symbol,
                               files::writeDdMonYyyy(c.expiry),
                               QStringLiteral("0"),
                               QStringLiteral("FF"),
                               {},
                               {},
                               QStringLiteral("1"),
                               QStringLiteral("RL"),
                               QStringLiteral("1"),
                               QStringLiteral("777"),
                               QStringLiteral("11"),
                               QStringLiteral("1"),
                               QString::number(c.units()),
                               QString::number(c.price),
                               QStringLiteral("1"),
                               QStringLiteral("C1"),
                               QStringLiteral("TM1"),
                               QStringLiteral("OPEN"),
                               QStringLiteral("UNCOVER"),
                               at,
                               at,
                               QString::number(1000 + number),
                               QStringLiteral("Nil"),
                               at,
                               QStringLiteral("NSE"),
                               QStringLiteral("C1"),
                               c.multiplier.isNull() ? QString() : c.multiplier.toString()};
        });
        const trades::CfImportResult result =
            trades::CfTradeFile(session).importTrades({QStringLiteral("All"), kDay, path});
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        return storedValues(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'C1' AND TRADESTATUS = 'CF'"));
    }

    Figures perLotCustodial() {
        for (const char* instrument : {"FUTCUR", "FUTCOM"})
            slab("K2", "NSE", instrument, {{"BROKTYPE", "Unit"}, {"FIXMIN", 20}});
        return custodial("K2", true);
    }
    Figures valueCustodial() {
        slab("K1", "NSE", "AllTyp", {{"BROKTYPE", "Value"}, {"FIXEDBROK", 0.1}});
        return custodial("K1", false);
    }
    Figures valueCustodialSecondMethod() {
        slab("K1", "NSE", "AllTyp", {{"BROKTYPE", "Value"}, {"FIXEDBROK", 0.1}});
        return custodial("K1", true, "BROK, STAX, TOTAL_BROK");
    }

    // A receipt of the two lots from the client at the desk of hand entries.
    Figures deliverySave() {
        Figures out;
        int bill = 0;
        for (const Contract& c : kContracts) {
            commodity::ManualDeliveryRequest r;
            r.type = commodity::DeliveryType::Received;
            r.exchange = QStringLiteral("MCX");
            r.deliveryDate = kDay;
            r.expiryDate = c.expiry;
            r.billNo = QString::number(++bill);
            r.contract = c.name;
            r.client = QStringLiteral("C1");
            r.clientName = QStringLiteral("C1 name");
            r.quantity = c.units();
            r.quantityText = QString::number(c.units());
            r.price = c.price;
            r.premiumFlag = r.salesTaxFlag = QStringLiteral("Cr");
            r.salesTaxForm = QStringLiteral(" ");
            r.brokerageFlag = QStringLiteral("Dr");
            const commodity::ManualDeliveryResult saved = commodity::ManualDelivery(session).save(r);
            EXPECT_EQ(saved.outcome, Outcome::Done) << saved.message.text.toStdString();
            out.insert(c.name, amounts(QStringLiteral("SELECT SYMBOL, RECV_VALUE, NETBILLAMT FROM %1 WHERE "
                                                      "RECORDTYPE = 'M' AND CONTROLNO = ?")
                                           .arg(table(tables::CODELIVERY)),
                                       {saved.controlNo})
                                   .value(c.symbol));
        }
        return out;
    }

    // The same goods delivered to the client through the MCX desk, posted.
    Figures mcxDesk() {
        Figures out;
        for (const Contract& c : kContracts) {
            commodity::McxDeliveryLine l;
            l.client = QStringLiteral("C1");
            l.clientName = QStringLiteral("C1 name");
            l.contract = c.name;
            l.quantity = c.units();
            l.quantityText = QString::number(c.units());
            l.price = c.price;
            l.priceText = QString::number(c.price);
            commodity::McxDeliveryRequest r;
            r.exchange = QStringLiteral("MCX");
            r.deliveryDate = kDay;
            r.expiryDate = c.expiry;
            r.posting = true;
            r.postingDate = kDay;
            r.lines = {l};
            const RunResult saved = commodity::McxDelivery(session).save(r);
            EXPECT_EQ(saved.outcome, Outcome::Done) << saved.message.text.toStdString();
            out.insert(c.name, amounts(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 WHERE PARTY_CD = 'C1' "
                                                      "AND BILLNO = 'Delv' AND NARR LIKE ?")
                                           .arg(table(tables::PARTYTRN)),
                                       {c.symbol + QLatin1Char('%')})
                                   .value(QStringLiteral("C1")));
        }
        return out;
    }

    // A "Charge" client's purchases on the commodity note: value and net.
    Figures commodityNote() {
        QTemporaryDir site;
        QFile layout(site.filePath(QString::fromLatin1(contracts::kCommodityNoteLayoutFile)));
        EXPECT_TRUE(layout.open(QIODevice::WriteOnly));
        layout.write(R"({"name": "comcont", "page": {"width": 210, "height": 297, "margin": 10, "fontSize": 9},
 "detail": {"lines": [[{"field": "securityname", "left": 0, "width": 50},
   {"field": "PurValue", "left": 52, "width": 30, "align": "right", "format": "0.00"},
   {"field": "PurNet", "left": 84, "width": 30, "align": "right", "format": "0.00"}]]}})");
        layout.close();
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), {}});
        trades(tables::COTRNMAST, "C1", "MCX");
        insert(tables::COPARTYCONT, {{"PARTY_CD", "C1"}, {"PDATE", kDay}, {"EXCHANGE", "MCX"}, {"CONTNO", "N-1"}});
        insert(tables::CUBILL, {{"CLIENTID", "C1"}, {"BDATE", kDay}, {"EXCHANGE", "MCX"}, {"STAX", 0}, {"NSETAX", 0}});
        const QString text =
            contracts::commodityNoteReport(session, {kDay, QStringLiteral("C1")})->text(contracts::kCommodityNoteText);
        report::setSite({});
        Figures out;
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            const QStringList f = line.simplified().split(QLatin1Char(' '));
            if (f.size() == 3)
                out.insert(f[0], f[1] + QLatin1Char('|') + f[2]);
        }
        return out;
    }

    // The client's open purchases on actual basis: each contract's balance
    // value and its profit at the closing rate, and the exposure, by a
    // client of its own.
    Figures actualPosition() {
        Figures out;
        for (const Contract& c : kContracts) {
            const QString client = ownClient(c);
            insert(tables::CUPARTYMST, {{"PAR_CODE", client}, {"PAR_NAME", client}});
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", client}, {"EXCHANGE", "MCX"}});
            insert(tables::CODAILYPRICE,
                   {{"WDATE", kDay}, {"EXCHANGE", "MCX"}, {"CONTNAME", c.name}, {"CLOSPRICE", c.closing()}});
        }
        int serial = 0;
        for (const Contract& c : kContracts)
            insert(tables::COTRNMAST, {{"TRN_SLNO", ++serial},
                                       {"TRADE_DATE", kDay},
                                       {"EXPIRYDATE", c.expiry},
                                       {"SECURITYNAME", c.name},
                                       {"TRN_QTY", c.units()},
                                       {"TRADEPRICE", c.price},
                                       {"NETPRICE", c.price},
                                       {"MULTIPLIER", stored(c)},
                                       {"CLIENTCODE", ownClient(c)},
                                       {"EXCHANGE", "MCX"},
                                       {"TRADESTATUS", "11"}});
        for (const Contract& c : kContracts) {
            reports::positions::ActualPositionRequest r;
            r.exchange = QStringLiteral("MCX");
            r.client = ownClient(c);
            r.range = true;
            r.from = r.to = r.closingDate = r.printDate = kDay;
            const QString text = reports::positions::actualPositionText(session, r);
            QString figures;
            for (const QString& line : text.split(QStringLiteral("\r\n"))) {
                const QStringList f = line.simplified().split(QLatin1Char(' '));
                if (f.value(0) == c.name && f.size() == 10)
                    figures = f[6] + QLatin1Char('|') + f[9];
                if (const qsizetype at = f.indexOf(QStringLiteral("Exposure")); at >= 0)
                    figures += QLatin1Char('|') + f.value(at + 1);
            }
            out.insert(c.name, figures);
        }
        return out;
    }

    // The value each trade's line prints on a firm's text note.
    Figures textNote() {
        trades(tables::CUTRNMAST, "C1", "NSE");
        insert(tables::CUPARTYCONT, {{"PARTY_CD", "C1"}, {"PDATE", kDay}, {"EXCHANGE", "NSE"}, {"CONTNO", "NSE/1"}});
        contracts::NoteReportRequest r;
        r.from = r.to = kDay;
        r.exchange = QStringLiteral("NSE");
        const contracts::TextNoteLayout& layout = *contracts::textNoteLayout(QStringLiteral("YIBU"));
        contracts::TextNoteSource source(session, layout, r);
        Figures out;
        contracts::TextNote note;
        while (source.next(note))
            for (const contracts::TextTrade& t : note.trades)
                out.insert(t.securityName, money(t.value()));
        return out;
    }

    // The value each contract's own client traded, as the trade book shows it.
    Figures tradeBook() {
        trades(tables::CUTRNMAST, nullptr, "NSE");
        const trades::TradeBookQuery q = trades::clientTotals(session, {QStringLiteral("NSE"), kDay, {}});
        const Figures byClient = amounts(QStringLiteral("SELECT CODE, TRADED FROM (%1) B").arg(q.sql), q.params);
        Figures out;
        for (const Contract& c : kContracts)
            out.insert(c.name, byClient.value(ownClient(c)));
        return out;
    }

    // Each contract's own client's net position: purchase value, net value
    // and the profit at 1 per cent up.
    Figures clientNet() {
        trades(tables::COTRNMAST, nullptr, "MCX");
        Figures out;
        for (const Contract& c : kContracts) {
            insert(tables::CODAILYPRICE,
                   {{"WDATE", kDay}, {"EXCHANGE", "MCX"}, {"CONTNAME", c.name}, {"CLOSPRICE", c.closing()}});
            const auto lines = reports::positions::clientNetPosition(
                session, {QStringLiteral("MCX"), ownClient(c), kDay, kDay, kDay.addDays(-1)});
            for (const auto& l : lines)
                out.insert(c.name,
                           QStringList{money(l.purValue.value_or(0)), money(l.netValue), money(l.mtm)}.join(u'|'));
        }
        return out;
    }

    // The day's bills of each contract's own client by the bill engine, the
    // stamp on the bought side: the bill's amount, turnover, turnover tax
    // (0.001 %) and stamp (0.001 %, to the rupee), and the contract-wise
    // detail's bought turnover.
    Figures billEngine() {
        trades(tables::CUTRNMAST, nullptr, "NSE");
        parameters("NSE", {{"STAMP_BUY_STARTDATE", kDay.addDays(-1)}, {"STAMP_BUY_TYPE", "C"}, {"STAMPROUND", "Y"}});
        for (const char* type : {"TRXNTAX", "STAMP"})
            insert(tables::TAXMASTER, {{"CLIENTCD", "ZZZZZZ"},
                                       {"EXCHANGE", "NSE"},
                                       {"TAXTYPE", type},
                                       {"DATEFROM", kDay.addDays(-30)},
                                       {"DATETO", kDay.addDays(30)},
                                       {"TAXPER", 0.001}});
        for (const Contract& c : kContracts) {
            insert(tables::CUPARTYMST, {{"PAR_CODE", ownClient(c)}, {"PAR_NAME", ownClient(c)}});
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", ownClient(c)}, {"EXCHANGE", "NSE"}});
        }
        billing::ChargesRequest r;
        r.tradeDate = kDay;
        r.exchange = QStringLiteral("NSE");
        r.batchMode = true;
        const billing::ChargesResult charged = billing::ChargesRun(session, r).run();
        EXPECT_EQ(charged.outcome, Outcome::Done) << charged.error.toStdString() << charged.message.text.toStdString();
        const Figures byClient = amounts(
            QStringLiteral("SELECT b.CLIENTID, b.GROSSAMT, b.TURNOVER, b.NSETAX, b.STAMP, (SELECT SUM(d.BUY_TURN) "
                           "FROM %1 d WHERE d.CLIENTID = b.CLIENTID AND d.BDATE = b.BDATE) FROM %2 b WHERE "
                           "b.BDATE = ?")
                .arg(table(tables::SCRIPSUMCUR), table(tables::CUBILL)),
            {kDay});
        Figures out;
        for (const Contract& c : kContracts)
            out.insert(c.name, byClient.value(ownClient(c)));
        return out;
    }

    // The day's MCX trades mirrored on the member's own code afterwards
    // ("Reverse Sauda"), from rows an older version stored without a
    // multiplier.
    Figures reverseSauda() {
        trades(tables::COTRNMAST, "C1", "MCX");
        const commodity::ReverseSaudaResult result =
            commodity::generateReverseSauda(session, {QStringLiteral("MCX"), kDay});
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        return storedValues(tables::COTRNMAST, QStringLiteral("CLIENTCODE = 'OWNCM'"));
    }
    // A carried-forward row of the day for each contract, as the daily MTM
    // bill of an older version wrote it: the master's multiplier, none
    // where the master has none.
    void carriedForward(const char* client, const char* exchange) {
        int serial = 100;
        for (const Contract& c : kContracts)
            insert(tables::CUTRNMAST, {{"TRN_SLNO", ++serial},
                                       {"TRADE_DATE", kDay},
                                       {"INSTRUMENT_TYPE", c.instrument},
                                       {"SYMBOL", c.symbol},
                                       {"EXPIRYDATE", c.expiry},
                                       {"SECURITYNAME", c.name},
                                       {"OPTIONTYPE", "FF"},
                                       {"STRIKEPRICE", 0},
                                       {"TRN_QTY", -c.units()},
                                       {"TRADEPRICE", c.price},
                                       {"MULTIPLIER", stored(c)},
                                       {"CLIENTCODE", client},
                                       {"EXCHANGE", exchange},
                                       {"TRADESTATUS", "CF"}});
    }
    // A trading member's NSE positions closed at the day's prices and opened
    // on the reversal code: his carried-forward rows are closed in place.
    Figures tmCloseOut() {
        trades(tables::CUTRNMAST, "C1", "NSE");
        carriedForward("C1", "NSE");
        for (const Contract& c : kContracts)
            insert(tables::CUDAILYPRICE, {{"WDATE", kDay},
                                          {"EXCHANGE", "NSE"},
                                          {"CONTNAME", c.name},
                                          {"EXPIRYDATE", c.expiry},
                                          {"OPTIONTYPE", "FF"},
                                          {"STRIKEPRICE", 0},
                                          {"CLOSPRICE", c.closing()}});
        const RunResult result =
            trades::TmCloseOut(session).run({kDay, kDay, QStringLiteral("C1"), QStringLiteral("K1")});
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        return storedValues(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'C1' AND FILETYPE = 'TMCL'"));
    }
    // The day's NSE positions merged into BSE: NSE's carried-forward rows
    // are closed in place.
    Figures positionMerge() {
        carriedForward("C1", "NSE");
        const RunResult result =
            trades::PositionMerge(session).run({QStringLiteral("NSE"), QStringLiteral("BSE"), kDay,
                                                QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("ADMIN")},
                                               [](const QString&) { return true; });
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        return storedValues(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'NSE' AND TRADESTATUS = 'CL'"));
    }

    // NCDEX's trade file priced by a per-contract slab of 20: the contracts
    // counted and charged.
    Figures ncdexImport() {
        slab("C1", "NCDEX", "AllTyp", {{"BROKTYPE", "Unit"}, {"FIXMIN", 20}});
        QTemporaryDir files;
        const QString path = dayFile(files, "NCDEX_TRADES.CSV", [](const Contract& c, int number) {
            QStringList f(42);
            f[0] = QStringLiteral("NCDXCL01%1").arg(3000 + number);
            f[1] = QStringLiteral("15-JUN-2017");
            f[4] = c.instrument;
            f[5] = c.symbol;
            f[6] = c.expiryText;
            f[7] = QStringLiteral("0");
            f[8] = QStringLiteral("FF");
            f[10] = QStringLiteral("B");
            f[12] = QString::number(c.price);
            f[13] = QStringLiteral("15-JUN-2017 10:15:20");
            f[14] = QString::number(c.units());
            f[16] = QStringLiteral("BR1");
            f[30] = QStringLiteral("555");
            f[32] = QString::number(7000 + number);
            f[34] = f[40] = QStringLiteral("C1");
            return f;
        });
        commodity::CommodityImportRequest r;
        r.fileType = commodity::CommodityFileType::Csv;
        r.params.exchange = QStringLiteral("NCDEX");
        r.params.tradeDate = kDay;
        r.params.path = path;
        r.params.proCode = QStringLiteral("PRO01");
        r.params.brokerCode = QStringLiteral("OWNCM");
        r.params.speedy = false;
        r.params.calculateBrokerage = true;
        r.params.workFolder = files.filePath(QStringLiteral("work"));
        const commodity::CommodityImportResult result =
            commodity::CommodityTradeImport(session, brokerage::importPricing()).run(r);
        EXPECT_EQ(result.run.outcome, Outcome::Done);
        return amounts(
            QStringLiteral("SELECT SECURITYNAME, COALESCE(UNIT, 0), TRN_BROK FROM %1 WHERE CLIENTCODE = 'C1'")
                .arg(table(tables::COTRNMAST)),
            {});
    }
};

struct Path {
    const char* name;
    Figures (MultiplierPathsTest::*run)();
    const char* figures;  // what every one of the four contracts comes to
};

const Path kPaths[] = {
    // DEBIT, TOTAL_BROK, TURNOVER, CUST_TRXN, CUST_STAMP: two lots at 20,
    // whatever the multiplier, no charges on a per-lot row.
    {"CustodialPerLotSlabNeverMultiplied", &MultiplierPathsTest::perLotCustodial, "40.00|40.00|111000.00|0.00|0.00"},
    // 0.1 per cent of 111,000, and the charges of that value.
    {"CustodialValueSlabOnTheRupeeValue", &MultiplierPathsTest::valueCustodial, "114.72|111.00|111000.00|1.28|2.22"},
    // BROK, STAX, TOTAL_BROK of the second method: the rupee brokerage, no
    // service tax on a day without one.
    {"CustodialSecondMethodBrokerageInRupees", &MultiplierPathsTest::valueCustodialSecondMethod, "111.00|0.00|111.00"},
    // RECV_VALUE and the bill's net.
    {"DeliverySaveValuesTheGoods", &MultiplierPathsTest::deliverySave, "111000.00|111000.00"},
    // The client's ledger line: debit, credit.
    {"McxDeskPostsTheGoodsValue", &MultiplierPathsTest::mcxDesk, "0.00|111000.00"},
    // PurValue, PurNet: a "Charge" client pays his brokerage of 2 on top.
    {"CommodityNoteValueAndNet", &MultiplierPathsTest::commodityNote, "111000.00|111002.00"},
    // Balance value, its profit at 1 per cent up, the exposure.
    {"ActualBasisEveryFigureInRupees", &MultiplierPathsTest::actualPosition, "111000|1110|112110"},
    {"TextNoteTradeValue", &MultiplierPathsTest::textNote, "111000.00"},
    {"TradeBookValueTraded", &MultiplierPathsTest::tradeBook, "111000.00"},
    // GROSSAMT, TURNOVER, NSETAX, STAMP (111 x 0.01, to the rupee) and the detail's BUY_TURN.
    {"BillEngineOnTheRupeeValue", &MultiplierPathsTest::billEngine, "-111000.00|111000.00|1.11|1.00|111000.00"},
    // Purchase value, net value, the profit at the close.
    {"ClientNetPositionInRupees", &MultiplierPathsTest::clientNet, "111000.00|-111000.00|1110.00"},
    // The count of contracts and two of them at 20.
    {"NcdexTradesCountedAndChargedPerContract", &MultiplierPathsTest::ncdexImport, "2.00|40.00"},
    // 0.1 per cent of 111,000, by each engine of the recalculation.
    {"RangeBrokerageOnTheRupeeValue", &MultiplierPathsTest::rangeBrokerage, "111.00"},
    {"SetBySetBrokerageOnTheRupeeValue", &MultiplierPathsTest::setBrokerage, "111.00"},
    {"TradeByTradeBrokerageOnTheRupeeValue", &MultiplierPathsTest::tradeByTradeBrokerage, "111.00"},
    // What the writers store: read bare, every row is worth its rupees.
    {"TradeEditorStoresAMultiplier", &MultiplierPathsTest::tradeEditor, "111000.00"},
    {"OpenPositionsStoreAMultiplier", &MultiplierPathsTest::openPositions, "111000.00"},
    {"CfImportStoresAMultiplier", &MultiplierPathsTest::cfImport, "111000.00"},
    {"TmCloseOutStoresAMultiplier", &MultiplierPathsTest::tmCloseOut, "111000.00"},
    {"PositionMergeStoresAMultiplier", &MultiplierPathsTest::positionMerge, "111000.00"},
    {"ReverseSaudaStoresAMultiplier", &MultiplierPathsTest::reverseSauda, "111000.00"},
};

void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }

class MultiplierPaths : public MultiplierPathsTest, public ::testing::WithParamInterface<Path> {};

TEST_P(MultiplierPaths, EveryContractComesToTheSameRupees) {
    const Path& path = GetParam();
    const Figures figures = (this->*path.run)();
    QStringList got, expected;
    for (const Contract& c : kContracts) {
        got << c.name + QLatin1Char(' ') + figures.value(c.name, QStringLiteral("(none)"));
        expected << c.name + QLatin1Char(' ') + QLatin1String(path.figures);
    }
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, MultiplierPaths, ::testing::ValuesIn(kPaths),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velto::test
