#include "DeliverySteps.h"

namespace velto::commodity {

using schema::addColumn;
using schema::Owner;

QList<schema::Step> deliverySteps() {
    const QString deliveries = QStringLiteral("CODELIVERY");
    return {
        // RECORDTYPE "1" an exchange's obligation (BALQTY the part not yet
        // allocated), "2" its allocation to a client, "M" a delivery entered
        // by hand. Quantities, prices and values of an obligation keep the
        // file's full precision.
        schema::createTable(
            0, deliveries,
            QStringLiteral("(RECORDTYPE VARCHAR2(1), REPORTDATE DATE, EXPDATE DATE, CREATIONDATE DATE, "
                           "EXCHANGE VARCHAR2(10), SETTNO VARCHAR2(20), SETTLETYPE VARCHAR2(10), "
                           "DELVRECVNO VARCHAR2(20), SYMBOL VARCHAR2(20), WAREHOUSEID VARCHAR2(20), ISIN VARCHAR2(20), "
                           "CLIENTCODE VARCHAR2(10), DELVQTY NUMBER, RECVQTY NUMBER, REQUEST_QTY NUMBER, "
                           "REJECTED_QTY NUMBER, BALQTY NUMBER, DELVPRICE NUMBER, DELV_VALUE NUMBER, "
                           "RECV_VALUE NUMBER, MULTIPLIER NUMBER, MKTLOT NUMBER, DELVLOT NUMBER, "
                           "PREMDISC_PRICE NUMBER(14,4), PREMDISC_VALUE NUMBER(14,2), STAXFORMNO VARCHAR2(10), "
                           "SALETAXPER NUMBER(8,4), SALESTAX NUMBER(14,2), ST_TYPE VARCHAR2(3), "
                           "COMMISSIONPER NUMBER(8,4), COMMISSION NUMBER(14,2), STAX NUMBER(14,2), "
                           "NETBILLAMT NUMBER(14,2), OUR_REFNO VARCHAR2(20), BILLPRINTFLAG VARCHAR2(1), "
                           "CONTROLNO NUMBER(14))")),
        // The allocation screens address an obligation by its identity.
        schema::rowIdentity(0, deliveries),
        // An allocation, and everything it posted, is found by its control number.
        schema::createIndex(0, QStringLiteral("CODELIVERY_CONTROLNO_IDX"), deliveries, QStringLiteral("CONTROLNO")),
        // Two rows per allocation: the client's and the clearing member's.
        schema::createTable(0, QStringLiteral("CONSDLTRX"),
                            QStringLiteral("(CLIENTID VARCHAR2(10), WDATE DATE, CONTNAME VARCHAR2(50), QTY NUMBER, "
                                           "MKT_RATE NUMBER(14,4), DEBIT NUMBER(14,2), CREDIT NUMBER(14,2), "
                                           "BILLNO VARCHAR2(25), CONTROLNO NUMBER(14), FLAG VARCHAR2(2), "
                                           "EXCHANGE VARCHAR2(10))")),
        // A delivery's client line carries its sales tax and premium or discount.
        addColumn(0, QStringLiteral("PARTYTRN"), QStringLiteral("SALESTAX NUMBER(14,2)"), Owner::Ledger),
        addColumn(0, QStringLiteral("PARTYTRN"), QStringLiteral("PREMDISC NUMBER(14,2)"), Owner::Ledger),
        // Delivery bill numbers restart every day: a delivery's bill is found
        // by the control number of the allocation that wrote it.
        addColumn(0, QStringLiteral("CUBILL"), QStringLiteral("CONTROLNO NUMBER(14)")),
        // The bills' change log keeps every column of a bill it copies.
        schema::followColumns(QStringLiteral("CUBILL"), QStringLiteral("CUBILL_LOG")),
    };
}

}  // namespace velto::commodity
