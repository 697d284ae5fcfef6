/*
 * Loads a comma-separated trade file in bulk, then stages its lines. The control text names the
 * columns, and the line reader takes its trimmed fields from that same text, so a change to the
 * column table in sqlfile reaches both. CheckedLoadImport drives the run through the overrides,
 * which share the ImportContext and build a short-lived CommodityPipeline with mcximportCSV's
 * variant where they need one.
 */
#include "McxBulkFile.h"

#include "CommodityLineReader.h"
#include "platform/loader/BulkLoader.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace velto::commodity {

using trades::LineLayout;

// The loader fills delimited columns by position, so the table's order must be the order of the
// fields in a line.
QString sqlfile(const QString& path, const QString& owner) {
    // The field as the control file names it, and the trim expression, if any.
    static const std::vector<std::pair<const char*, const char*>> fields = {
        {"TRADENO", "trim(:TRADENO)"},
        {"STATUS", nullptr},
        {"temp1", "trim(:Temp1)"},
        {"InsType", "trim(:Instype)"},
        {"Symbol", "trim(:Symbol)"},
        {"ExpiryDate", "trim(:ExpiryDate)"},
        {"TEMP2", "trim(:TEMP2)"},
        {"TEMP3", "trim(:TEMP3)"},
        {"TEMP4", "trim(:TEMP4)"},
        {"TEMP10", "trim(:TEMP10)"},
        {"TEMP11", "trim(:TEMP11)"},
        {"TEMP12", "trim(:TEMP12)"},
        {"TEMP13", "trim(:TEMP13)"},
        {"USERID", "trim(:USERID)"},
        {"Buysellind", "trim(:buysellind)"},
        {"QTY", nullptr},
        {"TradePrice", nullptr},
        {"TEMP5", "trim(:TEMP5)"},
        {"CLIENTCoDe", "trim(:CLIENTCODE)"},
        {"MEMBERID", "trim(:MEMBERID)"},
        {"TEMP6", "trim(:TEMP6)"},
        {"TEMP7", "trim(:TEMP7)"},
        {"TEMP8", "trim(:TEMP8)"},
        {"TRADEDATE", nullptr},
        {"ORDERNO", nullptr},
        {"TEMP9", "trim(:TEMP9)"},
    };
    // TRUNCATE empties the raw table first, so old rows do not mix with this file's. TRAILING
    // NULLCOLS loads a line that ends early with nulls instead of rejecting it.
    QStringList lines{QStringLiteral(" options (rows=100,silent=feedback) "),
                      QStringLiteral(" Load Data"),
                      QStringLiteral("  INFILE ") + loader::controlFileQuoted(path),
                      QStringLiteral("  INTO TABLE %1.trcom TRUNCATE").arg(owner),
                      QStringLiteral("  FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'"),
                      QStringLiteral("  TRAILING NULLCOLS")};
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto& [name, expression] = fields[i];
        QString line = QStringLiteral("  ") + (i == 0 ? QStringLiteral("(") : QString()) + QLatin1String(name);
        if (expression)
            line += QStringLiteral(" \"%1\"").arg(QLatin1String(expression));
        // Entry 18, counted from 0, is CLIENTCoDe, whose line has a blank before its comma; the
        // index must follow that entry if the table changes.
        if (i == 18)
            line += QLatin1Char(' ');
        line += i + 1 == fields.size() ? QLatin1Char(')') : QLatin1Char(',');
        lines << line;
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The line-by-line reader's layout, each field read as the loader reads it
// (quotes honoured, the trimmed fields trimmed); the loader's rows knew only
// a buy ("1") and a sale ("2").
LineLayout mcximportCSV_New::lineRule() {
    // Worked out once. The path and owner given here go into the INFILE and INTO TABLE lines and
    // leave the field list as in a real run.
    static const QList<int> trimmed =
        loaderTrimmedFields(sqlfile(QStringLiteral("trades.csv"), QStringLiteral("VELTO")));
    LineLayout l = mcximportCSV::layout();
    l.procedure = QStringLiteral("mcximportCSV_New");
    l.quoting = files::Quoting::Double;
    l.trimmedFields = trimmed;
    // The base rule is copied before it is replaced, and captured by value because the layout
    // outlives this call. A side of "3" fails before the base rule runs.
    const auto finish = l.finishTrade;
    const int side = l.buySell;
    l.finishTrade = [finish, side](trades::StagedTrade& t, const QStringList& fields) -> std::optional<files::Failure> {
        if (t.buySell != QLatin1String("1") && t.buySell != QLatin1String("2"))
            return files::Failure{
                QStringLiteral("field %1: side \"%2\" is neither 1 (buy) nor 2 (sell)").arg(side + 1).arg(t.buySell)};
        return finish(t, fields);
    };
    return l;
}

trades::ReaderResult mcximportCSV_New::run(trades::ImportContext& context) {
    if (std::optional<trades::ReaderResult> missing = missingTradeFile(context.params.path))
        return *std::move(missing);
    return CheckedLoadImport::run(context);
}

files::Parsed<trades::LineTrades> mcximportCSV_New::readSides(const LineLayout& layout, const QStringList& fields,
                                                              const trades::ImportContext& context) const {
    // The user-id box plays no part here.
    return commoditySides(layout, fields, context.params.exchange, context.params.tradeDate, mcximportCSV::kTradeFields,
                          {});
}

trades::BulkLoadSequence::Mapping mcximportCSV_New::stagingMapping(trades::ImportContext& context) const {
    // The context is held by reference, so the mapping must be called while the run's context
    // still exists.
    return [&context](const trades::StagingWriter& writer) {
        return CommodityPipeline(context, mcximportCSV::variant()).stagedMapping(writer);
    };
}

void mcximportCSV_New::finishStaged(trades::ImportContext& context, trades::ReaderResult& result) {
    // The release is decided from the result as the pipeline leaves it, so it has to come after
    // the run.
    CommodityPipeline(context, mcximportCSV::variant())
        .run(scope(), result, settled(), CommodityPipeline::Mark::OnRelease);
    release(CommodityPipeline::releaseAfter(result));
}

}  // namespace velto::commodity
