/*
 * Lists the vouchers that can be printed and feeds the voucher report and the NEFT letter. A
 * request's period, exchange and picked vouchers become a WHERE clause whose placeholders must
 * match the parameters in order, so each condition is built beside its values. The reports get a
 * row source that holds the finished statement and queries only when rows are asked for. Page
 * length and print command are chosen separately, from the request, the company prefix and the
 * site's settings.
 */
#include "VoucherPrint.h"

#include "platform/db/Dialect.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QFileInfo>

namespace velto::accounts {

namespace {

// Companies with these prefixes print through the voucher command and on 30-line pages, unless the
// request is `indian`, which both callers test first.
bool printsByVoucherCommand(const Session& s) {
    return s.vars.compPrefix == QLatin1String("COR") || s.vars.compPrefix == QLatin1String("QIM");
}

QString chequeText(const db::Query& q, int column) {
    // A null cheque number prints as blank, not as 0.
    return q.isNull(column) ? QString() : QString::number(q.integer(column));
}

// The voucher file's lines of the period and exchange.
QString periodCondition(const QString& alias) {
    // The upper bound is exclusive and `periodParams` binds the day after `to`: a period ending on
    // the 30th tests for dates before the next day, so a VOUDATE with a time on the 30th is still
    // included. The two functions must change together.
    return QStringLiteral("%1.VOUDATE >= ? AND %1.VOUDATE < ? AND %1.EXCHANGE = ?").arg(alias);
}

db::Params periodParams(const QDate& from, const QDate& to, const QString& exchange) {
    return {from, to.addDays(1), exchange};
}

// The picked vouchers: in multiple selection every number picked; in
// single selection the number with its control number, as View takes it.
QString pickCondition(const VoucherPrintRequest& r, db::Params& params) {
    // Blank numbers are skipped and repeated ones bound once. Only the number counts here, so
    // vouchers that share one are taken together.
    if (r.multiple) {
        QStringList numbers;
        for (const QString& n : r.picked)
            if (!n.trimmed().isEmpty() && !numbers.contains(n))
                numbers << n;
        // With nothing picked there is no condition, and the whole period of the exchange is
        // printed. The same holds in single selection when number and control number are both
        // empty.
        if (numbers.isEmpty())
            return {};
        for (const QString& n : numbers)
            params.add(n);
        return QStringLiteral(" AND v.VOUNO IN (%1)").arg(db::placeholders(numbers.size()));
    }
    QString sql;
    if (!r.number.isEmpty()) {
        sql += QStringLiteral(" AND v.VOUNO = ?");
        params.add(r.number);
    }
    if (!r.controlNo.isEmpty()) {
        sql += QStringLiteral(" AND v.CONTROLNO = ?");
        params.add(r.controlNo.toDouble());
    }
    return sql;
}

QVariant amount(const db::Query& q, int column) { return q.isNull(column) ? 0.0 : q.number(column); }

}  // namespace

QList<PrintListVoucher> printList(const Session& s, const QString& typeCode, const QDate& from, const QDate& to,
                                  const QString& exchange) {
    db::Params params = periodParams(from, to, exchange);
    // The type code is matched as a prefix, so an empty code lets every stored type through.
    params.add(typeCode + QLatin1Char('%'));
    // Grouping by CONTROLNO as well keeps apart vouchers that share a number, as unposted ones do.
    auto q = s.db().query(QStringLiteral("SELECT v.VOUTYPE, v.VOUNO, SUM(COALESCE(v.DEBIT, 0)), "
                                         "SUM(COALESCE(v.CREDIT, 0)), v.CONTROLNO FROM %1 v WHERE %2 AND "
                                         "v.VOUTYPE LIKE ? GROUP BY v.VOUTYPE, v.VOUNO, v.CONTROLNO")
                              .arg(s.table(tables::VOUFILE), periodCondition(QStringLiteral("v"))),
                          params);
    QList<PrintListVoucher> out;
    // The control number goes out as whole-number text, 17.0 as "17", and `pickCondition` and
    // `printVoucherLines` turn that text back into a number to find the voucher.
    while (q.next())
        out.append({q.text(0), q.text(1), q.number(2), q.number(3),
                    q.isNull(4) ? QString() : QString::number(qint64(q.number(4)))});
    return out;
}

QList<PrintVoucherLine> printVoucherLines(const Session& s, const QDate& from, const QDate& to, const QString& exchange,
                                          const QString& number, const QString& controlNo) {
    db::Params params = periodParams(from, to, exchange);
    // An empty control number is bound as null, which equals nothing in SQL, so the answer is then
    // an empty list and not the lines of other vouchers.
    params.add(number).add(controlNo.isEmpty() ? QVariant() : QVariant(controlNo.toDouble()));
    auto q = s.db().query(
        QStringLiteral("SELECT v.BANKCASHCD, SUBSTR(v.NARR, 1, 35), v.CHQNO, v.DEBIT, v.CREDIT, "
                       "v.CLIENTCODE FROM %1 v WHERE %2 AND v.VOUNO = ? AND v.CONTROLNO = ? "
                       "ORDER BY v.%3")
            .arg(s.table(tables::VOUFILE), periodCondition(QStringLiteral("v")), QLatin1String(db::kRowIdColumn)),
        params);
    QList<PrintVoucherLine> out;
    while (q.next())
        out.append(
            {q.text(0), q.text(1), chequeText(q, 2), amount(q, 3).toDouble(), amount(q, 4).toDouble(), q.text(5)});
    return out;
}

report::RowSource voucherReportRows(const Session& s, const VoucherPrintRequest& r) {
    db::Params params = periodParams(r.from, r.to, r.exchange);
    // Must run after `periodParams` and before the statement is built: it adds its values behind
    // the period's, just as its text follows the period condition.
    const QString picks = pickCondition(r, params);
    // Ordered by voucher, so that each voucher's lines stand together under its heading.
    const QString sql =
        QStringLiteral(
            "SELECT v.EXCHANGE, v.VOUTYPE, v.VOUDATE, v.VOUNO, SUBSTR(v.NARR, 1, 200), v.CHQNO, v.DEBIT, v.CREDIT, "
            "p2.PAR_NAME, p2.PAR_CODE, CASE WHEN v.VOUTYPE = 'JV' THEN 'Journal' ELSE p3.PAR_NAME END, p4.COMPANY, "
            "v.CONTROLNO FROM %1 v JOIN %2 p2 ON p2.PAR_CODE = v.CLIENTCODE LEFT JOIN %2 p3 ON p3.PAR_CODE = "
            "v.BANKCASHCD JOIN %3 p4 ON p4.EXCHANGE = v.EXCHANGE WHERE %4%5 "
            "ORDER BY v.VOUDATE, v.VOUNO, v.CONTROLNO, v.%6")
            .arg(s.table(tables::VOUFILE), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                 periodCondition(QStringLiteral("v")), picks, QLatin1String(db::kRowIdColumn));
    // Names and values are matched by position. The statement's 13 columns become 12 fields
    // because name and code are joined as "name(code)". The bank name is "Journal" for a JV and
    // may be empty otherwise, since that account is joined with LEFT JOIN.
    const QStringList fields{QStringLiteral("EXCHANGE"), QStringLiteral("VOUTYPE"), QStringLiteral("VOUDATE"),
                             QStringLiteral("VOUNO"),    QStringLiteral("NARR"),    QStringLiteral("CHQNO"),
                             QStringLiteral("DEBIT"),    QStringLiteral("CREDIT"),  QStringLiteral("NAME"),
                             QStringLiteral("BANKNAME"), QStringLiteral("COMPANY"), QStringLiteral("CONTROLNO")};
    // The statement and its parameters are copied into the source, but the session is held by
    // reference and must outlive the source and any report using it.
    return report::RowSource(fields, [&s, sql, params](const report::RowSource::Sink& sink) {
        auto q = s.db().query(sql, params);
        while (q.next())
            sink({q.text(0), q.text(1), q.date(2), q.text(3), q.text(4), chequeText(q, 5), amount(q, 6), amount(q, 7),
                  QStringLiteral("%1(%2)").arg(q.text(8), q.text(9)), q.text(10), q.text(11),
                  QString::number(qint64(q.number(12)))});
    });
}

std::shared_ptr<report::Report> voucherReport(const Session& s, const VoucherPrintRequest& r) {
    auto out = std::make_shared<report::Report>(
        report::namedLayout(r.indian ? QStringLiteral("VouReport_I") : QStringLiteral("VouReport")));
    out->setDataSource(voucherReportRows(s, r));
    out->setUserPaperSize(2400, 3500);
    return out;
}

report::TextExport voucherPrintText(const Session& s, const VoucherPrintRequest& r) {
    // `indian` outranks the rest with 40 lines; otherwise multiple selection or a voucher-command
    // company gives 30, and a single voucher elsewhere 60.
    const int lines = r.indian ? 40 : (r.multiple || printsByVoucherCommand(s)) ? 30 : 60;
    return {.linesPerPage = lines, .charactersPerInch = 12};
}

QString voucherPrintCommand(const Session& s, const VoucherPrintRequest& r) {
    const report::Site site = report::site();
    if (r.indian || !printsByVoucherCommand(s))
        return site.printCommand;
    if (!site.voucherPrintCommand.isEmpty())
        return site.voucherPrintCommand;
    // With no voucher command set, printvou.bat is looked for beside the general command:
    // "C:/app/print.bat" leads to "C:/app/printvou.bat".
    return QFileInfo(site.printCommand).dir().filePath(QStringLiteral("printvou.bat"));
}

QString missingPrintCommandText(const QString& command) {
    // Only the file name is shown, so "C:/app/printvou.bat" is reported as "Printvou.bat". The
    // emptiness test guards the access to the first character.
    QString name = QFileInfo(command).fileName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name + QStringLiteral(" File is Missing in Program Folder!");
}

report::RowSource neftLetterRows(const Session& s, const VoucherPrintRequest& r) {
    // The picked voucher alone: a number that another exchange's or another
    // voucher's lines share ("UnPosted", say) would otherwise pay them too.
    db::Params params{r.from, r.from.addDays(1), r.exchange, r.number,
                      r.controlNo.isEmpty() ? QVariant() : QVariant(r.controlNo.toDouble())};
    // Only the day of `from` is searched; `to` plays no part. An account number typed on the line
    // goes before the party's BANKACNO1, which is used when ACNO is null. Both joins are inner, so
    // a line needs its party and its bank account in the master to appear.
    const QString sql =
        QStringLiteral(
            "SELECT a.CLIENTCODE, b.PAR_NAME, COALESCE(a.ACNO, b.BANKACNO1), a.DEBIT, b.BANKNAME1, b.IFSC, "
            "b.BANKADD11, b.BANKADD12, c.PAR_NAME, c.PAR_ADD1, c.PAR_ADD2, c.PAR_ADD3, c.KEYPERSON, "
            "c.REMARKS FROM %1 a JOIN %2 b ON b.PAR_CODE = a.CLIENTCODE JOIN %2 c ON c.PAR_CODE = "
            "a.BANKCASHCD WHERE a.VOUDATE >= ? AND a.VOUDATE < ? AND a.EXCHANGE = ? AND a.VOUNO = ? "
            "AND a.CONTROLNO = ? ORDER BY a.%3")
            .arg(s.table(tables::VOUFILE), s.table(tables::CUPARTYMST), QLatin1String(db::kRowIdColumn));
    // Several field names differ from the columns they receive: ACNAME takes the party's
    // BANKNAME1, BANKNAME the paying account's name, ACNO that account's REMARKS, and DEP the day
    // of `from`. The order here must follow the values sent below.
    const QStringList fields{QStringLiteral("CODE"),     QStringLiteral("NAME"),     QStringLiteral("acnumber"),
                             QStringLiteral("AMT"),      QStringLiteral("ACNAME"),   QStringLiteral("IFSC"),
                             QStringLiteral("BRANCH"),   QStringLiteral("BANKNAME"), QStringLiteral("PAR_ADD1"),
                             QStringLiteral("PAR_ADD2"), QStringLiteral("PAR_ADD3"), QStringLiteral("KEYPERSON"),
                             QStringLiteral("ACNO"),     QStringLiteral("DEP")};
    const QString day = r.from.toString(QStringLiteral("dd-MM-yyyy"));
    return report::RowSource(fields, [&s, sql, params, day](const report::RowSource::Sink& sink) {
        auto q = s.db().query(sql, params);
        while (q.next())
            sink({q.text(0), q.text(1), q.text(2), amount(q, 3), q.text(4), q.text(5), q.text(6) + q.text(7), q.text(8),
                  q.text(9), q.text(10), q.text(11), q.text(12), q.text(13), day});
    });
}

std::shared_ptr<report::Report> neftLetter(const Session& s, const VoucherPrintRequest& r) {
    auto out = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("NEFT1")));
    // The rows are queried through the session later, so the session must still exist when the
    // letter is produced.
    out->setDataSource(neftLetterRows(s, r));
    return out;
}

}  // namespace velto::accounts
