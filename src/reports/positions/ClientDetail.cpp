/*
 * Builds one SELECT over the party master joined to the settings rows, then wraps its rows in a
 * printable report. clientDetail appends conditions to the statement in the order of the request's
 * choices and describes the result columns beside it. clientDetailReport sets the heading texts,
 * picks the printer and hands over the rows of that query. Conditions are joined with AND, so each
 * choice narrows the list further.
 */
#include "ClientDetail.h"

#include "TradeSelection.h"
#include "common/Session.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "platform/reports/ReportSite.h"
#include "schema/Tables.h"

namespace velto::reports::positions {

PositionQuery clientDetail(const Session& s, const ClientDetailRequest& r) {
    const auto& d = s.db().dialect();
    PositionQuery q;
    // A name that is null is let through explicitly, since NOT LIKE on null is not true and would
    // drop the client. The address parts are coalesced because in standard SQL one null part would
    // make the whole joined address null.
    q.sql << QStringLiteral(
                 "SELECT pm.INTRODATE AS INTRODATE, pf.SHORTCODE AS shortcode, pm.PAR_CODE AS par_code, "
                 "SUBSTR(pm.PAR_NAME, 1, 50) AS Name, COALESCE(pm.PAR_ADD1, '') || ' ' || COALESCE(pm.PAR_ADD2, '') || "
                 "' ' || COALESCE(pm.PAR_ADD3, '') || ' ' || COALESCE(pm.PAR_ADD4, '') AS Address, pm.BANKNAME1 AS "
                 "bankname1, pm.BANKACNO1 AS bankacno1, pm.ITAXNO AS itaxno, pm.EMAILNO AS EMAILNO, pm.MOBILENOS AS "
                 "MOBILENOS, pf.CL_ENABLED AS CL_ENABLED FROM %1 pm JOIN %2 pf ON pf.PARTY_CD = pm.PAR_CODE WHERE "
                 "(pm.PAR_NAME IS NULL OR (pm.PAR_NAME NOT LIKE 'SM-%' AND pm.PAR_NAME NOT LIKE 'DM-%' AND "
                 "pm.PAR_NAME NOT LIKE 'MTM-%'))")
                 .arg(s.table(tables::CUPARTYMST), settingsJoinSql(s));
    // left(3) leaves "Sun", so a group code beginning with those letters passes, however the rest
    // is written.
    TradeSelection clients(s);
    // The debtors' group by the first letters of its name, as older
    // installations coded their groups.
    clients.beginsWith(QStringLiteral("pm.GROUPCODE"), QStringLiteral("Sundry Debtors/Creditors").left(3))
        .equals(QStringLiteral("pf.EXCHANGE"), r.exchange);
    q.sql << clients.conditions();
    if (r.openedBasis) {
        // Both end days count. A client without an opening date fails the comparison and is left
        // out once this basis is chosen.
        q.sql.bind(QStringLiteral(" AND pm.INTRODATE BETWEEN ?"), dateValue(r.openedFrom));
        q.sql.bind(QStringLiteral(" AND ?"), dateValue(r.openedTo));
    }
    // NOT EXISTS, so that a trade without a client code leaves the inactive
    // clients listed.
    const auto traded = [&](bool active) {
        // The bracket opened here is closed by the exchange condition below, so the four pieces
        // must stay together and in this order. EXISTS rather than a join keeps a client with many
        // trades on one line.
        q.sql << QStringLiteral(" AND %1 EXISTS (SELECT 1 FROM %2 T WHERE T.CLIENTCODE = pm.PAR_CODE")
                     .arg(active ? QString() : QStringLiteral("NOT"), s.table(tables::CUTRNMAST));
        q.sql.bind(QStringLiteral(" AND T.TRADE_DATE BETWEEN ?"), dateValue(r.activeFrom));
        q.sql.bind(QStringLiteral(" AND ?"), dateValue(r.activeTo));
        q.sql.bind(QStringLiteral(" AND T.EXCHANGE = ?)"), r.exchange);
    };
    if (r.activeOnly)
        traded(true);
    // With both flags set the two conditions contradict each other and the list comes out empty.
    if (r.inactiveOnly)
        traded(false);
    q.sql << QStringLiteral(" ORDER BY %1").arg(d.binaryText(QStringLiteral("pm.PAR_CODE")));
    q.columns = {"INTRODATE", "shortcode", "par_code", "Name",      "Address",   "bankname1",
                 "bankacno1", "itaxno",    "EMAILNO",  "MOBILENOS", "CL_ENABLED"};
    q.dateColumns = {"INTRODATE"};
    // Together with dateColumns this covers the eleven selected columns; a column added to the
    // SELECT needs its entry in these lists too.
    q.textColumns = {"shortcode", "par_code", "Name",    "Address",   "bankname1",
                     "bankacno1", "itaxno",   "EMAILNO", "MOBILENOS", "CL_ENABLED"};
    const auto flag = [](bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); };
    // Names and values pair up by position: the third name, ACTDATE1, takes activeFrom. The dates
    // are passed on even when their flag is off and they filter nothing.
    q.constantFields = {"opendate1", "opendate2", "ACTDATE1", "ACTDATE2", "opendateflag", "activeflag"};
    q.constantValues = {dateValue(r.openedFrom), dateValue(r.openedTo), dateValue(r.activeFrom),
                        dateValue(r.activeTo),   flag(r.openedBasis),   flag(r.activeOnly)};
    return q;
}

std::shared_ptr<report::Report> clientDetailReport(const Session& s, const ClientDetailRequest& r,
                                                   const std::vector<report::PrinterInfo>& installed) {
    auto report = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("ClientList_Ins_RP")));
    report->setText(QStringLiteral("company"), s.vars.companyName);
    report->setText(QStringLiteral("title"), QStringLiteral("Client Detail"));
    report->setText(QStringLiteral("exchange"), QStringLiteral("Exchange : %1").arg(r.exchange));
    report::choosePrinter(*report, report::kDotMatrixPrinters, true, installed);
    report->setDataSource(clientDetail(s, r).rows(s));
    return report;
}

}  // namespace velto::reports::positions
