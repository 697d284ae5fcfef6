#include "ClearingLayout.h"
#include "StagedValues.h"
#include "TwoSidedTrade.h"
#include "masters/ContractName.h"

#include <map>

namespace velto::trades {

namespace {

using Sides = files::Parsed<QList<StagedTrade>>;

// A control file's field list: the columns in file order, those loaded as
// they stand and those whose line has a blank before or after its comma.
QList<ControlField> controlFields(const QString& columns, const QStringList& untrimmed, const QStringList& blankBefore,
                                  const QStringList& blankAfter = {}) {
    const QStringList names = columns.split(QLatin1Char(' '));
    QList<ControlField> fields;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        const QString separator = i + 1 == names.size()        ? QStringLiteral(")")
                                  : blankBefore.contains(name) ? QStringLiteral(" ,")
                                  : blankAfter.contains(name)  ? QStringLiteral(", ")
                                                               : QStringLiteral(",");
        fields.append({name, untrimmed.contains(name) ? QString() : trimOf(name), separator});
    }
    return fields;
}

// A date the clearing corporation writes year first, as "2026-12-16" (the
// database's 'yyyy-MM-DD' mask takes one-digit parts too).
files::Parsed<QDate> yearFirstDate(const QString& text) {
    const QDate day = QDate::fromString(files::trimmedText(text).left(10), QStringLiteral("yyyy-M-d"));
    if (!day.isValid())
        return files::Failure{QStringLiteral("\"%1\" is not a date of the form yyyy-mm-dd").arg(text)};
    return day;
}

// MSEI's expiry, "dd-MM-yyyy" with the month as a number or its abbreviation.
files::Parsed<QDate> mseExpiry(const QString& text) {
    const files::Parsed<QDate> numbered = files::readDate(text, files::DateForm::DdMmYyyy);
    return numbered ? numbered : files::readDate(text, files::DateForm::DdMonYyyy);
}

// The fields of a trade that both layouts read alike.
struct OneSidedFields {
    int tradeNo, symbol, instrumentType, expiry, strike, optionType, quantity, price, client, tradeTime, order,
        orderTime, ctcl;
};

// The side a line gives, with its contract name built as the contract
// master builds it, its quantity signed by `sell`; the rest is the layout's.
files::Parsed<StagedTrade> oneSide(const QStringList& f, const ImportParams& p, const OneSidedFields& at,
                                   const QString& instrumentType, const files::Parsed<QDate>& expiry, bool sell) {
    const auto trimmed = [&](int i) { return files::trimmedText(f.value(i)); };
    StagedTrade t;
    setStagedConstants(t, p.exchange);
    t.brokerageFlag.clear();
    const files::Parsed<QString> tradeNo = tradeNumberText(trimmed(at.tradeNo));
    if (!tradeNo)
        return fieldFailure("TRADENO", tradeNo.reason());
    if (!expiry)
        return fieldFailure("EXPIRYDATE", expiry.reason());
    const auto strike = fieldNumber(f.value(at.strike), "STRIKEPRICE");
    if (!strike)
        return files::Failure{strike.reason()};
    const auto price = fieldNumber(f.value(at.price), "TRADEPRICE");
    if (!price)
        return files::Failure{price.reason()};
    const auto quantity = fieldNumber(f.value(at.quantity), "QTY");
    if (!quantity)
        return files::Failure{quantity.reason()};
    const files::Parsed<QString> orderNo = tradeNumberText(trimmed(at.order));
    if (!orderNo)
        return fieldFailure("ORDERNO", orderNo.reason());
    t.tradeNo = *tradeNo;
    t.instrumentType = instrumentType;
    t.symbol = trimmed(at.symbol);
    t.expiryDate = *expiry;
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    t.strikePrice = strike->value_or(0);
    t.tradePrice = t.netPrice = *price;
    if (*quantity)
        t.units = t.quantity = (sell ? -1 : 1) * **quantity;
    t.orgClientId = trimmed(at.client);  // compared with the client list as written
    t.tradeTime = f.value(at.tradeTime).mid(12);
    t.orderNo = *orderNo;
    t.orderTime = trimmed(at.orderTime).mid(12);
    t.ctclId = trimmed(at.ctcl);
    return t;
}

// MSEI's CDS trade file: a heading, then one side of the member a line.
const OneSidedFields kMse{0, 2, 3, 4, 5, 6, 18, 19, 23, 32, 36, 40, 41};

Sides mseSide(const QStringList& f, const ImportParams& p) {
    const auto trimmed = [&](int i) { return files::trimmedText(f.value(i)); };
    const files::Parsed<QDate> day =
        files::readDate(trimmed(kMse.tradeTime).left(11), files::DateForm::DdMonYyyySpaced);
    if (!day)
        return fieldFailure("TRADETIME", day.reason());
    files::Parsed<StagedTrade> side =
        oneSide(f, p, kMse, trimmed(kMse.instrumentType), mseExpiry(trimmed(kMse.expiry)), trimmed(17) == u"2");
    if (!side)
        return files::Failure{side.reason()};
    StagedTrade t = *side;
    t.tradeDate = *day;
    t.optionType = trimmed(kMse.optionType).isEmpty() ? QStringLiteral("FX") : trimmed(kMse.optionType);
    t.tradeStatus = f.value(1);
    t.userId = trimmed(13);
    t.buySell = trimmed(17);
    if (trimmed(20) == u"3")
        t.cpCode = trimmed(26);
    t.orderTime = t.orderTime.left(8);
    t.tmId = trimmed(54);
    t.fileType = QStringLiteral("MSETRD");
    return QList<StagedTrade>{t};
}

// NCL's trade file: a heading, whose trade number reads "UnqTradIdr", then
// one side of the member a line, its instruments by NCL's codes.
const OneSidedFields kNcl{28, 10, 7, 12, 14, 15, 25, 27, 18, 31, 32, 33, 35};

QString nclInstrument(const QString& code) {
    static const std::map<QString, QString> instruments = {{QStringLiteral("CDF"), QStringLiteral("FUTCUR")},
                                                           {QStringLiteral("CDO"), QStringLiteral("OPTCUR")},
                                                           {QStringLiteral("IRO"), QStringLiteral("OPTIRC")},
                                                           {QStringLiteral("IRF"), QStringLiteral("FUTIRC")}};
    const auto found = instruments.find(code);
    return found == instruments.end() ? QString() : found->second;
}

Sides nclSide(const QStringList& f, const ImportParams& p) {
    const auto trimmed = [&](int i) { return files::trimmedText(f.value(i)); };
    const files::Parsed<QDate> day = yearFirstDate(f.value(0).left(11));
    if (!day)
        return fieldFailure("TRADEDATE", day.reason());
    const bool sell = trimmed(24) == u"S";
    files::Parsed<StagedTrade> side =
        oneSide(f, p, kNcl, nclInstrument(trimmed(kNcl.instrumentType)), yearFirstDate(f.value(kNcl.expiry)), sell);
    if (!side)
        return files::Failure{side.reason()};
    StagedTrade t = *side;
    t.tradeDate = *day;
    const QString option = trimmed(kNcl.optionType);
    t.optionType = option.isEmpty() || option == u"XX" ? QStringLiteral("FX") : option;
    t.tradeStatus = QStringLiteral("11");
    t.buySell = sell ? QStringLiteral("2") : QStringLiteral("1");
    t.reverseCode = p.brokerCode;
    return QList<StagedTrade>{t};
}

ClearingLayout oneSided(const char* procedure, const char* rawTable) {
    ClearingLayout l;
    l.procedure = QLatin1String(procedure);
    l.rawTable = QLatin1String(rawTable);
    l.headingLines = 1;
    // A side is known again by its trade, order and signed lots, whatever
    // the contract's lot: older versions divided the day's quantity by a
    // fixed lot per symbol and booked a contract of another lot twice.
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.filterV = true;
    return l;
}

ClearingLayout mse() {
    ClearingLayout l = oneSided("MSE_CDS_TRD_MCX", "MSECDSTEMP");
    l.controlFile = sqlfile_mse;
    l.nameChecks = {{FileType::MseCdsTrd, "MSE_CDS_TRD_MCX", false, "Trade File is Invalid"}};
    l.dateField = kMse.tradeTime;
    l.dateForm = files::DateForm::DdMonYyyySpaced;
    l.fieldsRequired = kMse.tradeTime + 1;
    l.sides = mseSide;
    l.policy.dropsStatus16 = true;
    l.policy.filterA = true;
    l.policy.filterATakesTerminals = true;
    l.contractExchanges = {QStringLiteral("MCX")};
    return l;
}

ClearingLayout ncl() {
    ClearingLayout l = oneSided("NCLIMPORT", "TRCU_NCL");
    l.controlFile = sqlfile_NCL;
    l.fileDate = yearFirstDate;
    // Every field the layout has: a line cut after its trade number would
    // be booked without its time, order and CTCL id.
    l.fieldsRequired = kNcl.ctcl + 1;
    l.sides = nclSide;
    l.policy.needsUserId = false;
    l.policy.filterC = true;
    // The validation maps the clients; BSE's trades go into BSE's own day,
    // where older versions wrote them as NSE's into NSE's.
    l.ownStatements = QList<int>{};
    l.reverseCodes = &FirmVariants::reverseByClientCode;
    return l;
}

}  // namespace

QString sqlfile_mse(const QString& path, const QString& owner) {
    static const QList<ControlField> fields = [] {
        QString columns = QStringLiteral(
            "TRADENO TXTYPE SYMBOL INSTRUMENT_TYPE EXPIRYDATE STRIKEPRICE OPTIONTYPE TEMP1 TEMP2 TEMP3 BKTYPE "
            "BKTYPENAME MKTTYPE USERID TEMP4 TEMP5 TEMP6 BUYSELL TRADEQTY TRADEPRICE ACTYPE TEMP7 TEMP8 TEMP9 "
            "TEMP10 TEMP11 CPID TEMP12 TEMP13 TEMP14 TEMP15 TEMP16 TRADETIME TEMP17 TEMP18 TEMP19 ORDERNO TEMP20 "
            "TEMP21 TEMP22 ORDERTIME CTCL");
        for (int i = 23; i <= 34; ++i)
            columns += QStringLiteral(" TEMP%1").arg(i);
        columns += QStringLiteral(" TMID");
        for (int i = 35; i <= 57; ++i)
            columns += QStringLiteral(" TEMP%1").arg(i);
        return controlFields(columns, {QStringLiteral("TXTYPE"), QStringLiteral("SYMBOL"), QStringLiteral("BUYSELL")},
                             {QStringLiteral("TRADEQTY"), QStringLiteral("TEMP8"), QStringLiteral("ORDERNO")});
    }();
    return controlFileText(QStringLiteral(" options (rows=100,silent=feedback,SKIP=1) "), path,
                           owner + QStringLiteral(".MSECDSTEMP"), fields);
}

QString sqlfile_NCL(const QString& path, const QString& owner) {
    static const QList<ControlField> fields = controlFields(
        QStringLiteral("TRADEDATE TEMP1 TEMP2 TEMP3 TEMP4 TEMP5 TEMP6 INSTRUMENT_TYPE TEMP18 TEMP7 SYMBOL TEMP8 "
                       "EXPIRYDATE TEMP9 STRIKEPRICE OPTIONTYPE TEMP10 TEMP11 CLIENTCODE TEMP12 TEMP13 TEMP14 TEMP15 "
                       "TEMP16 BUYSELLIND QTY TEMP17 TRADEPRICE TRADENO TEMP19 TEMP20 TEMP21 ORDERNO ORDERDATE "
                       "TEMP22 CTCLID"),
        QStringLiteral("QTY TRADEPRICE TRADENO TEMP19 TEMP20 TEMP21 TEMP22").split(QLatin1Char(' ')),
        {QStringLiteral("CLIENTCODE")}, {QStringLiteral("TEMP19")});
    return controlFileText(QStringLiteral(" options (rows=100,silent=feedback) "), path,
                           owner + QStringLiteral(".trCU_NCL"), fields);
}

const ClearingLayout* oneSidedLayout(const QString& procedure) {
    static const std::map<QString, ClearingLayout> layouts = {
        {QStringLiteral("MSE_CDS_TRD_MCX"), mse()},
        {QStringLiteral("NCLIMPORT"), ncl()},
    };
    const auto found = layouts.find(procedure);
    return found == layouts.end() ? nullptr : &found->second;
}

}  // namespace velto::trades
