#pragma once

#include "TestDatabase.h"
#include "masters/contracts/ContractMasterImport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <utility>

// Contract master files as the exchanges lay them out, built field by field
// (fields numbered from 1, as the layouts number them), and a fixture that
// imports them.
namespace velto::test {

using Fields = std::initializer_list<std::pair<int, const char*>>;

// `count` fields joined by `delimiter`, those listed set, the rest empty.
inline QString line(int count, Fields fields, QChar delimiter = u',') {
    QStringList cells(count);
    for (const auto& [field, text] : fields)
        cells[field - 1] = QString::fromLatin1(text);
    return cells.join(delimiter);
}

// NSE: 2 instrument type, 3 symbol, 4 expiry; the exchange's token first and
// strike and option type after.
inline QString nse(const char* type, const char* symbol, const char* expiry) {
    return line(7, {{1, "1001"}, {2, type}, {3, symbol}, {4, expiry}, {5, "0"}, {6, "XX"}, {7, "0"}});
}

// MCX-SX: 1 type, 5 symbol, 10 expiry, 13 price unit, 14 quantity unit, 19 lot,
// 49 and 50 the multiplier's numerator and denominator.
inline QString mcx(const char* type, const char* symbol, const char* expiry, const char* lot = "1000",
                   const char* numerator = "1", const char* denominator = "1") {
    return line(52, {{1, type},
                     {2, "1"},
                     {5, symbol},
                     {10, expiry},
                     {13, "INR"},
                     {14, "USD"},
                     {19, lot},
                     {49, numerator},
                     {50, denominator}});
}

// NMCE: 6 contract code, 9 multiplier, 11 lot, 19 expiry (dd-mm-yyyy).
inline QString nmce(const char* code, const char* multiplier, const char* lot, const char* expiry) {
    return line(20, {{1, "1"}, {6, code}, {9, multiplier}, {11, lot}, {19, expiry}}, u'|');
}

// BSE, older layout: 3 type, 4 symbol, 7 expiry (DD-MON-YY), 9 option type,
// 31 multiplier, 52 lot.
inline QString bse(const char* type, const char* symbol, const char* expiry, const char* option, const char* multiplier,
                   const char* lot) {
    return line(55, {{1, "BCD"}, {3, type}, {4, symbol}, {7, expiry}, {9, option}, {31, multiplier}, {52, lot}});
}

// BSE "X_CN01_BSE_DDMMYYYY_1.CSV": 2 type, 3 symbol, 4 expiry (DD-MON-YYYY), 6 option type.
inline QString bseNew(const char* type, const char* symbol, const char* expiry, const char* option) {
    return line(8, {{1, "BCD"}, {2, type}, {3, symbol}, {4, expiry}, {5, "0"}, {6, option}});
}

// NCDEX: 2 type, 3 symbol, 4 expiry, 8 and 9 multiplier, 10 to 14 units and
// lots, 15 and 16 dates, 19 expiry flag, 20 market type, 21 to 26 prices, 28
// and 29 the underlying.
inline QString ncdex(const char* symbol, const char* expiry, const char* numerator = "1",
                     const char* denominator = "10", const char* open = "100.5") {
    return line(
        30, {{1, "N1"},          {2, "FUTCOM"},  {3, symbol}, {4, expiry},       {8, numerator},  {9, denominator},
             {10, "Rs/Qtl"},     {11, "QTL"},    {12, "10"},  {13, "MT"},        {14, "50"},      {15, "20-08-2009"},
             {16, "20-12-2009"}, {19, "N"},      {20, "F"},   {21, open},        {22, "101"},     {23, "99.25"},
             {24, "100"},        {25, "100.75"}, {26, "98"},  {28, "GUAR SEED"}, {29, "GUARSEED"}});
}

// Writes the lines with Windows line ends, as the exchanges publish them.
inline QString writeLines(const QTemporaryDir& folder, const QString& name, const QStringList& lines) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "cannot write " << path.toStdString();
    for (const QString& text : lines)
        file.write(text.toLatin1() + "\r\n");
    return path;
}

struct StoredContract {
    QString exchange, name, type, symbol;
    QDate expiry;
    QVariant lot, multiplier, optionType, marketType;
};

class ContractTest : public DatabaseTest {
protected:
    // Shown and active, so that its keys reach it.
    static void showActive(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The day every import below runs for.
    const QDate businessDate{2009, 11, 20};

    RunResult import(const QString& exchange, const QStringList& lines, bool newBse = false,
                     std::vector<qint64>* progress = nullptr) {
        masters::ContractImportRequest request;
        request.exchange = exchange;
        request.newBseLayout = newBse;
        request.businessDate = businessDate;
        request.file = writeLines(folder, exchange + QStringLiteral(".csv"), lines);
        return masters::ContractMasterImport(session).run(request, [progress](qint64 added) {
            if (progress)
                progress->push_back(added);
        });
    }

    RunResult importLayout(masters::ContractLayout layout, const QStringList& lines) {
        masters::ContractImportRequest request;
        request.businessDate = businessDate;
        request.file = writeLines(folder, QStringLiteral("contracts.csv"), lines);
        return masters::ContractMasterImport(session).run(layout, request);
    }

    void addContract(const char* exchange, const char* name, const char* symbol, QDate expiry, QVariant lot,
                     QVariant multiplier, const char* type = "FUTCUR") {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange},
                                     {"CONTNAME", name},
                                     {"INSTRUMENT_TYPE", type},
                                     {"SYMBOL", symbol},
                                     {"EXPIRYDATE", expiry},
                                     {"MKTLOT", lot},
                                     {"COMULTIPLIER", multiplier}});
    }

    // Every contract, by exchange and name.
    QList<StoredContract> contracts() {
        QList<StoredContract> all;
        auto q = db().query(QStringLiteral("SELECT EXCHANGE, CONTNAME, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, MKTLOT, "
                                           "COMULTIPLIER, OPTIONTYPE, MKTTYPE FROM %1 ORDER BY EXCHANGE, CONTNAME")
                                .arg(session.table(tables::CUCONTRACTS)));
        while (q.next())
            all.append({q.text(0), q.text(1), q.text(2), q.text(3), q.date(4), q.value(5), q.value(6), q.value(7),
                        q.value(8)});
        return all;
    }

    std::optional<StoredContract> contract(const char* exchange, const char* name) {
        for (const StoredContract& c : contracts())
            if (c.exchange == QLatin1String(exchange) && c.name == QLatin1String(name))
                return c;
        return std::nullopt;
    }

    QTemporaryDir folder;
};

}  // namespace velto::test
