/*
 * Turns one import request into an ordered list of jobs; no file is opened here. marginJobs works
 * out the firm's switches, branches on the exchange and lets that exchange's builder choose
 * reader, layout, table and mapping steps. The steps are data whose order matters: one flagged to
 * fill only empty rows leaves alone what an earlier step found. A single reader, if asked for, is
 * picked out at the end.
 */
#include "MarginJobs.h"

#include "MarginSite.h"
#include "readers/MarginLayouts.h"

namespace velto::margin {

namespace {

const QString kNse = QStringLiteral("NSE");

// A step that carries a code of its own. Its flag is false, so it is not limited to rows still
// without a client.
MapStep own(MapStep::Kind kind, const char* code) { return {kind, false, QString::fromLatin1(code)}; }

// MG18 and MG12 fill only the rows still without a client from the code
// basis, and the short basis reads the short code alone.
QList<MapStep> memberCodeBasis(const MarginImportRequest& r) {
    if (r.basis == CodeBasis::Actual)
        return {{MapStep::ParCode, true}};
    return {{MapStep::FixesShortCode, true}};
}

// The custodial firms' own steps: the trading member's client, their own
// member row dropped, then the participant code.
QList<MapStep> customerSteps(const MarginFirm& firm) {
    // Other firms get an empty list, so callers can append the result without testing the firm
    // themselves.
    if (!firm.custodial())
        return {};
    return {{MapStep::TmMaster, true}, own(MapStep::DropMember, kNseMemberCode), {MapStep::FixesCpCode, true}};
}

// The code basis of the readers that know no trade basis and no participant
// step: the client code, or the short code alone.
QList<MapStep> plainBasis(const MarginImportRequest& r, bool onlyEmpty) {
    return {{r.basis == CodeBasis::Actual ? MapStep::ParCode : MapStep::FixesShortCode, onlyEmpty}};
}

// The order settles which source wins. For MG18 the code basis comes before the custodial steps,
// for MG12 after them; as these client steps fill only empty rows, a row that both could map takes
// the code basis client in MG18 and the trading member's client in MG12. OwnAccount closes every
// chain, after all other sources have had their turn.
QList<MapStep> nseMapping(const MarginImportRequest& r, const MarginFirm& firm, NseMarginKind kind) {
    QList<MapStep> steps;
    switch (kind) {
    case NseMarginKind::MG13:
        steps = codeBasisSteps(r);
        break;
    case NseMarginKind::MG18:
        if (firm.qutav)
            steps << MapStep{MapStep::TmCust};
        steps << memberCodeBasis(r) << customerSteps(firm);
        break;
    case NseMarginKind::MG12:
        steps << MapStep{MapStep::TmCust} << customerSteps(firm) << memberCodeBasis(r);
        break;
    }
    return steps << MapStep{MapStep::OwnAccount};
}

// Sets what every reader needs and leaves the other rules at the struct's defaults: the list match
// on ACTUALCODE, "F_" files refused, bad lines not skipped. Callers change the table or a rule on
// the returned job before adding it.
MarginFileJob job(const char* reader, const QString& exchange, const QString& fileType, const QString& path,
                  MarginLayout layout, QList<MapStep> mapping) {
    MarginFileJob j;
    j.reader = QString::fromLatin1(reader);
    j.path = path;
    j.table = tables::CUMARGIN;
    j.exchange = exchange;
    j.fileType = fileType;
    j.layout = std::move(layout);
    j.mapping = std::move(mapping);
    return j;
}

// The exchanges' own readers show their success in batch mode too.
MarginFileJob loud(MarginFileJob j) {
    j.quietInBatch = false;
    return j;
}

void nseJobs(const MarginImportRequest& r, const MarginFirm& firm, QList<MarginFileJob>& jobs) {
    // An interest-futures run consists of this one job: the return below leaves the MG18, MG17,
    // MG16, MG12 and peak paths of the request unread.
    if (r.interestFutures) {
        MarginFileJob j = loud(job("NSE_INT_import", kNse, QStringLiteral("MG13"), r.mg13Path,
                                   nseInterestFuturesLayout(), plainBasis(r, false) << MapStep{MapStep::OwnAccount}));
        j.table = tables::CUMARGIN_INTFUT;
        j.refusesFPrefix = false;
        jobs << j;
        return;
    }
    // Only the two clearing-format jobs use this table. With `agtm` set but `nclFormat` off, MG13
    // and MG18 still go to CUMARGIN.
    const schema::Table clearingTable = r.agtm ? tables::CUMARGIN_AGTM : tables::CUMARGIN;
    const auto nse = [&](const char* reader, NseMarginKind kind, const QString& path) {
        return job(reader, kNse, fileType(kind), path, nseMarginLayout(kind, r.newFormat), nseMapping(r, firm, kind));
    };
    if (!r.mg13Path.isEmpty()) {
        if (r.nclFormat) {
            MarginFileJob j = job("NCL_NSE_import", kNse, QStringLiteral("MG13"), r.mg13Path, clearingMarginLayout(),
                                  codeBasisSteps(r) << MapStep{MapStep::OwnAccount});
            j.table = clearingTable;
            j.skipsBadLines = true;
            jobs << j;
        } else {
            jobs << nse("NSE_import", NseMarginKind::MG13, r.mg13Path);
        }
    }
    if (!r.mg18Path.isEmpty()) {
        if (r.nclFormat) {
            MarginFileJob j = job("NCL_NSE_MG18import", kNse, QStringLiteral("MG18"), r.mg18Path, clearingMg18Layout(),
                                  nseMapping(r, firm, NseMarginKind::MG18));
            j.table = clearingTable;
            jobs << j;
        } else {
            jobs << nse("NSE_MG18import", NseMarginKind::MG18, r.mg18Path);
        }
    }
    // MG17 and MG16 differ in file type and path but share one reader name, so a request for
    // "NSE_MG17import" alone keeps both jobs.
    for (const auto& [kind, path] :
         {std::pair{QStringLiteral("MG17"), r.mg17Path}, {QStringLiteral("MG16"), r.mg16Path}})
        if (!path.isEmpty()) {
            // The flag turns on the basis: with the actual code, ParCode runs over every row; with
            // the short code, FixesShortCode fills only rows still without a client.
            MarginFileJob j =
                job("NSE_MG17import", kNse, kind, path, nseMg17Layout(kind),
                    plainBasis(r, r.basis != CodeBasis::Actual) << customerSteps(firm) << MapStep{MapStep::OwnAccount});
            j.listColumn.clear();
            jobs << j;
        }
    if (!r.mg12Path.isEmpty())
        jobs << nse("NSE_MG12import", NseMarginKind::MG12, r.mg12Path);
    if (!r.peakPath.isEmpty()) {
        // TmCust comes first, and the later steps fill only what it left empty. No OwnAccount step
        // ends this chain; codes still without a client are listed after the load instead.
        MarginFileJob j =
            loud(job("NSE_PEAKimport", r.exchange, QStringLiteral("PKM"), r.peakPath, nsePeakLayout(),
                     QList<MapStep>{{MapStep::TmCust}, {MapStep::TmMasterByCode, true}} << plainBasis(r, true)));
        j.table = tables::CUPEAKMGN;
        j.listColumn.clear();
        j.listsUnmapped = true;
        jobs << j;
    }
}

MarginFileJob mcxJob(const MarginImportRequest& r, const MarginFirm& firm, const QString& memberId) {
    // Two switches give three layouts: `newFormatMcx` off means Old whatever `newFormat` says,
    // both on means New, and `newFormatMcx` on with `newFormat` off means Circular.
    const McxLayout layout = !r.newFormatMcx ? McxLayout::Old : r.newFormat ? McxLayout::New : McxLayout::Circular;
    QList<MapStep> steps;
    // The trade basis outranks the code basis: when it is set, `basis` is not looked at. The
    // custodial step further down fills only rows that the chosen basis left empty.
    if (r.tradeImportBasis)
        steps << MapStep{MapStep::TradeBasis};
    else if (r.basis == CodeBasis::Actual)
        steps << MapStep{MapStep::ParCode};
    else
        steps << MapStep{MapStep::FixesShortCode, true} << MapStep{MapStep::FixesCpByTmid, true};
    if (firm.custodial())
        steps << MapStep{MapStep::TmMaster, true};
    // Without a member id there is no code to compare with, so the step is left out rather than
    // added with an empty one.
    if (!memberId.isEmpty())
        steps << MapStep{MapStep::OwnCode, false, memberId};
    MarginFileJob j = loud(
        job("mcx_import", QStringLiteral("MCX"), QStringLiteral("MG13"), r.mg13Path, mcxMarginLayout(layout), steps));
    j.listColumn = QStringLiteral("CMID");
    return j;
}

// USE and BSE MG13: the day's trade table, the client code, or the short
// code alone over every row.
QList<MapStep> tradeOrPlainBasis(const MarginImportRequest& r) {
    if (r.tradeImportBasis)
        return {{MapStep::TradeBasis}};
    return plainBasis(r, false);
}

void bseJobs(const MarginImportRequest& r, const MarginFirm& firm, QList<MarginFileJob>& jobs) {
    const QString bse = QStringLiteral("BSE");
    if (r.bseMg02) {
        MarginFileJob j = loud(job("BSE_MG02_import", bse, QStringLiteral("MG13"), r.mg13Path,
                                   bseMg02Layout(r.newFormat), {own(MapStep::OwnCode, "P")}));
        // BSE_import also writes file type MG13 to the same table. This code limits the
        // replacement to the "P" rows, so loading MG02 leaves the day's other MG13 rows in place.
        j.replaceCode = QStringLiteral("P");
        j.listColumn.clear();
        jobs << j;
        return;
    }
    jobs << loud(
        job("BSE_import", bse, QStringLiteral("MG13"), r.mg13Path,
            bseMg13Layout(r.newFormat, firm.bseShortYear ? MarginDateForm::DdMmYy : MarginDateForm::DayFirstAny),
            tradeOrPlainBasis(r) << MapStep{MapStep::OwnAccount}));
    // For BSE the request's MG18 path holds the MG01 file. Its chain runs for every firm, not just
    // the custodial ones: the trading member's client first, then the participant code for rows
    // still empty, and only then the steps on the member code.
    if (!r.mg18Path.isEmpty()) {
        MarginFileJob j =
            loud(job("BSE_MG01_import", bse, QStringLiteral("MG01"), r.mg18Path, bseMg01Layout(r.newFormat),
                     {{MapStep::TmMaster, true},
                      {MapStep::FixesCpCode, true},
                      own(MapStep::MemberRow, kBseMemberCode),
                      own(MapStep::DropMember, kBseMemberCode),
                      own(MapStep::OwnCode, kBseMemberCode)}));
        j.listColumn.clear();
        jobs << j;
    }
}

}  // namespace

MarginFirm MarginFirm::of(const QString& companyName, const QString& compPrefix) {
    MarginFirm firm;
    firm.qutav = companyName.startsWith(QLatin1String("QUTAV"));
    firm.xupen = companyName.startsWith(QLatin1String("XUPEN"));
    // "COR" and "VUD" must be the whole prefix, while "XUP" need only begin it: "XUP1" counts,
    // "COR1" does not.
    firm.bseShortYear = compPrefix == QLatin1String("COR") || compPrefix == QLatin1String("VUD") ||
                        compPrefix.startsWith(QLatin1String("XUP"));
    // Goes by the company name, not the prefix, so a firm can have this switch without
    // `bseShortYear`, or the reverse.
    firm.opensCustomerPosting = companyName.startsWith(QLatin1String("COR")) || firm.xupen;
    return firm;
}

// An exchange with no branch here yields an empty list, so callers must be ready for a run without
// jobs.
QList<MarginFileJob> marginJobs(const MarginImportRequest& r, const QString& mcxMemberId) {
    const MarginFirm firm = MarginFirm::of(r.companyName, r.compPrefix);
    QList<MarginFileJob> jobs;
    if (r.exchange == kNse)
        nseJobs(r, firm, jobs);
    else if (r.exchange == QLatin1String("MCX"))
        jobs << mcxJob(r, firm, mcxMemberId);
    else if (r.exchange == QLatin1String("USE")) {
        MarginFileJob j = loud(job("USE_import", r.exchange, QStringLiteral("MG13"), r.mg13Path, useMarginLayout(),
                                   tradeOrPlainBasis(r) << MapStep{MapStep::OwnCode, false, QStringLiteral("OWN")}));
        j.refusesFPrefix = false;
        jobs << j;
    } else if (r.exchange == QLatin1String("BSE"))
        bseJobs(r, firm, jobs);
    // Filters what the request has already produced, and cannot add a job. "NSE_MG18import" with
    // an empty MG18 path, or with the clearing format on, leaves nothing to run.
    if (!r.onlyReader.isEmpty())
        jobs.removeIf([&](const MarginFileJob& j) { return j.reader != r.onlyReader; });
    return jobs;
}

}  // namespace velto::margin
