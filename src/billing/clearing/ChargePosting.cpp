/*
 * Posts the clearing, pledge or re-pledge charges of the charge work table to the ledger, with
 * their GST and, where the type has one, a register row. Every check and the reading of the
 * charges come before the transaction, so a refusal changes no posting. Inside it the earlier
 * postings of the same date and exchange go first, then the charges are staged in a second work
 * table. The register and the ledger lines are both selected from that table, which keeps their
 * amounts and invoice numbers alike. A delete-only run stops after the removal.
 */
#include "ChargePosting.h"

#include "billing/GstSplit.h"
#include "billing/WorkRowNumbers.h"
#include "common/Counters.h"
#include "common/DataLock.h"
#include "common/LedgerPosting.h"
#include "common/ParameterRow.h"
#include "common/Rounding.h"
#include "common/TaxRates.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QLocale>
#include <QMap>
#include <cmath>

namespace velto::billing::clearing {

namespace {

const QString kPostWork = QStringLiteral("VT_CHARGE_POSTING");
// The order in which stageCharges writes each row's values. The table also has a CONTROLNO column,
// left out here because numberWorkRows fills it after the rows are written.
const QStringList kPostColumns = {"ENTRYKEY", "CLIENTCODE", "CHARGE",       "FUT_TURN",      "OPT_TURN",  "FUT_CHRG",
                                  "OPT_CHRG", "BRCODE",     "CLIENT_STATE", "DEALING_STATE", "GSTREG_NO", "NARR",
                                  "BILLNO",   "GST1_AC",    "GST1",         "GST2_AC",       "GST2",      "CGST",
                                  "SGST",     "IGST",       "UTT",          "NET",           "GSTNO",     "GSTBILLNO"};

const QString kDateForm = QStringLiteral("dd-MM-yyyy");

ui::Message validate(const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), text, icon};
}

RunResult ended(Outcome outcome, const QString& title, const QString& text, ui::Icon icon, qint64 rows = 0) {
    RunResult result;
    result.outcome = outcome;
    result.message = {title, text, icon};
    result.rows = rows;
    return result;
}

RunResult refused(const ui::Message& message) {
    return ended(Outcome::Refused, message.title, message.text, message.icon);
}

// One client's charge as the work table and the masters give it.
struct Source {
    QString client;
    double charge = 0, futTurn = 0, optTurn = 0, futCharge = 0, optCharge = 0;
    // clientState falls back to the exchange's default state when the client has none, and
    // dealingState does so when the branch has none. Either is empty only if the default is
    // missing too.
    QString branch, clientState, dealingState, ut, gstRegistration;
};

// Only charges above 1 are taken; a charge of exactly 1 is left out. The order by client code
// fixes the order in which invoice serials are handed out.
QList<Source> sources(const Session& s, const QString& exchange) {
    // The union-territory flag is that of the client's own state: a client
    // on the company's default state counts as "N".
    db::Query q = s.db().query(
        QStringLiteral("SELECT w.CLIENTCODE, w.TOT_CHRG, COALESCE(w.FUT_TURN, 0), COALESCE(w.OPT_TURN, 0), "
                       "COALESCE(w.FUT_CHRG, 0), COALESCE(w.OPT_CHRG, 0), c.BRANCHIND, "
                       "COALESCE(c.GSTSTATECODE, p.DEF_STCODE), COALESCE(b.STCODE, p.DEF_STCODE), "
                       "COALESCE(st.UT, 'N'), c.GSTREGNO FROM %1 w JOIN %2 c ON c.PAR_CODE = w.CLIENTCODE "
                       "JOIN %3 p ON p.EXCHANGE = ? LEFT JOIN %4 b ON b.CODE = c.BRANCHIND "
                       "LEFT JOIN %5 st ON st.STATEID = c.GSTSTATECODE WHERE w.TOT_CHRG > 1 ORDER BY w.CLIENTCODE")
            .arg(QString::fromLatin1(kChargeWorkTable), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                 s.table(tables::BRANCHMST), s.table(tables::STATEMST)),
        {exchange});
    QList<Source> found;
    while (q.next())
        found.append({q.text(0), q.number(1), q.number(2), q.number(3), q.number(4), q.number(5), q.text(6), q.text(7),
                      q.text(8), q.text(9), q.text(10)});
    return found;
}

// The period is that of the charge, not the posting date. A pledge charge reads "PLEDGE
// CHARGE(from to to)", and stageCharges adds a hyphen and the client code.
QString narrationBase(const ChargePostingRequest& r) {
    const QString range =
        QStringLiteral("(%1 to %2)").arg(r.charge.from.toString(kDateForm), r.charge.to.toString(kDateForm));
    if (r.type == QLatin1String("PLEDGE"))
        return r.type + QStringLiteral(" CHARGE") + range;
    if (r.type == QLatin1String("P-RPLG"))
        return QStringLiteral("Being Pledge/ Re-pledge  Charge") + range;
    return QStringLiteral("CLEARING CHARGE") + range;
}

// The register of a charge type; none for the pledge and re-pledge charge.
std::optional<schema::Table> registerOf(const QString& type) {
    if (type == QLatin1String("TXN"))
        return tables::CLEARING_DATEWISE;
    if (type == QLatin1String("PLEDGE"))
        return tables::PLEDGE_DATEWISE_NEW;
    return std::nullopt;
}

// Clears what an earlier run posted for the same type, date and exchange, for one client when the
// request names one. Without this step a second posting would add to the first instead of
// replacing it.
void removeEarlier(const Session& s, LedgerJournal& journal, const ChargePostingRequest& r) {
    const QString prefix = chargePrefix(r.type);
    if (const auto book = registerOf(r.type)) {
        QString sql = QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND EXCH = ?").arg(s.table(*book));
        db::Params params{r.postingDate, r.charge.exchange};
        if (!r.charge.client.isEmpty()) {
            sql += QStringLiteral(" AND CLIENTCODE = ?");
            params.add(r.charge.client);
        }
        s.db().execute(sql, params);
    }
    // Older versions took every exchange's pledge postings of the date with
    // the one reposted; each exchange keeps its own.
    BookRows lines{QStringLiteral("BILLNO LIKE ? AND VALUE_DATE = ? AND TRN_TYPE = 'C' AND EXCHANGE = ?"),
                   {prefix + QStringLiteral("-%"), r.postingDate, r.charge.exchange}};
    if (!r.charge.client.isEmpty()) {
        // A client's posting has two sides. His own lines carry him in PARTY_CD, while the control
        // and tax account lines name him in ETAX_CLIENT. Testing one column alone would leave half
        // of the entry in the ledger.
        lines.ledger += QStringLiteral(" AND (PARTY_CD = ? OR ETAX_CLIENT = ?)");
        lines.ledgerParams.add(r.charge.client).add(r.charge.client);
    }
    journal.remove(lines);
}

// Works out each client's taxes, invoice number and texts once, so that the register and the
// ledger only copy them. Must run inside the posting's transaction, since the invoice serials are
// reserved only until its commit.
void stageCharges(Session& s, const ChargePostingRequest& r, const QList<Source>& found) {
    db::Connection& c = s.db();
    const QDate day = r.postingDate;
    const GstRates rates{GetCgstRate(s, day, r.charge.exchange), GetSgstRate(s, day, r.charge.exchange),
                         GetIgstRate(s, day, r.charge.exchange), GetUttRate(s, day, r.charge.exchange)};
    const QString prefix = chargePrefix(r.type);
    const QString base = narrationBase(r);
    // The C locale keeps the month in English on every workstation, so the invoice number does not
    // depend on the user's language.
    const QString month = QLocale::c().toString(day, QStringLiteral("MMMyy")).toUpper();
    // One draw per dealing state: the serial is reserved until the commit,
    // and the run's clients are numbered on from it in client order.
    QMap<QString, double> nextSerial;
    for (const Source& src : found)
        if (!nextSerial.contains(src.dealingState))
            nextSerial[src.dealingState] = NextGstBillNo(s, prefix, src.dealingState, day.toString(kDateForm));
    c.execute(QStringLiteral("DELETE FROM %1").arg(kPostWork));
    {
        loader::TableWriter w(c, {{}, kPostWork}, kPostColumns);
        for (const Source& src : found) {
            // If a state's draw gives 101, its first client takes 101 and the next of that state
            // 102. Clients of other states in between do not use up its numbers.
            const double serial = nextSerial[src.dealingState]++;
            const double charge = std::abs(src.charge);
            const GstSplit split = gstSplit(src.clientState, src.dealingState, src.ut, rates);
            // The account is left blank when the rate is 0. stageLines posts a tax only where the
            // account column is filled, so this keeps lines of 0 out of the ledger.
            const bool firstLine = !split.first.isEmpty() && split.firstRate != 0;
            const bool secondLine = !split.second.isEmpty() && split.secondRate != 0;
            const double first = taxOn(charge, split.firstRate);
            const double second = taxOn(charge, split.secondRate);
            const GstSplit::Columns taxes = split.columns(first, second);
            // The entry key is the same for all lines of one client, which makes his charge and
            // taxes a single ledger entry.
            w.text(prefix + QLatin1Char('/') + src.client);
            w.text(src.client);
            w.number(charge);
            w.number(src.futTurn);
            w.number(src.optTurn);
            w.number(src.futCharge);
            w.number(src.optCharge);
            w.text(src.branch);
            w.text(src.clientState);
            w.text(src.dealingState);
            w.text(src.gstRegistration);
            w.text(base + QLatin1Char('-') + src.client);
            // Client C100 on the fifth of July gives "TXN-C100/0507-NSE". It must begin with the
            // prefix and a hyphen, as removeEarlier finds the lines by them. The longest prefix
            // with a code of ten characters and an exchange of three fills the column's 25
            // characters exactly.
            w.text(QStringLiteral("%1-%2/%3-%4")
                       .arg(prefix, src.client, day.toString(QStringLiteral("ddMM")), r.charge.exchange));
            w.text(firstLine ? split.first : QString());
            w.number(first);
            w.text(secondLine ? split.second : QString());
            w.number(second);
            for (const double v : {taxes.cgst, taxes.sgst, taxes.igst, taxes.utt})
                w.number(v);
            // A charge of 1000 with two taxes of 90 gives a net of 1180, the same total that
            // stageLines debits to the client.
            w.number(charge + first + second);
            w.number(serial);
            w.text(QStringLiteral("%1%2%3/%4").arg(prefix, src.dealingState, month).arg(serial, 0, 'f', 0));
            w.endRow();
        }
        // The rows must be complete before the control numbers are drawn for them below.
        w.finish();
    }
    // One control number per charge, drawn in one statement.
    numberWorkRows(s, kPostWork, kPostColumns, found.size());
}

// Copies the staged rows, so it must run after stageCharges. The pledge and re-pledge charge has
// no register and writes nothing.
void writeRegister(const Session& s, const ChargePostingRequest& r) {
    const auto book = registerOf(r.type);
    if (!book)
        return;
    const bool clearing = r.type == QLatin1String("TXN");
    // Only the clearing register takes the turnovers and the charge of each segment. This list and
    // its "w." twin below must keep the same columns in the same order.
    const QString turnovers = clearing ? QStringLiteral("FUT_TURN, OPT_TURN, FUT_CHRG, OPT_CHRG, ") : QString();
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (EXCH, WDATE, DATEFR, DATETO, CLIENTCODE, %2GROSS, CGST, SGST, IGST, UTT, NET, "
                       "CLIENT_STATECD, DEALING_STATECD, GSTNO, GSTBILLNO) SELECT ?, ?, ?, ?, w.CLIENTCODE, %3"
                       "w.CHARGE, w.CGST, w.SGST, w.IGST, w.UTT, w.NET, w.CLIENT_STATE, w.DEALING_STATE, w.GSTNO, "
                       "w.GSTBILLNO FROM %4 w")
            .arg(s.table(*book), turnovers,
                 clearing ? QStringLiteral("w.FUT_TURN, w.OPT_TURN, w.FUT_CHRG, w.OPT_CHRG, ") : QString(), kPostWork),
        {r.charge.exchange, r.postingDate, r.charge.from, r.charge.to});
}

// Builds each client's entry so that it balances. For a charge of 1000 and taxes of 90 and 90, the
// client is debited 1000, 90 and 90, while the control account is credited 1000 and the two tax
// accounts 90 each.
void stageLines(const Session& s, LedgerJournal& journal, const ChargePostingRequest& r) {
    // Read once from the server, so all lines of the run carry the same change date and time,
    // whatever the workstation's clock says.
    const QDateTime now = s.db().dialect().serverNow(s.db());
    // These names match the tail of the SELECT below by position, from the client named on the
    // company's side to the GST registration. A column added to one must be added at the same
    // place in the other.
    const QStringList more = {
        "ETAX_CLIENT", "BROK",   "BRCODE",   "CLIENT_STATECD", "DEALING_STATECD", "GSTNO",
        "GSTBILLNO",   "USERID", "CHNGDATE", "CHNGTIME",       "MACHINEIP",       "GST_TAXABLE_AMT",
        "P_CGST",      "P_SGST", "P_IGST",   "P_UTT",          "GSTREG_NO"};
    // One kind of line over the work table `w` where `condition` holds:
    // its account, narration, debit and credit, the client named on the
    // company's side, the taxable value on a GST line, and the invoice
    // columns on the client's charge line.
    const auto line = [&](const QString& account, const db::Params& accountParams, const QString& narration,
                          const QString& debit, const QString& credit, const QString& counter, const QString& brok,
                          bool invoice, const QString& condition) {
        // The parameters follow the question marks from left to right. accountParams sits second
        // because only a fixed account is a placeholder; an account taken from a column of the
        // work table brings no parameter.
        db::Params params{r.postingDate};
        params.append(accountParams)
            .add(r.charge.exchange)
            .add(r.postingDate)
            .add(s.vars.loginUserId.toUpper())
            .add(now.date())
            .add(now.time().toString(QStringLiteral("HH:mm:ss")))
            .add(s.vars.machineIp);
        journal.addSelected(
            QStringLiteral("SELECT w.ENTRYKEY, ?, %1, ?, NULL, %2, w.BILLNO, ?, %3, %4, 'C', w.CONTROLNO, %5, %6, "
                           "w.BRCODE, w.CLIENT_STATE, w.DEALING_STATE, w.GSTNO, w.GSTBILLNO, ?, ?, ?, ?, %7 "
                           "FROM %8 w WHERE %9")
                .arg(account, narration, debit, credit, counter, brok,
                     invoice ? QStringLiteral("w.CHARGE, w.CGST, w.SGST, w.IGST, w.UTT, w.GSTREG_NO")
                             : QStringLiteral("NULL, NULL, NULL, NULL, NULL, NULL"),
                     kPostWork, condition),
            params, more);
    };
    const QString all = QStringLiteral("1 = 1");
    line("?", {r.controlAccount}, "w.NARR", "0", "w.CHARGE", "w.CLIENTCODE", "NULL", false, all);
    // Each tax gives two lines, a credit to its account and a debit to the client. Both have the
    // same condition, so either both are posted or neither is.
    for (const char* n : {"1", "2"}) {
        const QString account = QStringLiteral("w.GST%1_AC").arg(QLatin1String(n));
        const QString tax = QStringLiteral("w.GST%1").arg(QLatin1String(n));
        const QString written = account + QStringLiteral(" IS NOT NULL");
        line(account, {}, "w.NARR", "0", tax, "w.CLIENTCODE", "w.CHARGE", false, written);
        line("w.CLIENTCODE", {}, QStringLiteral("SUBSTR(%1, 1, 5) || w.NARR").arg(account), tax, "0", "NULL", "NULL",
             false, written);
    }
    // The only line with the invoice columns filled. A sum of the taxable amount or of a tax over
    // the entry's lines therefore counts each client's figures once.
    line("w.CLIENTCODE", {}, "w.NARR", "w.CHARGE", "0", "NULL", "NULL", true, all);
}

}  // namespace

// Used both to build the bill numbers and to find them for removal, so changing a prefix would
// leave lines posted under the old one out of reach of a repost. A type other than the two tested
// gets "TXN".
QString chargePrefix(const QString& type) {
    if (type == QLatin1String("PLEDGE"))
        return QStringLiteral("PLG");
    if (type == QLatin1String("P-RPLG"))
        return QStringLiteral("PRPLG");
    return QStringLiteral("TXN");
}

RunResult postCharges(Session& s, const ChargePostingRequest& r) {
    if (r.postingDateText.trimmed().isEmpty())
        return refused(validate(QStringLiteral("Posting Date is Missing")));
    if (r.controlAccount.isEmpty())
        return refused(validate(QStringLiteral("Control Code is Missing")));
    if (!r.charge.from.isValid())
        return refused(validate(QStringLiteral("Trade Date is Missing")));
    // A blank date was answered above; this catches text that was entered but gave no valid date.
    if (!r.postingDate.isValid())
        return refused(validate(QStringLiteral("Invalid Date")));
    if (IsVoucherDateLocked(s, r.charge.exchange, r.postingDate, s.vars.loginUserId))
        return refused(validate(QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "),
                                ui::Icon::Critical));
    const ParameterRow year = ParameterRow::required(s, r.charge.exchange, {"FINYRFROM", "FINYRTO"});
    // Both ends of the financial year are allowed as posting dates.
    if (r.postingDate < year.date(QStringLiteral("FINYRFROM")) || r.postingDate > year.date(QStringLiteral("FINYRTO")))
        return refused(validate(QStringLiteral("Date should be in Financial Year!")));
    // Older versions posted whatever the work table held, also another
    // type's, exchange's, period's or client's charges, or none at all
    // after deleting the date's postings.
    if (!r.deleteOnly && (!r.lastShow || !r.lastShow->matches(r.type, r.charge)))
        return refused(validate(QStringLiteral("Show the charges again before posting.")));

    QList<Source> found;
    if (!r.deleteOnly) {
        found = sources(s, r.charge.exchange);
        // One client without a dealing state refuses the whole run, and the message names all such
        // clients. The state is needed for the invoice serial and is part of the invoice number.
        QStringList stateless;
        for (const Source& src : found)
            if (src.dealingState.isEmpty())
                stateless << src.client;
        if (!stateless.isEmpty())
            return refused(validate(QStringLiteral("GST State Code Missing for Client(s): ") +
                                    stateless.join(QStringLiteral(", "))));
    }
    LedgerJournal::prepare(s);
    {
        db::Connection& c = s.db();
        c.dialect().replaceTempTable(
            c, kPostWork,
            db::parseColumnList(QStringLiteral(
                "(ENTRYKEY VARCHAR2(100), CLIENTCODE VARCHAR2(10), CHARGE NUMBER(14,2), FUT_TURN NUMBER(20,2), "
                "OPT_TURN NUMBER(20,2), FUT_CHRG NUMBER(14,2), OPT_CHRG NUMBER(14,2), BRCODE VARCHAR2(10), "
                "CLIENT_STATE VARCHAR2(10), DEALING_STATE VARCHAR2(10), GSTREG_NO VARCHAR2(25), NARR VARCHAR2(200), "
                "BILLNO VARCHAR2(25), GST1_AC VARCHAR2(20), GST1 NUMBER(14,2), GST2_AC VARCHAR2(20), "
                "GST2 NUMBER(14,2), CGST NUMBER(14,2), SGST NUMBER(14,2), IGST NUMBER(14,2), UTT NUMBER(14,2), "
                "NET NUMBER(14,2), GSTNO NUMBER(9), GSTBILLNO VARCHAR2(50), CONTROLNO NUMBER(14))")));
    }
    db::Transaction transaction(s.db());
    LedgerJournal journal(s, transaction, LockRule::Vouchers);
    // Comes before the staging so that the new lines, which share the bill number pattern, are not
    // among those removed.
    removeEarlier(s, journal, r);
    // With no charge above 1 to post, the removal alone is committed and the result reports 0
    // rows.
    if (!r.deleteOnly && !found.isEmpty()) {
        stageCharges(s, r, found);
        writeRegister(s, r);
        stageLines(s, journal, r);
    }
    // The journal is closed before the commit so that its lines are committed together with the
    // register and the removal.
    journal.close();
    transaction.commit();
    if (r.deleteOnly)
        return ended(Outcome::Done, QStringLiteral("Message"), QStringLiteral("Deleted Successfully"),
                     ui::Icon::Information);
    // The row count is the number of clients charged, not of ledger lines.
    return ended(Outcome::Done, QStringLiteral("Message"), QStringLiteral("Posted Successfully"), ui::Icon::Information,
                 found.size());
}

}  // namespace velto::billing::clearing
