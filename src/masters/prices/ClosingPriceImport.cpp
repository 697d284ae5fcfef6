/*
 * Turns one day's closing-price file into stored prices, or into a result that says why nothing
 * was stored. The run that takes only a request screens the exchange, the date and the data lock,
 * picks a layout and hands over to the run that takes one. That run reads the whole file into
 * memory, gathers bad lines from the readers, from repeated contracts and from its own checks, and
 * opens the importing transaction only when there are none. A PriceWriter then clears the day,
 * writes the lines in file order and finishes with the symbol prices collected on the way.
 */
#include "ClosingPriceImport.h"

#include "PriceReaders.h"
#include "PriceWriter.h"
#include "UseWorkbookReader.h"
#include "common/DataLock.h"
#include "common/DayFile.h"
#include "common/Parameters.h"
#include "masters/ContractName.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

namespace velto::masters {

namespace {

RunResult ended(Outcome outcome, ui::Message message) {
    RunResult result;
    result.outcome = outcome;
    result.message = std::move(message);
    return result;
}

RunResult failed(const QString& text) {
    return ended(Outcome::Failed, {ui::applicationTitle(), text, ui::Icon::Critical, ui::Buttons::Ok});
}

// With contractOnly two strikes of one contract share a key, so the layout's rule for repeats
// applies between them; without it "X|82.5|CE" and "X|83|CE" are two separate prices.
QString keyOf(const PriceLine& line, bool contractOnly) {
    // NMCE's lines find their contract only later: symbol and month stand for it.
    if (line.contract.isEmpty())
        return line.symbol + u'|' + QString::number(line.expiryMonth);
    if (contractOnly)
        return line.contract;
    return line.contract + u'|' + line.strike.toString() + u'|' + line.optionType;
}

// The file's prices, checked and in file order, or why the file is refused.
struct ReadFile {
    // One entry per key. readFile's index remembers positions in this list, so nothing may be
    // removed or reordered while the file is still being read.
    QList<PriceLine> lines;
    files::BadLines bad;
    std::optional<files::ReadOutcome> refused;
};

ReadFile readFile(PriceLayout layout, const PricePolicy& policy, const ClosingPriceRequest& request) {
    ReadFile read;
    QHash<QString, qsizetype> seen;  // key -> index in lines
    const auto take = [&](PriceLine&& line) {
        const QString key = keyOf(line, policy.contractOnlyKey);
        const auto earlier = seen.constFind(key);
        if (earlier == seen.constEnd()) {
            seen.insert(key, read.lines.size());
            read.lines.append(std::move(line));
            return;
        }
        PriceLine& first = read.lines[*earlier];
        switch (policy.repeats) {
        case PricePolicy::Repeats::FirstWins:
            return;
        case PricePolicy::Repeats::LastWins:
            // Overwrites in place: the lines A, B, A leave A's second price in first position,
            // then B, and the index stays right.
            first = std::move(line);
            return;
        // A repeat with the same price is dropped without a word; one with another price is
        // reported against the later line, naming the earlier one's number. The first stays in the
        // list, so a third line is compared with it too.
        case PricePolicy::Repeats::Refused:
            // One contract with two prices: which one the day should carry is not ours to guess.
            if (first.price != line.price)
                read.bad.add(
                    files::BadLine{request.file, line.line.number, line.line.text,
                                   QStringLiteral("line %1 gives this contract another price").arg(first.line.number)});
            return;
        }
    };
    files::ReadOutcome outcome;
    if (layout == PriceLayout::UseWorkbook) {
        sheet::WorkbookReader rows(request.file);
        outcome = UseWorkbookReader().read(rows, take, read.bad);
    } else {
        files::LineReader lines(request.file);
        outcome = priceReader(layout, request.tradeDate)->read(lines, take, read.bad);
    }
    if (outcome.wasRefused())
        read.refused = outcome;
    return read;
}

// NMCE names its contracts by symbol and month: each takes the commodity
// contract master's earliest expiry of that month on or after the day (not
// the month of a year gone by). False when a line finds none.
bool findNmceExpiries(const Session& s, const QDate& day, QList<PriceLine>& lines) {
    QMap<std::pair<QString, int>, QDate> earliest;
    auto q = s.db().query(QStringLiteral("SELECT SYMBOL, EXPIRYDATE FROM %1 WHERE EXPIRYDATE >= ? ORDER BY EXPIRYDATE")
                              .arg(s.table(tables::COCONTRACTS)),
                          {day});
    while (q.next()) {
        const QDate expiry = q.date(1);
        const std::pair<QString, int> key{q.text(0), expiry.month()};
        // Rows come in order of expiry, so the first one met for a symbol and month is the
        // earliest: of this year's March and next year's, the nearer stays.
        if (!earliest.contains(key))
            earliest.insert(key, expiry);
    }
    for (PriceLine& line : lines) {
        // A key the map lacks yields an invalid date, which fails the whole call. The lines before
        // it are changed by then, so the caller must drop the list on false, as run does by
        // returning.
        const QDate expiry = earliest.value({line.symbol, line.expiryMonth});
        if (!expiry.isValid())
            return false;
        line.expiry = expiry;
        line.contract = contractName(QStringLiteral("FUTCOM"), line.symbol, expiry);
        // Cleared last, since both the lookup and the contract name need it.
        line.symbol.clear();
    }
    return true;
}

// The names of the exchange's contracts, read once: a day's file is checked
// against them line by line.
QSet<QString> contractsOf(const Session& s, const QString& exchange) {
    QSet<QString> names;
    auto q = s.db().query(QStringLiteral("SELECT CONTNAME FROM %1 WHERE EXCHANGE = ? AND CONTNAME IS NOT NULL")
                              .arg(s.table(tables::CUCONTRACTS)),
                          {exchange});
    while (q.next())
        names.insert(q.text(0));
    return names;
}

// Whether the line's contract is one the master holds. The contract master
// import never adds a contract expiring on its day, so a company that first
// meets a contract on its expiry day lacks it there: such a contract of a
// pair whose lot is known counts as held.
bool inContractMaster(const QSet<QString>& known, const PriceLine& line, const QDate& day) {
    if (known.contains(line.contract))
        return true;
    // The name is split only for a contract the set lacks. The expiry must be valid and not after
    // the day: a contract missing from the master that expires a day later is refused.
    const ContractNameParts name = splitContractName(line.contract);
    return line.expiry.isValid() && line.expiry <= day && lotAndMultiplierOf(name.instrumentType, name.symbol);
}

}  // namespace

// MCX has one layout whatever the kind; USE reads the workbook for Cp and its text layout for the
// rest. BSE and NSE go by the kind and give none for one they do not list. Case counts, so "nse"
// finds no layout.
std::optional<PriceLayout> ClosingPriceImport::layoutFor(const QString& exchange, PriceFileKind kind) {
    using K = PriceFileKind;
    if (exchange == QLatin1String("MCX"))
        return PriceLayout::Mcx;
    if (exchange == QLatin1String("BSE")) {
        if (kind == K::MsBc)
            return PriceLayout::BseMsBc;
        if (kind == K::Sett)
            return PriceLayout::BseSett;
        return std::nullopt;
    }
    if (exchange == QLatin1String("USE"))
        return kind == K::Cp ? PriceLayout::UseWorkbook : PriceLayout::UseText;
    if (exchange == QLatin1String("NSE")) {
        switch (kind) {
        case K::CnFile:
            return PriceLayout::Cn;
        case K::Ps0304:
            return PriceLayout::NsePosition;
        case K::Md:
            return PriceLayout::Md;
        case K::CsvFut:
            return PriceLayout::CsvFut;
        case K::CsvOpt:
            return PriceLayout::CsvOpt;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QString ClosingPriceImport::defaultFile(const Session& s, const QString& exchange, PriceFileKind kind,
                                        const QDate& tradeDate) {
    const QString ddmmyyyy = tradeDate.toString(QStringLiteral("ddMMyyyy"));
    QString name;
    if (exchange == QLatin1String("NCDEX"))
        name = QStringLiteral("NCDEX_CN01_%1.CSV").arg(ddmmyyyy);
    else if (exchange == QLatin1String("MCX"))
        name = QStringLiteral("BC%1.CSV").arg(tradeDate.toString(QStringLiteral("yyyyMMdd")));
    else if (exchange == QLatin1String("NSE") && kind == PriceFileKind::CnFile)
        name = QStringLiteral("X_CN01_%1_1.CSV").arg(ddmmyyyy);
    else
        return {};
    const QString folder = GetImportFolder(s, exchange);
    // A file that findDayFile finds wins; otherwise a path is put together without a look at the
    // disk, so it need not exist.
    if (const std::optional<QString> found = findDayFile(folder, tradeDate, {name}))
        return *found;
    // An empty folder leaves the name alone, as the folder's backslash did.
    return folder + QDir::separator() + name;
}

// The date is checked before the data lock because the lock is asked for that very day. Exchanges
// outside the list and kinds without a layout come back with an untouched result, so no message is
// set for them.
RunResult ClosingPriceImport::run(const ClosingPriceRequest& request, const Progress& progress) {
    if (request.exchange.isEmpty())
        return {};
    static const QStringList withReaders{QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                                         QStringLiteral("USE")};
    // The exchanges without a reader have no lock rule either: nothing to refuse.
    if (!withReaders.contains(request.exchange))
        return {};
    if (!request.tradeDate.isValid())
        return ended(Outcome::Refused, {QStringLiteral("Validate"), QStringLiteral("Invalid Date"),
                                        ui::Icon::Information, ui::Buttons::Ok});
    // The other run's try block starts only later, so this check needs its own: an error while
    // asking ends the run as Failed.
    try {
        if (IsDateLocked(session_, request.tradeDate, request.userId, request.exchange))
            return ended(Outcome::Refused, {QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage),
                                            ui::Icon::Critical, ui::Buttons::Ok});
    } catch (const std::exception& e) {
        return failed(db::errorDescription(e));
    }
    const std::optional<PriceLayout> layout = layoutFor(request.exchange, request.kind);
    if (!layout)
        return {};
    return run(*layout, request, progress);
}

// Works in three stages: refusals that need no reading, then reading and checking while no lock is
// held, then lock, clear and write in one transaction. The date is checked again because this
// overload can be called directly.
RunResult ClosingPriceImport::run(PriceLayout layout, const ClosingPriceRequest& request, const Progress& progress) {
    const PricePolicy policy = pricePolicy(layout);
    const QString exchange = policy.exchange.isEmpty() ? request.exchange : policy.exchange;
    // An empty std::function throws when called, so a missing progress is replaced by one that
    // does nothing.
    const Progress report = progress ? progress : [](qint64) {};
    if (!request.tradeDate.isValid())
        return ended(Outcome::Refused, {QStringLiteral("Validate"), QStringLiteral("Invalid Date"),
                                        ui::Icon::Information, ui::Buttons::Ok});
    // A request to delete may go on without a file where the layout allows it. For the others, a
    // layout without a missingFile title refuses only an empty path here; one with a title also
    // refuses a path that is no file, in its own words.
    const bool spared = request.deletePrevious && (policy.deleteOnly || policy.deleteSparesMissingFile);
    if (policy.missingFile.title.isEmpty()) {
        if (request.file.isEmpty() && !spared)
            return ended(Outcome::Refused,
                         {QStringLiteral("Information"), QStringLiteral("Specify the file to import."),
                          ui::Icon::Information, ui::Buttons::Ok});
    } else if (!spared && (request.file.isEmpty() || !QFileInfo(request.file).isFile())) {
        return ended(Outcome::Refused, policy.missingFile);
    }
    report(0);
    try {
        db::Connection& c = session_.db();
        if (request.deletePrevious && policy.deleteOnly) {
            db::Transaction transaction(c);
            c.lock(closingPricesLock(exchange, request.tradeDate));
            PriceWriter(session_, exchange, request.tradeDate, policy).deleteDay(policy.deleteOnlyClearsSymbols);
            transaction.commit();
            return ended(Outcome::Done,
                         {QStringLiteral("Information"), QStringLiteral("Closing Rates Successfully Deleted"),
                          ui::Icon::Information, ui::Buttons::Ok});
        }

        ReadFile read = readFile(layout, policy, request);
        if (read.refused)
            return ended(Outcome::Refused, refusalMessage(layout, read.refused->code, read.refused->text));
        PriceWriter writer(session_, exchange, request.tradeDate, policy);
        const QSet<QString> known = policy.knownContractsOnly ? contractsOf(session_, exchange) : QSet<QString>();
        // Goes on after a bad line, so that the refusal counts them all. The contract master is
        // asked only about lines that fit the writer, which gives at most one reason per line
        // here.
        for (const PriceLine& line : std::as_const(read.lines)) {
            QString misfit = writer.misfit(line);
            if (misfit.isEmpty() && policy.knownContractsOnly && !inContractMaster(known, line, request.tradeDate))
                misfit = QStringLiteral("contract %1 is not in the contract master of %2").arg(line.contract, exchange);
            if (!misfit.isEmpty())
                read.bad.add(files::BadLine{request.file, line.line.number, line.line.text, misfit});
        }
        if (!read.bad.isEmpty()) {
            RunResult refused =
                ended(Outcome::Refused, {ui::applicationTitle(),
                                         QStringLiteral("Nothing was imported: %1 has %2 faulty line(s).\n\n%3")
                                             .arg(request.file)
                                             .arg(read.bad.count())
                                             .arg(read.bad.summary()),
                                         ui::Icon::Critical, ui::Buttons::Ok});
            refused.badLines = std::move(read.bad);
            return refused;
        }
        // Without this, an empty CSV would go on to clear the day and put nothing in its place.
        if ((layout == PriceLayout::CsvFut || layout == PriceLayout::CsvOpt) && read.lines.isEmpty())
            return ended(Outcome::Refused, refusalMessage(layout, NoPriceLine,
                                                          QStringLiteral("%1 holds no price line.").arg(request.file)));

        db::Transaction transaction(c);
        c.lock(closingPricesLock(exchange, request.tradeDate));
        // A layout that copies into NSE takes NSE's lock too, after its own exchange's, so it also
        // queues with an import of NSE's own file for the day.
        if (policy.nseCopy != PricePolicy::NseCopy::None)
            c.lock(closingPricesLock(QStringLiteral("NSE"), request.tradeDate));
        // Asked only under the lock, so no other run that takes it can slip in between the answer
        // and the clearing. Both returns leave before anything is written; Replace goes on.
        if (policy.asks && writer.imported()) {
            if (request.whenImported == WhenImported::Keep)
                return ended(Outcome::AlreadyDone, {});
            if (request.whenImported == WhenImported::Ask)
                return ended(Outcome::AlreadyDone,
                             {QStringLiteral("Confirm"), QStringLiteral("Rates Already Imported! Want to Reimport?"),
                              ui::Icon::None, ui::Buttons::YesNo});
        }
        // Must stand before the clearing, since a missing expiry ends the run, and before the
        // writing, which needs the contract names filled in here.
        if (layout == PriceLayout::Nmce && !findNmceExpiries(session_, request.tradeDate, read.lines))
            return ended(Outcome::Refused, {QStringLiteral("Validate"), QStringLiteral("Contract Master not Updated!"),
                                            ui::Icon::Information, ui::Buttons::Ok});
        writer.clear();
        QList<std::pair<QString, double>> lineSymbols;
        qint64 written = 0;
        for (const PriceLine& line : std::as_const(read.lines)) {
            writer.write(line);
            if (line.symbolPrice)
                lineSymbols.append({line.symbol, *line.symbolPrice});
            report(++written);
        }
        writer.finish(session_, request.companyName, lineSymbols);
        // Nothing is final before this point: an error thrown while clearing, writing or finishing
        // leaves through the handlers below without a commit.
        transaction.commit();
        RunResult result;
        result.outcome = Outcome::Done;
        if (!(policy.quietInBatch && request.batchMode))
            result.message = policy.done;
        result.rows = written;
        return result;
    } catch (const files::FileError& e) {
        return failed(e.message());
    } catch (const std::exception& e) {
        return failed(db::errorDescription(e));
    }
}

}  // namespace velto::masters
