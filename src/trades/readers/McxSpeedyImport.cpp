#include "McxSpeedyImport.h"

#include "McxControlFiles.h"
#include "McxLineReaders.h"
#include "McxPipeline.h"
#include "TradeLines.h"
#include "trades/McxMappingRules.h"

#include <QFileInfo>

namespace velto::trades {

QString McxSpeedyImport::controlFile(const QString& path, const QString& owner) const {
    return sqlfile_MCX(path, owner);
}

LineLayout McxSpeedyImport::lineRule() {
    static const QList<int> trimmed =
        loaderTrimmedFields(sqlfile_MCX(QStringLiteral("trades.csv"), QStringLiteral("VELTO")));
    LineLayout l = mcximportCSV::layout();
    l.procedure = QStringLiteral("mcximportCSV_New");
    // The first line's date too is read with its quotes honoured, as the
    // loader reads it: split at every comma, a quoted file was refused as
    // one of another day.
    l.quoting = files::Quoting::Double;
    l.trimmedFields = trimmed;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.dropsStatus16 = true;
    l.policy.filterAStripsZeros = true;
    l.policy.filterATakesTerminals = true;
    // The loaded rows sell on "2" alone, take an empty strike as 0 whatever
    // the option type, and carry no brokerage flag.
    l.finishTrade = [](StagedTrade& t, const QStringList& fields) -> std::optional<files::Failure> {
        t.tmId = fields.value(22);
        const double contracts = std::abs(t.units.value_or(0));
        t.units = t.quantity = t.buySell == QLatin1String("2") ? -contracts : contracts;
        t.brokerageFlag.clear();
        return std::nullopt;
    };
    return l;
}

ReaderResult McxSpeedyImport::run(ImportContext& context) {
    const QString& path = context.params.path;
    const auto stopped = [](const char* title, const char* text) {
        ReaderResult result = stoppedWith(title, text);
        result.impFlag = true;
        return result;
    };
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return stopped("Validate", "Missing or Invalid Trade File!");
    files::LineReader lines(path);
    files::Line first;
    if (!lines.next(first))
        return stopped("Message", "File Doesn't belong to given date");
    return CheckedLoadImport::run(context);
}

void McxSpeedyImport::finishStaged(ImportContext& context, ReaderResult& result) {
    // The loader's readers report no counts: the boxes keep what they showed.
    result.imported = result.rejected = 0;
    McxVariant variant;
    variant.rules = mcxExchangeRules();
    variant.rules.prepend({"TM", "Updating Trades", Supplier::TradingMember});
    variant.cleansOwnTrades = variant.shortNameFillsOnly = true;
    McxPipeline(context, variant).run(scope(), result);
}

}  // namespace velto::trades
