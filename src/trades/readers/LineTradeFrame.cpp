#include "LineTradeFrame.h"

#include "StagedValues.h"
#include "TradeLines.h"

#include "common/Rounding.h"
#include "masters/ContractName.h"
#include "trades/ImportSchema.h"
#include "trades/MissingContracts.h"

namespace velto::trades {

namespace {

QString field(const QStringList& fields, int index) { return index < 0 ? QString() : fields.value(index); }
QString trimmed(const QStringList& fields, int index) { return files::trimmedText(field(fields, index)); }
QString beforeDash(const QString& text) { return text.section(QLatin1Char('-'), 0, 0); }
// A time from the given character of its field (1 for the first) on.
QString timeOf(const QStringList& fields, int index, int first = 13) {
    return files::trimmedText(files::from(field(fields, index), first));
}

files::Failure bad(int index, const QString& reason) { return {QStringLiteral("field %1: %2").arg(index).arg(reason)}; }

files::Parsed<QString> wholeNumber(const QStringList& fields, int index) {
    files::Parsed<QString> text = tradeNumberText(field(fields, index));
    if (!text)
        return bad(index, text.reason());
    return text;
}

files::Parsed<double> number(const QStringList& fields, int index, NumberRule rule) {
    const QString text = field(fields, index);
    if (rule == NumberRule::Leading)
        return files::leadingNumber(text);
    files::Parsed<double> value = files::strictNumber(text);
    if (!value)
        return bad(index, value.reason());
    return value;
}

QString optionType(const QString& text, FuturesMark mark) {
    const bool futures =
        (text == QLatin1String("XX") && mark != FuturesMark::Blank) || (text.isEmpty() && mark != FuturesMark::Xx);
    return futures ? QStringLiteral("FX") : text;
}

}  // namespace

QDate LineTradeFrame::lineDate(const LineLayout& layout, const QStringList& fields) {
    return files::readDate(field(fields, layout.dateField).left(layout.dateLength), layout.dateForm).valueOr(QDate());
}

files::Parsed<std::optional<StagedTrade>> LineTradeFrame::readLine(const LineLayout& l, const QStringList& fields,
                                                                   const QString& exchange) {
    if (l.required >= 0 && trimmed(fields, l.required).isEmpty())
        return std::optional<StagedTrade>();
    StagedTrade t;
    const files::Parsed<QString> tradeNo = wholeNumber(fields, l.tradeNo);
    if (!tradeNo)
        return files::Failure{tradeNo.reason()};
    const files::Parsed<QString> orderNo = wholeNumber(fields, l.orderNo);
    if (!orderNo)
        return files::Failure{orderNo.reason()};
    t.tradeNo = *tradeNo;
    t.orderNo = *orderNo;
    t.tradeDate = lineDate(l, fields);
    if (!t.tradeDate.isValid())
        return bad(l.dateField, QStringLiteral("\"%1\" is no date").arg(field(fields, l.dateField).left(l.dateLength)));
    const files::Parsed<QDate> expiry = files::readDate(field(fields, l.expiry), files::DateForm::DdMonYyyyLoose);
    if (!expiry)
        return bad(l.expiry, expiry.reason());
    t.expiryDate = *expiry;
    const files::Parsed<double> quantity = number(fields, l.quantity, l.quantityRule);
    if (!quantity)
        return files::Failure{quantity.reason()};
    const files::Parsed<double> price = number(fields, l.price, l.priceRule);
    if (!price)
        return files::Failure{price.reason()};

    t.tradeStatus = field(fields, l.status);
    t.instrumentType = trimmed(fields, l.instrumentType);
    t.symbol = trimmed(fields, l.symbol);
    // One contract, one name: blanks or letter case in the file never make
    // a contract of its own.
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    t.strikePrice = files::leadingNumber(trimmed(fields, l.strike));
    t.optionType = optionType(trimmed(fields, l.optionType), l.futures);
    t.userId = trimmed(fields, l.userId);
    if (l.userIdBeforeDash)
        t.userId = beforeDash(t.userId).trimmed().toUpper();
    t.buySell = l.buySellTrimmed ? trimmed(fields, l.buySell) : field(fields, l.buySell);
    const bool buy = t.buySell == QLatin1String("1");
    const double contracts = roundDecimal(*quantity, 0, RoundingRule::HalfEven);
    t.quantity = t.units = buy ? contracts : -contracts;
    t.tradePrice = t.netPrice = *price;
    t.orgClientId = trimmed(fields, l.client);
    if (l.clientBeforeDash)
        t.orgClientId = beforeDash(t.orgClientId).trimmed();
    t.tmId = trimmed(fields, l.tmId).left(5);
    // A trade time that shares its field with the date follows the date and
    // its blank: a "JOV" file's "15-03-2012 10:15:20" is one character
    // shorter than "15 Mar 2012 10:15:20".
    t.tradeTime = timeOf(fields, l.tradeTime, l.tradeTime == l.dateField ? l.dateLength + 2 : 13);
    t.orderTime = timeOf(fields, l.orderTime);
    if (l.ctcl >= 0)
        t.ctclId = l.ctclTrimmed ? trimmed(fields, l.ctcl) : field(fields, l.ctcl);
    if (l.validCode >= 0)
        t.validCode = trimmed(fields, l.validCode);
    setStagedConstants(t, exchange);
    return std::optional<StagedTrade>(std::move(t));
}

void LineTradeFrame::prepare(ImportContext& context) {
    dayTable_ = prepareDayTable(context.session, context.params.exchange, context.params.tradeDate);
    prepareSessionTables(context.session);
}

ReaderResult LineTradeFrame::run(ImportContext& context) {
    const ImportParams& p = context.params;
    Session& s = context.session;
    const LineLayout layout = layoutFor(p);
    const auto caption = [&](const char* text) {
        if (context.caption)
            context.caption(QString::fromLatin1(text));
    };
    if (p.path.trimmed().isEmpty())
        return stoppedWith("Information", "Specify the file to import.");

    files::LineReader lines(p.path);
    files::Line line;
    QStringList fields;
    const auto split = [&] { files::splitFieldsInto(fields, line.text, u',', files::Quoting::None); };
    if (!lines.next(line) || (split(), lineDate(layout, fields)) != p.tradeDate)
        return stoppedWith("Message", "File Doesn't belong to given date");

    caption("Importing From File");
    ReaderResult result;
    StagingWriter writer(s, dayTable_);
    readTradeLines(
        lines, line, layout.fieldsRead, [&](const QStringList& each) { return readLine(layout, each, p.exchange); },
        writer, result.badLines);
    if (!result.badLines.isEmpty()) {
        result.message = badLinesMessage(result.badLines);
        result.impFlag = true;
        return result;
    }

    StagingPolicy policy = layout.policy;
    if (policy.filterExchange.isEmpty())
        policy.filterExchange = p.exchange;
    const StagingCounts counts = writer.stage(policy);
    result.imported = counts.imported;
    result.rejected = counts.rejected;
    if (context.counts)
        context.counts(counts.imported, counts.rejected);

    const TradeScope scope = TradeScope::waiting(s, dayTable_, p.exchange, p.tradeDate);
    afterStaging(context, scope);
    caption("Opening New Contracts");
    OpenCont(s, scope);
    const StagedTradeValidator::Kind kind = layout.bseValidationOffNse && p.exchange != QLatin1String("NSE")
                                                ? StagedTradeValidator::Kind::Bse
                                                : layout.validation;
    StagedTradeValidator validator(s, p, context.variants, context.caption);
    result.validation = validator.validate(scope, kind);
    calculateBrokerage(context, layout.clientStep, dayTable_, scope, counts.rejected);
    result.completed = true;
    return result;
}

}  // namespace velto::trades
