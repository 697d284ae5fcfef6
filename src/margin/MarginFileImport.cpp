#include "MarginFileImport.h"

#include "MarginFileLoad.h"
#include "common/Lookups.h"
#include "readers/NseMarginLayouts.h"

namespace velto::margin {

namespace {

ui::Message validate(const QString& text) {
    return {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
}

bool isQutav(const MarginImportRequest& r) { return r.companyName.startsWith(QLatin1String("QUTAV")); }
bool isXupen(const MarginImportRequest& r) { return r.companyName.startsWith(QLatin1String("XUPEN")); }

// MG18 and MG12 fill only the rows still without a client from the code
// basis, and the short basis reads the short code alone.
QList<MapStep> memberCodeBasis(const MarginImportRequest& r) {
    if (r.basis == CodeBasis::Actual)
        return {{MapStep::ParCode, true}};
    return {{MapStep::FixesShortCode, true}};
}

// The custodial firms' own steps: the trading member's client, their own
// member row dropped, then the participant code.
QList<MapStep> customerSteps(const MarginImportRequest& r) {
    if (!isQutav(r) && !isXupen(r))
        return {};
    return {{MapStep::TmMaster, true}, {MapStep::DropOwnMember}, {MapStep::FixesCpCode, true}};
}

// Each kind's chain of client-code steps, in the order its reader runs them.
QList<MapStep> nseMapping(const MarginImportRequest& r, NseMarginKind kind) {
    QList<MapStep> steps;
    switch (kind) {
    case NseMarginKind::MG13:
        steps = codeBasisSteps(r);
        break;
    case NseMarginKind::MG18:
        if (isQutav(r))
            steps << MapStep{MapStep::TmCust};
        steps << memberCodeBasis(r) << customerSteps(r);
        break;
    case NseMarginKind::MG12:
        steps << MapStep{MapStep::TmCust} << customerSteps(r) << memberCodeBasis(r);
        break;
    }
    return steps << MapStep{MapStep::OwnAccount};
}

MarginFileJob nseJob(const MarginImportRequest& request, NseMarginKind kind, const QString& path) {
    MarginFileJob job;
    job.path = path;
    job.table = tables::CUMARGIN;
    job.exchange = QStringLiteral("NSE");
    job.fileType = fileType(kind);
    job.layout = nseMarginLayout(kind, request.newFormat);
    job.mapping = nseMapping(request, kind);
    return job;
}

// The files of a run, in the order the readers run. Layouts not read yet
// by this version are listed apart, so the run says so rather than pass
// over a named file.
struct Dispatch {
    QList<MarginFileJob> jobs;
    QStringList unread;
};

Dispatch dispatch(const MarginImportRequest& r) {
    Dispatch d;
    if (r.exchange == QLatin1String("NSE")) {
        if (r.interestFutures) {
            d.unread << QStringLiteral("NSE interest futures");
            return d;
        }
        if (!r.mg13Path.isEmpty()) {
            if (r.nclFormat)
                d.unread << QStringLiteral("NSE clearing margin");
            else
                d.jobs << nseJob(r, NseMarginKind::MG13, r.mg13Path);
        }
        if (!r.mg18Path.isEmpty()) {
            if (r.nclFormat)
                d.unread << QStringLiteral("NSE clearing MG18");
            else
                d.jobs << nseJob(r, NseMarginKind::MG18, r.mg18Path);
        }
        if (!r.mg17Path.isEmpty())
            d.unread << QStringLiteral("NSE MG17");
        if (!r.mg16Path.isEmpty())
            d.unread << QStringLiteral("NSE MG16");
        if (!r.mg12Path.isEmpty())
            d.jobs << nseJob(r, NseMarginKind::MG12, r.mg12Path);
        if (!r.peakPath.isEmpty())
            d.unread << QStringLiteral("NSE peak margin");
    } else if (r.exchange == QLatin1String("MCX") || r.exchange == QLatin1String("USE") ||
               r.exchange == QLatin1String("BSE")) {
        d.unread << r.exchange + QStringLiteral(" margin");
    }
    return d;
}

}  // namespace

MarginImportResult MarginFileImport::run(const MarginImportRequest& request, const MarginProgress& progress) {
    MarginImportResult result;
    if (request.mg13Path.isEmpty() && !request.deletePreviousOnly) {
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
    const Dispatch d = dispatch(request);
    MarginFileLoad::prepare(s_);
    MarginFileLoad load(s_, request, progress);
    for (const MarginFileJob& job : d.jobs) {
        result.files << load.run(job, result);
        if (result.files.last().outcome == Outcome::Failed)
            return result;
    }
    for (const QString& layout : d.unread) {
        result.messages << validate(
            QStringLiteral("The %1 file is not read by this version: import it later.").arg(layout));
        result.failed = true;
    }

    db::Query blank = s_.db().query(QStringLiteral("SELECT ACTUALCODE FROM %1 WHERE WDATE = ? AND EXCHANGE = ? "
                                                   "AND CLIENTCD IS NULL ORDER BY SLNO")
                                        .arg(s_.table(tables::CUMARGIN)),
                                    db::Params{request.tradeDate, request.exchange});
    while (blank.next())
        result.missingCodes << blank.rawValue(0).toString();
    if (!result.missingCodes.isEmpty()) {
        result.messages << validate(QStringLiteral("Blank Client Codes Exists!"));
        return result;
    }
    result.openCustomerPosting = !result.failed && (request.companyName.startsWith(QLatin1String("COR")) ||
                                                    request.companyName.startsWith(QLatin1String("XUPEN")));
    return result;
}

}  // namespace velto::margin
