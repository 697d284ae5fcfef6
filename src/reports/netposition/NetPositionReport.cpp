/*
 * Turns a net position selection into typed rows and a report that shows them. The layout is
 * chosen before the query is built, because it decides the order in which the statement must sort.
 * The rows are then wrapped as a source and handed to the report, which gets its headings, bands
 * and printer here as well. Rows and layout can also be had separately, so a query built elsewhere
 * can feed the same report.
 */
#include "NetPositionReport.h"

#include "NetPositionVariants.h"
#include "common/Session.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/PositionQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velto::reports::netposition {

namespace {

// Names are in capitals because kindOf raises a field's name before looking it up.
const QSet<QString>& dateFields() {
    static const QSet<QString> names{QStringLiteral("EXPIRYDATE"), QStringLiteral("FDATE"), QStringLiteral("TDATE"),
                                     QStringLiteral("CLOSDATE")};
    return names;
}

// TAX1NARR to TAX4NARR and STAMPDUTY hold wording and belong here; amounts such as TAX4 stay out
// and are read as numbers.
const QSet<QString>& textFields() {
    static const QSet<QString> names{
        "BFCF",        "USER_CLIENT", "SHOWBROK",        "EX1",        "REPTYPE",  "CLFOOTER", "CODE",
        "NAME",        "SYMBOL",      "INSTRUMENT_TYPE", "OPTIONTYPE", "EXCHANGE", "COMPANY",  "COMPADDRESS",
        "USERID",      "INCL",        "STAMPDUTY",       "TAX1NARR",   "TAX2NARR", "TAX3NARR", "TAX4NARR",
        "INCLAVGRATE", "ORGCLIENTID", "REPORTMSG",       "LISTCODE",   "GRP"};
    return names;
}

// A name in neither set is a number, so a new text or date column must be added to its set.
// ClosDate is found as CLOSDATE and is a date; purqty is in neither and is a number.
db::FieldKind kindOf(const QString& field) {
    const QString name = field.toUpper();
    if (dateFields().contains(name))
        return db::FieldKind::Date;
    return textFields().contains(name) ? db::FieldKind::Text : db::FieldKind::Number;
}

QString dayText(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

report::RowSource netPositionRows(const Session& session, const NetPositionQuery& query) {
    // The statement's own columns come first and the constants after them, so that the names line
    // up with the row's values followed by constantValues. The kinds are built in the same order.
    QStringList fields = query.columns;
    fields << query.constantFields;
    std::vector<db::FieldKind> kinds;
    for (const QString& f : fields)
        kinds.push_back(kindOf(f));
    return positions::streamedRows(session, {query.sql, query.params}, fields, std::move(kinds), query.constantValues);
}

report::RowSource netPositionData(const Session& session, const NetPositionSelection& selection) {
    // Either choice splits the rows per dealer, by the same test the query applies, so the layout
    // fits the rows.
    const NetPositionLayout layout = netPositionLayout(session, selection.userIdWise || selection.userClient);
    return netPositionRows(session, NetPositionQuery::build(session, selection, std::nullopt, layout.order));
}

// A site's file wins over the built-in layouts and returns at once with the order by client, even
// for a firm whose built-in layout is grouped by exchange. The dealer split only changes which
// site file is looked for.
NetPositionLayout netPositionLayout(const Session& session, bool userIdWise) {
    NetPositionLayout out;
    const QString folder = report::site().folder;
    if (!folder.isEmpty()) {
        const QString file =
            QDir(folder).filePath(userIdWise ? QStringLiteral("comnetpos_id.json") : QStringLiteral("comnetpos.json"));
        if (QFileInfo::exists(file)) {
            out.layout = report::loadLayout(file);
            out.site = true;
            return out;
        }
    }
    if (hasVariant(session.vars, Variant::ExchangeGroupedLayout)) {
        // Layout and order are set together: groups by exchange need each exchange's rows to
        // arrive next to each other.
        out.layout = report::namedLayout(QStringLiteral("COMNETPOS_O"));
        out.order = NetPositionQuery::Order::ExchangeClient;
    } else {
        out.layout = report::namedLayout(QStringLiteral("COMNETPOS"));
    }
    return out;
}

std::shared_ptr<report::Report> layoutReport(const Session& session, const NetPositionSelection& selection,
                                             const NetPositionLayout& layout, report::RowSource rows) {
    auto r = std::make_shared<report::Report>(layout.layout);
    // A site layout gets no texts or band switches from here; the rows still carry the company,
    // dates and flags as columns.
    if (!layout.site) {
        const ProgramVars& v = session.vars;
        r->setText(QStringLiteral("company"), v.companyName);
        // Blank lines are left out, so "12 Main Road", "", "Mumbai", "" reads "12 Main Road,
        // Mumbai" without stray commas.
        QStringList address;
        for (const QString& line : {v.compAdd1, v.compAdd2, v.compAdd3, v.compAdd4})
            if (!line.trimmed().isEmpty())
                address << line.trimmed();
        r->setText(QStringLiteral("address"), address.join(QStringLiteral(", ")));
        r->setText(QStringLiteral("title"),
                   selection.asOnDate()
                       ? QStringLiteral("Client Wise Net Position As On %1").arg(dayText(selection.dateFrom))
                       : QStringLiteral("Client Wise Net Position From %1 To %2")
                             .arg(dayText(selection.dateFrom), dayText(selection.dateTo)));
        r->setText(QStringLiteral("exchange"), QStringLiteral("Exchange : %1").arg(selection.exchange));
        // The switches are the same on every row: they choose the bands.
        r->setSuppressed(QStringLiteral("ClientTotals"), !selection.clientTotals);
        r->setSuppressed(QStringLiteral("ClientBrokerage"), !selection.showBrokerage);
        r->setSuppressed(QStringLiteral("ClientCharges"), !selection.includeTaxes());
        // One band serves both balances, so it is hidden only when neither is asked for.
        r->setSuppressed(QStringLiteral("ClientBalances"), !selection.withMargin && !selection.withFundBalance);
    }
    r->setDataSource(std::move(rows));
    return r;
}

std::shared_ptr<report::Report> netPositionReport(const Session& session, const NetPositionSelection& selection,
                                                  const std::vector<report::PrinterInfo>& installed) {
    const NetPositionLayout layout = netPositionLayout(session, selection.userIdWise || selection.userClient);
    auto r =
        layoutReport(session, selection, layout,
                     netPositionRows(session, NetPositionQuery::build(session, selection, std::nullopt, layout.order)));
    // The order of the tests matters: no printer is chosen for firms with the exchange-grouped
    // layout, and the paper size is set only once a choice has succeeded.
    if (!hasVariant(session.vars, Variant::ExchangeGroupedLayout) &&
        !report::choosePrinter(*r, kNetPositionPrinters, false, installed).isEmpty())
        r->setUserPaperSize(2400, layout.site ? 3500 : 4500);
    return r;
}

}  // namespace velto::reports::netposition
