#include "AdvanceSteps.h"

namespace velto::billing {

QList<schema::Step> advanceSteps() {
    using schema::addColumn;
    using schema::createTable;
    using schema::Owner;
    return {
        // One row per scheme, known by client, exchange and start date.
        // ADVBROKENDDATE_OLD keeps the end a scheme had before its advance
        // ran out and the day's posting cut it, so that undoing the day
        // gives that end back.
        createTable(0, QStringLiteral("ADVANCEBROKMST"),
                    QStringLiteral("(ADVCLIENTCD VARCHAR2(10), ADVLINKCD VARCHAR2(10), ADVEXCHANGE VARCHAR2(3), "
                                   "ADVBROKSTARTDATE DATE, ADVTYPE VARCHAR2(1), ADVPERIOD NUMBER(5), "
                                   "ADVBROKENDDATE DATE, ADVSTAX VARCHAR2(1), ADVBROKAMT NUMBER(15,2), "
                                   "ADVCHQNO NUMBER(6), ADVBANKCD VARCHAR2(10), ADVBANKRECVOUNO VARCHAR2(16), "
                                   "ADVBANKRECVOUDATE DATE, ADVJVNO VARCHAR2(16), ADVJVDATE DATE, "
                                   "PRECLOSUREDATE DATE, AUTORENEW VARCHAR2(1) DEFAULT 'N', "
                                   "AUTORENEW_TYPE VARCHAR2(18), CHANGE_SLABDATE_PREEXPIRY VARCHAR2(1) DEFAULT 'N', "
                                   "ADVBROKSTARTDATE_OLD DATE, ADVBROKENDDATE_OLD DATE, FORFEITDATE DATE, "
                                   "CLOSEDATE DATE, EXCHANGE VARCHAR2(10))")),
        // A day's run looks up each client's schemes and each link account's lines.
        schema::createIndex(0, QStringLiteral("ADVANCEBROKMST_CLIENT_IDX"), QStringLiteral("ADVANCEBROKMST"),
                            QStringList{QStringLiteral("ADVCLIENTCD"), QStringLiteral("EXCHANGE")}),
        schema::createIndex(0, QStringLiteral("ADVANCEBROKMST_LINK_IDX"), QStringLiteral("ADVANCEBROKMST"),
                            QStringLiteral("ADVLINKCD")),
        createTable(0, QStringLiteral("ADVANCEBROK_FIXES"),
                    QStringLiteral("(RECORDTYPE NUMBER(2), JVNARR VARCHAR2(100), BRVNARR VARCHAR2(100), "
                                   "GROUPCODE VARCHAR2(25), GROUPLEVEL1 VARCHAR2(35), "
                                   "BROKPOSTCREDITNARR VARCHAR2(100), BROKPOSTDEBITNARR VARCHAR2(100), "
                                   "FORFEITEDNARR VARCHAR2(100), POSTINGTYPE VARCHAR2(10) DEFAULT 'MONTHLY', "
                                   "VOUCHERTYPE VARCHAR2(10) DEFAULT '1', AUTORENEW VARCHAR2(1) DEFAULT 'N', "
                                   "STAXAPPLIEDONBROK VARCHAR2(1) DEFAULT 'N')")),
        addColumn(0, QStringLiteral("ADVANCEBROK_FIXES"), QStringLiteral("JVCREDITNARR VARCHAR2(50)")),
        addColumn(0, QStringLiteral("ADVANCEBROK_FIXES"), QStringLiteral("JVDEBITNARR VARCHAR2(50)")),
        // One marker for every exchange: the last day posted.
        createTable(0, QStringLiteral("ADV_MAX"), QStringLiteral("(WDATE DATE)")),
        // The client's link account, which holds his advance, and his scheme label.
        addColumn(0, QStringLiteral("CUPARTYMST"), QStringLiteral("FDMARGINCODE VARCHAR2(15)")),
        addColumn(0, QStringLiteral("CUPARTYMST"), QStringLiteral("SCHEMECODE VARCHAR2(15)")),
        // whose log and pending entries keep its columns
        schema::followColumns(QStringLiteral("CUPARTYMST"), QStringLiteral("CUPARTYMST_LOG")),
        schema::followColumns(QStringLiteral("CUPARTYMST"), QStringLiteral("CUPARTYMST_PENDING")),
        // The mark ("A") by which the advance postings find their vouchers again.
        addColumn(0, QStringLiteral("VOUFILE"), QStringLiteral("FLAG VARCHAR2(1)"), Owner::Ledger),
    };
}

}  // namespace velto::billing
