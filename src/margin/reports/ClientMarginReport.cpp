#include "ClientMarginReport.h"

#include "common/SettingsRows.h"
#include "margin/MarginStatementSecurities.h"
#include "platform/db/Dialect.h"

#include <algorithm>

namespace velto::margin {

namespace {

// Each part gives, per client of a day, one amount in its own column; the
// day is the part's number, 1 for the earlier of the two days.
struct Parts {
    const Session& s;
    const ClientMarginSelection& r;
    QStringList sql;
    db::Params params;

    const db::Dialect& dialect() const { return s.db().dialect(); }

    QString sundry(const QString& master) const {
        return QStringLiteral("SUBSTR(%1.GROUPCODE, 1, 6) = 'Sundry'").arg(master);
    }
    QString oneClient(const QString& column) {
        if (r.client.isEmpty())
            return {};
        params.add(r.client);
        return QStringLiteral(" AND %1 = ?").arg(column);
    }
    QString onExchange(const QString& column) {
        if (r.allExchanges)
            return {};
        params.add(r.exchange);
        return QStringLiteral(" AND %1 = ?").arg(column);
    }
    // `amount` goes to column `slot` of MARGIN, FIN, CASH, SEC.
    static QString columns(int dayNo, int slot, const QString& amount) {
        QStringList amounts(4, QStringLiteral("0"));
        amounts[slot] = amount;
        return QStringLiteral(
                   "SELECT %1 AS DAYNO, p.PAR_CODE AS CODE, SUBSTR(p.PAR_NAME, 1, 25) AS NAME, "
                   "%2 AS MARGIN, %3 AS FIN, %4 AS CASH, %5 AS SEC")
            .arg(dayNo)
            .arg(amounts[0], amounts[1], amounts[2], amounts[3]);
    }
    static QString balance() { return QStringLiteral("SUM(COALESCE(l.CREDIT, 0) - COALESCE(l.DEBIT, 0))"); }
    // A balance of nought gives no row.
    QString grouped() const {
        return QStringLiteral(" GROUP BY p.PAR_CODE, p.PAR_NAME HAVING %1 <> 0").arg(dialect().roundSql(balance(), 2));
    }

    // Filters bind their values as they are added, so each part's text is
    // put together in the order its placeholders stand.
    void add(const QString& select, const QString& from, const QStringList& filters, const QString& tail) {
        sql << select + from + filters.join(QString()) + tail;
    }

    // BSE's margin files carry the initial margin and the MTM as NSE's do;
    // their MARGIN is the file's total, which MCX's and USE's alone mean.
    void margin(int dayNo, const QDate& day) {
        params.add(day).add(r.exchange);
        const QString from =
            QStringLiteral(
                " FROM %1 m JOIN %2 p ON p.PAR_CODE = m.CLIENTCD WHERE m.WDATE = ? "
                "AND m.FILETYPE IN ('MG13', 'SH13') AND m.EXCHANGE = ? AND %3")
                .arg(s.table(tables::CUMARGIN), s.table(tables::CUPARTYMST), sundry(QStringLiteral("p")));
        const QString client = oneClient(QStringLiteral("m.CLIENTCD"));
        add(columns(dayNo, 0,
                    QStringLiteral("SUM(CASE WHEN m.EXCHANGE IN ('MCX', 'USE') THEN COALESCE(m.MARGIN, 0) "
                                   "WHEN m.EXCHANGE IN ('NSE', 'BSE') THEN COALESCE(m.INITMARGIN, 0) + "
                                   "COALESCE(m.MTMVALUE, 0) ELSE 0 END)")),
            from, {client}, QStringLiteral(" GROUP BY p.PAR_CODE, p.PAR_NAME"));
    }
    // A ledger's balance without its margin postings (`marginBill`), which
    // are the margin itself, not funds against it. The NSE capital-market
    // database's ledger counts over all exchanges, under the names that
    // database gives its clients.
    void ledger(int dayNo, const QDate& day, const QString& ledger, const QString& master, const QString& marginBill,
                bool ownExchanges) {
        params.add(day).add(marginBill);
        const QString from = QStringLiteral(
                                 " FROM %1 l JOIN %2 p ON p.PAR_CODE = l.PARTY_CD WHERE l.WDATE <= ? "
                                 "AND (l.BILLNO IS NULL OR l.BILLNO <> ?) AND %3")
                                 .arg(ledger, master, sundry(QStringLiteral("p")));
        const QString exchange = ownExchanges ? onExchange(QStringLiteral("l.EXCHANGE")) : QString();
        const QString client = oneClient(QStringLiteral("p.PAR_CODE"));
        add(columns(dayNo, 1, balance()), from, {exchange, client}, grouped());
    }
    void cashMargin(int dayNo, const QDate& day) {
        params.add(day);
        const QString from =
            QStringLiteral(
                " FROM %1 f JOIN %2 p ON p.PAR_CODE = f.PARTY_CD JOIN %3 l "
                "ON l.PARTY_CD = f.CASHMARGINACCOUNTCODE AND l.EXCHANGE = f.EXCHANGE "
                "WHERE l.WDATE <= ? AND %4")
                .arg(settingsJoinSql(s, {QStringLiteral("CASHMARGINACCOUNTCODE")}), s.table(tables::CUPARTYMST),
                     s.table(tables::PARTYTRN), sundry(QStringLiteral("p")));
        const QString exchange = onExchange(QStringLiteral("l.EXCHANGE"));
        const QString client = oneClient(QStringLiteral("p.PAR_CODE"));
        add(columns(dayNo, 2, balance()), from, {exchange, client}, grouped());
    }
    // Deposited on any exchange, the securities cover the margin of each.
    void collateral(int dayNo, const QDate& day) {
        const QString net = QStringLiteral("SUM(COALESCE(d.DQTYCREDIT, 0) - COALESCE(d.DQTYDEBIT, 0))");
        params.add(day);
        const QString from =
            QStringLiteral(
                " FROM (SELECT d.CLIENTCD, d.SCRIPCD, %1 AS NETQTY FROM %2 d WHERE d.TRXDATE <= ? "
                "GROUP BY d.CLIENTCD, d.SCRIPCD HAVING %1 <> 0) q "
                "JOIN %3 p ON p.PAR_CODE = q.CLIENTCD JOIN %4 v ON v.SCRIPCD = q.SCRIPCD "
                "LEFT JOIN %5 sh ON sh.SH_CODE = q.SCRIPCD WHERE %6")
                .arg(net, s.table(tables::SECURITYDEPOSIT), s.table(tables::CUPARTYMST),
                     s.table(tables::SECURITYVALUEPRICE), s.table(tables::SHAREMST), sundry(QStringLiteral("p")));
        const QString client = oneClient(QStringLiteral("p.PAR_CODE"));
        add(columns(dayNo, 3, QStringLiteral("SUM(q.NETQTY * v.CLOSPRICE * COALESCE(sh.VARIANCE, 100) / 100)")), from,
            {client}, QStringLiteral(" GROUP BY p.PAR_CODE, p.PAR_NAME"));
    }
};

QString reportFooter(const Session& s) {
    auto q =
        s.db().query(QStringLiteral("SELECT REPORTFOOTER FROM %1 WHERE REPORTTYPE = ?").arg(s.table(tables::REPORTMSG)),
                     {QStringLiteral("Margin")});
    return q.next() ? q.text(0) : QString();
}

}  // namespace

report::ReportData clientMarginRows(const Session& s, const ClientMarginSelection& r) {
    MarginStatementRequest prices;
    prices.asOnDate = std::max(r.day, r.previousDay);
    refuseTwicePricedScrips(s, prices, false);

    const QDate days[] = {std::min(r.day, r.previousDay), std::max(r.day, r.previousDay)};
    const std::optional<SiblingDatabase> nse =
        r.siblingLedger ? s.siblings.of(QStringLiteral("NSE")) : std::optional<SiblingDatabase>();
    Parts parts{s, r, {}, {}};
    for (int dayNo = 1; dayNo <= 2; ++dayNo) {
        const QDate& day = days[dayNo - 1];
        parts.margin(dayNo, day);
        parts.ledger(dayNo, day, s.table(tables::PARTYTRN), s.table(tables::CUPARTYMST), QStringLiteral("CDSMarg"),
                     true);
        if (nse)
            parts.ledger(dayNo, day, nse->table(QStringLiteral("PARTYTRN")), nse->table(QStringLiteral("PARTYMST")),
                         QStringLiteral("F&OMarg"), false);
        parts.cashMargin(dayNo, day);
        parts.collateral(dayNo, day);
    }
    const QString footer = reportFooter(s);
    const db::Dialect& d = s.db().dialect();
    auto q = s.db().query(
        QStringLiteral("SELECT x.DAYNO, x.CODE, x.NAME, %1, %2, %3, %4 FROM (%5) x GROUP BY x.DAYNO, x.CODE, x.NAME "
                       "ORDER BY %6, x.DAYNO, %7")
            .arg(d.roundSql(QStringLiteral("SUM(x.MARGIN)"), 2), d.roundSql(QStringLiteral("SUM(x.FIN)"), 2),
                 d.roundSql(QStringLiteral("SUM(x.CASH)"), 2), d.roundSql(QStringLiteral("SUM(x.SEC)"), 2),
                 parts.sql.join(QStringLiteral(" UNION ALL ")), d.binaryText(QStringLiteral("x.CODE")),
                 d.binaryText(QStringLiteral("x.NAME"))),
        parts.params);

    report::ReportData data;
    data.fields = {QStringLiteral("ReportMsg"), QStringLiteral("tdate"),      QStringLiteral("code"),
                   QStringLiteral("name"),      QStringLiteral("holdingval"), QStringLiteral("margin"),
                   QStringLiteral("financial"), QStringLiteral("TOTAL"),      QStringLiteral("sec_value"),
                   QStringLiteral("MARGINAMT"), QStringLiteral("cashamt")};
    using db::FieldKind;
    data.kinds = {FieldKind::Text,   FieldKind::Date,   FieldKind::Text,   FieldKind::Text,
                  FieldKind::Number, FieldKind::Number, FieldKind::Number, FieldKind::Number,
                  FieldKind::Number, FieldKind::Number, FieldKind::Text};
    const QString cash = r.cashMargin ? QStringLiteral("True") : QStringLiteral("False");
    while (q.next()) {
        const double margin = q.number(3), financial = q.number(4), securities = q.number(6);
        const double cashMargin = r.cashMargin ? q.number(5) : 0;
        data.rows.push_back({footer, days[q.integer(0) - 1], q.text(1), q.text(2), 0.0, margin, financial,
                             financial + securities + cashMargin, securities, cashMargin, cash});
    }
    return data;
}

std::shared_ptr<report::Report> clientMarginReport(const Session& s, const ClientMarginSelection& r,
                                                   report::ReportData rows,
                                                   const std::vector<report::PrinterInfo>& installed) {
    auto report = std::make_shared<report::Report>(
        report::namedLayout(QLatin1String(r.mg2Format ? kClientMarginMg2Layout : kClientMarginLayout)));
    report->setText(QStringLiteral("company"), s.vars.companyName);
    if (r.mg2Format) {
        const QString form = QStringLiteral("dd-MM-yyyy");
        report->setText(QStringLiteral("tradeDate"), QStringLiteral("Trade Date T (%1)").arg(r.day.toString(form)));
        report->setText(QStringLiteral("previousDate"),
                        QStringLiteral("Prev. Date : T -1 (%1)").arg(r.previousDay.toString(form)));
    }
    report::choosePrinter(*report, report::kDotMatrixPrinters, true, installed);
    report->setDataSource(std::move(rows));
    return report;
}

}  // namespace velto::margin
