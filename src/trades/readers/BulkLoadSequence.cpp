#include "BulkLoadSequence.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "WaitingClients.h"
#include "trades/ImportSchema.h"
#include "trades/MissingContracts.h"
#include "trades/StagedTradeValidator.h"

#include <QDir>
#include <QStandardPaths>

namespace velto::trades {

BulkLoadSequence::BulkLoadSequence(ImportContext& context, QString rawTable)
    : context_(context), rawTable_(std::move(rawTable)), loadTable_(QStringLiteral("VT_") + rawTable_) {}

TradeScope BulkLoadSequence::scope() const {
    return TradeScope::waiting(context_.session, dayTable_, context_.params.exchange, context_.params.tradeDate);
}

QString BulkLoadSequence::folder() const {
    QString dir = context_.params.workFolder;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/import");
    QDir().mkpath(dir);
    return dir;
}

void BulkLoadSequence::prepare() {
    Session& s = context_.session;
    db::Connection& c = s.db();
    dayTable_ = prepareDayTable(s, context_.params.exchange, context_.params.tradeDate);
    prepareSessionTables(s);
    QList<db::ColumnDef> raw = c.dialect().columnTypes(c, s.user, rawTable_);
    if (raw.isEmpty())
        throw db::DbError(db::ora::NoSuchTable, QStringLiteral("table or view does not exist: %1").arg(rawTable_));
    raw.removeIf([](const db::ColumnDef& column) { return column.name == QLatin1String(db::kRowIdColumn); });
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(db::sqlIdentifier(loadTable_)));
    c.dialect().createTempTable(c, loadTable_, raw, true);
}

loader::LoadCounts BulkLoadSequence::load(const loader::ControlFile& control, ReaderResult& result, QIODevice* data) {
    loader::LoadOptions options;
    options.temporaryTable = loadTable_;
    options.data = data;
    options.apostrophesAsBlanks = data != nullptr;
    const QString base = folder() + QLatin1Char('/') + rawTable_.toLower();
    options.logPath = base + QStringLiteral(".log");
    options.badPath = base + QStringLiteral(".bad");
    if (context_.counts)
        options.progress = [this](qint64 read) { context_.counts(read, 0); };
    result.logPath = options.logPath;
    return loader::load(context_.session.db(), control, options);
}

void BulkLoadSequence::finish(const StagingPolicy& policy, ReaderResult& result,
                              const std::function<void(StagingWriter&)>& fill,
                              const std::function<void()>& afterStaging, ClientStep clientStep) {
    Session& s = context_.session;
    const auto caption = [this](const char* text) {
        if (context_.caption)
            context_.caption(QString::fromLatin1(text));
    };
    caption("Importing From File");
    StagingWriter writer(s, dayTable_);
    fill(writer);
    const StagingCounts counts = writer.stage(policy);
    result.imported = counts.imported;
    result.rejected = counts.rejected;
    if (context_.counts)
        context_.counts(counts.imported, counts.rejected);
    if (afterStaging)
        afterStaging();
    caption("Opening New Contracts");
    OpenCont(s, scope());
    StagedTradeValidator validator(s, context_.params, context_.variants, context_.caption);
    result.validation = validator.validate(scope());
    calculateBrokerage(context_, clientStep, dayTable_, scope(), counts.rejected);
    result.completed = true;
}

}  // namespace velto::trades
