#include "BrokerageSteps.h"

#include "MissingValues.h"
#include "RecalcSteps.h"

#include "common/PasswordHash.h"

namespace velto::brokerage {

namespace {

const QString kAdhocCharges = QStringLiteral("FIXBROKMAST");

}  // namespace

QList<schema::Step> declaredSteps() {
    return QList<schema::Step>{
               schema::createTable(
                   0, kAdhocCharges,
                   QStringLiteral("(BROKTYPE VARCHAR2(6), CLIENTCD VARCHAR2(10), DATEFR DATE, DATETO DATE, "
                                  "TURNOVERFROM NUMBER(14,2), TURNOVERTO NUMBER(14,2), "
                                  "UNLIMITFLAG VARCHAR2(1), FIXAMT NUMBER(14,6))")),
               schema::addColumn(0, kAdhocCharges, QStringLiteral("FIXPER NUMBER(14,9)")),
               schema::addColumn(0, kAdhocCharges, QStringLiteral("FIXPEROPT NUMBER(14,9)")),
               schema::addColumn(0, kAdhocCharges, QStringLiteral("CATG VARCHAR2(10)")),
               schema::addColumn(0, kAdhocCharges, QStringLiteral("CALC_TYPE VARCHAR2(5) DEFAULT 'Value'")),
               // Oracle-era company databases kept no key on the charge master;
               // the scheme brokerage takes the row stored last of several that
               // qualify, which only an explicit row identity tells on both engines.
               schema::rowIdentity(0, kAdhocCharges),
               schema::createTable(0, QStringLiteral("BROKMASTER_PWD"),
                                   QStringLiteral("(PWDHASH VARCHAR2(%1))").arg(kPasswordHashWidth)),
               // Each trade of the day asks whether its client holds slabs of a
               // kind (the same-day holders above all): without a key to find
               // them an embedded company read every slab of every client for
               // every trade, most of a day's batch.
               schema::createIndex(0, QStringLiteral("CUBROKSLAB_CLIENT_IDX"), QStringLiteral("CUBROKSLAB"),
                                   QStringList{QStringLiteral("SLB_CLIENTCD"), QStringLiteral("EXCHANGE"),
                                               QStringLiteral("SLB_BROKTYPE")}),
           } +
           missingValueIndexes() + recalculationSteps();
}

}  // namespace velto::brokerage
