/*
 * Appends a snapshot of a client's row, and of his settings row for one exchange, to their log
 * tables, stamped with user, action, time and machine. One list of column names per table drives
 * both the SELECT and the INSERT, so values land under the names they were read from. The copy
 * shows the tables as they stand at the call, so changes to be logged must be written first.
 */
#include "ClientChangeLog.h"

#include "common/UserId.h"

namespace velto::clients {

namespace {

// Must stay in the order of the stamp in createLog, as the two are matched by position.
const QStringList kLogColumns = {QStringLiteral("LOGIN_USERID"), QStringLiteral("STATUS"), QStringLiteral("CHNGDATE"),
                                 QStringLiteral("MACHINEIP")};

QString copied(const QStringList& columns) { return columns.join(QStringLiteral(", ")); }

}  // namespace

// Each name has to exist in both CUPARTYMST and its log table, since the same list reads one and
// fills the other. It is split once, on the first call.
const QStringList& ClientChangeLog::clientColumns() {
    static const QStringList columns =
        QStringLiteral(
            "PAR_CODE PAR_NAME PAR_ADD1 PAR_ADD2 PAR_ADD3 PAR_ADD4 PINCODE CITY STATE STATECODE COUNTRY MOBILENOS DOB "
            "PHNOS EMAILNO CATG GROUPCLIENT BRANCHIND INTRODATE ADJUSTAMT CONTRACT_TYPE GROUPLEVEL1 GROUPCODE GROUPCD "
            "GROUPADMIN ITAXNO CONTRACT BANKACNO1 AC_TYPE BANKNAME1 BANKADD11 BANKADD12 MICRNO SUBBRANCHIND INCORPDATE "
            "ROC_REGNO ROC_AUTH ROC_PLACE ROC_CONTPERSON ROC_CONTDESG ROC_CONTADD CIN CINFLAG FNAME UCICATG IFSC "
            "OCCUPATION UCCCODE_MCX UCCCITYCD_MCX UCCSTATECD_MCX NOMINEEFLAG POA POA_FUND POA_SEC PER_COUNTRY "
            "PER_STATE "
            "PER_CITY")
            .split(QLatin1Char(' '));
    return columns;
}

// The same rule holds for CUPARTYMST_FIXES and its log. PARTY_CD and EXCHANGE are among the
// columns, so a log row tells whose settings it holds.
const QStringList& ClientChangeLog::settingsColumns() {
    static const QStringList columns =
        QStringLiteral(
            "PARTY_CD OPBAL EXCHANGE BROKERAGEMETHOD SHORTCODE BROKUPTODECIMAL CONTRACTGENERATE STAMPDUTYAPPLIED "
            "MTMPOSTINGAPPLIED_MG13 EXPFLAG STAXMETHOD TRANSACTIONFEEAPPLIED CASHMARGINACCOUNTCODE MTMACCOUNTCODE "
            "MARGINACCOUNT DAILYMARGINACCOUNTCODE INTROCODE INTMIN INTROPER STAXTURNFLAG STAXSTAMPFLAG CL_ENABLED "
            "ACSTATUSDATE REASON DEALER CPCODE CUSTODIAN")
            .split(QLatin1Char(' '));
    return columns;
}

void ClientChangeLog::createLog(const QString& code, const QString& exchange, bool added) {
    auto& c = s_.db();
    // Built once for both copies, so the two log rows of one change carry the same time.
    const db::Params stamp{normalisedUserId(s_.vars.loginUserId),
                           added ? QStringLiteral("ADD") : QStringLiteral("CHANGE"), c.serverNow(), s_.vars.machineIp};
    // Read, then written with the stamp bound: a bound value in a select
    // list has no type on the server.
    const auto copy = [&](const schema::Table& log, const schema::Table& base, const QStringList& columns,
                          const QString& where, const db::Params& key) {
        const auto row =
            c.queryRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(copied(columns), s_.table(base), where), key);
        // A missing row skips only its own log: a client without settings for the exchange still
        // gets his client row logged.
        if (!row)
            return;
        // The copied values come first and the four stamp values last, as the INSERT lists its
        // columns.
        db::Params values;
        for (int i = 0; i < row->columnCount(); ++i)
            values.add(row->value(i));
        for (const auto& [name, value] : stamp.items())
            values.add(value);
        // One placeholder per copied column plus four for the stamp: the 27 settings columns need
        // 31.
        c.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4)")
                      .arg(s_.table(log), copied(columns), copied(kLogColumns),
                           db::placeholders(columns.size() + kLogColumns.size())),
                  values);
    };
    // Keyed by client alone, as this row is shared by his exchanges; the settings copy below needs
    // the exchange too.
    copy(tables::CUPARTYMST_LOG, tables::CUPARTYMST, clientColumns(), QStringLiteral("PAR_CODE = ?"), {code});
    copy(tables::CUPARTYMST_FIXES_LOG, tables::CUPARTYMST_FIXES, settingsColumns(),
         QStringLiteral("PARTY_CD = ? AND EXCHANGE = ?"), {code, exchange});
}

}  // namespace velto::clients
