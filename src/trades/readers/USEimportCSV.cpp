#include "UseBseLineFiles.h"
#include "UseSpeedyImports.h"

namespace velto::trades {

QString USEimportCSV::controlFile(const QString& path, const QString& owner) const {
    return sqlfileuse(UseLayout::TwoSided, path, owner);
}

// The line reader's layout, its fields split and trimmed as the loader
// splits and trims them; a side is a trade by trade, order and signed
// contracts, its terminal matched against the list with the list's zeros
// stripped, its client in capitals.
LineLayout USEimportCSV::layout(const ImportParams&) const {
    static const QList<int> trimmed =
        loaderTrimmedFields(sqlfileuse(UseLayout::TwoSided, QStringLiteral("trades.txt"), QStringLiteral("VELTO")));
    LineLayout l = useTradeFileLayout();
    l.procedure = name();
    l.quoting = files::Quoting::Double;
    l.trimmedFields = trimmed;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.filterAStripsZeros = true;
    return l;
}

files::Parsed<LineTrades> USEimportCSV::readSides(const LineLayout& layout, const QStringList& fields,
                                                  const ImportContext& context) const {
    files::Parsed<LineTrades> sides =
        USEimportOld::twoSides(layout, fields, context.params.exchange, context.params.tradeDate, true);
    if (!sides)
        return sides;
    LineTrades trades = *std::move(sides);
    for (StagedTrade& t : trades)
        t.validCode.clear();
    return trades;
}

}  // namespace velto::trades
