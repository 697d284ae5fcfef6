#pragma once

#include "TradeFixture.h"

namespace velto::test {

// A day of NSE trades for the registers: a purchase and a sale of CL001 (short
// code S001 on NSE, a contract note on NSE and on BSE), an exercise of CL002
// (no short code), a brought-forward and a closed-out trade, trades of the
// member's own id, of a client without settings (PRO01) and of one missing
// from the client master, a carried-forward trade, an assignment by another
// dealer, a trade of CL003 (no contract note) sharing the sale's serial
// number, a BSE trade and one of the next day.
class RegistersFixture : public TradeFixture {
protected:
    RegistersFixture() {
        insert(tables::CUPARTYMST,
               {{"PAR_CODE", QStringLiteral("CL003")}, {"PAR_NAME", QStringLiteral("Party CL003")}});
        db().execute(QStringLiteral("UPDATE %1 SET ITAXNO = 'ABCDE1234F' WHERE PAR_CODE = 'CL001'")
                         .arg(table(tables::CUPARTYMST)));
        for (const auto& [client, exchange, shortCode] :
             std::initializer_list<std::tuple<const char*, const char*, const char*>>{{"CL001", "NSE", "S001"},
                                                                                      {"CL001", "BSE", "B001"},
                                                                                      {"CL002", "NSE", nullptr},
                                                                                      {"CL003", "NSE", nullptr},
                                                                                      {"BROKER", "NSE", nullptr}})
            insert(tables::CUPARTYMST_FIXES,
                   {{"PARTY_CD", QString::fromLatin1(client)},
                    {"EXCHANGE", QString::fromLatin1(exchange)},
                    {"SHORTCODE", shortCode ? QVariant(QString::fromLatin1(shortCode)) : QVariant()}});
        for (const auto& [client, exchange, note] :
             std::initializer_list<std::tuple<const char*, const char*, const char*>>{
                 {"CL001", "NSE", "N-1"}, {"CL001", "BSE", "B-1"}, {"CL002", "NSE", "N-2"}})
            insert(tables::CUPARTYCONT, {{"PARTY_CD", QString::fromLatin1(client)},
                                         {"PDATE", kDay},
                                         {"EXCHANGE", QString::fromLatin1(exchange)},
                                         {"CONTNO", QString::fromLatin1(note)}});
        trade(1, {{"TRN_SLNO", 1}, {"TRN_QTY", 5}, {"TRADEPRICE", 80.1234}, {"NETPRICE", 80.1334}, {"TRN_BROK", 1.5}});
        trade(2,
              {{"TRN_SLNO", 2}, {"TRN_QTY", -5}, {"TRADEPRICE", 80.5}, {"NETPRICE", 80.49}, {"TRN_BROK", QVariant()}});
        trade(3, {{"TRN_SLNO", 3}, {"CLIENTCODE", QStringLiteral("CL002")}, {"TRADESTATUS", QStringLiteral("EX")}});
        trade(4, {{"TRN_SLNO", 4}, {"TRADESTATUS", QStringLiteral("BF")}});
        trade(5, {{"TRN_SLNO", 5}, {"TRADESTATUS", QStringLiteral("CL")}, {"TRN_QTY", -1000}});
        trade(6, {{"TRN_SLNO", 6}, {"CLIENTCODE", QStringLiteral("BROKER")}});
        trade(7, {{"TRN_SLNO", 7}, {"CLIENTCODE", QStringLiteral("PRO01")}});
        trade(8, {{"TRN_SLNO", 8}, {"CLIENTCODE", QStringLiteral("NOMASTER")}});
        trade(9, {{"TRN_SLNO", 9},
                  {"CLIENTCODE", QStringLiteral("CL002")},
                  {"TRADESTATUS", QStringLiteral("CF")},
                  {"TRN_QTY", -1000}});
        trade(10, {{"TRN_SLNO", 10},
                   {"TRADESTATUS", QStringLiteral("AS")},
                   {"USERID", QStringLiteral("888")},
                   {"TRN_QTY", 0}});
        trade(11, {{"TRN_SLNO", 2}, {"CLIENTCODE", QStringLiteral("CL003")}, {"TRN_QTY", -2000}});
        trade(12, {{"TRN_SLNO", 1}, {"EXCHANGE", QStringLiteral("BSE")}});
        trade(13, {{"TRN_SLNO", 1}, {"TRADE_DATE", kDay.addDays(1)}, {"CLIENTCODE", QStringLiteral("CL002")}});
    }

    // A USDINR future of the day, 1,000 bought at 74.25 by dealer 777 for
    // CL001, trade number 5000 + `no`; `values` replace the defaults, an
    // invalid QVariant standing for NULL.
    void trade(qint64 no, const Values& values) { insert(tables::CUTRNMAST, overridden(bookedTrade(no), values)); }

public:
    static Values bookedTrade(qint64 no) {
        return {{"ROW_ID", no},
                {"TRADENO", 5000 + no},
                {"TRADE_DATE", kDay},
                {"EXCHANGE", QStringLiteral("NSE")},
                {"CLIENTCODE", QStringLiteral("CL001")},
                {"ORGCLIENTID", QStringLiteral("CL001")},
                {"TRADESTATUS", QStringLiteral("11")},
                {"INSTRUMENT_TYPE", QStringLiteral("FUTCUR")},
                {"SYMBOL", QStringLiteral("USDINR")},
                {"EXPIRYDATE", kExpiry},
                {"STRIKEPRICE", 0},
                {"OPTIONTYPE", QStringLiteral("XX")},
                {"SECURITYNAME", kContract},
                {"MULTIPLIER", 1},
                {"USERID", QStringLiteral("777")},
                {"TMID", QStringLiteral("12345")},
                {"UNIT", 1},
                {"TRN_QTY", 1000},
                {"TRADEPRICE", 74.25},
                {"NETPRICE", 74.26},
                {"TRN_BROK", 10},
                {"TRADE_TIME", QStringLiteral("10:15:01")},
                {"ORDERNO", 1100000000000000LL + no},
                {"ORDER_TIME", QStringLiteral("10:15:00")}};
    }
};

}  // namespace velto::test
