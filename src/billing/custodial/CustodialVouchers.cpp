/*
 * Turns a day's custodial charge rows into ledger vouchers, and copies GST bill numbers from the
 * contract register onto the rows. The posting matches each row to a register line, sums the
 * matched rows into vouchers in memory, stages those in a session work table, numbers them there
 * and has the journal add ledger lines by SELECT from that table. The work table must have been
 * created beforehand. Accounts are checked before anything is staged, and the transaction is not
 * committed here.
 */
#include "CustodialVouchers.h"

#include "billing/WorkRowNumbers.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QMap>

namespace velto::billing {

namespace {

const QString kWork = QStringLiteral("VT_CUSTODIAL_VOUCHERS");
// The order in which postVouchers writes each row's cells; the two must change together. CONTROLNO
// exists in the table but is left out here, since the writer does not supply it.
const QStringList kWorkColumns = {"ENTRYKEY",       "CLIENTCODE", "NAME",     "CLIENT_STATE", "DEALING_STATE",
                                  "DEALING_BRANCH", "GSTBILLNO",  "GSTREGNO", "BILLNO",       "DEBIT",
                                  "BROK",           "STAX",       "SBC",      "KKC",          "CGST",
                                  "SGST",           "IGST",       "UTT",      "TRXN",         "SEBI",
                                  "STAMP",          "TAXABLE"};

double round2(double x) { return roundDecimal(x, 2); }

struct Voucher {
    QString client, clientState, dealingState, dealingBranch, gstBillNo, gstRegNo;
    double debit = 0, brok = 0, stax = 0, sbc = 0, kkc = 0, cgst = 0, sgst = 0, igst = 0, utt = 0, trxn = 0, sebi = 0,
           stamp = 0;
    // Sums are kept unrounded and rounded once at staging. The GST on brokerage, transaction
    // charge and SEBI fee is merged per tax, so cgst of 9.00, 0.18 and 0.02 adds 9.20 and later
    // gives a single CGST line.
    void add(const CustodialRow& r) {
        debit += r.debit;
        brok += r.brok;
        stax += r.stax;
        sbc += r.sbc.value_or(0);
        kkc += r.kkc.value_or(0);
        cgst += r.cgst + r.trxnCgst + r.sebiCgst;
        sgst += r.sgst + r.trxnSgst + r.sebiSgst;
        igst += r.igst + r.trxnIgst + r.sebiIgst;
        utt += r.utt + r.trxnUtt + r.sebiUtt;
        trxn += r.trxn.value_or(0);
        sebi += r.sebi.value_or(0);
        stamp += r.stamp.value_or(0);
    }
};

bool sameLine(const CustodialRow& row, const RegisterLine& l) {
    return l.client == row.client && l.contract == row.contract && l.optionType == row.optionType &&
           roundDecimal(l.strike, 2) == roundDecimal(row.strike, 2);
}

// The first charge whose account is missing, named as the parameters screen names it.
QString missingAccount(const Voucher& v, const CustodialAccounts& a) {
    // Amounts are tested as they will be staged: 0.004 rounds to 0.00 and needs no account. The
    // GST amounts are not tested, because their accounts are built from the tax name and the
    // dealing state rather than read from the parameters.
    if (round2(v.brok) != 0 && a.brokerage.isEmpty())
        return QStringLiteral("Brokerage Account Code is Missing in Parameters!");
    const std::pair<double, std::pair<const QString*, const char*>> charges[] = {
        {v.trxn, {&a.trxn, "NSETAXCD"}}, {v.sebi, {&a.sebi, "SEBI_CONTROL"}}, {v.stamp, {&a.stamp, "STAMPDUTYCONTROL"}},
        {v.stax, {&a.stax, "STAXCD"}},   {v.sbc, {&a.sbc, "SBCCONTROLCODE"}}, {v.kkc, {&a.kkc, "KKCCONTROLCODE"}}};
    for (const auto& [amount, account] : charges)
        if (round2(amount) != 0 && account.first->isEmpty())
            return QStringLiteral("Control A/c for %1 is Missing in Parameters!").arg(QLatin1String(account.second));
    return {};
}

}  // namespace

QList<RegisterLine> readRegister(const Session& s, const QDate& day, const QString& exchange) {
    QList<RegisterLine> lines;
    // The selected columns follow the field order of RegisterLine, which is filled by position.
    // GSTNO stays a QVariant so that NULL can be told from the number 0.
    db::Query q = s.db().query(QStringLiteral("SELECT PARTY_CD, CONTNAME, OPTIONTYPE, BSFLAG, STRIKEPRICE, GSTBILLNO, "
                                              "GSTNO FROM %1 WHERE PDATE = ? AND EXCHANGE = ?")
                                   .arg(s.table(tables::CUCPARTYCONT)),
                               {day, exchange});
    while (q.next())
        lines.append({q.text(0), q.text(1), q.text(2), q.text(3), q.number(4), q.text(5), q.value(6)});
    return lines;
}

// The index stores pointers into the caller's list, not copies. That list must outlive the index
// and must not be changed while it is in use.
RegisterIndex::RegisterIndex(const QList<RegisterLine>& reg) {
    for (const RegisterLine& l : reg)
        byClient_[l.client].append(&l);
}

// The pointer leads into the register list the index was built from. It is null when no line of
// the client matches the contract, option type, strike and, where the row has one, the side.
const RegisterLine* RegisterIndex::lineOf(const CustodialRow& row) const {
    for (const RegisterLine* l : byClient_.value(row.client))
        if (sameLine(row, *l) && (row.side.isEmpty() || l->side == row.side))
            return l;
    return nullptr;
}

const QList<const RegisterLine*> RegisterIndex::linesOf(const QString& client) const { return byClient_.value(client); }

// Runs ahead of the transaction because creating a table commits the open transaction on databases
// such as Oracle.
void prepareVouchers(Session& s) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(
        c, kWork,
        db::parseColumnList(QStringLiteral(
            "(ENTRYKEY VARCHAR2(100), CLIENTCODE VARCHAR2(10), NAME VARCHAR2(150), CLIENT_STATE VARCHAR2(10), "
            "DEALING_STATE VARCHAR2(10), DEALING_BRANCH VARCHAR2(10), GSTBILLNO VARCHAR2(50), GSTREGNO VARCHAR2(25), "
            "BILLNO VARCHAR2(30), DEBIT NUMBER(14,2), BROK NUMBER(14,2), STAX NUMBER(14,2), SBC NUMBER(14,2), "
            "KKC NUMBER(14,2), CGST NUMBER(14,2), SGST NUMBER(14,2), IGST NUMBER(14,2), UTT NUMBER(14,2), "
            "TRXN NUMBER(14,2), SEBI NUMBER(14,2), STAMP NUMBER(14,2), TAXABLE NUMBER(14,2), CONTROLNO NUMBER(14))")));
}

VoucherOutcome postVouchers(Session& s, LedgerJournal& journal, const QList<CustodialRow>& rows,
                            const QList<RegisterLine>& reg, const QHash<QString, CustodialClient>& clients,
                            const VoucherInputs& in, const std::function<void(const QString&)>& step) {
    step(QStringLiteral("7"));
    VoucherOutcome out;
    QMap<QString, Voucher> vouchers;
    const RegisterIndex index(reg);
    for (const CustodialRow& r : rows) {
        const RegisterLine* line = index.lineOf(r);
        // Only this row is skipped: other rows of the same client that do have a register line
        // still go into a voucher. The client is named once however many rows fail.
        if (!line) {
            if (!out.notPosted.contains(r.client))
                out.notPosted << r.client;
            continue;
        }
        const QString gstRegNo = clients.value(r.client).gstRegNo;
        // The unit separator keeps neighbouring fields apart, so "AB" with "C" and "A" with "BC"
        // give different keys. A client with two register bills, states or branches therefore gets
        // a voucher for each.
        const QString key =
            QStringList{r.client, r.clientState, r.dealingState, r.dealingBranch, line->gstBillNo, gstRegNo}.join(
                QChar(0x1f));
        Voucher& v = vouchers[key];
        // The map has just created an empty voucher when its client is still blank, so the
        // identifying fields are set once, before the first amounts are added.
        if (v.client.isEmpty())
            v = {r.client, r.clientState, r.dealingState, r.dealingBranch, line->gstBillNo, gstRegNo};
        v.add(r);
    }
    out.notPosted.sort();
    // Every voucher is checked before the first one is staged, so one missing account refuses the
    // whole run rather than leaving part of it posted.
    for (const Voucher& v : vouchers) {
        const QString refusal = missingAccount(v, in.accounts);
        if (!refusal.isEmpty()) {
            out.refusal = refusal;
            return out;
        }
    }
    if (vouchers.isEmpty())
        return out;

    step(QStringLiteral("8"));
    db::Connection& c = s.db();
    // The table lasts for the session, so vouchers of an earlier posting would otherwise be
    // journalled again with this one.
    c.execute(QStringLiteral("DELETE FROM %1").arg(kWork));
    const QString billPrefix =
        QStringLiteral("CCD/%1/%2/").arg(in.exchange, in.tradeDate.toString(QStringLiteral("ddMMyyyy")));
    {
        loader::TableWriter w(c, {{}, kWork}, kWorkColumns);
        int n = 0;
        for (const Voucher& v : vouchers) {
            // The counter keeps the entry key unique when a client has several vouchers, as in
            // CCD/C001/1 and CCD/C001/2. The bill number carries no counter, so those vouchers
            // share it.
            w.text(QStringLiteral("CCD/%1/%2").arg(v.client).arg(++n));
            w.text(v.client);
            w.text(clients.value(v.client).name);
            w.text(v.clientState);
            w.text(v.dealingState);
            w.text(v.dealingBranch);
            w.text(v.gstBillNo);
            w.text(v.gstRegNo);
            w.text(billPrefix + v.client);
            // The last amount is TAXABLE: transaction charge, brokerage and SEBI fee without the
            // stamp duty. It is summed from the unrounded amounts and then rounded, so it can
            // differ by a paisa from the sum of the staged columns.
            for (double amount : {v.debit, v.brok, v.stax, v.sbc, v.kkc, v.cgst, v.sgst, v.igst, v.utt, v.trxn, v.sebi,
                                  v.stamp, v.trxn + v.brok + v.sebi})
                w.number(round2(amount));
            w.endRow();
        }
        w.finish();
    }
    // Must come before the first ledger line, since every line selects w.CONTROLNO to tie the
    // voucher together.
    numberWorkRows(s, kWork, kWorkColumns, vouchers.size());

    const QString dateText = in.tradeDate.toString(QStringLiteral("dd-MM-yyyy"));
    const QStringList common = {"TR_DATE",        "CHQNO",           "SCRIPCD",       "QTY",  "RATE", "MKT_RATE",
                                "TRN_FLAG",       "POSTED",          "USERID",        "BROK", "STAX", "ETAX_CLIENT",
                                "CLIENT_STATECD", "DEALING_STATECD", "DEALING_BRCODE"};
    // One kind of line of every voucher: its account, narration, amount
    // (credited when positive, debited when negative, the client's the other
    // way round), BROK and STAX columns, and whether it names the client and
    // the states; SQL over the work table `w`, where `condition` holds.
    const auto line = [&](const QString& account, const db::Params& accountParams, const QString& narration,
                          const db::Params& narrationParams, const QString& amount, bool clientLine,
                          const QString& brok, const QString& stax, bool states, const QString& condition,
                          const QStringList& more = {}, const QString& moreSql = {}) {
        // Parameters are bound by position, so this order has to follow the question marks in the
        // SELECT below: posting date, account, both exchange names, narration, the trade date
        // twice, user.
        db::Params params{in.postingDate};
        params.append(accountParams).add(in.exchange).add(in.exchange + QStringLiteral("-SX"));
        params.append(narrationParams);
        params.add(in.tradeDate).add(in.tradeDate).add(in.userId);
        // The ledger columns hold no negative amounts; the sign picks the column instead. A
        // brokerage of -25 gives an account line with debit 25 and credit 0, and a client debit of
        // -25 gives him a credit of 25.
        const QString positive = QStringLiteral("CASE WHEN %1 > 0 THEN %1 ELSE 0 END").arg(amount);
        const QString negative = QStringLiteral("CASE WHEN %1 < 0 THEN -%1 ELSE 0 END").arg(amount);
        const QString stateColumns = states ? QStringLiteral("w.CLIENT_STATE, w.DEALING_STATE, w.DEALING_BRANCH")
                                            : QStringLiteral("NULL, NULL, NULL");
        // All lines but the client's own name the client in the counter-account column. Extra
        // columns go at the end of both lists, so `more` and `moreSql` must name the same columns
        // in the same order.
        out.lines += journal.addSelected(
            QStringLiteral("SELECT w.ENTRYKEY, ?, %1, ?, ?, %2, w.BILLNO, ?, %3, %4, 'C', w.CONTROLNO, ?, '0', 'CDS', "
                           "0, 0, 0, 'F', 'Y', ?, %5, %6, %7, %8%9 FROM %10 w WHERE %11")
                .arg(account, narration, clientLine ? positive : negative, clientLine ? negative : positive, brok, stax,
                     clientLine ? QStringLiteral("NULL") : QStringLiteral("w.CLIENTCODE"), stateColumns, moreSql, kWork,
                     condition),
            params, common + more);
    };
    const CustodialAccounts& a = in.accounts;
    const auto named = [](const char* text) { return db::Params{QString::fromLatin1(text)}; };
    const QString withName = QStringLiteral("? || COALESCE(w.NAME, '')");
    // An empty account can be skipped here because missingAccount has already shown that every
    // voucher's brokerage rounds to zero. With an account, a line is added even for a voucher
    // without brokerage.
    if (!a.brokerage.isEmpty())
        line("?", {a.brokerage}, "?", {"Brokerage-(" + dateText + ")"}, "w.BROK", false, "w.BROK", "0", true, "1 = 1");
    step(QStringLiteral("9"));
    // The client's line carries the GST breakdown, taxable amount and bill of the voucher, and is
    // added for every voucher.
    line("w.CLIENTCODE", {}, "?", {"Brokerage with Stax-(" + dateText + ")"}, "w.DEBIT", true, "w.BROK", "w.STAX", true,
         "1 = 1", {"GST_TAXABLE_AMT", "P_CGST", "P_SGST", "P_IGST", "P_UTT", "GSTBILLNO", "GSTREG_NO"},
         QStringLiteral(", w.TAXABLE, w.CGST, w.SGST, w.IGST, w.UTT, w.GSTBILLNO, w.GSTREGNO"));
    step(QStringLiteral("10.1"));
    // GST is credited to an account per tax and dealing state: CGST with state code 27 goes to
    // "CGST-27". Zero amounts give no line.
    for (const char* tax : {"CGST", "SGST", "IGST", "UTT"}) {
        const QString column = QStringLiteral("w.") + QLatin1String(tax);
        line(QStringLiteral("? || w.DEALING_STATE"), {QString::fromLatin1(tax) + "-"}, withName,
             {QString::fromLatin1(tax) + " -"}, column, false, "0", "0", true, column + " <> 0");
    }
    const std::pair<const QString*, std::pair<const char*, const char*>> charges[] = {
        {&a.trxn, {"w.TRXN", "Transaction -"}},
        {&a.sebi, {"w.SEBI", "SEBI -"}},
        {&a.stamp, {"w.STAMP", "STAMP DUTY -"}}};
    for (const auto& [account, what] : charges)
        if (!account->isEmpty())
            line("?", {*account}, withName, named(what.second), QLatin1String(what.first), false, "0", "0", true,
                 QLatin1String(what.first) + QStringLiteral(" <> 0"));
    step(QStringLiteral("10"));
    // These lines repeat the tax amount in the BROK column and leave the state and branch columns
    // NULL, unlike the charge lines above.
    const std::pair<const QString*, std::pair<const char*, const char*>> taxes[] = {
        {&a.stax, {"w.STAX", "BROK with Stax -"}}, {&a.sbc, {"w.SBC", "SBC -"}}, {&a.kkc, {"w.KKC", "KKC -"}}};
    for (const auto& [account, what] : taxes)
        if (!account->isEmpty())
            line("?", {*account}, withName, named(what.second), QLatin1String(what.first), false,
                 QLatin1String(what.first), "0", false, QLatin1String(what.first) + QStringLiteral(" <> 0"));
    out.vouchers = vouchers.size();
    return out;
}

}  // namespace velto::billing

namespace velto::billing {

// Matches on client and side only, not on contract or strike, so all of a client's rows on one
// side receive the same bill. Rows handled before a refusal keep what was copied to them, so the
// list is only partly filled when a message comes back.
QString copyGstBills(QList<CustodialRow>& rows, const QList<RegisterLine>& reg, const QDate& billDate) {
    const RegisterIndex index(reg);
    for (CustodialRow& r : rows) {
        QStringList bills;
        QVariantList serials;
        for (const RegisterLine* l : index.linesOf(r.client)) {
            if (!r.side.isEmpty() && l->side != r.side)
                continue;
            // Repeats are dropped, so ten lines of one bill count as one. Missing values are
            // skipped, so a blank line beside a billed one is no conflict.
            if (!l->gstBillNo.isEmpty() && !bills.contains(l->gstBillNo))
                bills << l->gstBillNo;
            if (!l->gstNo.isNull() && !serials.contains(l->gstNo))
                serials << l->gstNo;
        }
        if (bills.size() > 1 || serials.size() > 1)
            return QStringLiteral("%1 has more than one GST bill in the custodian contract register: %2")
                .arg(r.client, bills.join(QStringLiteral(", ")));
        // With no bill in the register the row gets an empty number and no serial, but still the
        // bill date.
        r.gstBillNo = bills.value(0);
        r.gstNo = serials.isEmpty() ? std::optional<double>{} : serials.first().toDouble();
        r.billDate = billDate;
    }
    return {};
}

}  // namespace velto::billing
