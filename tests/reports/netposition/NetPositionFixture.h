/*
 * Seeds the database with masters and closing prices, then lets a derived test add trades and read
 * the net position back. The constructor writes what the tests share. add() stores a trade both in
 * the table and in memory, so a test can compare the query's figures with ones it works out
 * itself. selection() gives a starting set of options, and run() builds the statement from them
 * and wraps each record so that columns are read by name. Trades have to be in before run(), which
 * queries the tables when it is called.
 */
#pragma once

#include "TestDatabase.h"
#include "reports/netposition/NetPositionQuery.h"
#include "schema/Tables.h"

#include <map>
#include <stdexcept>

// A company with one exchange's masters and a day's closing prices, and the
// trades a test adds.
namespace velto::test {

using namespace reports::netposition;

const QDate kDay(2024, 3, 15);     // the as-on day; the service-tax switch day too
const QDate kBefore(2024, 3, 14);  // the day before
const QDate kPreviousClose(2024, 3, 13);
const QDate kExpiry(2024, 3, 27);

struct Contract {
    const char* name;
    const char* instrument;
    const char* symbol;
    // Zero for a future; add() writes that as NULL, while closes() keeps 0 in its key.
    double strike;
    const char* optionType;  // as the trade book holds it
    // An invalid QVariant is stored as NULL, which is how kNoLot stands for a contract without a
    // lot.
    QVariant lot;            // as the contract master holds it
    double multiplier;
};
const Contract kFut{"FUTCUR USDINR", "FUTCUR", "USDINR", 0, "FX", 1000, 1};
const Contract kCall83{"OPTCUR USDINR CE", "OPTCUR", "USDINR", 83, "CE", 1000, 1};
const Contract kCall84{"OPTCUR USDINR CE", "OPTCUR", "USDINR", 84, "CE", 1000, 1};
const Contract kNoLot{"FUTCUR GBPINR", "FUTCUR", "GBPINR", 0, "FX", QVariant(), 1};
const Contract kYen{"FUTCUR JPYINR", "FUTCUR", "JPYINR", 0, "FX", 100000, 0.01};
const Contract kGold{"FUTCUR XAUINR", "FUTCUR", "XAUINR", 0, "FX", 1000, 1};
// kCall84 is left out because it shares kCall83's name and expiry: a second master row would be
// the duplicate that checkMasters reports.
const std::vector<Contract> kContracts{kFut, kCall83, kNoLot, kYen, kGold};

// Keyed by name and strike, since the 83 and 84 calls have one name between them.
inline std::map<std::pair<QString, double>, double> closes() {
    return {{{"FUTCUR USDINR", 0}, 83.5},   {{"OPTCUR USDINR CE", 83}, 0.45}, {{"OPTCUR USDINR CE", 84}, 0.12},
            {{"FUTCUR GBPINR", 0}, 106.25}, {{"FUTCUR JPYINR", 0}, 55.7},     {{"FUTCUR XAUINR", 0}, 6000}};
}

// Tests fill this by position, so the order of the fields matters. From brok on they have
// defaults: {"C1", kFut, 3000, 83.25} is a purchase of three lots on kDay without brokerage.
struct Trade {
    const char* client;
    Contract contract;
    double qty;  // units, bought positive
    double price;
    double brok = 0;
    QDate day = kDay;
    const char* status = "11";
    const char* user = "D1";
    const char* remark = nullptr;
};

// A row of the net position by its columns' names, without regard to case.
class Line : public db::RowAccessors<Line> {
public:
    Line(QStringList names, QVariantList values) : names_(std::move(names)), values_(std::move(values)) {}
    // The first match wins. run() puts the statement's columns first, so one of them would hide a
    // constant field of the same name.
    int columnIndex(const QString& column) const {
        for (int i = 0; i < int(names_.size()); ++i)
            if (names_[i].compare(column, Qt::CaseInsensitive) == 0)
                return i;
        // Throwing makes a misspelt column fail the test instead of reading as a null.
        throw std::out_of_range(column.toStdString());
    }
    // A position past the end gives an invalid QVariant, not an error.
    QVariant rawValue(int column) const { return values_.value(column); }
    QVariant rawValue(const QString& column) const { return values_.value(columnIndex(column)); }

private:
    friend class db::RowAccessors<Line>;
    QStringList names_;
    QVariantList values_;
};

class NetPositionFixture : public DatabaseTest {
protected:
    NetPositionFixture() {
        // With kDay as the switch day, brokerage of 30 on kDay bears 18 per cent, 5.40, and
        // brokerage of 20 on kBefore bears 12 per cent, 2.40. An UPDATE needs the NSE row to be
        // there already.
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = 'CM1', STAXPER = 18, STAXPER_OLD = 12, NEWSTAXDATE = ?, "
                                    "COMPANY = 'Kaveri Forex', ADD1 = 'Fort', ADD2 = NULL, ADD3 = 'Mumbai', ADD4 = "
                                    "NULL, PHNOS = '022 1234' WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA)),
                     {kDay});
        // CM1 is a full party too, so when its position is missing from a result, that is because
        // it is the exchange's own account and not for want of a master row.
        for (const char* code : {"C1", "C2", "C3", "CM1"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Name %1").arg(code)}});
        // C2 has no settings row: he pays as "Charge".
        for (const char* code : {"C1", "C3", "CM1"})
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}, {"STAXMETHOD", "Charge"}});
        for (const Contract& c : kContracts)
            addContract(c);
        // Prices are stored for kDay only; a test that closes a position on another day inserts
        // its own.
        for (const auto& [key, close] : closes()) {
            const bool option = key.first.startsWith("OPT");
            // Futures prices come without an option type.
            insert(tables::CUDAILYPRICE, {{"WDATE", kDay},
                                          {"CONTNAME", key.first},
                                          {"CLOSPRICE", close},
                                          {"EXCHANGE", "NSE"},
                                          {"OPTIONTYPE", option ? QVariant("CE") : QVariant()},
                                          {"STRIKEPRICE", option ? QVariant(key.second) : QVariant()}});
        }
    }

    // The master row has no strike, so one row serves the calls at every strike.
    void addContract(const Contract& c) {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"},
                                     {"CONTNAME", c.name},
                                     {"INSTRUMENT_TYPE", c.instrument},
                                     {"SYMBOL", c.symbol},
                                     {"EXPIRYDATE", kExpiry},
                                     {"MKTLOT", c.lot}});
    }

    void add(const Trade& t) {
        trades_.push_back(t);
        // The serial is the count after the push, so trades are numbered from 1 in the order
        // added, and a test can address one by its serial.
        insert(tables::CUTRNMAST, {{"TRN_SLNO", static_cast<qint64>(trades_.size())},
                                   {"TRADE_DATE", t.day},
                                   {"INSTRUMENT_TYPE", t.contract.instrument},
                                   {"SYMBOL", t.contract.symbol},
                                   {"EXPIRYDATE", kExpiry},
                                   {"STRIKEPRICE", t.contract.strike ? QVariant(t.contract.strike) : QVariant()},
                                   {"OPTIONTYPE", t.contract.optionType},
                                   {"SECURITYNAME", t.contract.name},
                                   {"TRADEPRICE", t.price},
                                   {"NETPRICE", t.price},
                                   {"TRN_QTY", t.qty},
                                   {"MULTIPLIER", t.contract.multiplier},
                                   {"USERID", t.user},
                                   {"CLIENTCODE", t.client},
                                   {"EXCHANGE", "NSE"},
                                   {"TRADESTATUS", t.status},
                                   {"TRN_BROK", t.brok},
                                   {"REMARK", t.remark ? QVariant(t.remark) : QVariant()}});
    }

    NetPositionSelection selection() const {
        ProgramVars vars;
        vars.companyName = QStringLiteral("Kaveri Forex");
        return NetPositionSelection::openingDefaults(vars, QStringLiteral("NSE"), kDay);
    }
    // The rows as the report reads them: the statement's columns, then those
    // the same on every row.
    std::vector<Line> run(const NetPositionSelection& s) {
        const NetPositionQuery q = NetPositionQuery::build(session, s);
        std::vector<Line> out;
        auto rows = db().query(q.sql, q.params);
        while (rows.next()) {
            QVariantList values;
            for (int i = 0; i < rows.columnCount(); ++i)
                values << rows.rawValue(i);
            // Names and values are matched by position alone: both lists must put the statement's
            // columns first and the constants after them, in the same order.
            out.emplace_back(q.columns + q.constantFields, values + q.constantValues);
        }
        return out;
    }
    // The contract of a row, from its instrument and symbol.
    static QString contractOf(const Line& r) {
        QString name = r.text("INSTRUMENT_TYPE") + QLatin1Char(' ') + r.text("symbol");
        // The option type is added for options only, so the result equals Contract::name: "OPTCUR
        // USDINR CE", but "FUTCUR USDINR" without its "FX".
        if (r.text("INSTRUMENT_TYPE").startsWith("OPT"))
            name += QLatin1Char(' ') + r.text("optiontype");
        return name;
    }

    // In the order added, for tests that recompute the expected figures trade by trade.
    std::vector<Trade> trades_;
};

}  // namespace velto::test
