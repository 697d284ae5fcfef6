/*
 * Answers single settings of CUPARA, and some rates and switches that depend on a day. The plain
 * getters differ in the helper they use, and so in what a missing row gives: textOf answers a
 * substitute, requiredText throws and firstText answers the empty text. The dated ones compare a
 * date in the row with the day asked for before they choose a rate or setting. IsClearingStarted,
 * IsStampBuyStarted and LoadTaxParams also write to the session's variables.
 */
#include "Parameters.h"

#include "ParameterColumns.h"
#include "ParameterRow.h"
#include "platform/secrets/Places.h"
#include "platform/secrets/Secrets.h"

namespace velto {

namespace {

const QString kNse = QStringLiteral("NSE");

QStringList columns(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

// One column of the exchange's row with its default; `absent` when there is no row.
QString textOf(const Session& s, const char* column, const QString& exchange, const QString& absent = {}) {
    auto row = ParameterRow::of(s, exchange, columns({column}));
    return row ? row->text(QString::fromLatin1(column)) : absent;
}

QString requiredText(const Session& s, const char* column, const QString& exchange) {
    return ParameterRow::required(s, exchange, columns({column})).text(QString::fromLatin1(column));
}

QString firstText(const Session& s, const char* column) {
    auto row = ParameterRow::first(s, columns({column}));
    return row ? row->text(QString::fromLatin1(column)) : QString();
}

// Shared by both cesses, which differ only in the columns named: `firstDay` holds the cess's first
// day, `typeCode` the type to look up in SBCSTAXMST.
double cessRate(const Session& s, const QDate& day, const QString& exchange, const char* firstDay,
                const char* typeCode) {
    const ParameterRow row = ParameterRow::required(s, exchange, columns({firstDay, typeCode}));
    const QDate first = row.date(QString::fromLatin1(firstDay));
    // The first day itself counts: with a first day of 10 May, 9 May gives 0 and 10 May goes on to
    // the rate table.
    if (!first.isValid() || day < first)
        return 0;
    // Both ends of a rate's period are included. COALESCE covers a row with an empty rate, the
    // isNull test below a day that no row covers; either way the cess is 0.
    const QVariant rate = s.db().scalar(
        QStringLiteral("SELECT COALESCE(SBCTAXPER, 0) FROM %1 WHERE SBCTAXTYPE = ? AND DATEFROM <= ? AND DATETO >= ?")
            .arg(s.table(tables::SBCSTAXMST)),
        {row.text(QString::fromLatin1(typeCode)), day, day});
    return rate.isNull() ? 0 : rate.toDouble();
}

// The NSE row's start date of a charge and its setting: whether `day` is on
// or after the start, and the setting that then applies.
bool startedOn(const Session& s, const QDate& day, const char* startColumn, const char* settingColumn,
               const char* before, QString& setting) {
    const ParameterRow row = ParameterRow::required(s, kNse, columns({startColumn, settingColumn}));
    const QDate start = row.date(QString::fromLatin1(startColumn));
    const bool started = start.isValid() && day >= start;
    // Written in both cases, so that after a return the caller's variable does not hold the
    // setting of an earlier day. Without a start date the charge counts as not started and gets
    // `before`.
    setting = started ? row.text(QString::fromLatin1(settingColumn)) : QString::fromLatin1(before);
    return started;
}

}  // namespace

// The main window presets its exchange to the catalogue's "NSE"; this getter
// has always given callers the empty text for a NULL.
QString GetDefaultExchange(const Session& s) {
    auto row = ParameterRow::first(s, columns({"DEFAULTEXCHANGE"}));
    if (!row)
        throw db::DbError(db::ora::NoDataFound, QStringLiteral("no data found: no parameter row"));
    return row->stored(QStringLiteral("DEFAULTEXCHANGE")).toString();
}

QString GetClearingBank(const Session& s, const QString& exchange) { return requiredText(s, "COMCLGBANK", exchange); }

QString GetOwnCmId(const Session& s, const QString& exchange) { return textOf(s, "COMCMID", exchange); }
QString GetCallTradeControl(const Session& s, const QString& exchange) { return textOf(s, "CLTR_CONTROLAC", exchange); }

int GetMtmDays(const Session& s, const QString& exchange) {
    auto row = ParameterRow::of(s, exchange, columns({"MTMDAYS"}));
    // The conversion drops a fraction: 2.9 would give 2.
    return row ? int(row->number(QStringLiteral("MTMDAYS"))) : 0;
}

QString GetSmtpUserId(const Session& s) { return firstText(s, "SMTPUSERID"); }

QString GetSmtpPassword(const Session& s) {
    // The place must stay the one ProtectCompanySecret uses, since a value is protected for its
    // own column.
    return secrets::reveal(firstText(s, "SMTPASSWORD"), secrets::places::kCompanyMailPassword.place());
}

QString ProtectCompanySecret(const Session& s, const QString& secret) {
    bool stored = false;
    // Every row is looked at, and one protected value is enough to refuse a new key, which could
    // not open that value. The result is only returned; storing it is left to the caller.
    auto q = s.db().query(QStringLiteral("SELECT SMTPASSWORD FROM %1").arg(s.table(tables::CUPARA)));
    while (q.next())
        stored = stored || secrets::isProtected(q.text(0));
    return secrets::protect(secret, secrets::places::kCompanyMailPassword.place(),
                            stored ? secrets::NewKey::Refused : secrets::NewKey::Allowed);
}

QString GetStampDutyControl(const Session& s, const QString& exchange) {
    return requiredText(s, "STAMPDUTYCONTROL", exchange);
}

QString GetTax1Control(const Session& s, const QString& exchange) { return requiredText(s, "TAX1CONTROL", exchange); }
QString GetTax2Control(const Session& s, const QString& exchange) { return requiredText(s, "TAX2CONTROL", exchange); }
QString GetTax3Control(const Session& s, const QString& exchange) { return requiredText(s, "TAX3CONTROL", exchange); }
QString GetTax4Control(const Session& s, const QString& exchange) { return requiredText(s, "TAX4CONTROL", exchange); }

QString GetImportFolder(const Session& s, const QString& exchange) { return textOf(s, "FOLDERS", exchange); }

QString GetTradingMemberId(const Session& s, const QString& exchange) {
    auto row = ParameterRow::of(s, exchange, columns({"NSETRDID"}));
    if (!row)
        return {};
    // Tested before text() is called, because text() would put the catalogue's default in place of
    // the NULL that must fail here.
    if (row->isNull(QStringLiteral("NSETRDID")))
        throw db::DbError(db::ora::NullFetched,
                          QStringLiteral("fetched column value is NULL: NSETRDID of exchange %1").arg(exchange));
    return row->text(QStringLiteral("NSETRDID"));
}

// The last argument serves only when the row is missing; a NULL in an existing row gets the
// catalogue's default instead.
QString GetNotCrContra(const Session& s) { return textOf(s, "NOT_CR_CONTRA", kNse, QStringLiteral("N")); }

QString GetContVouNoFlag(const Session& s, const QString& exchange) {
    return textOf(s, "CONT_VOUNO", exchange, QStringLiteral("N"));
}

QString GetSeriesMonthly(const Session& s, const QString& key) {
    // An empty type or series adds nothing to the joined text: type JV with series A1 matches the
    // key JVA1, and type JV without a series matches JV.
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

double GetStaxRate(const Session& s, const QDate& day, const QString& exchange) {
    auto row = ParameterRow::of(s, exchange, columns({"NEWSTAXDATE", "STAXPER", "STAXPER_OLD"}));
    if (!row)
        return 0;
    const QDate switchDate = row->date(QStringLiteral("NEWSTAXDATE"));
    // The switch day already has the new rate: with a switch on 1 June, 31 May reads STAXPER_OLD
    // and 1 June STAXPER.
    const QString column =
        switchDate.isValid() && day < switchDate ? QStringLiteral("STAXPER_OLD") : QStringLiteral("STAXPER");
    // A company of the GST period may leave the service-tax rate empty.
    return row->isNull(column) ? 0 : row->number(column);
}

// Must follow the same rule as GetStaxRate, with < and not <=, or a report and a single look-up
// would differ on the switch day. Both arguments go into the SQL as they stand, so they have to be
// expressions or table aliases, not values.
QString staxRateSql(const QString& day, const QString& parameters) {
    return QStringLiteral(
               "COALESCE(CASE WHEN %2.NEWSTAXDATE IS NOT NULL AND %1 < %2.NEWSTAXDATE THEN %2.STAXPER_OLD "
               "ELSE %2.STAXPER END, 0)")
        .arg(day, parameters);
}

QList<schema::Step> parameterSteps() {
    return parameterColumnSteps({QStringLiteral("CLEARING_STARTDATE"), QStringLiteral("CLEARING_HOUSE")});
}

bool IsClearingStarted(Session& s, const QDate& day) {
    // NSE here is the clearing house to report before the start, not the exchange whose row is
    // read.
    return startedOn(s, day, "CLEARING_STARTDATE", "CLEARING_HOUSE", "NSE", s.vars.clearingHouse);
}

bool IsStampBuyStarted(Session& s, const QDate& day) {
    return startedOn(s, day, "STAMP_BUY_STARTDATE", "STAMP_BUY_TYPE", "C", s.vars.stampBuyType);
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
    // All columns are read before the first assignment. A column used below must be in this list,
    // or text() throws halfway and leaves the variables partly changed.
    const ParameterRow r = ParameterRow::required(
        s, exchange,
        columns({"STAXTURN_ACTIVATE", "STAXCD", "NSETAXCD", "STAXTURN_CONTROL", "VOUCHERFLAG", "FOSTTONBILLEFFECTDATE",
                 "STAXSTAMP_CONTROL", "TAX1CONTROL", "STAX_TAX1", "TAX2CONTROL", "STAX_TAX2", "TAX3CONTROL",
                 "STAX_TAX3", "STAXPAY", "BATCH_TIME_RIR", "LOCAL_IP_RIR"}));
    auto text = [&r](const char* column) { return r.text(QString::fromLatin1(column)); };
    v.staxTurnActivate = text("STAXTURN_ACTIVATE");
    v.staxCd = text("STAXCD");
    v.nseTaxCd = text("NSETAXCD");
    v.staxTurnControl = text("STAXTURN_CONTROL");
    // On unless the column says N: any other text, the empty one included, counts as on.
    v.voucherFlag = text("VOUCHERFLAG") != QLatin1String("N");
    const QDate sttOnBill = r.date(QStringLiteral("FOSTTONBILLEFFECTDATE"));
    if (sttOnBill.isValid()) {
        v.fosttOnBillDate = sttOnBill;
        v.fosttOnBillSet = true;
    }
    v.staxStampControl = text("STAXSTAMP_CONTROL");
    v.tax1Control = text("TAX1CONTROL");
    v.staxTax1 = text("STAX_TAX1");
    v.tax2Control = text("TAX2CONTROL");
    v.staxTax2 = text("STAX_TAX2");
    v.tax3Control = text("TAX3CONTROL");
    v.staxTax3 = text("STAX_TAX3");
    v.staxPay = text("STAXPAY");
    v.batchTime = text("BATCH_TIME_RIR");
    v.localIpRir = text("LOCAL_IP_RIR");
}

}  // namespace velto
