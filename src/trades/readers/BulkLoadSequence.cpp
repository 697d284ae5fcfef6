/*
 * Takes a trade file through a work table into the day's staged trades, then on to validation and
 * brokerage. prepare() comes first, since it sets the day table and makes the work table. A load
 * fills the work table, stageLoadedRows turns its rows into trades, hold() holds them, and
 * transfer() works on the rows scope() names. finish() goes from staging to release in one call,
 * while stageWhole() leaves the rows held until release(). runInline() loads and finishes one
 * feed, and checkRecords() only tests whether the records would load.
 */
#include "BulkLoadSequence.h"
#include "platform/files/FileModes.h"

#include "StagedValues.h"
#include "TradeLines.h"
#include "WaitingClients.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "trades/ImportSchema.h"
#include "trades/MissingContracts.h"
#include "trades/StagedTradeValidator.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <exception>
#include <thread>

namespace velto::trades {

namespace {
// Where the loader writes each record's line of the file.
const QString kLineColumn = QStringLiteral("VT_LINE");
}  // namespace

// loadTable_ is built from the member, as the parameter has been moved from by then; rawTable_
// must therefore stay declared before loadTable_.
BulkLoadSequence::BulkLoadSequence(ImportContext& context, QString rawTable)
    : context_(context), rawTable_(std::move(rawTable)), loadTable_(QStringLiteral("VT_") + rawTable_) {}

// The rows hold() took while they are held, otherwise the waiting rows of the exchange and day.
// The steps of transfer() ask for it anew, so they follow whichever is in force.
TradeScope BulkLoadSequence::scope() const {
    if (held_)
        return *held_;
    return TradeScope::waiting(context_.session, dayTable_, context_.params.exchange, context_.params.tradeDate);
}

QString BulkLoadSequence::folder() const {
    QString dir = context_.params.workFolder;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/import");
    files::makePrivateFolder(dir);
    return dir;
}

// The work table copies the raw table's column definitions, not its rows, and adds a column for
// the line number. The raw table's row id column is left out of the copy; stageLoadedRows pages by
// the work table's own.
void BulkLoadSequence::prepare() {
    Session& s = context_.session;
    db::Connection& c = s.db();
    dayTable_ = prepareDayTable(s, context_.params.exchange, context_.params.tradeDate, context_.params.segment);
    prepareSessionTables(s);
    QList<db::ColumnDef> raw = c.dialect().columnTypes(c, s.user, rawTable_);
    if (raw.isEmpty())
        throw db::DbError::missingTable(rawTable_);
    raw.removeIf([](const db::ColumnDef& column) { return column.name == QLatin1String(db::kRowIdColumn); });
    raw << db::parseColumnDef(kLineColumn + QStringLiteral(" NUMBER"));
    c.dialect().replaceTempTable(c, loadTable_, raw, true);
}

loader::LoadCounts BulkLoadSequence::load(const loader::ControlFile& control, ReaderResult& result, QIODevice* data,
                                          qsizetype fieldsRequired, Rows rows) {
    return loader::load(context_.session.db(), control, loadOptions(result, data, fieldsRequired, rows));
}

// Sets badPath_ as well as the options, so a load must come before stageLoadedRows, which appends
// to that file. A raw table ABC gives abc.log and abc.bad in the work folder. The progress
// function holds this object, which has to live until the load ends.
loader::LoadOptions BulkLoadSequence::loadOptions(ReaderResult& result, QIODevice* data, qsizetype fieldsRequired,
                                                  Rows rows) {
    loader::LoadOptions options;
    options.fieldsRequired = fieldsRequired;
    options.checkOnly = rows == Rows::CheckedOnly;
    options.lineColumn = kLineColumn;
    options.temporaryTable = loadTable_;
    options.data = data;
    options.apostrophesAsBlanks = data != nullptr;
    const QString base = folder() + QLatin1Char('/') + rawTable_.toLower();
    options.logPath = base + QStringLiteral(".log");
    options.badPath = badPath_ = base + QStringLiteral(".bad");
    if (context_.counts)
        options.progress = [this](qint64 read) { context_.counts(read, 0); };
    result.logPath = options.logPath;
    return options;
}

// True when the file may be loaded: no record was refused, or passedOver accepts each one that
// was. Otherwise the result carries the bad lines and the message. With `meanwhile`, the check
// runs on a thread of its own while the caller's thread does that work.
bool BulkLoadSequence::checkRecords(const QString& controlFile, ReaderResult& result, qsizetype fieldsRequired,
                                    QIODevice* data, const std::function<bool(const files::BadLine&)>& passedOver,
                                    const std::function<void()>& meanwhile) {
    if (context_.caption)
        context_.caption(QStringLiteral("Loading from File.."));
    const files::Parsed<loader::ControlFile> control = loader::parseControlFile(controlFile);
    if (!control)
        throw std::logic_error(control.reason().toStdString());
    loader::LoadCounts loaded;
    if (meanwhile) {
        loader::LoadOptions options = loadOptions(result, data, fieldsRequired, Rows::CheckedOnly);
        // The count of records read is the caller's thread's to show.
        options.progress = {};
        loader::RecordCheck check(context_.session.db(), *control, std::move(options));
        // An exception that left the thread's function would end the program, so it is carried
        // over to the caller's thread.
        std::exception_ptr failed;
        std::thread checking([&] {
            try {
                loaded = check.run();
            } catch (...) {
                failed = std::current_exception();
            }
        });
        {
            // Joins even when meanwhile() throws: destroying a thread not yet joined ends the
            // program, and the thread writes to this function's locals. In that case the exception
            // of meanwhile() is the one passed on.
            const auto joined = qScopeGuard([&] { checking.join(); });
            meanwhile();
        }
        // Read only after the join, as are the counts, so the two threads never touch them at
        // once.
        if (failed)
            std::rethrow_exception(failed);
    } else {
        loaded = load(*control, result, data, fieldsRequired, Rows::CheckedOnly);
    }
    const QList<files::BadLine>& rejected = loaded.rejections.kept();
    // The list may keep fewer lines than were refused. With 500 refused and 100 kept, passedOver
    // could not judge the other 400, so the file is stopped.
    if (loaded.rejected == 0 || (passedOver && loaded.rejected == rejected.size() &&
                                 std::all_of(rejected.cbegin(), rejected.cend(), passedOver)))
        return true;
    result.badLines = loaded.rejections;
    result.message = {ui::applicationTitle(),
                      QStringLiteral("import Aborted\n\n%1 record(s) of the file %2 cannot be loaded.\n\n%3")
                          .arg(loaded.rejected)
                          .arg(QDir::toNativeSeparators(context_.params.path), loaded.rejections.summary()),
                      ui::Icon::None, ui::Buttons::Ok};
    result.impFlag = true;
    return false;
}

// Stages what `fill` writes and carries it through transfer and release. The writer lives only for
// this call, so nothing stays held afterwards as it does with stageWhole().
void BulkLoadSequence::finish(const StagingPolicy& policy, ReaderResult& result,
                              const std::function<void(StagingWriter&)>& fill,
                              const std::function<void()>& afterStaging, ClientStep clientStep) {
    if (context_.caption)
        context_.caption(QStringLiteral("Importing From File"));
    StagingWriter writer(context_.session, dayTable_, context_.params.tradeDate);
    fill(writer);
    stageAndTransfer(writer, policy, result, afterStaging, clientStep);
}

// All or nothing: when `fill` gives up, or there is a bad line or a number clash, it returns false
// before hold() is reached. On true the writer moves to holding_ and the rows stay held until
// release().
bool BulkLoadSequence::stageWhole(const StagingPolicy& policy, ReaderResult& result,
                                  const std::function<bool(StagingWriter&)>& fill, Staging staging,
                                  const Mapping& mapping) {
    if (context_.caption)
        context_.caption(QStringLiteral("Importing From File"));
    auto writer = std::make_unique<StagingWriter>(context_.session, dayTable_, context_.params.tradeDate);
    if (!fill(*writer))
        return false;
    // Clashes are looked for only when the lines themselves were good, so bad lines already found
    // are not replaced.
    if (result.badLines.isEmpty())
        result.badLines = writer->numberClashes(policy, context_.params.path);
    if (!result.badLines.isEmpty()) {
        result.message = badLinesMessage(result.badLines);
        result.impFlag = true;
        return false;
    }
    hold(*writer, policy, result, staging == Staging::Mapped, mapping);
    holding_ = std::move(writer);
    return true;
}

// Does nothing when no writer is kept, so a second call is harmless. The held scope and settled
// mapping go with the writer; scope() then names the waiting rows again.
void BulkLoadSequence::release(StagingWriter::Release how) {
    if (!holding_)
        return;
    holding_->release(how);
    holding_.reset();
    held_.reset();
    settled_ = {};
}

void BulkLoadSequence::hold(StagingWriter& writer, const StagingPolicy& policy, ReaderResult& result, bool mapped,
                            const Mapping& ownMapping) {
    // Mapped as they are staged, and held until the run is done with them.
    const ImportParams& p = context_.params;
    // The writer is finished before the mapping is worked out, as the mapping is made over the
    // incoming rows it has written.
    writer.finishWriting();
    StagedMapping mapping;
    // Without `mapped` the mapping stays empty and validate() is left to do the work; a mapping of
    // the caller's own comes before the validator's.
    if (mapped)
        mapping = ownMapping ? ownMapping(writer)
                             : StagedTradeValidator(context_.session, p, context_.variants)
                                   .stagedMapping(StagingWriter::incomingScope(p.exchange, p.tradeDate));
    count(writer.hold(policy, p.exchange, p.tradeDate, mapping), result);
    held_ = writer.heldScope();
    // Rows an earlier run left waiting were staged under the rules and the
    // masters of their day: validate() maps them again, and so all rows.
    settled_ = writer.heldWaiting() ? SettledMapping{} : mapping.settled;
}

// afterStaging runs between hold and transfer, so scope() already names the held rows and what it
// changes in them is there for validation.
void BulkLoadSequence::stageAndTransfer(StagingWriter& writer, const StagingPolicy& policy, ReaderResult& result,
                                        const std::function<void()>& afterStaging, ClientStep clientStep) {
    hold(writer, policy, result);
    if (afterStaging)
        afterStaging();
    transfer(result, clientStep);
    writer.release();
    held_.reset();
    settled_ = {};
}

void BulkLoadSequence::count(const StagingCounts& counts, ReaderResult& result) {
    result.imported = counts.imported;
    result.rejected = counts.rejected;
    if (context_.counts)
        context_.counts(counts.imported, counts.rejected);
}

// Contracts are opened and prices set before validate() runs, and brokerage comes after it.
// result.rejected is handed to the brokerage step, so count() must have filled it by now.
// `completed` is set last: a step that throws leaves it unset.
void BulkLoadSequence::transfer(ReaderResult& result, ClientStep clientStep, StagedTradeValidator::Kind kind) {
    Session& s = context_.session;
    if (context_.caption)
        context_.caption(QStringLiteral("Opening New Contracts"));
    OpenCont(s, scope());
    StagedTradeValidator validator(s, context_.params, context_.variants, context_.caption);
    // What hold() settled is passed on for the Common kind alone; any other kind validates without
    // it.
    if (kind == StagedTradeValidator::Kind::Common)
        validator.settled = settled_;
    priceBeforeTransfer(context_, clientStep, validator);
    result.validation = validator.validate(scope(), kind);
    calculateBrokerage(context_, clientStep, scope(), result.rejected);
    result.completed = true;
}

// Puts the column's name before the reason, since the reason alone would not tell which field of
// the row failed. amountOf and dateOf do the same.
files::Parsed<QString> BulkLoadSequence::numberOf(const LoadedRow& row, const char* column) {
    files::Parsed<QString> text = tradeNumberText(row.value(QLatin1String(column)));
    if (!text)
        return files::Failure{QStringLiteral("%1: %2").arg(QLatin1String(column), text.reason())};
    return text;
}

files::Parsed<double> BulkLoadSequence::amountOf(const LoadedRow& row, const char* column) {
    files::Parsed<double> value = files::numberOrBlank(row.value(QLatin1String(column)));
    if (!value)
        return files::Failure{QStringLiteral("%1: %2").arg(QLatin1String(column), value.reason())};
    return value;
}

// Only the first `length` characters are read, so 10 takes 05-01-2024 from 05-01-2024 09:15:00; a
// negative length takes the whole text.
files::Parsed<QDate> BulkLoadSequence::dateOf(const LoadedRow& row, const char* column, qsizetype length,
                                              files::DateForm form) {
    files::Parsed<QDate> day = files::readDate(row.value(QLatin1String(column)).left(length), form);
    if (!day)
        return files::Failure{QStringLiteral("%1: %2").arg(QLatin1String(column), day.reason())};
    return day;
}

// Reads all four keys before setting any, so a failure leaves `t` as it was. The first key that
// fails gives the reason. `length` cuts the trade date only; the expiry is read whole.
std::optional<files::Failure> BulkLoadSequence::readTradeKeys(const LoadedRow& row, StagedTrade& t,
                                                              const char* tradeDate, qsizetype length,
                                                              files::DateForm form) {
    const files::Parsed<QString> tradeNo = numberOf(row, "TRADENO");
    if (!tradeNo)
        return files::Failure{tradeNo.reason()};
    const files::Parsed<QString> orderNo = numberOf(row, "ORDERNO");
    if (!orderNo)
        return files::Failure{orderNo.reason()};
    const files::Parsed<QDate> day = dateOf(row, tradeDate, length, form);
    if (!day)
        return files::Failure{day.reason()};
    const files::Parsed<QDate> expiry = dateOf(row, "EXPIRYDATE", -1, form);
    if (!expiry)
        return files::Failure{expiry.reason()};
    t.tradeNo = *tradeNo;
    t.orderNo = *orderNo;
    t.tradeDate = *day;
    t.expiryDate = *expiry;
    return std::nullopt;
}

// Gives the refusal, or nothing when the file may be loaded. The first line after any heading
// decides the day; the dates of later lines are not compared here.
std::optional<ReaderResult> BulkLoadSequence::notOfTheDay(const InlineFeed& feed) const {
    const ImportParams& p = context_.params;
    const auto fileDate = [&](const QString& text) {
        const files::Parsed<QStringList> fields = files::splitFields(text, u',', files::Quoting::Double);
        return fields ? feed.fileDate(*fields) : QDate();
    };
    // A heading alone, or lines of which none is dated, is an empty file.
    if (auto empty = emptyFile(p.path, [&](const QString& text) { return fileDate(text).isValid(); }))
        return empty;
    files::LineReader lines(p.path);
    files::Line line;
    // With a heading, next() is called a second time, so `line` ends on the first data line.
    if (!lines.next(line) || (feed.heading && !lines.next(line)))
        return emptyFileResult(p.path);
    const QDate day = fileDate(line.text);
    // Some line of the file has a date, or it would have been refused as empty above; when the
    // first data line has none, the file is reported as one of another layout.
    if (!day.isValid()) {
        const files::Parsed<QStringList> fields = files::splitFields(line.text, u',', files::Quoting::Double);
        const QString caption = fileTypeCaption(p.fileType).trimmed();
        return otherLayoutResult(undatedLineText(p.path, caption.isEmpty() ? rawTable_ : caption, line.number,
                                                 feed.dateField, fields ? fields->value(feed.dateField) : line.text));
    }
    if (day != p.tradeDate)
        return stoppedWith("Message", files::otherDayText(p.path, day, p.tradeDate));
    return std::nullopt;
}

// Needs prepare() to have run. The day is checked before the load, so a refused file leaves the
// work table and the staged trades untouched.
ReaderResult BulkLoadSequence::runInline(const InlineFeed& feed) {
    const ImportParams& p = context_.params;
    if (p.path.trimmed().isEmpty())
        return stoppedWith("Information", "Specify the file to import.");
    if (auto refused = notOfTheDay(feed))
        return *std::move(refused);
    QFile data(p.path);
    if (context_.caption)
        context_.caption(QStringLiteral("Importing From File"));
    const files::Parsed<loader::ControlFile> control =
        loader::parseControlFile(feed.controlFile.arg(context_.session.user));
    if (!control)
        throw std::logic_error(control.reason().toStdString());
    ReaderResult result;
    // The loader's work table is the session's own and emptied here, so a
    // load that reads nothing stages nothing of an earlier one.
    const loader::LoadCounts loaded = load(*control, result, &data);
    finish(
        feed.policy, result,
        [&](StagingWriter& writer) { stageLoadedRows(writer, feed.columns, feed.convert, result); }, {},
        ClientStep::Count);
    // The two counts do not overlap, as a record the loader refuses never reaches the conversion:
    // 3 refused there and 2 that do not convert make 5. Trades rejected by hold() are in
    // result.rejected and not counted here.
    const qint64 leftOut = loaded.rejected + result.badLines.count();
    if (leftOut > 0) {
        const QString text =
            QStringLiteral("%1 record(s) of the file left out; see %2").arg(leftOut).arg(result.logPath);
        if (context_.caption)
            context_.caption(text);
        if (!p.batchMode)
            result.message = {
                QStringLiteral("Information"),
                result.badLines.isEmpty() ? text : text + QStringLiteral("\n\n") + result.badLines.summary(),
                ui::Icon::Information, ui::Buttons::Ok};
    }
    return result;
}

// Reads the work table in chunks by row id, each starting after the last id of the one before.
// With 12000 rows the chunks are 5000, 5000 and 2000, and a fourth, empty read ends the loop.
void BulkLoadSequence::stageLoadedRows(StagingWriter& writer, const QStringList& columns, const Conversion& convert,
                                       ReaderResult& result) {
    constexpr int kChunk = 5000;
    db::Connection& c = context_.session.db();
    const QString id = QLatin1String(db::kRowIdColumn);
    const QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %1 > ? ORDER BY %1 LIMIT %5")
                            .arg(id, kLineColumn, columns.join(QStringLiteral(", ")), db::sqlIdentifier(loadTable_))
                            .arg(kChunk);
    // Opened to append, because the loader uses the same path for the records it refuses. If it
    // does not open, bad rows still go into the result.
    QFile bad(badPath_);
    const bool badOpen = !badPath_.isEmpty() && files::openPrivate(bad, QIODevice::Append);
    qint64 last = 0;
    for (;;) {
        // A chunk is read whole before anything is written: one statement at
        // a time on the connection.
        struct Loaded {
            qint64 id, line;
            LoadedRow row;
        };
        QList<Loaded> chunk;
        {
            db::Query q = c.query(sql, {last});
            while (q.next()) {
                LoadedRow row;
                // The row id and the line number come first in the SELECT, so the columns start at
                // 2.
                for (int i = 0; i < columns.size(); ++i)
                    row.insert(columns[i], q.text(i + 2));
                chunk.append({q.integer(0), q.integer(1), std::move(row)});
            }
        }
        if (chunk.isEmpty())
            break;
        for (const Loaded& loaded : chunk) {
            const qint64 number = loaded.line;
            const LoadedRow& row = loaded.row;
            // There are three outcomes: a failure is a bad line, a trade is staged, and success
            // without a trade passes the row over without counting it.
            files::Parsed<std::optional<StagedTrade>> trade = convert(row);
            if (!trade) {
                QStringList values;
                for (const QString& column : columns)
                    values << row.value(column);
                // The text is put together from the loaded columns, so it may differ from the line
                // in the file; the line number leads back to the original.
                const QString text = values.join(QLatin1Char(','));
                result.badLines.add({context_.params.path, number, text, trade.reason()});
                if (badOpen)
                    bad.write(files::encodeText(text, files::Encoding::Windows1252) + "\n");
            } else if (std::optional<StagedTrade> staged = *std::move(trade)) {
                staged->sourceLine = number;
                writer.add(*staged);
            }
        }
        // Finished before the loop goes round, so that the writer is done with the connection when
        // the next chunk is read.
        writer.finishWriting();
        last = chunk.last().id;
    }
    // Lines the writer itself found unfit are given the file's path here and join those that
    // failed to convert.
    for (files::BadLine unfit : writer.badLines().kept()) {
        unfit.file = context_.params.path;
        result.badLines.add(std::move(unfit));
    }
}

}  // namespace velto::trades
