/*
 * Takes a clearing file through one run, with the differences between files held in a
 * ClearingLayout. The name and date checks can refuse the file before anything is staged. The
 * loader's record check follows, and only then are the lines read again, made into sides and
 * staged. prepare must come before run, since run and mapAndTransfer both use the BulkLoadSequence
 * it creates. Messages and bad lines travel back in a ReaderResult. The functions at the end
 * choose the layout by the procedure's name.
 */
#include "ClearingFileImport.h"
#include "ContractCheck.h"

#include "ClearingClientRules.h"
#include "ClearingTr01Lines.h"
#include "ReverseCodes.h"
#include "TradeLines.h"
#include "trades/TradeIgnoreList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto::trades {

namespace {

// For stops before anything is staged. Callers pass `impFlag` as true except when the file is of
// another day.
ReaderResult refused(const char* title, const QString& text, bool impFlag) {
    ReaderResult result;
    result.message = {QString::fromLatin1(title), text, ui::Icon::Information, ui::Buttons::Ok};
    result.impFlag = impFlag;
    return result;
}

ReaderResult withBadLines(ReaderResult result) {
    result.message = badLinesMessage(result.badLines);
    result.impFlag = true;
    return result;
}

}  // namespace

void ClearingFileImport::prepare(ImportContext& context) {
    sequence_ = std::make_unique<BulkLoadSequence>(context, layout_.rawTable);
    sequence_->prepare();
}

std::optional<ReaderResult> ClearingFileImport::checkName(const ImportParams& p, bool afterDate) const {
    const QString name = QFileInfo(p.path).fileName();
    for (const NameCheck& check : layout_.nameChecks) {
        if (check.afterDateCheck != afterDate || (check.option && *check.option != p.fileType))
            continue;
        // Unequal means refused: with `lacking` false, a name holding the text gives true !=
        // false; with `lacking` true, a name without it gives false != true. The first failing
        // check decides the message.
        if (name.contains(QLatin1String(check.text)) != check.lacking)
            return refused("Information", QString::fromLatin1(check.message), true);
    }
    return std::nullopt;
}

std::optional<ReaderResult> ClearingFileImport::checkDate(const ImportParams& p) const {
    files::LineReader lines(p.path);
    files::Line first;
    for (qsizetype i = 0; i < layout_.headingLines; ++i)
        lines.next(first);
    // A file without a line past its heading is empty, not of another day.
    bool anyLine = false;
    while (!anyLine && lines.next(first))
        anyLine = !files::trimmedText(first.text).isEmpty();
    if (!anyLine)
        return emptyFileResult(p.path);
    // The date is read as older versions cut the line: at every comma.
    const QStringList fields = *files::splitFields(first.text, u',', files::Quoting::None);
    // Quotes are ignored in this count, so a,"b,c" has three fields here but two in stageFile,
    // which holds every line to the same minimum again.
    if (fields.size() < layout_.fieldsRequired)
        return refused("Information",
                       QStringLiteral("The file %1 is not a %2 file: its line %3 has %4 field(s), where the layout "
                                      "has %5. Nothing was imported.")
                           .arg(QDir::toNativeSeparators(p.path), layout_.procedure)
                           .arg(first.number)
                           .arg(fields.size())
                           .arg(layout_.fieldsRequired),
                       true);
    const QString text = fields.value(layout_.dateField);
    if (layout_.emptyDatePasses && files::trimmedText(text).isEmpty())
        return std::nullopt;
    // A time after the day is cut off first: "16-Dec-2026 10:15:00" leaves its first 11
    // characters, "16-Dec-2026". A layout's own `fileDate` gets the whole field instead.
    const files::Parsed<QDate> day =
        layout_.fileDate ? layout_.fileDate(text) : files::readDate(text.left(11), layout_.dateForm);
    if (!day) {
        ReaderResult result;
        result.badLines.add(lines, first, QStringLiteral("TRADEDATE: %1").arg(day.reason()));
        return withBadLines(std::move(result));
    }
    if (*day != p.tradeDate)
        return refused("Message", files::otherDayText(p.path, *day, p.tradeDate), false);
    return std::nullopt;
}

void ClearingFileImport::stageFile(ImportContext& context, StagingWriter& writer, ReaderResult& result) const {
    const ImportParams& p = context.params;
    files::LineReader lines(p.path);
    files::Line line;
    QStringList fields;
    for (qsizetype i = 0; i < layout_.headingLines; ++i)
        lines.next(line);
    while (lines.next(line)) {
        if (files::trimmedText(line.text).isEmpty())
            continue;
        // As the loader read the copy older versions made of the file.
        if (layout_.dataStreamed)
            line.text.replace(QLatin1Char('\''), QLatin1Char(' '));
        using Sides = files::Parsed<QList<StagedTrade>>;
        const std::optional<files::SplitFailure> unsplit =
            files::splitFieldsInto(fields, line.text, u',', files::Quoting::Double);
        // The order matters: a failed split is judged first, then the count, so the layout's
        // function sees only lines with at least `fieldsRequired` fields.
        const Sides sides = unsplit ? Sides(files::Failure{unsplit->reason})
                            : fields.size() < layout_.fieldsRequired
                                ? Sides(tooFewFields(fields, layout_.fieldsRequired))
                                : layout_.sides(fields, p);
        // A bad line stages none of its sides, and the loop goes on so that later bad lines are
        // reported in the same run.
        if (!sides) {
            result.badLines.add(lines, line, sides.reason());
            continue;
        }
        for (StagedTrade side : *sides) {
            side.sourceLine = line.number;
            side.sourceText = line.text;
            writer.add(side);
        }
    }
    writer.finishWriting();
    // A value that does not fit is told once for its line, not for each side.
    qint64 told = 0;
    for (files::BadLine unfit : writer.badLines().kept()) {
        if (unfit.line == told)
            continue;
        told = unfit.line;
        unfit.file = p.path;
        result.badLines.add(std::move(unfit));
    }
}

ReaderResult ClearingFileImport::run(ImportContext& context) {
    const ImportParams& p = context.params;
    Session& s = context.session;
    if (p.path.trimmed().isEmpty() || !QFileInfo(p.path).isFile())
        return refused("Information", QStringLiteral("Trade File is Missing or Invalid"), true);
    if (auto stop = checkName(p, false))
        return *std::move(stop);
    if (auto stop = checkDate(p))
        return *std::move(stop);
    // Checks marked `afterDateCheck` wait until here, so a file that fails both is reported as one
    // of another day.
    if (auto stop = checkName(p, true))
        return *std::move(stop);

    ReaderResult result;
    // The loader judges every record as the control file types it; the
    // sides are then made from the file's lines themselves.
    QFile data(p.path);
    if (!sequence_->checkRecords(layout_.controlFile(p.path, s.user), result, layout_.fieldsRequired,
                                 layout_.dataStreamed ? &data : nullptr))
        return result;

    if (context.caption)
        context.caption(QStringLiteral("Checking Duplicated Trades"));
    // A copy, because the layout is const and held by reference, while the exchange belongs to
    // this run.
    StagingPolicy policy = layout_.policy;
    policy.filterExchange = p.exchange;
    // The sides are held in the session while they are mapped, judged and
    // transferred, and go into the day's table once, as the run left them.
    if (sequence_->stageWhole(
            policy, result,
            [&](StagingWriter& writer) {
                stageFile(context, writer, result);
                return true;
            },
            BulkLoadSequence::Staging::Unmapped)) {
        mapAndTransfer(context, result);
        // Reached also when mapAndTransfer returned early over an unknown contract, so the
        // sequence is released on either return.
        sequence_->release();
    }
    return result;
}

void ClearingFileImport::mapAndTransfer(ImportContext& context, ReaderResult& result) {
    const ImportParams& p = context.params;
    Session& s = context.session;
    if (context.caption)
        context.caption(QStringLiteral("Updating Clients"));
    const TradeScope scope = sequence_->scope();
    // A list in `ownStatements` replaces the usual form even when empty: NCLIMPORT's empty list
    // runs no statement, while an unset one falls back to clientStatements. The fixed codes need
    // both the layout's flag and the firm's.
    mapClearingClients(
        context, scope, layout_.ownStatements.value_or(clientStatements(context.variants, layout_.cpMasters)),
        layout_.fixedCodes && context.variants.cpFixedCodes ? fixedClientCodes() : QList<FixedClientCode>{});
    if (layout_.dropsIgnoredTrades)
        TradeIgnoreList::dropIgnoredTrades(s, scope);
    // `reverseCodes` points to a member of FirmVariants, so null must be ruled out before the
    // firm's switch is read through it. The step follows the mapping because the code depends on
    // the row's client.
    if (layout_.reverseCodes && context.variants.*layout_.reverseCodes)
        reverseCodesByClient(s, scope, p.exchange);
    if (!layout_.contractExchanges.isEmpty() && !contractsKnown(s, scope, layout_.contractExchanges, result))
        return;
    sequence_->transfer(result, ClientStep::Price, layout_.validation);
}

// The first function that knows the name wins. The layout must outlive any import made from it,
// since ClearingFileImport keeps only a reference.
const ClearingLayout* clearingLayout(const QString& procedure) {
    for (const auto layouts : {tr01Layout, nclTrLayout, icclLayout, oneSidedLayout})
        if (const ClearingLayout* layout = layouts(procedure))
            return layout;
    return nullptr;
}

std::unique_ptr<TradeImportProcedure> makeClearingImport(const QString& procedure) {
    if (procedure == QLatin1String("NSEImportTR01"))
        return std::make_unique<NSEImportTR01>();
    const ClearingLayout* layout = clearingLayout(procedure);
    return layout ? std::make_unique<ClearingFileImport>(*layout) : nullptr;
}

}  // namespace velto::trades
