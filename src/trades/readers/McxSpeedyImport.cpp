#include "McxSpeedyImport.h"

#include "McxControlFiles.h"
#include "McxLineReaders.h"
#include "McxPipeline.h"
#include "TradeLines.h"
#include "trades/McxMappingRules.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

namespace velto::trades {

namespace {

// The Greek file's fields as the line reader finds them; the loader's copy
// takes every instrument (the contract check names any other) and reads the
// quantity as a number.
LineLayout greekLoadedLayout() {
    LineLayout l = MCXIMPORTTXT_GREEK::layout();
    l.status = 1;
    l.instrumentsTaken.clear();
    // A line without user id is no trade: the file's trailer among them.
    l.required = l.userId;
    l.quantityRule = NumberRule::Strict;
    return l;
}

// The file's last line that holds anything, trimmed, with its number: the
// text from the file's tail, the number by counting the line ends before it
// in blocks, since the file may be a day of a million lines.
files::Line lastLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    qint64 lineEnds = 0;
    while (!file.atEnd())
        lineEnds += file.read(1 << 20).count('\n');
    file.seek(qMax<qint64>(0, file.size() - (1 << 16)));
    const QList<QByteArray> tail = file.readAll().split('\n');
    // The tail's last piece follows the file's last line end.
    for (qsizetype i = tail.size() - 1; i >= 0; --i)
        if (!tail[i].trimmed().isEmpty())
            return {lineEnds - (tail.size() - 1 - i) + 1, QString::fromLatin1(tail[i].trimmed())};
    return {};
}

}  // namespace

QString McxSpeedyImport::name() const {
    return file_ == File::Exchange ? QStringLiteral("mcximportCSV_New") : QStringLiteral("mcximportCSV_NewGreek");
}

QString McxSpeedyImport::rawTable() const {
    return file_ == File::Exchange ? tables::TRMCX.text() : tables::TRMCX_GREEK.text();
}

QString McxSpeedyImport::controlFile(const QString& path, const QString& owner) const {
    return file_ == File::Exchange ? sqlfile_MCX(path, owner) : sqlfile_MCXGREEK(path, owner);
}

LineLayout McxSpeedyImport::lineRule(File file) {
    static const QList<int> exchangeTrimmed =
        loaderTrimmedFields(sqlfile_MCX(QStringLiteral("trades.csv"), QStringLiteral("VELTO")));
    static const QList<int> greekTrimmed =
        loaderTrimmedFields(sqlfile_MCXGREEK(QStringLiteral("trades.csv"), QStringLiteral("VELTO")));
    const bool exchange = file == File::Exchange;
    LineLayout l = exchange ? mcximportCSV::layout() : greekLoadedLayout();
    l.procedure = McxSpeedyImport(file).name();
    l.fieldsRead = exchange ? 35 : 1;
    // The first line's date too is read with its quotes honoured, as the
    // loader reads it: split at every comma, a quoted file was refused as
    // one of another day.
    l.quoting = files::Quoting::Double;
    l.trimmedFields = exchange ? exchangeTrimmed : greekTrimmed;
    l.policy.key = DuplicateKey::TradeOrderUnit;
    l.policy.dropsStatus16 = true;
    l.policy.filterAStripsZeros = true;
    l.policy.filterATakesTerminals = true;
    // The loaded rows sell on "2" alone, take an empty strike as 0 whatever
    // the option type (and any other as a number), and carry no brokerage
    // flag.
    l.strikeRule = StrikeRule::EveryLine;
    const int member = l.tmId;
    l.finishTrade = [exchange, member](StagedTrade& t, const QStringList& fields) -> std::optional<files::Failure> {
        if (!exchange && fields.size() < 24)
            return tooFewFields(fields, 24);
        t.tmId = fields.value(member);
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
        result.countsShown = false;
        return result;
    };
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return stopped("Validate", "Missing or Invalid Trade File!");
    files::LineReader lines(path);
    files::Line first;
    if (!lines.next(first)) {
        ReaderResult empty = emptyFileResult(path);
        empty.countsShown = false;
        return empty;
    }
    trailer_ = {};
    trailerFields_.clear();
    // The loader's readers show no counts: the boxes keep what they showed,
    // during the run and after it.
    const auto shown = std::exchange(context.counts, nullptr);
    const auto restore = qScopeGuard([&] { context.counts = shown; });
    if (file_ == File::Greek) {
        const LineLayout trade = MCXIMPORTTXT_GREEK::layout();
        const files::Line last = lastLine(path);
        QStringList fields;
        if (!LineTradeFrame::splitLine(lineRule(file_), fields, last.text) &&
            !trade.instrumentsTaken.contains(fields.value(trade.instrumentType).trimmed().toUpper())) {
            trailer_ = last;
            trailerFields_ = fields;
        }
    }
    ReaderResult result = CheckedLoadImport::run(context);
    result.countsShown = false;
    return result;
}

files::Parsed<LineTrades> McxSpeedyImport::readSides(const LineLayout& layout, const QStringList& fields,
                                                     const ImportContext& context) const {
    if (trailer_.number > 0 && fields == trailerFields_)
        return LineTrades{};
    return CheckedLoadImport::readSides(layout, fields, context);
}

bool McxSpeedyImport::passedOver(const files::BadLine& rejected) const {
    return trailer_.number > 0 && rejected.line == trailer_.number;
}

void McxSpeedyImport::finishStaged(ImportContext& context, ReaderResult& result) {
    McxVariant variant;
    variant.showsCounts = false;
    variant.rules = mcxExchangeRules();
    variant.cleansOwnTrades = true;
    if (file_ == File::Exchange) {
        variant.rules.prepend({"TM", "Updating Trades", Supplier::TradingMember});
        variant.shortNameFillsOnly = true;
    }
    McxPipeline(context, variant).run(scope(), result);
}

}  // namespace velto::trades
