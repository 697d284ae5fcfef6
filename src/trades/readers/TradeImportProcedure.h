#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "trades/FirmVariants.h"
#include "trades/ImportParams.h"
#include "trades/ImportPricing.h"
#include "trades/ValidationResult.h"

#include <functional>
#include <optional>

namespace velto::trades {

// What a run hands its procedure.
struct ImportContext {
    Session& session;
    const ImportParams& params;
    FirmVariants variants;
    std::function<void(const QString&)> caption;                   // the progress caption
    std::function<void(qint64 imported, qint64 rejected)> counts;  // "Imported" and "Rejected"
    ImportBrokerage brokerage;                                     // the run's pricing of its waiting trades
};

// How a procedure ended.
struct ReaderResult {
    bool completed = false;  // ran to its end: the run may commit
    ui::Message message;     // a stopped procedure's own message
    bool impFlag = false;    // a stop the daily batch must see (a missing file, a rejected record)
    qint64 imported = 0;
    qint64 rejected = 0;
    // False for a reader that leaves the "Imported" and "Rejected" boxes as
    // they were; its counts are the run's all the same.
    bool countsShown = true;
    std::optional<ValidationResult> validation;
    files::BadLines badLines;  // all of them are also in the bad file
    QString logPath;           // the loader's log, when the procedure loaded
};

// The import of one trade-file layout: the schema work before the run's
// transaction, then, inside it, staging, contracts, validation and transfer.
// It never commits, rolls back, asks or shows anything: the run does.
class TradeImportProcedure {
public:
    virtual ~TradeImportProcedure() = default;
    // The procedure's name, as the dispatch names it ("FOimportFTP_New").
    virtual QString name() const = 0;
    virtual void prepare(ImportContext& context) = 0;
    virtual ReaderResult run(ImportContext& context) = 0;
};

}  // namespace velto::trades
