#include "Parameters.h"

#include "platform/secrets/Secrets.h"

namespace velto {

namespace {

const QString kNse = QStringLiteral("NSE");

[[noreturn]] void noRow(const QString& exchange) {
    throw db::DbError(db::ora::NoDataFound,
                      QStringLiteral("no data found: no parameter row of exchange %1").arg(exchange));
}

// `columns` of the exchange's row (column names of this file only).
std::optional<db::Row> exchangeRow(const Session& s, const QString& columns, const QString& exchange) {
    return s.db().queryRow(
        QStringLiteral("SELECT %1 FROM %2 WHERE EXCHANGE = ?").arg(columns, s.table(tables::CUPARA)),
        {exchange});
}

db::Row requiredRow(const Session& s, const QString& columns, const QString& exchange) {
    auto row = exchangeRow(s, columns, exchange);
    if (!row)
        noRow(exchange);
    return *row;
}

// The value of the first row; the company-wide columns hold the same in every row.
std::optional<db::Row> firstRow(const Session& s, const QString& column) {
    return s.db().queryRow(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY EXCHANGE").arg(column, s.table(tables::CUPARA)));
}

QString textOrEmpty(const std::optional<db::Row>& row) { return row ? row->text(0) : QString(); }

QString requiredText(const Session& s, const char* column, const QString& exchange) {
    return requiredRow(s, QString::fromLatin1(column), exchange).text(0);
}

double cessRate(const Session& s, const QDate& day, const QString& exchange, const char* firstDay,
                const char* typeCode) {
    const db::Row row =
        requiredRow(s, QStringLiteral("%1, %2").arg(QLatin1String(firstDay), QLatin1String(typeCode)), exchange);
    if (row.isNull(0) || day < row.date(0))
        return 0;
    const QVariant rate = s.db().scalar(
        QStringLiteral("SELECT COALESCE(SBCTAXPER, 0) FROM %1 WHERE SBCTAXTYPE = ? AND DATEFROM <= ? AND DATETO >= ?")
            .arg(s.table(tables::SBCSTAXMST)),
        {row.text(1), day, day});
    return rate.isNull() ? 0 : rate.toDouble();
}

// The NSE row's start date of a charge and its setting: whether `day` is on
// or after the start, and the setting that then applies.
bool startedOn(const Session& s, const QDate& day, const char* startColumn, const char* settingColumn,
               const char* settingDefault, const char* before, QString& setting) {
    const db::Row row = requiredRow(
        s, QStringLiteral("%1, %2").arg(QLatin1String(startColumn), QLatin1String(settingColumn)), kNse);
    const bool started = !row.isNull(0) && day >= row.date(0);
    if (!started)
        setting = QString::fromLatin1(before);
    else
        setting = row.isNull(1) ? QString::fromLatin1(settingDefault) : row.text(1);
    return started;
}

}  // namespace

QString GetDefaultExchange(const Session& s) {
    auto row = firstRow(s, QStringLiteral("DEFAULTEXCHANGE"));
    if (!row)
        noRow(QStringLiteral("(any)"));
    return row->text(0);
}

QString GetClearingBank(const Session& s, const QString& exchange) { return requiredText(s, "COMCLGBANK", exchange); }

QString GetOwnCmId(const Session& s, const QString& exchange) {
    return textOrEmpty(exchangeRow(s, QStringLiteral("COMCMID"), exchange));
}

int GetMtmDays(const Session& s, const QString& exchange) {
    auto row = exchangeRow(s, QStringLiteral("MTMDAYS"), exchange);
    return row ? int(row->integer(0)) : 0;
}

QString GetSmtpUserId(const Session& s) { return textOrEmpty(firstRow(s, QStringLiteral("SMTPUSERID"))); }

QString GetSmtpPassword(const Session& s) {
    return secrets::reveal(textOrEmpty(firstRow(s, QStringLiteral("SMTPASSWORD"))));
}

QString ProtectCompanySecret(const Session& s, const QString& secret) {
    bool stored = false;
    auto q = s.db().query(QStringLiteral("SELECT SMTPASSWORD FROM %1").arg(s.table(tables::CUPARA)));
    while (q.next())
        stored = stored || secrets::isProtected(q.text(0));
    return secrets::protect(secret, stored ? secrets::NewKey::Refused : secrets::NewKey::Allowed);
}

QString GetStampDutyControl(const Session& s, const QString& exchange) {
    return requiredText(s, "STAMPDUTYCONTROL", exchange);
}

QString GetTax1Control(const Session& s, const QString& exchange) { return requiredText(s, "TAX1CONTROL", exchange); }
QString GetTax2Control(const Session& s, const QString& exchange) { return requiredText(s, "TAX2CONTROL", exchange); }
QString GetTax3Control(const Session& s, const QString& exchange) { return requiredText(s, "TAX3CONTROL", exchange); }
QString GetTax4Control(const Session& s, const QString& exchange) { return requiredText(s, "TAX4CONTROL", exchange); }

QString GetImportFolder(const Session& s, const QString& exchange) {
    return textOrEmpty(exchangeRow(s, QStringLiteral("FOLDERS"), exchange));
}

QString GetTradingMemberId(const Session& s, const QString& exchange) {
    auto row = exchangeRow(s, QStringLiteral("NSETRDID"), exchange);
    if (!row)
        return {};
    if (row->isNull(0))
        throw db::DbError(db::ora::NullFetched,
                          QStringLiteral("fetched column value is NULL: NSETRDID of exchange %1").arg(exchange));
    return row->text(0);
}

QString GetNotCrContra(const Session& s) {
    auto row = exchangeRow(s, QStringLiteral("COALESCE(NOT_CR_CONTRA, 'N')"), kNse);
    return row ? row->text(0) : QStringLiteral("N");
}

QString GetContVouNoFlag(const Session& s, const QString& exchange) {
    auto row = exchangeRow(s, QStringLiteral("COALESCE(CONT_VOUNO, 'N')"), exchange);
    return row ? row->text(0) : QStringLiteral("N");
}

QString GetSeriesMonthly(const Session& s, const QString& key) {
    const QVariant monthly = s.db().scalar(
        QStringLiteral("SELECT COALESCE(MONTHLY, 'Y') FROM %1 WHERE COALESCE(VOUTYPE, '') || COALESCE(SERIES, '') = ?")
            .arg(s.table(tables::VOU_SERIES)),
        {key});
    return monthly.isNull() ? QStringLiteral("Y") : monthly.toString();
}

double GetKkcRate(const Session& s, const QDate& day, const QString& exchange) {
    return cessRate(s, day, exchange, "KKCAPPDATE", "KKCCONTROLCODE");
}

double GetSbcRate(const Session& s, const QDate& day, const QString& exchange) {
    return cessRate(s, day, exchange, "SBCAPPDATE", "SBCCONTROLCODE");
}

QList<schema::Step> parameterSteps() {
    return {schema::addColumn(0, tables::CUPARA.text(), QStringLiteral("CLEARING_STARTDATE DATE")),
            schema::addColumn(0, tables::CUPARA.text(), QStringLiteral("CLEARING_HOUSE VARCHAR2(10)"))};
}

bool IsClearingStarted(Session& s, const QDate& day) {
    return startedOn(s, day, "CLEARING_STARTDATE", "CLEARING_HOUSE", "NSE", "NSE", s.vars.clearingHouse);
}

bool IsStampBuyStarted(Session& s, const QDate& day) {
    return startedOn(s, day, "STAMP_BUY_STARTDATE", "STAMP_BUY_TYPE", "I", "C", s.vars.stampBuyType);
}

void LoadTaxParams(Session& s, const QString& exchange) {
    auto& v = s.vars;
    if (exchange == QLatin1String("All")) {
        const QVariant size =
            s.db().scalar(QStringLiteral("SELECT DISTINCT RPTSIZE FROM %1").arg(s.table(tables::CUPARA)));
        if (size.isNull())
            throw db::DbError(db::ora::NullFetched, QStringLiteral("fetched column value is NULL: RPTSIZE"));
        v.reportSize = size.toString();
        return;
    }
    const db::Row r = requiredRow(
        s,
        QStringLiteral("COALESCE(STAXTURN_ACTIVATE, 'N'), STAXCD, NSETAXCD, STAXTURN_CONTROL, COALESCE(VOUCHERFLAG, 'N'), "
                       "FOSTTONBILLEFFECTDATE, STAXSTAMP_CONTROL, TAX1CONTROL, STAX_TAX1, TAX2CONTROL, STAX_TAX2, "
                       "TAX3CONTROL, STAX_TAX3, COALESCE(STAXPAY, STAXCD), COALESCE(BATCH_TIME_RIR, '0'), LOCAL_IP_RIR"),
        exchange);
    v.staxTurnActivate = r.text(0);
    v.staxCd = r.text(1);
    v.nseTaxCd = r.text(2);
    v.staxTurnControl = r.text(3);
    v.voucherFlag = r.text(4) != QLatin1String("N");
    if (!r.isNull(5)) {
        v.fosttOnBillDate = r.date(5);
        v.fosttOnBillSet = true;
    }
    v.staxStampControl = r.text(6);
    v.tax1Control = r.text(7);
    v.staxTax1 = r.text(8);
    v.tax2Control = r.text(9);
    v.staxTax2 = r.text(10);
    v.tax3Control = r.text(11);
    v.staxTax3 = r.text(12);
    v.staxPay = r.text(13);
    v.batchTime = r.text(14);
    v.localIpRir = r.text(15);
}

}  // namespace velto
