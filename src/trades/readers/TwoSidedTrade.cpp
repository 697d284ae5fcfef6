/*
 * Turns one clearing line that holds both sides of a trade into up to two staged trades, and
 * separately composes the text of a loader's control file. The values the sides share are read and
 * checked first into one trade, which is then copied for each side present and completed with that
 * side's own fields. The first value that does not read ends the line with a failure naming its
 * field, so a caller gets either the line's sides or a reason, not half a line.
 */
#include "TwoSidedTrade.h"

#include "StagedValues.h"
#include "masters/ContractName.h"
#include "platform/loader/BulkLoader.h"

namespace velto::trades {

files::Failure fieldFailure(const char* field, const QString& reason) {
    return {QStringLiteral("%1: %2").arg(QLatin1String(field), reason)};
}

// The two layers keep apart what the caller treats differently: a blank field succeeds with no
// value inside, "12.5" succeeds with 12.5, and a text that is no number fails under the field's
// name.
files::Parsed<std::optional<double>> fieldNumber(const QString& text, const char* field) {
    if (files::trimmedText(text).isEmpty())
        return std::optional<double>();
    const files::Parsed<double> value = files::strictNumber(text);
    if (!value)
        return fieldFailure(field, value.reason());
    return std::optional<double>(*value);
}

files::Parsed<QList<StagedTrade>> twoSidedTrade(const QStringList& f, const ImportParams& p, const TwoSidedFields& at) {
    // An index past the end of a short line gives an empty text here, so a missing field is
    // handled as a blank one.
    const auto field = [&](int i) { return f.value(i); };
    const auto trimmed = [&](int i) { return files::trimmedText(f.value(i)); };
    StagedTrade trade;
    setStagedConstants(trade, p.exchange);
    trade.brokerageFlag.clear();
    // The clearing corporation's prefix is one word and a number follows
    // it: a date or a text ("32 MAR 2012") cut to its tail is no trade.
    const QString wholeNo = trimmed(at.tradeNo);
    const QString prefix = wholeNo.left(at.tradeNoFrom);
    // With a start of 8, "ABCD1234567" splits into "ABCD1234" and the number "567". A shorter text
    // stops here, one of exactly eight characters stops below on its empty number. With a start of
    // 0 the prefix is empty and passes.
    if (prefix.size() < at.tradeNoFrom || prefix.contains(u' ') || prefix.contains(u'\t'))
        return fieldFailure("TRADENO", QStringLiteral("\"%1\" is no trade number").arg(wholeNo));
    const files::Parsed<QString> tradeNo = tradeNumberText(files::trimmedText(wholeNo.mid(at.tradeNoFrom)));
    if (!tradeNo || tradeNo->isEmpty())
        return fieldFailure("TRADENO", QStringLiteral("\"%1\" is no trade number").arg(wholeNo));
    // The date is the first eleven characters of the untrimmed field, as in "02-JAN-2012
    // 10:15:30"; the time is cut from the same field further down.
    const files::Parsed<QDate> day = files::readDate(field(at.tradeDate).left(11), files::DateForm::DdMonYyyyLoose);
    if (!day)
        return fieldFailure("TRADEDATE", day.reason());
    const files::Parsed<QDate> expiry = files::readDate(trimmed(at.expiry), files::DateForm::DdMonYyyyLoose);
    if (!expiry)
        return fieldFailure("EXPIRYDATE", expiry.reason());
    const auto strike = fieldNumber(field(at.strike), "STRIKEPRICE");
    if (!strike)
        return files::Failure{strike.reason()};
    const auto price = fieldNumber(field(at.price), "TRADEPRICE");
    if (!price)
        return files::Failure{price.reason()};
    const auto quantity = fieldNumber(field(at.quantity), "TRADEQTY");
    if (!quantity)
        return files::Failure{quantity.reason()};
    trade.tradeNo = *tradeNo;
    trade.tradeDate = *day;
    trade.instrumentType = trimmed(at.instrumentType);
    trade.symbol = trimmed(at.symbol);
    trade.expiryDate = *expiry;
    // A blank strike becomes 0, while a blank price stays without a value.
    trade.strikePrice = strike->value_or(0);
    const QString option = trimmed(at.optionType);
    trade.optionType = option.isEmpty() || option == QLatin1String("FF") ? QStringLiteral("FX") : option;
    trade.securityName = masters::contractName(trade.instrumentType, trade.symbol, trade.expiryDate);
    trade.tradePrice = trade.netPrice = *price;
    // Twelve characters are skipped, the eleven of the date and one separator, which leaves
    // "10:15:30" of the example above. A field without a time gives an empty text.
    trade.tradeTime = field(at.tradeTime).mid(12);
    trade.orderTime = trimmed(at.orderTime).mid(12);
    trade.tradeStatus = at.tradeStatus >= 0 ? trimmed(at.tradeStatus) : QStringLiteral("11");
    // True when exactly one side has an order number. It is set before the copying, so both sides
    // carry it.
    trade.oneOrderLine = trimmed(at.buy.order).isEmpty() != trimmed(at.sell.order).isEmpty();
    const bool tr02 = p.fileType == FileType::Tr02 || p.fileType == FileType::NclTr02;
    trade.fileType = at.fileType ? QLatin1String(at.fileType) : tr02 ? QStringLiteral("TR02") : QStringLiteral("TR01");

    QList<StagedTrade> sides;
    const struct {
        const TwoSidedFields::Side& at;
        const char *orderName, *buySell;
        double sign;
    } each[] = {{at.buy, "BUY_ORDERNO", "1", 1}, {at.sell, "SELL_ORDERNO", "2", -1}};
    for (const auto& e : each) {
        // The side's own member decides even when the layout has a common member code. With both
        // blank the result is an empty list, which is no failure, and a skipped side's order
        // number is not checked.
        if (trimmed(e.at.tm).isEmpty())
            continue;
        const files::Parsed<QString> orderNo = tradeNumberText(trimmed(e.at.order));
        if (!orderNo)
            return fieldFailure(e.orderName, orderNo.reason());
        StagedTrade side = trade;
        side.tmId = trimmed(at.memberCode >= 0 ? at.memberCode : e.at.tm);
        side.userId = trimmed(e.at.user);
        side.orderNo = *orderNo;
        side.orgClientId = trimmed(e.at.client).toUpper();
        side.cpCode = field(e.at.cp);
        if (e.at.ctcl >= 0)
            side.ctclId = trimmed(e.at.ctcl);
        side.buySell = QLatin1String(e.buySell);
        // This asks whether there is a quantity, not whether it differs from zero. 50 is stored as
        // 50 for the buy and -50 for the sell; a blank one leaves units and quantity as the shared
        // trade has them.
        if (*quantity)
            side.units = side.quantity = e.sign * **quantity;
        sides << side;
    }
    return sides;
}

QString trimOf(const QString& field) { return QStringLiteral("trim(:%1)").arg(field); }

QString controlFileText(const QString& options, const QString& path, const QString& table,
                        const QList<ControlField>& fields) {
    // The three texts go in with one call, so a "%1" inside the path is not taken for a
    // placeholder. TRUNCATE empties the table before the load, and TRAILING NULLCOLS lets a short
    // line load with nulls.
    QString text = QStringLiteral(
                       "%1\n"
                       " Load Data\n"
                       " INFILE %2\n"
                       "INTO TABLE %3 TRUNCATE\n"
                       "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
                       "TRAILING NULLCOLS\n")
                       .arg(options, loader::controlFileQuoted(path), table);
    bool first = true;
    for (const ControlField& f : fields) {
        text += first ? QStringLiteral(" (") : QStringLiteral(" ");
        first = false;
        text += f.name;
        if (!f.expression.isEmpty())
            text += QStringLiteral(" \"%1\"").arg(f.expression);
        // Only the opening bracket is written here, so the last field's separator has to bring the
        // closing one: A with "," and B with ")" give " (A," and " B)".
        text += f.separator + QLatin1Char('\n');
    }
    return text;
}

}  // namespace velto::trades
