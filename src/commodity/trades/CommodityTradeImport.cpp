/*
 * Carries one commodity import from the request to the messages shown afterwards. The exchange and
 * file type choose a procedure name, makeCommodityProcedure turns the name into an object, and
 * run() gives runImportFrame the callbacks that prepare and execute it. The name is the link
 * between the two functions, so a new procedure has to be entered in both with the same spelling.
 * The body commits only after the reader has completed; its earlier returns leave the transaction
 * uncommitted.
 */
#include "CommodityTradeImport.h"

#include "McxBulkFile.h"
#include "NcdexCsvFile.h"
#include "NcdexLineReaders.h"
#include "NmceFile.h"
#include "common/ErrorReporter.h"
#include "common/Lookups.h"
#include "trades/FirmVariants.h"
#include "trades/ImportFrame.h"

namespace velto::commodity {

namespace {
ui::Message message(const char* title, const char* text) {
    return {QString::fromLatin1(title), QString::fromLatin1(text), ui::Icon::Information, ui::Buttons::Ok};
}
// NCDEX's comma-separated import has always shown its errors as the
// database or the file gave them, with no duplicate window after them.
bool showsBareErrors(const QString& procedure) { return procedure == QLatin1String("ncdexdirectimportCSV"); }
}  // namespace

// The exchange is compared exactly, so "mcx" finds no procedure. `bulkLoader` matters for MCX's
// comma-separated file alone, and NMCE has one procedure whatever the file type.
QString commodityProcedure(const QString& exchange, CommodityFileType type, bool bulkLoader) {
    if (exchange == QLatin1String("MCX")) {
        // Neat, the request's default type, lands here as well: for MCX, whatever is not Csv is
        // read as the text file.
        if (type != CommodityFileType::Csv)
            return QStringLiteral("mcximportTXT");
        return bulkLoader ? QStringLiteral("mcximportCSV_New") : QStringLiteral("mcximportCSV");
    }
    if (exchange == QLatin1String("NCDEX")) {
        switch (type) {
        case CommodityFileType::Csv:
            return QStringLiteral("ncdexdirectimportCSV");
        case CommodityFileType::Text:
            return QStringLiteral("NcdeximportTXT");
        case CommodityFileType::Neat:
            return QStringLiteral("NEAT_NCDEX_IMP");
        }
    }
    if (exchange == QLatin1String("NMCE"))
        return QStringLiteral("NMCE_Import");
    return {};
}

std::unique_ptr<trades::TradeImportProcedure> makeCommodityProcedure(const QString& name,
                                                                     const CommodityImportRequest& request) {
    if (name == QLatin1String("mcximportCSV"))
        return std::make_unique<mcximportCSV>(request.userFilter);
    if (name == QLatin1String("mcximportCSV_New"))
        return std::make_unique<mcximportCSV_New>();
    if (name == QLatin1String("mcximportTXT"))
        return std::make_unique<mcximportTXT>(request.userFilter);
    if (name == QLatin1String("ncdexdirectimportCSV"))
        return std::make_unique<ncdexdirectimportCSV>(request.userFilter);
    if (name == QLatin1String("NcdeximportTXT"))
        return std::make_unique<NcdexTextFile>(NcdexTextFile::Kind::Text, request.userFilter);
    if (name == QLatin1String("NEAT_NCDEX_IMP"))
        return std::make_unique<NcdexTextFile>(NcdexTextFile::Kind::Neat, request.userFilter);
    if (name == QLatin1String("NMCE_Import"))
        return std::make_unique<NMCE_Import>(request.userFilter);
    return nullptr;
}

CommodityImportResult CommodityTradeImport::run(const CommodityImportRequest& request,
                                                const std::function<void(const QString&)>& caption,
                                                std::function<void(qint64, qint64)> counts) {
    CommodityImportResult out;
    trades::TradeImportResult& result = out.run;
    trades::ImportParams params = request.params;
    params.segment = trades::TradeSegment::commodity();
    // Ends the run before the frame is entered, with the refusal as the single message for the
    // screen.
    const auto refused = [&](ui::Message shown) {
        trades::refuseImport(result, std::move(shown));
        out.messages = {result.message};
        return out;
    };
    // Mirrors on an empty or unknown code would be trades of nobody.
    for (const QString& code : {params.proCode, params.brokerCode})
        if (code.trimmed().isEmpty() || !PartyExists(s_, code.trimmed()))
            return refused(message("Validate", "Invalid Client Code!"));
    // Checked after the codes, so a request with a bad code and a bad date is told about the code.
    if (!params.tradeDate.isValid())
        return refused(message("Validate", "Invalid Date"));

    result.procedure = commodityProcedure(params.exchange, request.fileType, params.speedy);
    // A null procedure is no error yet: the frame still runs, its prepare step does nothing and
    // its body reports NotRun.
    std::unique_ptr<trades::TradeImportProcedure> procedure = makeCommodityProcedure(result.procedure, request);
    trades::ImportContext context{s_,
                                  params,
                                  trades::FirmVariants::of(s_.vars.companyName, s_.vars.compPrefix),
                                  caption,
                                  std::move(counts),
                                  pricing_.brokerage};

    // For MCX the name is "cotrades:MCX", so imports of two exchanges do not use the same one.
    trades::ImportFrame frame{
        QStringLiteral("cotrades:") + params.exchange, params.exchange, params.tradeDate, {}, {}, {}};
    frame.prepare = [&] {
        if (!procedure)
            return;
        procedure->prepare(context);
        // The pricing hook and its prepare step are both optional, and each is tested before the
        // call.
        if (pricing_.brokerage && pricing_.brokerage.prepare)
            pricing_.brokerage.prepare(s_);
    };
    // Set inside the body and read after the frame has returned, where it chooses the closing
    // message; it has to live outside the callback.
    bool stagedOnly = false;
    frame.body = [&](db::Transaction& work, trades::TradeImportResult& r) {
        if (!procedure) {
            // An empty name means the exchange has no procedure, and the run ends without a
            // message of its own. A name the factory does not know is told to the user.
            r.outcome = Outcome::NotRun;
            if (!r.procedure.isEmpty())
                r.message = {QStringLiteral("Information"),
                             QStringLiteral("%1 is not available in this version.").arg(r.procedure),
                             ui::Icon::Information, ui::Buttons::Ok};
            return;
        }
        trades::ReaderResult reader;
        // Only the procedure that shows bare errors has them turned into a result here; from the
        // others the exception goes on to the frame. The return skips the commit, as a reader that
        // did not complete does.
        try {
            reader = procedure->run(context);
        } catch (const std::exception& e) {
            if (!showsBareErrors(r.procedure))
                throw;
            r.outcome = Outcome::Failed;
            r.message = {QString(), errorDescription(e), ui::Icon::None, ui::Buttons::Ok};
            r.impFlag = true;
            return;
        }
        r.reader = reader;
        if (!reader.completed) {
            r.outcome = Outcome::Failed;
            r.message = reader.message;
            r.impFlag = true;
            return;
        }
        // Trades left staged wait for the day's comma-separated file: the
        // day's import is not done yet.
        stagedOnly = reader.validation && reader.validation->outcome == trades::TransferOutcome::NotAsked;
        // The day is marked before the commit, so the mark and the trades are kept or lost
        // together. A reader that completes without a validation counts as not merely staged, and
        // its day is marked too.
        if (!stagedOnly)
            markDay(params.exchange, params.tradeDate);
        work.commit();
        // Set only once commit() has returned; if it throws, the closing message about imported or
        // staged trades is not added.
        r.committed = true;
        r.outcome = Outcome::Done;
        r.message = reader.message;
    };
    trades::runImportFrame(s_, frame, result);
    if (caption)
        caption({});
    // The run's own message comes first, so a note about blank client codes is shown before "Trade
    // Imported Successfully".
    if (!result.message.text.isEmpty())
        out.messages << result.message;
    if (result.committed)
        out.messages << (stagedOnly ? message("Information", "Trades Staged, NOT Transferred!")
                                    : message("Information", "Trade Imported Successfully"));
    return out;
}

// Updates the day's row and inserts one only when the update touched none, so importing the same
// day twice does not add a second row. It does not commit; the body does that right after.
void CommodityTradeImport::markDay(const QString& exchange, const QDate& date) {
    db::Connection& c = s_.db();
    const QString dayTask = s_.table(tables::DAYTASK);
    // The two statements take their parameters in different orders: date then exchange for the
    // update, exchange then date for the insert.
    if (c.execute(QStringLiteral("UPDATE %1 SET TRDIMP = 'OK' WHERE DDATE = ? AND EXCHANGE = ?").arg(dayTask),
                  {date, exchange}) == 0)
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, DDATE, TRDIMP) VALUES (?, ?, 'OK')").arg(dayTask),
                  {exchange, date});
}

}  // namespace velto::commodity
