#include "NseSpeedyImport.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "masters/ContractName.h"

#include <QFileInfo>

namespace velto::trades {

namespace {

const QString kDates = QStringLiteral("VT_TRCU_DATES");
const QString kNames = QStringLiteral("VT_TRCU_NAMES");

ReaderResult stopped(const QString& title, const QString& text, ui::Icon icon, bool impFlag) {
    ReaderResult result;
    result.message = {title, text, icon, ui::Buttons::Ok};
    result.impFlag = impFlag;
    return result;
}

}  // namespace

QString NseSpeedyImport::sqlfile(const QString& path, const QString& owner) {
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral(" options (rows=100,silent=feedback) \n"
                          " Load Data\n"
                          " INFILE '%1'\n"
                          "INTO TABLE %2.trCU TRUNCATE\n"
                          "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
                          "TRAILING NULLCOLS\n"
                          " (TRADENO \"trim(:TRADENO)\",\n"
                          " TRSTATUS,\n"
                          " SYMBOL \"trim(:SYMBOL)\",\n"
                          " INSTRUMENT_TYPE \"trim(:INSTRUMENT_TYPE)\",\n"
                          " EXPIRYDATE \"trim(:EXPIRYDATE)\",\n"
                          " STRIKEPRICE \"trim(:STRIKEPRICE)\",\n"
                          " OPTIONTYPE \"trim(:OPTIONTYPE)\",\n"
                          " TEMP1 \"trim(:TEMP1)\",\n"
                          " TEMP2 \"trim(:TEMP2)\",\n"
                          " TEMP3 \"trim(:TEMP3)\",\n"
                          " USERID \"trim(:USERID)\",\n"
                          " TEMP4 \"trim(:TEMP4)\",\n"
                          " BUYSELLIND \"trim(:BUYSELLIND)\",\n"
                          " QTY,\n"
                          " TRADEPRICE,\n"
                          " TEMP5 \"trim(:TEMP5)\",\n"
                          " CLIENTCODE \"trim(:CLIENTCODE)\" ,\n"
                          " TMID \"trim(:TMID)\",\n"
                          " TEMP6 \"trim(:TEMP6)\",\n"
                          " TEMP7 \"trim(:TEMP7)\",\n"
                          " TRADEDATE,\n"
                          " ORDERNO,\n"
                          " TEMP8 \"trim(:TEMP8)\",\n"
                          " ORDERDATE,\n"
                          " ctclid \" trim(:ctclid)\")\n")
        .arg(quoted, owner);
}

void NseSpeedyImport::prepare(ImportContext& context) {
    sequence_ = std::make_unique<BulkLoadSequence>(context, tables::TRCU.text());
    sequence_->prepare();
    db::Connection& c = context.session.db();
    for (const QString& table : {kDates, kNames})
        c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(db::sqlIdentifier(table)));
    c.dialect().createTempTable(c, kDates, db::parseColumnList(QStringLiteral("(TXT VARCHAR2(22), DT DATE)")));
    c.dialect().createTempTable(c, kNames,
                                db::parseColumnList(QStringLiteral(
                                    "(ITYPE VARCHAR2(6), SYMBOL VARCHAR2(15), EXPTXT VARCHAR2(15), EXPIRY DATE, "
                                    "NAME VARCHAR2(50))")));
}

ReaderResult NseSpeedyImport::run(ImportContext& context) {
    const ImportParams& p = context.params;
    Session& s = context.session;
    db::Connection& c = s.db();
    if (p.path.trimmed().isEmpty() || !QFileInfo(p.path).isFile())
        return stopped(QStringLiteral("Information"), QStringLiteral("Trade File is Missing or Invalid"),
                       ui::Icon::Information, true);

    // The file's day: the order date of its first line.
    {
        files::LineReader lines(p.path);
        files::Line first;
        QDate fileDate;
        if (lines.next(first)) {
            const QStringList fields = first.text.split(QLatin1Char(','));
            if (fields.size() > 23)
                fileDate = files::readDate(fields[23].left(11), files::DateForm::DdMonYyyySpaced).valueOr(QDate());
        }
        if (fileDate != p.tradeDate)
            return stopped(QStringLiteral("Message"), QStringLiteral("File Doesn't belong to given date"),
                           ui::Icon::Information, false);
    }

    if (context.caption)
        context.caption(QStringLiteral("Loading from File.."));
    const files::Parsed<loader::ControlFile> control = loader::parseControlFile(sqlfile(p.path, s.user));
    if (!control)
        throw std::logic_error(control.reason().toStdString());
    ReaderResult result;
    const loader::LoadCounts loaded = sequence_->load(*control, result);
    if (loaded.rejected != 0) {
        result.message = {ui::applicationTitle(), QStringLiteral("import Aborted"), ui::Icon::None, ui::Buttons::Ok};
        result.impFlag = true;
        return result;
    }

    // Dates and contract names of the distinct texts, read here.
    const QString raw = db::sqlIdentifier(sequence_->loadTable());
    c.execute(QStringLiteral("DELETE FROM %1").arg(kDates));
    c.execute(QStringLiteral("DELETE FROM %1").arg(kNames));
    QStringList badTexts;
    {
        QList<std::pair<QString, QDate>> dates;
        db::Query q = c.query(QStringLiteral("SELECT DISTINCT SUBSTR(TRADEDATE, 1, 11) FROM %1 "
                                             "WHERE TRADEDATE IS NOT NULL").arg(raw));
        while (q.next()) {
            const QString text = q.text(0);
            const QDate date = files::readDate(text, files::DateForm::DdMonYyyySpaced).valueOr(QDate());
            if (date.isValid())
                dates.append({text, date});
            else
                badTexts << text;
        }
        for (const auto& [text, date] : dates)
            c.execute(QStringLiteral("INSERT INTO %1 (TXT, DT) VALUES (?, ?)").arg(kDates), {text, date});
    }
    {
        struct Name {
            QString type, symbol, text;
        };
        QList<Name> names;
        db::Query q = c.query(QStringLiteral("SELECT DISTINCT INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE FROM %1").arg(raw));
        while (q.next())
            names.append({q.text(0), q.text(1), q.text(2)});
        for (const Name& n : names) {
            const QDate expiry = files::readDate(n.text, files::DateForm::DdMonYyyySpaced).valueOr(QDate());
            if (!expiry.isValid()) {
                badTexts << n.text;
                continue;
            }
            c.execute(QStringLiteral("INSERT INTO %1 (ITYPE, SYMBOL, EXPTXT, EXPIRY, NAME) VALUES (?, ?, ?, ?, ?)")
                          .arg(kNames),
                      {n.type, n.symbol, n.text, expiry, masters::contractName(n.type, n.symbol, expiry)});
        }
    }
    for (const QString& table : {kDates, kNames})
        c.dialect().refreshStatistics(c, {}, table);
    // Records whose numbers or texts the day's table cannot hold, or whose
    // dates are no dates, make the file refused whole.
    {
        db::Query q = c.query(
            QStringLiteral(
                "SELECT R.%1, R.TRADENO, R.ORDERNO, R.TRADEDATE, R.EXPIRYDATE FROM %2 R "
                "WHERE R.TRADENO IS NULL OR LTRIM(R.TRADENO, '0123456789') <> '' OR LENGTH(R.TRADENO) > 8 "
                "OR (R.ORDERNO IS NOT NULL AND (LTRIM(TRIM(R.ORDERNO), '0123456789') <> '' "
                "OR LENGTH(TRIM(R.ORDERNO)) > 21)) OR LENGTH(R.TEMP7) > 37 OR LENGTH(R.BUYSELLIND) > 1 "
                "OR R.TRADEDATE IS NULL OR R.EXPIRYDATE IS NULL "
                "OR NOT EXISTS (SELECT 1 FROM %3 D WHERE D.TXT = SUBSTR(R.TRADEDATE, 1, 11)) "
                "OR NOT EXISTS (SELECT 1 FROM %4 N WHERE N.EXPTXT = R.EXPIRYDATE) ORDER BY 1")
                .arg(QLatin1String(db::kRowIdColumn), raw, kDates, kNames));
        while (q.next())
            result.badLines.add({p.path, q.integer(0), QStringLiteral("%1,%2").arg(q.text(1), q.text(2)),
                                 QStringLiteral("a trade or order number, date or field the trade book cannot hold")});
    }
    if (!result.badLines.isEmpty()) {
        result.message = {QStringLiteral("Information"),
                          QStringLiteral("Trade File is Missing or Invalid\n\n") + result.badLines.summary(),
                          ui::Icon::Information, ui::Buttons::Ok};
        result.impFlag = true;
        return result;
    }

    if (context.caption)
        context.caption(QStringLiteral("Checking Duplicated Trades"));
    StagingPolicy policy;
    policy.key = DuplicateKey::TradeOrderUnit;
    policy.needsUserId = true;
    policy.dropsStatus16 = true;
    policy.filterA = policy.filterV = policy.filterC = true;
    policy.filterExchange = p.exchange;
    const auto fill = [&](StagingWriter&) {
        c.execute(
            QStringLiteral(
                "INSERT INTO %1 (EXCHANGE, TRADENO, TRADE_DATE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, STRIKEPRICE, "
                "OPTIONTYPE, TRADEPRICE, TRADE_TIME, TRN_QTY, USERID, ORDERNO, ORGCLIENTID, SECURITYNAME, BOOKTYPE, "
                "BOOKTYPENAME, MKT_TYPE, OPENCLOSFLAG, NETPRICE, TRADESTATUS, TMID, BUYSELLIND, TRN_BROK, ORDER_TIME, "
                "UNIT, CTCLID, REVERSECODE, SEQ) "
                "SELECT ?, CAST(R.TRADENO AS NUMERIC), D.DT, R.INSTRUMENT_TYPE, R.SYMBOL, N.EXPIRY, "
                "COALESCE(R.STRIKEPRICE, 0), CASE WHEN R.OPTIONTYPE IS NULL OR R.OPTIONTYPE = 'XX' THEN 'FX' "
                "ELSE R.OPTIONTYPE END, R.TRADEPRICE, NULLIF(TRIM(SUBSTR(R.TEMP7, 13)), ''), "
                "CASE WHEN R.BUYSELLIND = '2' THEN -R.QTY ELSE R.QTY END, R.USERID, CAST(TRIM(R.ORDERNO) AS NUMERIC), "
                "R.CLIENTCODE, N.NAME, 'RL', 'RL', '01', 'OPEN', R.TRADEPRICE, R.TRSTATUS, R.TMID, R.BUYSELLIND, 0, "
                "NULLIF(TRIM(SUBSTR(R.ORDERDATE, 13)), ''), CASE WHEN R.BUYSELLIND = '2' THEN -R.QTY ELSE R.QTY END, "
                "R.CTCLID, ?, R.%2 "
                "FROM %3 R JOIN %4 D ON D.TXT = SUBSTR(R.TRADEDATE, 1, 11) "
                "JOIN %5 N ON N.ITYPE IS NOT DISTINCT FROM R.INSTRUMENT_TYPE AND N.SYMBOL IS NOT DISTINCT FROM R.SYMBOL "
                "AND N.EXPTXT = R.EXPIRYDATE")
                .arg(db::sqlIdentifier(StagingWriter::incomingTable()), QLatin1String(db::kRowIdColumn), raw, kDates,
                     kNames),
            {p.exchange, p.brokerCode.isEmpty() ? QVariant() : QVariant(p.brokerCode)});
    };
    const auto reverseCodes = [&] {
        if (!context.variants.reverseByClientCode)
            return;
        const TradeScope scope = sequence_->scope();
        c.execute(QStringLiteral("UPDATE %1 SET REVERSECODE = (SELECT MIN(B.BROKERCODE) FROM %2 B WHERE "
                                 "B.EXCHANGE = ? AND B.BRANCHCODE = %1.ORGCLIENTID) WHERE %3")
                      .arg(scope.sql(s), s.table(tables::CUBRANCHFILE), scope.where()),
                  joined({{p.exchange}, scope.params()}));
    };
    sequence_->finish(policy, result, fill, reverseCodes);
    return result;
}

}  // namespace velto::trades
