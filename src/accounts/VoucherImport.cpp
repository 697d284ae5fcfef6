/*
 * Brings a voucher sheet into the voucher file in two steps, with a staging table between them.
 * importVoucherSheet reads the sheet, stages its lines under a new run key, resolves short codes
 * and runs the checks, all in one transaction that commits only when nothing is found. The run key
 * it returns is what ties the later calls to those lines: stagedVoucherLines shows them, and
 * proceedImportedVouchers turns them into vouchers, releases these where required and empties the
 * staging, again in one transaction. The exchange cell is staged as the sheet gave it and is split
 * into exchange and settlement only when read.
 */
#include "VoucherImport.h"

#include "VoucherAmounts.h"
#include "VoucherStore.h"

#include "common/CompanySwitch.h"
#include "common/DataLock.h"
#include "common/Dictionary.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/RowWrites.h"

#include <QFileInfo>
#include <QUuid>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

namespace velto::accounts {

namespace {

const QString kValidate = QStringLiteral("Validate");

QString user(const Session& s) { return s.vars.loginUserId.toUpper(); }

QString staging(const Session& s) { return s.table(tables::VOU_BANK_IMP); }

// The series depends on month and year alone: 05-04-2024 and 30-04-2024 both give "A0424".
QString seriesOf(const QDate& date) { return QLatin1Char('A') + date.toString(QStringLiteral("MMyy")); }

// Line numbers are shown one higher than staged, so LINENO 2 reads "3". The queries run through
// Checks::list add the same 1 in SQL.
QString lineText(qint64 lineNo) { return QString::number(lineNo + 1); }

// Puts the lines into one flat parameter list, seventeen values to a row, in the order of the
// column names given to writeRows. A value added, dropped or moved here needs the same change
// there, or the values after it land in the wrong columns.
void stage(const Session& s, const QString& run, const QList<SheetVoucherLine>& lines) {
    db::Params values;
    const QString who = user(s);
    for (const SheetVoucherLine& l : lines)
        values.add(l.type)
            .add(l.date)
            .add(QStringLiteral("UnPosted"))
            .add(l.client)
            .add(l.narration)
            .add(amountOf(l.debitPaise))
            .add(amountOf(l.creditPaise))
            .add(l.cheque)
            .add(l.exchange)
            .add(l.bankCode)
            .add(l.lineNo)
            .add(l.branch)
            .add(l.accountNo)
            .add(l.purpose)
            .add(l.reason)
            .add(who)
            .add(run);
    if (lines.isEmpty())
        return;
    loader::writeRows(s.db(), {s.owner(tables::VOU_BANK_IMP), tables::VOU_BANK_IMP.text()},
                      {"VOUTYPE", "VOUDATE", "VOUNO", "CLIENTCODE", "NARR", "DEBIT", "CREDIT", "CHQNO", "EXCHANGE",
                       "BANKCD", "LINENO", "BRANCH", "ACNO", "PURPOSE", "REASON", "USERID", "RUNKEY"},
                      values);
}

// The staged exchange cell as the exchange it names, in SQL.
QString exchangeSql(const QString& column) {
    // The SQL counterpart of exchangeOfCell: "NSE-SX" has six characters, and the first three,
    // "NSE", are kept. The two must change together, or a short code would be resolved on another
    // exchange than the one its voucher is stored under.
    return QStringLiteral("CASE WHEN %1 LIKE '%-SX' THEN SUBSTR(%1, 1, LENGTH(%1) - 3) ELSE %1 END").arg(column);
}

// A short code becomes its party code: the party of the code on the line's
// exchange, else the one party whose code it is on any exchange. An
// ambiguous code stays as it is, and the client check lists it. Without
// "Incl Branch" each line takes its client's branch.
void resolveCodes(const Session& s, const QString& run, bool includeBranch) {
    const QString fixes = s.table(tables::CUPARTYMST_FIXES);
    const QString clients = s.table(tables::CUPARTYMST);
    // A code that already is a party code is left alone, even if it is also somebody's short code.
    const QString notAParty =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 p WHERE p.PAR_CODE = %2.CLIENTCODE)").arg(clients, staging(s));
    // COALESCE takes the first answer that is not null. The first subquery has no GROUP BY, so
    // without a match it still yields a null and the second is tried; there HAVING removes the row
    // unless exactly one party has the code. A line on NSE with a short code held by one party on
    // BSE and by another on MCX gets nothing from either, and keeps its code.
    s.db().execute(
        QStringLiteral("UPDATE %1 SET CLIENTCODE = COALESCE("
                       "(SELECT MAX(f.PARTY_CD) FROM %2 f WHERE f.SHORTCODE = %1.CLIENTCODE AND f.EXCHANGE = %3), "
                       "(SELECT MAX(f.PARTY_CD) FROM %2 f WHERE f.SHORTCODE = %1.CLIENTCODE "
                       "HAVING COUNT(DISTINCT f.PARTY_CD) = 1), CLIENTCODE) "
                       "WHERE RUNKEY = ? AND CLIENTCODE IS NOT NULL AND %4")
            .arg(staging(s), fixes, exchangeSql(staging(s) + QStringLiteral(".EXCHANGE")), notAParty),
        {run});
    // Must follow the update above, since the branch is looked up by party code: a short code
    // still unresolved would find no party and set the branch to null.
    if (!includeBranch)
        s.db().execute(QStringLiteral("UPDATE %1 SET BRANCH = (SELECT MAX(p.BRANCHIND) FROM %2 p "
                                      "WHERE p.PAR_CODE = %1.CLIENTCODE) WHERE RUNKEY = ?")
                           .arg(staging(s), clients),
                       {run});
}

// Tests one staged run and writes what it finds into the two grids of the result: year, series and
// clients into codes; banks, account numbers and exchanges into banks. Each of these tests closes
// its group with an empty row, also when it found nothing, so the groups can be told apart by
// position. Findings do not stop the run, so one import lists the problems of all tests together;
// only a locked date ends it early.
class Checks {
public:
    Checks(Session& s, QString run, VoucherImportResult& r) : s_(s), run_(std::move(run)), r_(r) {}

    // True when anything was found: the import is undone.
    bool run() {
        // Has to come first: locked and exchanges both read active_. Were it still empty, no day
        // would be tested for a lock and every exchange would be listed as inactive.
        readActiveExchanges();
        finYear();
        // A locked date is reported by the message and the return value, not through found_. The
        // tests after it are skipped, so the codes grid then holds the year group alone.
        if (locked())
            return true;
        series();
        clients();
        banks();
        accountNumbers();
        exchanges();
        return found_;
    }

private:
    // The query must select three columns in grid order: the value, the reason, and the line
    // number already raised by one.
    void list(QList<CheckRow>& grid, const QString& sql, const db::Params& params) {
        auto q = s_.db().query(sql, params);
        while (q.next()) {
            grid.append({q.text(0), q.text(1), q.text(2)});
            found_ = true;
        }
        grid.append(CheckRow{});
    }

    void finYear() {
        QDate from, to;
        // The year kept for NSE applies to every line, whatever exchange the line names.
        if (auto year = s_.db().query(QStringLiteral("SELECT FINYRFROM, FINYRTO FROM %1 WHERE EXCHANGE = 'NSE'")
                                          .arg(s_.table(tables::CUPARA)));
            year.next()) {
            from = year.date(0);
            to = year.date(1);
        }
        // Both ends belong to the year: if it runs from 01-04-2024 to 31-03-2025, a line of
        // 31-03-2025 passes and one of 01-04-2025 is listed.
        for (auto q = s_.db().query(QStringLiteral("SELECT VOUDATE, LINENO FROM %1 WHERE RUNKEY = ? AND (VOUDATE < ? "
                                                   "OR VOUDATE > ?) ORDER BY LINENO")
                                        .arg(staging(s_)),
                                    {run_, from, to});
             q.next();) {
            r_.codes.append({q.date(0).toString(QStringLiteral("dd-MM-yyyy")), QStringLiteral("Not In Fin Year"),
                             lineText(q.integer(1))});
            found_ = true;
        }
        r_.codes.append(CheckRow{});
    }

    // Each staged day is tested under the lock of the exchange its lines name.
    bool locked() {
        // Cells are reduced to their exchange before they enter the set, so "NSE" and "NSE-SX" on
        // one day are tested once.
        std::set<std::pair<QDate, QString>> days;
        for (auto q = s_.db().query(
                 QStringLiteral("SELECT DISTINCT VOUDATE, EXCHANGE FROM %1 WHERE RUNKEY = ?").arg(staging(s_)), {run_});
             q.next();)
            days.insert({q.date(0), exchangeOfCell(q.text(1))});
        // An exchange without parameters is passed over here, because exchanges lists it later as
        // inactive.
        for (const auto& [day, exchange] : days)
            if (active_.contains(exchange) && IsDateLocked(s_, day, user(s_), exchange)) {
                r_.message = ui::Message{kValidate, QLatin1String(kDataLockedMessage), ui::Icon::Critical};
                return true;
            }
        return false;
    }

    void series() {
        // Works on distinct pairs of series and voucher type: receipts of twenty days in April
        // 2024 need the single pair "A0424" and "BRV". A missing pair can come from many lines, so
        // the third column shows the type instead of a line number.
        std::set<std::pair<QString, QString>> needed, defined;
        for (auto q = s_.db().query(
                 QStringLiteral("SELECT DISTINCT VOUDATE, VOUTYPE FROM %1 WHERE RUNKEY = ?").arg(staging(s_)), {run_});
             q.next();)
            needed.insert({seriesOf(q.date(0)), q.text(1)});
        for (auto q = s_.db().query(QStringLiteral("SELECT SERIES, VOUTYPE FROM %1").arg(s_.table(tables::VOU_SERIES)));
             q.next();)
            defined.insert({q.text(0), q.text(1)});
        for (const auto& pair : needed)
            if (!defined.contains(pair)) {
                r_.codes.append({pair.first, QStringLiteral("Not Define Series"), pair.second});
                found_ = true;
            }
        r_.codes.append(CheckRow{});
    }

    void clients() {
        // Relies on resolveCodes having run: what is listed is a code that is no party's, or a
        // short code that could not be resolved to one party. Lines without a client code are not
        // listed.
        list(r_.codes,
             QStringLiteral(
                 "SELECT CLIENTCODE, 'Not Define', LINENO + 1 FROM %1 WHERE RUNKEY = ? AND CLIENTCODE IS NOT NULL "
                 "AND NOT EXISTS (SELECT 1 FROM %2 p WHERE p.PAR_CODE = %1.CLIENTCODE) ORDER BY LINENO")
                 .arg(staging(s_), s_.table(tables::CUPARTYMST)),
             {run_});
    }

    void banks() {
        // Banks are looked up among the parties, like clients, but must be given by their full
        // code, since resolveCodes does not touch BANKCD. A line without a bank code is not
        // listed.
        list(r_.banks,
             QStringLiteral("SELECT BANKCD, 'Not Define', LINENO + 1 FROM %1 WHERE RUNKEY = ? AND BANKCD IS NOT NULL "
                            "AND NOT EXISTS (SELECT 1 FROM %2 p WHERE p.PAR_CODE = %1.BANKCD) ORDER BY LINENO")
                 .arg(staging(s_), s_.table(tables::CUPARTYMST)),
             {run_});
    }

    void accountNumbers() {
        QString known = QStringLiteral(
                            "EXISTS (SELECT 1 FROM %1 b WHERE b.CLIENTCODE = %2.CLIENTCODE "
                            "AND b.BANKACNO = %2.ACNO)")
                            .arg(s_.table(tables::BANKDETAILS), staging(s_));
        // One customer keeps further accounts in a table of its own, where it exists.
        if (matchesCompany(s_.vars, {QStringLiteral("XUP*")}) && TableExists(s_, QStringLiteral("BANKDETAIL_TM")))
            known += QStringLiteral(
                         " OR EXISTS (SELECT 1 FROM %1 t WHERE t.CLIENTCODE = %2.CLIENTCODE "
                         "AND t.BANKACNO = %2.ACNO)")
                         .arg(s_.table(schema::Table{"BANKDETAIL_TM"}), staging(s_));
        // The brackets around the known-account condition matter: it may hold an OR, and NOT must
        // apply to both halves. Without them, a match in the second table would list the line
        // instead of accepting it. Journals and lines without an account number are left out.
        list(r_.banks,
             QStringLiteral("SELECT CLIENTCODE %3 '-' %3 ACNO, 'Not Define', LINENO + 1 FROM %1 WHERE RUNKEY = ? "
                            "AND VOUTYPE <> 'JV' AND ACNO IS NOT NULL AND CLIENTCODE IS NOT NULL AND NOT (%2) "
                            "ORDER BY LINENO")
                 .arg(staging(s_), known, QStringLiteral("||")),
             {run_});
    }

    void readActiveExchanges() {
        auto q = s_.db().query(QStringLiteral("SELECT DISTINCT EXCHANGE FROM %1").arg(s_.table(tables::CUPARA)));
        while (q.next())
            active_.insert(q.text(0));
    }

    // An exchange the company keeps no parameters for cannot take vouchers.
    void exchanges() {
        auto q = s_.db().query(
            QStringLiteral("SELECT EXCHANGE, MIN(LINENO) FROM %1 WHERE RUNKEY = ? GROUP BY EXCHANGE").arg(staging(s_)),
            {run_});
        std::map<QString, qint64> firstLine;
        while (q.next()) {
            const QString exchange = exchangeOfCell(q.text(0));
            const auto known = firstLine.find(exchange);
            firstLine[exchange] = known == firstLine.end() ? q.integer(1) : std::min(known->second, q.integer(1));
        }
        for (const auto& [exchange, line] : firstLine)
            if (!active_.contains(exchange)) {
                r_.banks.append({exchange, QStringLiteral("Inactive Exch"), lineText(line)});
                found_ = true;
            }
        r_.banks.append(CheckRow{});
    }

    Session& s_;
    const QString run_;
    VoucherImportResult& r_;
    // The exchanges that have a row in the parameter table, as filled by readActiveExchanges.
    std::set<QString> active_;
    bool found_ = false;
};

// The staged lines of the run as vouchers, one per sheet row, in sheet order.
QList<NewVoucher> stagedVouchers(const Session& s, const QString& run) {
    // The order of the rows carries the grouping: lines of one LINENO must arrive together,
    // because a change of LINENO is what starts the next voucher. Within a sheet row the larger
    // debit comes first, so a row staged as a debit of 500.00 and a credit of 500.00 becomes one
    // voucher with the debit line on top.
    auto q = s.db().query(QStringLiteral("SELECT LINENO, VOUTYPE, VOUDATE, CLIENTCODE, NARR, DEBIT, CREDIT, CHQNO, "
                                         "EXCHANGE, BANKCD, BRANCH, ACNO, REASON FROM %1 WHERE RUNKEY = ? "
                                         "ORDER BY LINENO, DEBIT DESC")
                              .arg(staging(s)),
                          {run});
    // Read once, so that all vouchers of the run carry the same time.
    const QDateTime now = s.db().serverNow();
    QList<NewVoucher> vouchers;
    qint64 lastLine = -1;
    while (q.next()) {
        // The test for an empty list makes sure that a voucher exists before last() is used below,
        // whatever the first LINENO is.
        if (vouchers.isEmpty() || q.integer(0) != lastLine) {
            lastLine = q.integer(0);
            const auto type = VoucherType::byCode(q.text(1));
            // The exception ends in the last handler of proceedImportedVouchers, which empties the
            // staging of the run and shows the text.
            if (!type)
                throw std::runtime_error(("a staged line has no voucher type: " + q.text(1)).toStdString());
            // The header comes from the first line of the group alone; further lines of the same
            // sheet row add only their line fields.
            VoucherHeader h;
            h.type = *type;
            h.date = q.date(2);
            // Exchange and settlement are both taken from the same raw cell: "NSE-SX" gives the
            // exchange "NSE" and the settlement "NCUR".
            h.exchange = exchangeOfCell(q.text(8));
            h.settlement = settlementOfCell(q.text(8));
            h.series = seriesOf(h.date);
            h.branch = q.text(10);
            h.now = now;
            if (type->isJournal()) {
                h.billDate = h.date;
            } else {
                h.bankCash = q.text(9);
                h.reason = q.text(12);
                h.narrationTwice = true;
            }
            vouchers.append({h, {}});
        }
        VoucherLine line;
        line.code = q.text(3);
        line.narration = q.text(4);
        line.debit = QString::number(q.number(5), 'f', 2);
        line.credit = QString::number(q.number(6), 'f', 2);
        line.cheque = q.text(7);
        line.bankAccount = q.text(11);
        vouchers.last().lines.append(line);
    }
    return vouchers;
}

// The staged lines of the run that the vouchers hold already: the same
// cheque (as the voucher file keeps it, a number), date, client and amount.
// "Line 3: cheque 123456, 05-04-2024, C001, Cr 1500.50". The vouchers of
// the sheet's days and clients are read once and matched here.
QStringList linesInTheVouchers(const Session& s, const QString& run) {
    using Line = std::tuple<QDate, QString, qint64, qint64, int>;
    // Amounts are held in whole paise, so that equal amounts compare equal, which is not certain
    // for doubles.
    std::set<Line> held;
    {
        const QString ofRun = QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE RUNKEY = ?");
        // The two IN conditions fetch more than is needed, any client of the sheet on any day of
        // the sheet; the exact match of all five values is made against the set.
        auto q = s.db().query(QStringLiteral("SELECT v.VOUDATE, v.CLIENTCODE, v.DEBIT, v.CREDIT, v.CHQNO FROM %1 v "
                                             "WHERE v.VOUDATE IN (%2) AND v.CLIENTCODE IN (%3)")
                                  .arg(s.table(tables::VOUFILE), ofRun.arg(QStringLiteral("VOUDATE"), staging(s)),
                                       ofRun.arg(QStringLiteral("CLIENTCODE"), staging(s))),
                              {run, run});
        while (q.next())
            held.insert({q.date(0), q.text(1), paise(q.number(2)), paise(q.number(3)), int(q.integer(4))});
    }
    QStringList out;
    if (held.empty())
        return out;
    auto q = s.db().query(QStringLiteral("SELECT LINENO, CHQNO, VOUDATE, CLIENTCODE, DEBIT, CREDIT FROM %1 "
                                         "WHERE RUNKEY = ? ORDER BY LINENO, DEBIT DESC")
                              .arg(staging(s)),
                          {run});
    while (q.next()) {
        const qint64 debit = paise(q.number(4)), credit = paise(q.number(5));
        // A cheque text that yields no number counts as 0, and so matches a voucher line whose
        // cheque number reads as 0. Such lines are told apart by date, client and amounts alone.
        if (!held.contains({q.date(2), q.text(3), debit, credit, chequeOf(q.text(1)).value_or(0)}))
            continue;
        QString text = QStringLiteral("Line %1: ").arg(lineText(q.integer(0)));
        if (!q.text(1).isEmpty())
            text += QStringLiteral("cheque %1, ").arg(q.text(1));
        out << text + QStringLiteral("%1, %2, %3 %4")
                          .arg(q.date(2).toString(QStringLiteral("dd-MM-yyyy")), q.text(3),
                               debit != 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"),
                               QString::number(amountOf(debit != 0 ? debit : credit), 'f', 2));
    }
    return out;
}

// What the desk is asked before a sheet whose lines the vouchers hold is
// posted again: a second import of one sheet posted it twice.
ui::Message postAgainQuestion(const QString& sheet, const QStringList& lines) {
    // Keeps the question short: of 14 lines the first ten are listed, followed by "and 4 more".
    // With ten or fewer nothing is added.
    const int shown = 10;
    QStringList listed = lines.mid(0, shown);
    if (lines.size() > shown)
        listed << QStringLiteral("and %1 more").arg(lines.size() - shown);
    return {QStringLiteral("Voucher Imp"),
            QStringLiteral("%1 was imported before: %2 of its lines are in the vouchers already.\n%3\n"
                           "Post it again?")
                .arg(QFileInfo(sheet).fileName())
                .arg(lines.size())
                .arg(listed.join(QLatin1Char('\n'))),
            ui::Icon::Question, ui::Buttons::YesNo};
}

// Shared by the two ways in which another Proceed shows itself: the named lock is refused, or the
// database reports the resource as busy.
ui::Message busySheets() {
    return {QStringLiteral("Validate"), QStringLiteral("Voucher Import is in progress on another workstation!"),
            ui::Icon::Information};
}

}  // namespace

QString exchangeOfCell(const QString& cell) {
    return cell.endsWith(QLatin1String("-SX")) ? cell.left(cell.size() - 3) : cell;
}

// Needs the cell as staged, not one already passed through exchangeOfCell, because the suffix
// selects the segment: "BSE-SX" gives "BCUR", but "BSE" gives "BSE". A cell that is not in the
// table comes back unchanged, suffix included.
QString settlementOfCell(const QString& cell) {
    static const QHash<QString, QString> segments{{QStringLiteral("NSE-SX"), QStringLiteral("NCUR")},
                                                  {QStringLiteral("BSE-SX"), QStringLiteral("BCUR")},
                                                  {QStringLiteral("MCX-SX"), QStringLiteral("MCUR")}};
    return segments.value(cell, cell);
}

// An empty key means that there is no earlier run, as on a first import, and nothing is deleted.
void clearVoucherStaging(const Session& s, const QString& run) {
    if (!run.isEmpty())
        s.db().execute(QStringLiteral("DELETE FROM %1 WHERE RUNKEY = ?").arg(staging(s)), {run});
}

VoucherImportResult importVoucherSheet(Session& s, const VoucherImportRequest& request) {
    VoucherImportResult result;
    // Emptied for good first, so that nothing of an earlier sheet waits for
    // Proceed whatever becomes of this one.
    clearVoucherStaging(s, request.previousRun);
    const SheetReading sheet = readVoucherSheet(request.path, request.layout, request.includeBranch);
    // Set before the refusal is looked at, so the count is returned for a refused sheet too.
    result.records = sheet.records;
    if (sheet.refusal) {
        result.message = sheet.refusal;
        return result;
    }
    // BRV lines are summed by their credit into the second total, all other types by their debit
    // into the first. A BRV debit of 200 or a BPV credit of 200 enters neither. The totals are
    // returned even when the checks undo the staging.
    for (const SheetVoucherLine& l : sheet.lines) {
        if (l.type == QLatin1String("BRV"))
            result.secondTotalPaise += l.creditPaise;
        else
            result.firstTotalPaise += l.debitPaise;
    }
    // Each import stages under a key of its own: two at once, by one user
    // or two, never mix their lines.
    const QString run = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Covers staging, resolving and checking together. There is no handler here, so a database
    // failure goes on to the caller.
    db::Transaction work(s.db());
    stage(s, run, sheet.lines);
    resolveCodes(s, run, request.includeBranch);
    // The findings outlive the rollback, because the grids are in result and not in the database.
    if (Checks(s, run, result).run())
        return result;  // rolled back
    work.commit();
    result.staged = true;
    // The key is handed out only after the commit, so a caller never gets one for lines that were
    // undone.
    result.run = run;
    result.message =
        ui::Message{QStringLiteral("Import"), QStringLiteral("Successfully Imported the File"), ui::Icon::Information};
    return result;
}

QList<QStringList> stagedVoucherLines(const Session& s, const QString& run) {
    // Sorted like the query of stagedVouchers, so the lines are shown in the order in which they
    // will become vouchers.
    auto q = s.db().query(QStringLiteral("SELECT BANKCD, VOUDATE, CLIENTCODE, CHQNO, NARR, VOUTYPE, DEBIT, CREDIT, "
                                         "LINENO FROM %1 WHERE RUNKEY = ? ORDER BY LINENO, DEBIT DESC")
                              .arg(staging(s)),
                          {run});
    QList<QStringList> rows;
    while (q.next())
        rows.append({q.text(0), q.date(1).toString(QStringLiteral("dd-MM-yyyy")), q.text(2), q.text(3), q.text(4),
                     q.text(5), QString::number(q.number(6), 'f', 2), QString::number(q.number(7), 'f', 2),
                     lineText(q.integer(8))});
    return rows;
}

// Ends in one of three ways. When the vouchers are stored, the staging is emptied with them. When
// the desk must be asked or another workstation is busy, nothing is written and the staged lines
// stay, so the same run can be sent again, with postAgain set after a yes. On any other failure
// the staging is emptied and the sheet has to be imported anew.
ProceedResult proceedImportedVouchers(Session& s, const ProceedRequest& request) {
    ProceedResult result;
    try {
        // One answer, the one for NSE, decides for the whole sheet whether its vouchers are
        // released.
        const bool release = releasesOnSave(s, QStringLiteral("NSE"));
        db::Connection& c = s.db();
        db::Transaction work(c);
        // Held from the test for lines posted before to the commit: two
        // workstations proceeding one sheet would each find it new.
        if (!c.dialect().tryLock(c, QStringLiteral("voucher-sheets"))) {
            result.message = busySheets();
            return result;
        }
        if (!request.postAgain) {
            if (const QStringList posted = linesInTheVouchers(s, request.run); !posted.isEmpty()) {
                result.question = postAgainQuestion(request.sheet, posted);
                return result;  // rolled back, the sheet still staged
            }
        }
        QList<NewVoucher> vouchers = stagedVouchers(s, request.run);
        storeVouchers(s, work, vouchers);
        // Deleted in the same transaction that stores the vouchers, so a committed run has no
        // staged lines left, and a second Proceed with its key finds nothing to post.
        clearVoucherStaging(s, request.run);
        if (release) {
            // Built only after storeVouchers, because a key needs the control number of its
            // voucher, which stagedVouchers does not set.
            QList<VoucherKey> keys;
            for (const NewVoucher& v : vouchers)
                keys.append(
                    {v.header.date, v.header.type.code, v.header.exchange, v.header.controlNo, v.header.series});
            result.voucherNos = releaseVouchers(s, work, keys, ReleaseNumbering::Series);
        }
        work.commit();
        result.vouchers = int(vouchers.size());
        result.message =
            ui::Message{QStringLiteral("Message"), QStringLiteral("Successfully Inserted"), ui::Icon::Information};
    } catch (const VoucherRefused& e) {
        // The transaction was declared inside the try block and has ended by the time a handler
        // runs, so this delete is not rolled back along with it.
        clearVoucherStaging(s, request.run);
        result.message = ui::Message{QStringLiteral("Error"), e.message().text, ui::Icon::Critical};
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: another
        // workstation's Proceed meets this one's begin as ORA-00054.
        if (e.is(db::ora::ResourceBusy)) {
            result.message = busySheets();
            // Returns before the clearing below, so the staged lines are kept for another attempt.
            return result;
        }
        clearVoucherStaging(s, request.run);
        result.message = ui::Message{QStringLiteral("Error"), QString::fromStdString(e.what()), ui::Icon::Critical};
    } catch (const std::exception& e) {
        clearVoucherStaging(s, request.run);
        result.message = ui::Message{QStringLiteral("Error"), QString::fromStdString(e.what()), ui::Icon::Critical};
    }
    return result;
}

}  // namespace velto::accounts
