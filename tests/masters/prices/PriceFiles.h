#pragma once

#include "MastersFixture.h"
#include "masters/ContractName.h"
#include "masters/prices/ClosingPriceImport.h"
#include "masters/prices/ReferenceRates.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <utility>

// Closing-price files as the exchanges lay them out, built field by field
// (fields numbered from 0, as the price layouts number them), and a fixture
// that imports them for the trade date 26-03-2012, the expiry of the March
// USDINR future.
namespace velto::test {

using PriceFields = std::initializer_list<std::pair<int, const char*>>;

// `count` fields joined by `delimiter`, those listed set, the rest empty.
inline QString priceLine(int count, PriceFields fields, QChar delimiter = u',') {
    QStringList cells(count);
    for (const auto& [field, text] : fields)
        cells[field] = QString::fromLatin1(text);
    return cells.join(delimiter);
}

// NSE CN and BSE MS/BC: 0 date, 1 type, 2 symbol, 3 expiry, 4 strike, 5 option type, 18 price.
inline QString cn(const char* type, const char* symbol, const char* expiry, const char* strike, const char* option,
                  const char* price, const char* date = "26-03-2012") {
    return priceLine(19, {{0, date}, {1, type}, {2, symbol}, {3, expiry}, {4, strike}, {5, option}, {18, price}});
}
// NSE MD: 1 type, 2 symbol, 3 expiry, 4 strike, 5 option type, 10 price.
inline QString md(const char* type, const char* symbol, const char* expiry, const char* strike, const char* option,
                  const char* price) {
    return priceLine(11, {{0, "1"}, {1, type}, {2, symbol}, {3, expiry}, {4, strike}, {5, option}, {10, price}});
}
// Position files: 0 date, 1 "X", 8 type, 9 symbol, 10 expiry, 11 strike, 12 option type, 32 price.
inline QString ps(const char* type, const char* symbol, const char* expiry, const char* strike, const char* option,
                  const char* price, const char* date = "26-03-2012", const char* mark = "X") {
    return priceLine(
        33, {{0, date}, {1, mark}, {8, type}, {9, symbol}, {10, expiry}, {11, strike}, {12, option}, {32, price}});
}
// BSE SETT: 0 date, 2 type, 3 symbol, 4 expiry, 5 strike, 6 option type, 7 price.
inline QString sett(const char* type, const char* symbol, const char* expiry, const char* strike, const char* option,
                    const char* price, const char* date = "26-03-2012") {
    return priceLine(8, {{0, date}, {2, type}, {3, symbol}, {4, expiry}, {5, strike}, {6, option}, {7, price}});
}
// CSV: 0 the contract code, 5 the price.
inline QString csv(const char* code, const char* price) { return priceLine(6, {{0, code}, {5, price}}); }
// MCX-SX: 0 date, 4 type, 5 symbol, 6 expiry, 8 strike, 9 option type, 20 price.
inline QString mcx(const char* type, const char* symbol, const char* expiry, const char* strike, const char* option,
                   const char* price, const char* date = "26MAR2012") {
    return priceLine(21, {{0, date}, {4, type}, {5, symbol}, {6, expiry}, {8, strike}, {9, option}, {20, price}});
}
// USE: 0 date, 3 code, 4 kind, 5 instrument, 6 symbol, 7 expiry, 8 strike, 9 option type, 14 price.
inline QString use(const char* instrument, const char* symbol, const char* expiry, const char* strike,
                   const char* option, const char* price, const char* date = "26-03-2012", const char* code = "C1",
                   const char* kind = "") {
    return priceLine(15, {{0, date},
                          {3, code},
                          {4, kind},
                          {5, instrument},
                          {6, symbol},
                          {7, expiry},
                          {8, strike},
                          {9, option},
                          {14, price}});
}
// NCDEX: 0 date, 1 type, 2 symbol, 3 expiry, 24 price, 25 the symbol's price.
inline QString ncdex(const char* symbol, const char* expiry, const char* price, const char* symbolPrice,
                     const char* date = "26-03-2012", const char* type = "FUTCOM") {
    return priceLine(26, {{0, date}, {1, type}, {2, symbol}, {3, expiry}, {24, price}, {25, symbolPrice}});
}
// NMCE records: 3 the contract code, 7 the price.
inline QString nmce(const char* code, const char* price) {
    return priceLine(9, {{0, "1"}, {3, code}, {7, price}}, u'|');
}
inline QStringList nmceHeading(const char* day = "26 MAR 2012") {
    return {QStringLiteral("NATIONAL MULTI COMMODITY EXCHANGE OF INDIA"), QStringLiteral("Daily Closing Prices"),
            QStringLiteral("On ") + QString::fromLatin1(day)};
}

class PriceTest : public MastersTest {
protected:
    const QDate day{2012, 3, 26};
    QTemporaryDir folder;

    // NSE's price files name only contracts of its contract master: the
    // contracts the files here price.
    PriceTest() {
        for (const char* type : {"FUTCUR", "OPTCUR"})
            for (const char* symbol : {"USDINR", "EURINR", "GBPINR", "JPYINR"})
                for (const QDate expiry : {QDate(2012, 3, 26), QDate(2012, 4, 26)})
                    insert(tables::CUCONTRACTS,
                           {{"EXCHANGE", "NSE"},
                            {"CONTNAME", masters::contractName(QLatin1String(type), QLatin1String(symbol), expiry)},
                            {"INSTRUMENT_TYPE", type},
                            {"SYMBOL", symbol},
                            {"EXPIRYDATE", expiry},
                            {"MKTLOT", 1000},
                            {"COMULTIPLIER", 1}});
    }

    // Writes the lines with Windows line ends, as the exchanges publish them.
    QString file(const QString& name, const QStringList& lines) {
        const QString path = folder.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            ADD_FAILURE() << "cannot write " << path.toStdString();
        for (const QString& text : lines)
            out.write(text.toLatin1() + "\r\n");
        return path;
    }

    masters::ClosingPriceRequest request(const QString& exchange, const QString& path,
                                         masters::WhenImported when = masters::WhenImported::Replace) {
        masters::ClosingPriceRequest r;
        r.exchange = exchange;
        r.tradeDate = day;
        r.file = path;
        r.whenImported = when;
        r.userId = session.vars.loginUserId;
        return r;
    }

    RunResult import(masters::PriceLayout layout, const QString& exchange, const QString& path,
                     masters::WhenImported when = masters::WhenImported::Replace) {
        return masters::ClosingPriceImport(session).run(layout, request(exchange, path, when));
    }

    RunResult importRates(const QString& path, masters::WhenImported when = masters::WhenImported::Ask) {
        masters::ReferenceRateRequest r;
        r.tradeDate = day;
        r.file = path;
        r.exchange = QStringLiteral("NSE");
        r.userId = session.vars.loginUserId;
        r.whenImported = when;
        return masters::ReferenceRateImport(session).run(r);
    }

    // Every closing price: "day|contract|price|expiry|option type|exchange|strike", NULL as "~", sorted.
    QStringList prices(const schema::Table& t = tables::CUDAILYPRICE) {
        return sorted(QStringLiteral("SELECT WDATE, CONTNAME, CLOSPRICE, EXPIRYDATE, OPTIONTYPE, EXCHANGE, "
                                     "STRIKEPRICE FROM %1")
                          .arg(table(t)));
    }
    // Every symbol's price: "day|symbol|price|exchange", sorted.
    QStringList symbols(const schema::Table& t = tables::CUSYMBOLCLOSPRICE) {
        return sorted(QStringLiteral("SELECT WDATE, SYMBOL, CLOSPRICE, EXCHANGE FROM %1").arg(table(t)));
    }

    void price(const char* exchange, const char* contract, double price, QDate expiry, const char* option,
               QVariant strike = 0.0, QDate on = {}) {
        insert(tables::CUDAILYPRICE, {{"WDATE", on.isValid() ? on : day},
                                      {"CONTNAME", contract},
                                      {"CLOSPRICE", price},
                                      {"EXPIRYDATE", expiry},
                                      {"OPTIONTYPE", option ? QVariant(option) : QVariant()},
                                      {"EXCHANGE", exchange},
                                      {"STRIKEPRICE", strike}});
    }

private:
    QStringList sorted(const QString& sql) {
        QStringList out;
        auto q = db().query(sql);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.columnCount(); ++i) {
                const QVariant raw = q.rawValue(i);
                if (q.isNull(i))
                    cells << QStringLiteral("~");
                else if (raw.typeId() == QMetaType::QDate || raw.typeId() == QMetaType::QDateTime ||
                         q.columnName(i) == QLatin1String("WDATE") || q.columnName(i) == QLatin1String("EXPIRYDATE"))
                    cells << q.date(i).toString(QStringLiteral("dd-MM-yyyy"));
                else if (q.columnName(i) == QLatin1String("CLOSPRICE") ||
                         q.columnName(i) == QLatin1String("STRIKEPRICE"))
                    cells << QString::number(q.number(i), 'g', 12);
                else
                    cells << q.text(i);
            }
            out << cells.join(u'|');
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace velto::test
