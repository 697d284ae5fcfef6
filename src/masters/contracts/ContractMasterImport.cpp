/*
 * Runs a contract file import from request to result: it picks the layout, opens the file, and
 * streams the reader's contracts into a table writer inside one transaction. Faults found by the
 * reader and by the writer collect in the same list, and a single entry is enough to leave without
 * a commit. The writer's finish, the exchange's end steps and the commit follow in that order only
 * when the list is empty.
 */
#include "ContractMasterImport.h"

#include "ContractTableWriter.h"
#include "common/Parameters.h"
#include "platform/db/Connection.h"
#include "platform/dialogs/ImportDone.h"

#include <QDir>

namespace velto::masters {

namespace {

RunResult ended(Outcome outcome, const QString& title, const QString& text, ui::Icon icon = ui::Icon::None) {
    RunResult result;
    result.outcome = outcome;
    result.message = ui::Message{title, text, icon, ui::Buttons::Ok};
    return result;
}

RunResult validate(Outcome outcome, const QString& text) {
    return ended(outcome, QStringLiteral("Validate"), text, ui::Icon::Information);
}

}  // namespace

// The comparison is exact, so "nse" gets no layout. The flag for the new layout matters for BSE
// alone.
std::optional<ContractLayout> ContractMasterImport::layoutFor(const QString& exchange, bool newBseLayout) {
    if (exchange == QLatin1String("NSE"))
        return ContractLayout::Nse;
    if (exchange == QLatin1String("MCX"))
        return ContractLayout::Mcx;
    if (exchange == QLatin1String("NMCE"))
        return ContractLayout::Nmce;
    if (exchange == QLatin1String("BSE"))
        return newBseLayout ? ContractLayout::BseNew : ContractLayout::BseOld;
    return std::nullopt;
}

QString ContractMasterImport::defaultFile(const Session& s, const QString& exchange, const QDate& businessDate) {
    QString name;
    if (exchange == QLatin1String("MCX"))
        name = QStringLiteral("ContractMaster.csv");
    else if (exchange == QLatin1String("NCDEX"))
        name = QStringLiteral("NCDEX_CN01_%1.CSV").arg(businessDate.toString(QStringLiteral("ddMMyyyy")));
    else
        return {};
    // Without an import folder the bare file name is proposed.
    const QString folder = GetImportFolder(s, exchange);
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

RunResult ContractMasterImport::run(const ContractImportRequest& request, const Progress& progress) {
    if (!request.businessDate.isValid())
        return validate(Outcome::Refused, QStringLiteral("Business Date is Missing!"));
    const std::optional<ContractLayout> layout = layoutFor(request.exchange, request.newBseLayout);
    if (!layout)
        return validate(Outcome::NotRun,
                        QStringLiteral("Contract Master Import is not available for %1!").arg(request.exchange));
    return run(*layout, request, progress);
}

RunResult ContractMasterImport::run(ContractLayout layout, const ContractImportRequest& request,
                                    const Progress& progress) {
    // Checked again because this overload is public and can be called without passing through the
    // other one.
    if (!request.businessDate.isValid())
        return validate(Outcome::Refused, QStringLiteral("Business Date is Missing!"));
    if (request.file.isEmpty())
        return ended(Outcome::Refused, QStringLiteral("Information"), QStringLiteral("Specify the file to import."),
                     ui::Icon::Information);
    // An empty std::function throws when called, so a missing callback is replaced by one that
    // does nothing.
    const Progress report = progress ? progress : [](qint64) {};
    report(0);

    const std::unique_ptr<ContractReader> reader = contractReader(layout);
    const QString title = ui::applicationTitle();
    RunResult result;
    try {
        files::LineReader lines(request.file);
        // Each return or exception before the commit below leaves this transaction uncommitted.
        db::Transaction transaction(session_.db());
        // Two workstations importing at once would each miss the other's new contracts.
        session_.db().lock(QStringLiteral("CUCONTRACTS"));
        // The last argument is true for the older BSE layout alone.
        ContractTableWriter writer(session_, reader->exchange(), request.businessDate,
                                   layout == ContractLayout::BseOld);
        const files::ReadOutcome read = reader->read(
            lines,
            [&](ContractLine&& contract) {
                const qint64 before = writer.added();
                // The second argument turns false from the first bad line on, whichever side found
                // it, because the reader adds to the same list. The remaining lines are still
                // taken, so their faults are listed too.
                const QString misfit = writer.take(contract, result.badLines.isEmpty());
                // A contract can be taken without being added, so the count is compared with its
                // value before the call: progress is reported only when it has risen.
                if (!misfit.isEmpty())
                    result.badLines.add(
                        files::BadLine{lines.fileName(), contract.line.number, contract.line.text, misfit});
                else if (writer.added() > before)
                    report(writer.added());
            },
            result.badLines);
        // Tested before the bad lines, so a refusal of the whole file decides the message.
        if (read.wasRefused())
            return ended(Outcome::Refused, title, read.text);
        if (!result.badLines.isEmpty()) {
            RunResult refused = ended(Outcome::Refused, title,
                                      QStringLiteral("Nothing was imported: %1 has %2 faulty line(s).\n\n%3")
                                          .arg(request.file)
                                          .arg(result.badLines.count())
                                          .arg(result.badLines.summary()));
            // Moved only now, because the message above still needs the count and the summary.
            refused.badLines = std::move(result.badLines);
            return refused;
        }
        // The end steps work on the contract table, so the writer has to finish first, and both
        // must precede the commit to stand or fall with the import.
        writer.finish();
        runContractEndSteps(session_, reader->exchange());
        transaction.commit();
        result.rows = writer.added();
    } catch (const files::FileError& e) {
        return ended(Outcome::Failed, title, e.message());
    } catch (const std::exception& e) {
        return ended(Outcome::Failed, title, db::errorDescription(e));
    }
    // Reached only after the commit; the earlier exits return results of their own.
    result.outcome = Outcome::Done;
    result.message = ui::importDone(QStringLiteral("File Successfully Imported"));
    return result;
}

}  // namespace velto::masters
