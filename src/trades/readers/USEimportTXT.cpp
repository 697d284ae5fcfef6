#include "StagedValues.h"
#include "TradeLines.h"
#include "UseBseLineFiles.h"
#include "UseSpeedyImports.h"

namespace velto::trades {

namespace {

// The file's 24 fields, then what a line derives: side, user id, client
// and order number.
constexpr int kFields = 24;
constexpr int kSide = kFields, kUser = kFields + 1, kClient = kFields + 2, kOrder = kFields + 3;

QString beforeDash(const QString& text) { return text.section(QLatin1Char('-'), 0, 0); }

// A numeric field as the exchange's database reads it: empty is no value,
// anything else must be a number.
files::Parsed<std::optional<double>> numberIn(const QStringList& fields, int index) {
    const QString text = files::trimmedText(fields.value(index));
    if (text.isEmpty())
        return std::optional<double>();
    const files::Parsed<double> value = files::strictNumber(text);
    if (!value)
        return badField(index, value.reason());
    return std::optional<double>(*value);
}

}  // namespace

QString USEimportTXT::controlFile(const QString& path, const QString& owner) const {
    return sqlfileuse(UseLayout::SingleTerminal, path, owner);
}

LineLayout USEimportTXT::layout(const ImportParams&) const {
    static const QList<int> trimmed = loaderTrimmedFields(
        sqlfileuse(UseLayout::SingleTerminal, QStringLiteral("trades.txt"), QStringLiteral("VELTO")));
    LineLayout l;
    l.procedure = name();
    l.fieldsRead = kFields;
    l.quoting = files::Quoting::Double;
    l.trimmedFields = trimmed;
    l.tradeNo = 0;
    l.status = 1;
    l.symbol = 2;
    l.instrumentType = 3;
    l.expiry = 4;
    l.strike = 5;
    l.optionType = 6;
    l.futures = FuturesMark::Blank;
    l.buySell = kSide;
    l.quantity = 13;
    l.price = 14;
    l.userId = kUser;
    l.client = kClient;
    l.tmId = 17;
    l.dateField = 19;
    l.tradeTime = 19;
    l.orderTime = 20;
    l.orderNo = kOrder;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.needsUserId = false;
    l.policy.needsTradeNo = true;
    l.policy.filterV = true;
    return l;
}

files::Parsed<LineTrades> USEimportTXT::readSides(const LineLayout& layout, const QStringList& fields,
                                                  const ImportContext& context) const {
    const ImportParams& p = context.params;
    if (!terminals_) {
        terminals_.emplace();
        db::Query q = context.session.db().query(
            QStringLiteral("SELECT DISTINCT LTRIM(BRANCHCODE, '0') FROM %1 WHERE RECORDTYPE = 'A' AND EXCHANGE = ?")
                .arg(context.session.table(tables::CUBRANCHFILE)),
            {p.exchange});
        while (q.next())
            terminals_->insert(q.text(0));
    }
    const QString userField = files::trimmedText(fields.value(16));
    if (!terminals_->isEmpty() && !terminals_->contains(userField))
        return LineTrades();
    // "Ignore Spread": a spread's symbol names two contracts.
    if (p.ignoreSpread && files::trimmedText(fields.value(2)).size() != 3)
        return LineTrades();

    // Side and kind of account are numbers: "01" is a buy, booked as "1"
    // (the trade book's side holds one character).
    const files::Parsed<std::optional<double>> side = numberIn(fields, 12);
    if (!side)
        return files::Failure{side.reason()};
    const files::Parsed<std::optional<double>> account = numberIn(fields, 15);
    if (!account)
        return files::Failure{account.reason()};
    const bool pro = *account == 2.0;
    // The user id is the part before the "-"; the whole field when that is empty.
    QString user = beforeDash(userField).trimmed().toUpper();
    if (user.isEmpty())
        user = userField.toUpper();
    const QString client =
        pro ? fields.value(17) : (userField.contains(QLatin1Char('-')) ? beforeDash(userField) : QString());
    // Order numbers are booked as their absolute value.
    QString order = files::trimmedText(fields.value(21));
    if (order.startsWith(QLatin1Char('-')))
        order.remove(0, 1);
    const QStringList read = withDerived(
        fields, kFields,
        {*side == 1.0 ? QStringLiteral("1") : QStringLiteral("2"), user, files::trimmedText(client).toUpper(), order});
    files::Parsed<std::optional<StagedTrade>> trade = LineTradeFrame::readLine(layout, read, p.exchange, p.tradeDate);
    if (!trade)
        return files::Failure{trade.reason()};
    LineTrades trades;
    if (std::optional<StagedTrade> staged = *std::move(trade)) {
        StagedTrade t = *std::move(staged);
        t.tmId = files::trimmedText(fields.value(17));
        trades.push_back(std::move(t));
    }
    return trades;
}

}  // namespace velto::trades
