/*
 * Reads TR01 a line at a time through the same two-sided reader, field positions and base policy
 * as the bulk layouts. The constructor hands the base class the layout and the mapping variant.
 * For each line readSides then gives no trades, the sides or a failure.
 */
#include "ClearingTr01Lines.h"

#include "ClearingLayout.h"
#include "trades/McxMappingRules.h"

namespace velto::trades {

namespace {

McxVariant tr01Variant() {
    McxVariant v;
    v.rules = mcxBackOfficeRules();
    v.pricedClients = PricedClients::InImported;
    return v;
}

}  // namespace

LineLayout NSEImportTR01::layout() {
    LineLayout l;
    l.procedure = QStringLiteral("NSEImportTR01");
    l.fieldsRead = 36;
    l.quoting = files::Quoting::Double;
    l.dateField = tr01Fields().tradeDate;
    l.policy = twoSidedPolicy();
    l.policy.oneOrderLine = StagingPolicy::OneOrderLine::TradeClient;
    // Older line readers compared the terminal list's user ids as stored.
    l.policy.needsUserId = true;
    l.policy.filterAStripsZeros = false;
    return l;
}

// layout() is static because it is called before the base class exists.
NSEImportTR01::NSEImportTR01() : McxLineReader(layout(), tr01Variant(), UnnamedFile::MissingOrInvalid) {}

files::Parsed<LineTrades> NSEImportTR01::readSides(const LineLayout&, const QStringList& fields,
                                                   const QString& exchange, const QDate&) const {
    // Compared trimmed and in capitals: older versions passed over " FUTCUR"
    // silently, which the bulk reader books.
    static const QStringList instruments{QStringLiteral("FUTCUR"), QStringLiteral("OPTCUR"), QStringLiteral("FUTIRT")};
    // A line too short to hold the instrument gives an empty text here, so it is left out without
    // an error.
    if (!instruments.contains(files::trimmedText(fields.value(tr01Fields().instrumentType)).toUpper()))
        return LineTrades{};
    ImportParams p;
    p.exchange = exchange;
    p.fileType = FileType::Tr01;
    const files::Parsed<QList<StagedTrade>> sides = twoSidedTrade(fields, p, tr01Fields());
    // Unlike an instrument left out above, a line that cannot be read passes its reason on.
    if (!sides)
        return files::Failure{sides.reason()};
    return LineTrades(sides->cbegin(), sides->cend());
}

}  // namespace velto::trades
