#pragma once

#include "trades/ImportParams.h"

#include <QString>

namespace velto::test {

// The customer formats of USE, BSE and SGX, written as their sources write
// them: the delimited "US" file (no heading) and the "Gej" fills report (a
// heading, then fills).
struct CustomerFormat {
    const char* procedure;
    const char* exchange;
    trades::FileType type;
    const char* heading;  // none for a file without one
    // A trade of the fixture's day: client, side, lots, contract (pair and
    // expiry of the file's own writing).
    QString line(const QString& client, bool buy, int lots, const QString& pair = QStringLiteral("USDINR")) const {
        const QString reader = QString::fromLatin1(procedure);
        if (reader == QLatin1String("QAJIMP_BSE"))
            return QStringLiteral("26/03/12,X,%1,%2,%3,%4,%5,51.25,FUTCUR,28/03/12")
                .arg(QLatin1String(exchange), client, buy ? "1" : "2")
                .arg(lots)
                .arg(pair);
        if (reader == QLatin1String("kelbrin_BSE"))
            return QStringLiteral("%1,F1,%2,BSECDS,FUTCUR,X,%3,%4,51.25,X,9%3%5,X,%1,X,03/28/2012 15:30:00,0,")
                .arg(client, buy ? "BUY" : "SELL")
                .arg(lots)
                .arg(pair, client.right(1));
        return QStringLiteral("%1,5%2%3,26/03/2012,28-03-2012,USD/INR,%4,51.25,%5")
            .arg(client)
            .arg(lots)
            .arg(client.right(1), buy ? "BUY" : "SELL")
            .arg(lots * 1000);
    }
};

inline const CustomerFormat kCustomerFormats[] = {
    {"QAJIMP_BSE", "BSE", trades::FileType::Us, nullptr},
    {"QAJIMP_BSE", "USE", trades::FileType::Us, nullptr},
    {"kelbrin_BSE", "BSE", trades::FileType::Gej, "ACCT,FILL,BS,MARKET,TYPE,X,QTY,SYMBOL,PRICE"},
    {"kelbrin_USE", "SGX", trades::FileType::Gej, "USER,ORDERID,DATE,EXPIRY,CONTRACT,BS,PRICE,QTY"},
};

}  // namespace velto::test
