#include "UccExport.h"

#include "HeaderLastFile.h"
#include "common/Dictionary.h"
#include "platform/files/Files.h"

#include <QDir>
#include <QLocale>

namespace velto::clients {

namespace {

constexpr int kLastFileOfDay = 99;

// Non-empty once blanks are taken off (Oracle read '' as NULL; PostgreSQL
// does not).
QString filled(const QString& column) { return QStringLiteral("LENGTH(TRIM(%1)) > 0").arg(column); }
QString blank(const QString& column) { return QStringLiteral("COALESCE(LENGTH(TRIM(%1)), 0) = 0").arg(column); }

// The clients a request selects, with their conditions bound.
struct Selection {
    QString where;
    db::Params params;
};

Selection selection(const Session& s, const UccFilters& f) {
    QStringList c;
    db::Params p;
    const QString client = s.table(tables::CUPARTYMST);
    const QString member = QStringLiteral("P.GROUPCODE = 'Sundry Debtors/Creditors' AND (%1 OR TRIM(P.MEMBER) = 'N')")
                               .arg(blank(QStringLiteral("P.MEMBER")));
    c << member;
    if (f.needPan)
        c << QStringLiteral("LENGTH(TRIM(P.ITAXNO)) = 10");
    if (f.needAddress1)
        c << filled(QStringLiteral("P.PAR_ADD1"));
    if (f.needPin)
        c << filled(QStringLiteral("P.PINCODE"));
    if (f.needAddress2)
        c << filled(QStringLiteral("P.PAR_ADD2"));
    if (f.needAddress3)
        c << filled(QStringLiteral("P.PAR_ADD3"));
    if (f.missingOnly) {
        c << QStringLiteral("(COALESCE(LENGTH(TRIM(P.ITAXNO)), 0) <> 10 OR %1 OR %2)")
                 .arg(blank(QStringLiteral("P.PAR_ADD1")), blank(QStringLiteral("P.PINCODE")));
        // Accounts that serve other accounts as margin, MTM or security
        // accounts are no clients to register.
        c << QStringLiteral(
                 "NOT EXISTS (SELECT 1 FROM %1 M WHERE M.MARGINACCOUNT = P.PAR_CODE OR "
                 "M.MARGINACCOUNTCODE = P.PAR_CODE OR M.FODAILYDIFFCODE = P.PAR_CODE)")
                 .arg(client);
        c << QStringLiteral(
                 "NOT EXISTS (SELECT 1 FROM %1 X WHERE X.CASHMARGINACCOUNTCODE = P.PAR_CODE OR "
                 "X.DAILYMARGINACCOUNTCODE = P.PAR_CODE OR X.MTMACCOUNTCODE = P.PAR_CODE OR "
                 "X.MARGINACCOUNT = P.PAR_CODE)")
                 .arg(s.table(tables::CUPARTYMST_FIXES));
    }
    if (f.openedFrom.isValid() && f.openedTo.isValid()) {
        c << QStringLiteral("P.INTRODATE >= ? AND P.INTRODATE < ?");
        p.add(f.openedFrom).add(f.openedTo.addDays(1));
    }
    if (!f.clientCode.isEmpty()) {
        c << QStringLiteral("P.PAR_CODE = ?");
        p.add(f.clientCode);
    }
    if (f.tradedFrom.isValid() && f.tradedTo.isValid()) {
        const QString trades = QStringLiteral(
                                   "SELECT 1 FROM %1 T WHERE T.CLIENTCODE = P.PAR_CODE AND "
                                   "T.TRADE_DATE >= ? AND T.TRADE_DATE < ?")
                                   .arg(s.table(tables::CUTRNMAST));
        if (f.active) {
            c << QStringLiteral("EXISTS (%1)").arg(trades);
            p.add(f.tradedFrom).add(f.tradedTo.addDays(1));
        } else {
            c << QStringLiteral("NOT EXISTS (%1)").arg(trades);
            p.add(f.tradedFrom).add(f.tradedTo.addDays(1));
            // The sister back office's trades, where it shares the schema.
            if (TableExists(s, QStringLiteral("TRNMAST"))) {
                c << QStringLiteral(
                         "NOT EXISTS (SELECT 1 FROM %1 S WHERE S.TRN_CLIENTCD = P.PAR_CODE AND "
                         "S.TRN_DATE >= ? AND S.TRN_DATE < ?)")
                         .arg(s.table(schema::Table{"TRNMAST"}));
                p.add(f.tradedFrom).add(f.tradedTo.addDays(1));
            }
        }
    }
    if (f.incremental)
        c << blank(QStringLiteral("F.EXPFLAG"));
    return {c.join(QStringLiteral(" AND ")), p};
}

QString trimmed(const QString& text) { return text.trimmed(); }

// "05-JUL-2013", whatever the locale.
QString oracleDate(const QDate& day) {
    return day.isValid() ? QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy")).toUpper() : QString();
}

QString category(const QString& pan) {
    const QChar fourth = pan.size() >= 4 ? pan[3] : QChar();
    if (fourth == QLatin1Char('H'))
        return QStringLiteral("3");
    if (fourth == QLatin1Char('C'))
        return QStringLiteral("4");
    return QStringLiteral("1");
}

QString clientLine(const db::Query& q, bool shortName) {
    QStringList f(56);
    const auto t = [&](const char* column) { return q.text(QLatin1String(column)); };
    f[0] = QStringLiteral("X");
    f[1] = shortName ? t("SHORTCODE") : t("PAR_CODE");
    f[2] = t("PAR_NAME");
    f[3] = category(t("ITAXNO"));
    f[4] = trimmed(t("ITAXNO"));
    f[5] = t("EMAILNO");
    const QString a1 = trimmed(t("PAR_ADD1")), a2 = trimmed(t("PAR_ADD2")), a3 = trimmed(t("PAR_ADD3")),
                  a4 = trimmed(t("PAR_ADD4"));
    f[6] = QStringList{a1, a2, a3, a4}.join(QLatin1Char(' '));
    f[7] = a1;
    f[8] = QStringList{a2, a3, a4}.join(QLatin1Char(' '));
    f[9] = t("CITY");
    f[10] = t("STATE");
    f[11] = t("COUNTRY").isEmpty() ? QStringLiteral("INDIA") : t("COUNTRY");
    f[12] = t("PINCODE");
    f[16] = t("PHNOS").isEmpty() ? t("MOBILENOS") : t("PHNOS");
    f[19] = t("ROC_REGNO");
    f[20] = t("ROC_AUTH");
    f[21] = t("ROC_PLACE");
    f[22] = oracleDate(q.date(QStringLiteral("INCORPDATE")));
    f[31] = t("ROC_CONTPERSON");
    f[32] = t("ROC_CONTDESG");
    f[34] = t("ROC_CONTADD");
    f[49] = QStringLiteral("Y");
    f[50] = QStringLiteral("Y");
    f[53] = QStringLiteral("3");
    f[54] = t("CIN");
    f[55] = QStringLiteral("E");
    return f.join(QLatin1Char('|'));
}

int storedFileNumber(const Session& s, const QDate& day) {
    return s.db()
        .scalar(QStringLiteral("SELECT FILENO FROM %1 WHERE FILEDATE = ?").arg(s.table(tables::UCCHISTORY)), {day})
        .toInt();
}

}  // namespace

int UccExport::nextFileNumber() const { return storedFileNumber(s_, s_.db().serverDate()) + 1; }

QString UccExport::fileName(const QString& folder, const QDate& day, int number) {
    return QDir(folder).filePath(QStringLiteral("UCI_%1.T%2")
                                     .arg(day.toString(QStringLiteral("yyyyMMdd")))
                                     .arg(number, 2, 10, QLatin1Char('0')));
}

UccExportResult UccExport::exportFile(const UccExportRequest& request) const {
    db::Connection& c = s_.db();
    const QString history = s_.table(tables::UCCHISTORY);
    db::Transaction transaction(c);
    const QDate day = c.serverDate();
    c.lock(QStringLiteral("UCCHISTORY:") + day.toString(Qt::ISODate));
    if (!c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE FILEDATE = ?").arg(history), {day}))
        c.execute(QStringLiteral("INSERT INTO %1 (FILEDATE, FILENO) VALUES (?, 0)").arg(history), {day});
    UccExportResult result;
    result.fileNumber = storedFileNumber(s_, day) + 1;
    if (result.fileNumber > kLastFileOfDay) {
        result.refusal = QStringLiteral("99 Files Already Exported Today!");
        return result;
    }
    result.path = request.path.isEmpty() ? fileName(request.folder, day, result.fileNumber) : request.path;

    const QString tradingMember =
        c.scalar(QStringLiteral("SELECT NSETRDID FROM %1 WHERE EXCHANGE = 'NSE'").arg(s_.table(tables::CUPARA)))
            .toString();
    const Selection chosen = selection(s_, request.filters);
    const QString from = QStringLiteral(" FROM %1 P JOIN %2 F ON F.PARTY_CD = P.PAR_CODE AND F.EXCHANGE = 'NSE' WHERE ")
                             .arg(s_.table(tables::CUPARTYMST), s_.table(tables::CUPARTYMST_FIXES)) +
                         chosen.where;
    // The batch line counts the client lines as written: a count taken by a
    // query of its own could see clients saved meanwhile on a server that
    // reads each statement afresh.
    HeaderLastFile file(result.path, files::Encoding::Windows1252);
    auto q = c.query(QStringLiteral("SELECT P.PAR_CODE, P.PAR_NAME, P.ITAXNO, P.EMAILNO, P.PAR_ADD1, P.PAR_ADD2, "
                                    "P.PAR_ADD3, P.PAR_ADD4, P.CITY, P.STATE, P.COUNTRY, P.PINCODE, P.PHNOS, "
                                    "P.MOBILENOS, P.ROC_REGNO, P.ROC_AUTH, P.ROC_PLACE, P.INCORPDATE, "
                                    "P.ROC_CONTPERSON, P.ROC_CONTDESG, P.ROC_CONTADD, P.CIN, F.SHORTCODE") +
                         from + QStringLiteral(" ORDER BY P.PAR_CODE"),
                     chosen.params);
    while (q.next()) {
        file.writeLine(clientLine(q, request.filters.shortName));
        result.written << q.text(0);
    }
    c.execute(QStringLiteral("UPDATE %1 SET FILENO = ? WHERE FILEDATE = ?").arg(history), {result.fileNumber, day});
    const QDate today = request.today.isValid() ? request.today : QDate::currentDate();
    file.commit(QStringList{QStringLiteral("10"), QStringLiteral("M"), tradingMember,
                            today.toString(QStringLiteral("ddMMyyyy")),
                            QStringLiteral("0") + QString::number(result.fileNumber), QString::number(file.lines())}
                    .join(QLatin1Char('|')));
    transaction.commit();
    return result;
}

void UccExport::markExported(const QStringList& codes) const {
    constexpr qsizetype kCodesPerStatement = 500;
    db::Transaction transaction(s_.db());
    for (qsizetype from = 0; from < codes.size(); from += kCodesPerStatement) {
        const QStringList chunk = codes.mid(from, kCodesPerStatement);
        db::Params params;
        for (const QString& code : chunk)
            params.add(code);
        s_.db().execute(QStringLiteral("UPDATE %1 SET EXPFLAG = 'Y' WHERE EXCHANGE = 'NSE' AND PARTY_CD IN (?%2)")
                            .arg(s_.table(tables::CUPARTYMST_FIXES), QStringLiteral(", ?").repeated(chunk.size() - 1)),
                        params);
    }
    transaction.commit();
}

}  // namespace velto::clients
