#include "MarginSteps.h"

#include "MarginEditSteps.h"
#include "risk/RiskSteps.h"
#include "span/SpanSteps.h"

namespace velto::margin {

using schema::addColumn;
using schema::copyTable;
using schema::createIndex;
using schema::createTable;
using schema::rowIdentity;
using schema::Rows;

namespace {

// Columns the readers write that older CUMARGIN tables lack. Older versions
// added them whenever the import screen opened: DDL on a shared table while
// other users were posting.
const QStringList kReaderColumns{
    QStringLiteral("SPLMGN1 NUMBER(14,2)"), QStringLiteral("MTMLOSS NUMBER(14,2)"),
    QStringLiteral("PEAKMGN NUMBER(14,2)"), QStringLiteral("NET_BUY_PREMIUM NUMBER(14,2)"),
    QStringLiteral("REGMGN NUMBER(14,2)"),  QStringLiteral("TMID VARCHAR2(5)"),
    QStringLiteral("CMID VARCHAR2(5)"),
};

// The deposit columns "Update Deposit Margin" writes, on the margin table
// and the interest-futures copy it computes alike.
const QStringList kDepositColumns{QStringLiteral("DPPOA NUMBER(14,4)"), QStringLiteral("FDRVAL NUMBER(14,4)"),
                                  QStringLiteral("MTM_T NUMBER(14,2)")};

// COMARGIN is the commodity desk's copy, which its daily margin report reads.
const QStringList kCopies{QStringLiteral("CUMARGIN_INTFUT"), QStringLiteral("CUMARGIN_AGTM"),
                          QStringLiteral("CUMARGIN_MG17"), QStringLiteral("COMARGIN")};

}  // namespace

QList<schema::Step> declaredSteps() {
    QList<schema::Step> steps;
    for (const QString& column : kReaderColumns + kDepositColumns)
        steps << addColumn(0, QStringLiteral("CUMARGIN"), column);
    steps << createIndex(0, QStringLiteral("CUMARGIN_DAY_IDX"), QStringLiteral("CUMARGIN"),
                         QStringList{QStringLiteral("WDATE"), QStringLiteral("EXCHANGE"), QStringLiteral("FILETYPE")});
    // The sister tables are copies of CUMARGIN's layout, made after its columns
    // are complete; a copy made by an older version gets what it lacks, since
    // the interest-futures posting reads the same columns from its copy.
    for (const QString& copy : kCopies) {
        steps << copyTable(0, copy, QStringLiteral("CUMARGIN"), Rows::None);
        for (const QString& column : kReaderColumns + kDepositColumns)
            steps << addColumn(0, copy, column);
    }
    steps << createTable(0, QStringLiteral("CUPEAKMGN"),
                         QStringLiteral("(EXCHANGE VARCHAR2(10), TDATE DATE, ACTUALCODE VARCHAR2(20), "
                                        "CLIENTCODE VARCHAR2(20), PEAKMGN NUMBER, FILETYPE VARCHAR2(10), "
                                        "CMCODE VARCHAR2(10), FILERECORD VARCHAR2(500))"))
          << createIndex(0, QStringLiteral("CUPEAKMGN_DAY_IDX"), QStringLiteral("CUPEAKMGN"),
                         QStringList{QStringLiteral("TDATE"), QStringLiteral("EXCHANGE")});
    // The commodity exchanges' additional margin of a day, one row per line
    // of the exchange's file; the payment control sums it per client.
    steps << createTable(0, QStringLiteral("ADDMARGIN"),
                         QStringLiteral("(EXCHANGE VARCHAR2(10), WDATE DATE, INSTRUMENT_TYPE VARCHAR2(10), "
                                        "SYMBOL VARCHAR2(20), ACTUALCODE VARCHAR2(20), MARGIN NUMBER(14,2), "
                                        "CLIENTCD VARCHAR2(10))"))
          << rowIdentity(0, QStringLiteral("ADDMARGIN"));
    // The commodity exchanges' daily margins of a client and day, as the
    // exchanges' margin files give them; the commodity margin posting reads it.
    steps << createTable(0, QStringLiteral("FOMARGIN"),
                         QStringLiteral("(WDATE DATE, EXCHANGE VARCHAR2(10), CLIENTCD VARCHAR2(10), "
                                        "FILETYPE VARCHAR2(10), MARGIN NUMBER(14,2), MTMVALUE NUMBER(14,2), "
                                        "SPLMGN NUMBER(14,2), TENDERMGN NUMBER(14,2), DELVMGN NUMBER(14,2), "
                                        "SPREADBEN NUMBER(14,2), INITMARGIN NUMBER(14,2))"))
          << createIndex(0, QStringLiteral("FOMARGIN_DAY_IDX"), QStringLiteral("FOMARGIN"),
                         QStringList{QStringLiteral("WDATE"), QStringLiteral("EXCHANGE")});
    // NCDEX's margin percentages of a contract and day, as its daily margin
    // file gives them, and MCX's, typed once for every day. Older versions
    // made them when their screens first opened.
    steps << createTable(0, QStringLiteral("DLYMGN"),
                         QStringLiteral("(MDATE DATE, INSTRUMENT_TYPE VARCHAR2(6), SYMBOL VARCHAR2(10), "
                                        "EXPIRYDATE DATE, INITMARGIN NUMBER(14,2), EXPMARGIN NUMBER(14,2), "
                                        "PREEXP NUMBER(14,2), TOTMARGIN NUMBER(14,2), ADDMARGL NUMBER(14,2), "
                                        "ADDMARGS NUMBER(14,2))"))
          << createIndex(0, QStringLiteral("DLYMGN_DAY_IDX"), QStringLiteral("DLYMGN"), QStringLiteral("MDATE"))
          << createTable(0, QStringLiteral("DLYMGNMCX"),
                         QStringLiteral("(SYMBOL VARCHAR2(10), EXPIRYDATE DATE, EXPMARGIN NUMBER(10,2), "
                                        "ADDMARGL NUMBER(10,2), ADDMARGS NUMBER(10,2))"));
    // The imports look each margin row's client up by its participant or short
    // code; without a key a day of a hundred thousand rows read the whole
    // settings table for every row.
    steps << createIndex(0, QStringLiteral("CUPARTYMST_FIXES_CPCODE_IDX"), QStringLiteral("CUPARTYMST_FIXES"),
                         QStringLiteral("CPCODE"))
          << createIndex(0, QStringLiteral("CUPARTYMST_FIXES_SHORT_IDX"), QStringLiteral("CUPARTYMST_FIXES"),
                         QStringLiteral("SHORTCODE"));
    // The postings find a margin day's lines and its reversal by these.
    steps << createIndex(
        0, QStringLiteral("PARTYTRN_MARGIN_IDX"), QStringLiteral("PARTYTRN"),
        QStringList{QStringLiteral("BILLNO"), QStringLiteral("EXCHANGE"), QStringLiteral("VALUE_DATE")});
    // The file type a final penalty posting was made from: a re-run of one
    // type replaces that type's rows alone (rows without it are type 1).
    steps << addColumn(0, QStringLiteral("PENALTY_TB"), QStringLiteral("FILETYPE NUMBER(1)"));
    return steps + marginEditSteps() + riskSteps() + span::spanSteps();
}

}  // namespace velto::margin
