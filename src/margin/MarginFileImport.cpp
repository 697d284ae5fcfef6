#include "MarginFileImport.h"

#include "MarginJobs.h"
#include "common/Lookups.h"
#include "common/ParameterRow.h"

namespace velto::margin {

namespace {

ui::Message validate(const QString& text) {
    return {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
}

// The firm's own trading-member id at MCX-SX, whose rows are its own account.
QString mcxMemberId(const Session& s, const MarginImportRequest& request) {
    if (request.exchange != QLatin1String("MCX"))
        return {};
    const std::optional<ParameterRow> row = ParameterRow::of(s, request.exchange, {QStringLiteral("NSETRDID")});
    return row ? row->text(QStringLiteral("NSETRDID")) : QString();
}

}  // namespace

bool MarginFileImport::readFiles(const MarginImportRequest& request, MarginImportResult& result,
                                 const MarginProgress& progress) {
    const QList<MarginFileJob> jobs = marginJobs(request, mcxMemberId(s_, request));
    MarginFileLoad::prepare(s_);
    MarginFileLoad load(s_, request, progress);
    for (const MarginFileJob& job : jobs) {
        result.files << load.run(job, result);
        if (result.files.last().outcome == Outcome::Failed)
            return false;
    }
    return true;
}

MarginImportResult MarginFileImport::run(const MarginImportRequest& request, const MarginProgress& progress) {
    MarginImportResult result;
    // A run of one reader reads that reader's file alone: the daily batch of
    // the customer firms asks for the MG12 file without any MG13.
    if (request.mg13Path.isEmpty() && !request.deletePreviousOnly && request.onlyReader.isEmpty()) {
        result.messages << validate(QStringLiteral("File Path is Missing!"));
        result.failed = true;
    }
    if (request.proCode.isEmpty()) {
        result.messages << validate(QStringLiteral("PRO Code is Missing!"));
        result.failed = true;
        return result;
    }
    if (!PartyExists(s_, request.proCode)) {
        result.messages << validate(QStringLiteral("Invalid Client Code!"));
        result.failed = true;
        return result;
    }
    if (!readFiles(request, result, progress))
        return result;

    // An interest-futures run checks its own table: older versions looked at
    // the currency margins only, and unmapped interest-futures rows were
    // never posted without a word.
    const schema::Table checked = request.interestFutures && request.exchange == QLatin1String("NSE")
                                      ? tables::CUMARGIN_INTFUT
                                      : tables::CUMARGIN;
    db::Query blank = s_.db().query(QStringLiteral("SELECT ACTUALCODE FROM %1 WHERE WDATE = ? AND EXCHANGE = ? "
                                                   "AND CLIENTCD IS NULL ORDER BY SLNO")
                                        .arg(s_.table(checked)),
                                    db::Params{request.tradeDate, request.exchange});
    QStringList missing;
    while (blank.next())
        missing << blank.rawValue(0).toString();
    if (!missing.isEmpty()) {
        result.missingCodes << missing;
        result.messages << validate(QStringLiteral("Blank Client Codes Exists!"));
        // Unattended, nobody reads the grid: a day posted without those
        // clients' margins would pass for complete.
        if (request.batchMode)
            result.failed = true;
        return result;
    }
    result.openCustomerPosting = !result.failed && result.missingCodes.isEmpty() &&
                                 MarginFirm::of(request.companyName, request.compPrefix).opensCustomerPosting;
    return result;
}

}  // namespace velto::margin
