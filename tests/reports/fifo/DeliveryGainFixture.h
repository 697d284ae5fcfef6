#pragma once

#include "TestDatabase.h"
#include "reports/fifo/DeliveryGainReports.h"
#include "reports/fifo/DeliveryGainRun.h"

namespace velto::test {

using reports::fifo::DeliveryGainReportRequest;
using reports::fifo::DeliveryGainRequest;
using reports::fifo::DeliveryGainRun;
using reports::fifo::FifoMethod;
using reports::fifo::InstrumentChoice;
using reports::fifo::ReportGrid;

// Clients C1 and C2 of branch B1 and C3 of none, with their trades and the
// closing prices of the exchange, for the delivery-gain work and its reports.
inline const QDate kDay1(2024, 6, 3), kDay2(2024, 6, 4), kDay3(2024, 6, 5), kBefore(2024, 5, 31), kExpiry(2024, 6, 26);
inline const char* kFuture = "FUTCUR USDINR 26JUN2024";
inline const char* kYen = "FUTCUR JPYINR 26JUN2024";

class DeliveryGainFixture : public DatabaseTest {
protected:
    DeliveryGainFixture() {
        client("C1", "B1");
        client("C2", "B1");
        client("C3");
    }
    void client(const char* code, const QVariant& branch = {}) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}, {"BRANCHIND", branch}});
    }
    void trade(const char* code, const QDate& day, qint64 qty, double price, const QVariant& time = {},
               const char* contract = kFuture, const QVariant& status = "N") {
        insert(tables::CUTRNMAST, {{"CLIENTCODE", code},
                                   {"TRADE_DATE", day},
                                   {"TRN_SLNO", ++serial},
                                   {"TRADENO", 5000 + serial},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price},
                                   {"NETPRICE", price + 0.01},
                                   {"TRADE_TIME", time},
                                   {"USERID", "U1"},
                                   {"TRADESTATUS", status},
                                   {"EXCHANGE", "NSE"},
                                   {"SECURITYNAME", contract},
                                   {"INSTRUMENT_TYPE", "FUTCUR"},
                                   {"SYMBOL", QString::fromLatin1(contract).section(u' ', 1, 1)},
                                   {"EXPIRYDATE", kExpiry},
                                   {"OPTIONTYPE", "FX"},
                                   {"STRIKEPRICE", 0},
                                   {"MULTIPLIER", 1000}});
    }
    // A column of the last trade: its reference rate (a cross-currency
    // pair's price in rupees), an option's type and strike.
    void amend(const char* column, const QVariant& value) {
        db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE TRN_SLNO = ?")
                         .arg(table(tables::CUTRNMAST), QString::fromLatin1(column)),
                     {value, serial});
    }
    void closing(const QDate& day, const char* contract, double price) {
        insert(tables::CUDAILYPRICE, {{"WDATE", day},
                                      {"CONTNAME", contract},
                                      {"CLOSPRICE", price},
                                      {"EXCHANGE", "NSE"},
                                      {"OPTIONTYPE", "FX"},
                                      {"STRIKEPRICE", 0}});
    }
    DeliveryGainRequest range(FifoMethod method = FifoMethod::AcrossDays) {
        DeliveryGainRequest r;
        r.exchange = QStringLiteral("NSE");
        r.dateFrom = kDay1;
        r.dateTo = kDay3;
        r.firstBf = false;
        r.method = method;
        return r;
    }
    // The reports of the range at trade prices, closing on its last day;
    // C1's bills make the summary's charges.
    DeliveryGainReportRequest shown() {
        DeliveryGainReportRequest r;
        r.tradePrice = true;
        r.closingRateDate = kDay3;
        r.exchange = QStringLiteral("NSE");
        r.client = QStringLiteral("C1");
        r.billFrom = kDay1;
        r.billTo = kDay3;
        return r;
    }
    // client|date|qty|price|time|user|flag, in walk order.
    QStringList work() {
        return rows(
            QStringLiteral("SELECT CLIENTCODE, TRADE_DATE, TRN_QTY, TRADEPRICE, TRADE_TIME, USERID, JDFLAG1 "
                           "FROM CUTRN_JDFLAG1 ORDER BY CLIENTCODE, SECURITYNAME, TRADE_DATE, "
                           "CASE WHEN TRADE_TIME IS NULL THEN 1 ELSE 0 END, TRADE_TIME, ROW_ID"));
    }
    QString day(const QDate& d) { return rows(QStringLiteral("SELECT ? FROM CUTRN_JDFLAG1_RUN"), {d}).value(0); }
    qint64 workCount(const QString& where, const db::Params& params = {}) {
        return value(QStringLiteral("SELECT COUNT(*) FROM CUTRN_JDFLAG1 WHERE ") + where, params).toLongLong();
    }
    qint64 serial = 0;
};

}  // namespace velto::test
