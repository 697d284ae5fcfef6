#include "McxDeliverySteps.h"

namespace velto::commodity {

using schema::createTable;

QList<schema::Step> mcxDeliverySteps() {
    return {
        // PHNOS is text: Oracle-era tables held the number and lost a
        // leading zero of the area code.
        createTable(0, QStringLiteral("WAREHOUSE"),
                    QStringLiteral("(WAREHOUSEID VARCHAR2(8), LOCATION VARCHAR2(35), ADD1 VARCHAR2(35), "
                                   "ADD2 VARCHAR2(35), ADD3 VARCHAR2(35), ADD4 VARCHAR2(8), PHNOS VARCHAR2(20), "
                                   "EXCHANGE VARCHAR2(10), STATUS VARCHAR2(1))")),
        createTable(0, QStringLiteral("DELTRADE"),
                    QStringLiteral("(PARTY_CD VARCHAR2(10), CONTNAME VARCHAR2(50), ISIN VARCHAR2(12), EXPIRYDATE DATE, "
                                   "QTY NUMBER, RATE NUMBER, AMT NUMBER(15,2), MULTIPLIER NUMBER, "
                                   "VALIDITY VARCHAR2(1), TYPE VARCHAR2(10), SYMBOL VARCHAR2(20))")),
        createTable(0, QStringLiteral("STNMAST"), QStringLiteral("(STN_NAME VARCHAR2(50), STN_CODE VARCHAR2(10))")),
        // The delivery ledger reads one kind of stock line of one exchange
        // over a range of days, out of a stock ledger of every kind.
        schema::createIndex(
            0, QStringLiteral("CUSTOCKTRN_TRX_IDX"), QStringLiteral("CUSTOCKTRN"),
            QStringList{QStringLiteral("TRXTYPE"), QStringLiteral("EXCHANGE"), QStringLiteral("WDATE")}),
    };
}

}  // namespace velto::commodity
