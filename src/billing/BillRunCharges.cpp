// The bill run's charge postings: the table of charges with their accounts, one statement a charge.

#include "BillRun.h"

#include "BillGst.h"
#include "BillRunText.h"
#include "common/LedgerPosting.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"

namespace velto::billing {

// Turns the charge columns of the run's bills into ledger lines. The table pairs each column with
// an account, a narration and tax figures kept as SQL fragments, and any values a fragment binds
// travel beside it, so the two must change together. The posting step takes the derived run's
// list, looks for missing accounts, then runs one insert-select per row that has an account. It
// reads amounts straight from the bill table, so they must be final by then.
void BillRun::ChargePosting::nameAfter(const QString& head) {
    narration = kText + QStringLiteral(" || COALESCE(n.PAR_NAME, '')");
    narrationParams = {head};
}

// The charge postings of a bill in the futures run's order, with the step
// each runs under.
QList<BillRun::ChargePosting> BillRun::chargeTable() const {
    const ProgramVars& v = s_.vars;
    const QString& exchange = request().exchange;
    const std::optional<ParameterRow> row =
        ParameterRow::of(s_, exchange,
                         {QStringLiteral("STAMPDUTYNARR"), QStringLiteral("TAX1NARR"), QStringLiteral("TAX2NARR"),
                          QStringLiteral("TAX3NARR"), QStringLiteral("TAX4NARR")});
    const QString name = QStringLiteral("n.PAR_NAME");
    const auto parameterNarration = [&](const char* column) {
        // The SQL text holds one placeholder for the parameter text, so both are returned as a
        // pair and must be passed on together. A text of "DUTY" and a client named "ABC" give
        // "DUTY-ABC"; a client without a name gives "DUTY-".
        return std::make_pair(kText + QStringLiteral(" || '-' || COALESCE(n.PAR_NAME, '')"),
                              db::Params{row ? row->text(QString::fromLatin1(column)) : QString()});
    };
    const QString zero = QStringLiteral("0");
    QList<ChargePosting> list;
    const auto add = [&](const QString& column, const QString& account, const QString& narration, const QString& brok,
                         const QString& stax, const QString& wnsetax, bool userId, int lineNo,
                         const db::Params& narrationParams = {}) {
        ChargePosting p;
        p.column = column;
        p.account = account;
        p.narration = narration;
        p.narrationParams = narrationParams;
        p.brok = brok;
        p.stax = stax;
        p.wnsetax = wnsetax;
        p.userId = userId;
        p.lineNo = lineNo;
        list << p;
        // The pointer is good only until the next add, which may move the list's elements; callers
        // finish with it before adding another row.
        return &list.last();
    };
    ChargePosting* stax = add("STAX", v.staxCd, name, "b.BROK", "b.STAX", zero, true, 3);
    if (!v.staxCd.isEmpty()) {
        // The account depends on the sign of each bill's tax, and the two bound values follow the
        // order of the CASE branches. A bill with STAX -18 goes to staxPay, or to staxCd when
        // staxPay is empty; one with 18 goes to staxCd.
        stax->accountSql = QStringLiteral("CASE WHEN b.STAX < 0 THEN %1 ELSE %1 END").arg(kText);
        stax->accountParams = {v.staxPay.isEmpty() ? v.staxCd : v.staxPay, v.staxCd};
    }
    add("NSETAX", v.nseTaxCd, name, "b.NSETAX", "b.STAX_TURN", "b.NSETAX", true, 4);
    add("STAX_TURN", v.staxTurnControl, {}, "b.NSETAX", "b.STAX_TURN", zero, true, 5)
        ->nameAfter(QStringLiteral("STAX on T.TAX for "));
    add("SBC_STAX", context().sbcControlCode, name, "b.BROK", "b.SBC_STAX", zero, false, 5);
    add("KKC_STAX", context().kkcControlCode, name, "b.BROK", "b.KKC_STAX", zero, false, 5);
    add("TOT", context().totControlAc, name, "b.BROK", zero, zero, false, 5);
    for (const char* gst : {"CGST", "SGST", "IGST", "UTT"}) {
        // The column name stands in as the account only so that it is not empty, which would
        // refuse or skip the row. The account posted comes from the SQL below: a bill with CGST
        // and dealing state "27" goes to "CGST-27".
        ChargePosting* p = add(gst, gst, name, "b.TOTAL_CHRG", QStringLiteral("b.") + gst, zero, false, 5);
        p->accountSql = kText + QStringLiteral(" || '-' || b.DEALING_STATECD");
        p->accountParams = {QString::fromLatin1(gst)};
    }
    const auto [stampNarr, stampParams] = parameterNarration("STAMPDUTYNARR");
    const auto [tax1Narr, tax1Params] = parameterNarration("TAX1NARR");
    const auto [tax2Narr, tax2Params] = parameterNarration("TAX2NARR");
    const auto [tax3Narr, tax3Params] = parameterNarration("TAX3NARR");
    const auto [tax4Narr, tax4Params] = parameterNarration("TAX4NARR");
    const QString stampAccount = GetStampDutyControl(s_, exchange);
    const QString tax1Account = GetTax1Control(s_, exchange);
    add("STAMP", stampAccount, stampNarr, zero, zero, zero, true, 6, stampParams);
    add("STAX_STAMP", v.staxStampControl, {}, "b.STAMP", "b.STAX_STAMP", zero, true, 6)
        ->nameAfter(QStringLiteral("STAX on Oth. Chrg for "));
    add("TAX1", tax1Account, tax1Narr, zero, zero, zero, true, 6, tax1Params);
    add("STAX_TAX1", v.staxTax1, {}, "b.TAX1", "b.STAX_TAX1", zero, true, 6)
        ->nameAfter(QStringLiteral("STAX on TAX1 for "));
    add("TAX2", GetTax2Control(s_, exchange), tax2Narr, zero, zero, zero, true, 6, tax2Params);
    add("STAX_TAX2", v.staxTax2, {}, "b.TAX2", "b.STAX_TAX2", zero, true, 6)
        ->nameAfter(QStringLiteral("STAX on TAX2 for "));
    const QString tax3Account = GetTax3Control(s_, exchange);
    add("TAX3", tax3Account, tax3Narr, zero, zero, zero, true, 6, tax3Params);
    // Without a TAX3 account this one counts as unset too, even if staxTax3 has a value, so a bill
    // carrying STAX_TAX3 then refuses the run.
    add("STAX_TAX3", tax3Account.isEmpty() ? QString() : v.staxTax3, {}, "b.TAX3", "b.STAX_TAX3", zero, true, 6)
        ->nameAfter(QStringLiteral("STAX on TAX3 for "));
    // TAX4 has no row of its own: it reaches the books through these CONTROL columns, whose stamp,
    // turnover and TAX1 parts share the accounts of the charges they belong to. After a fixed TAX4
    // the parts are null and give no line, leaving CONTROL_TAX4 with the whole amount.
    add("CONTROL_STAMP", stampAccount, stampNarr, zero, zero, zero, true, 9, stampParams);
    add("CONTROL_TRNX", v.nseTaxCd, name, "b.CONTROL_TRNX", zero, "b.CONTROL_TRNX", true, 10);
    add("CONTROL_TAX1", tax1Account, tax1Narr, zero, zero, zero, true, 11, tax1Params);
    add("CONTROL_STAX_TAX4", v.staxCd, name, zero, zero, zero, true, 11);
    add("CONTROL_TAX4", GetTax4Control(s_, exchange), tax4Narr, zero, zero, zero, true, 11, tax4Params);
    return list;
}

// Phase E: one statement per charge, each line against the charge's
// account. A charge the net amount deducted is never left unposted: a bill
// carrying a charge whose account is not set refuses the run first.
void BillRun::postCharges() {
    const QList<ChargePosting> postings = chargePostings();
    db::Connection& c = s_.db();
    const SqlCondition bills = runBills();
    const QString table = s_.table(tables::CUBILL);
    // The whole list is checked before the first insert. An unset account is no obstacle while
    // every bill of the run has null or 0 in that column; the posting loop then skips the row.
    for (const ChargePosting& p : postings) {
        if (!p.account.isEmpty())
            continue;
        if (c.exists(QStringLiteral("SELECT 1 FROM %1 b WHERE %2 AND COALESCE(b.%3, 0) <> 0")
                         .arg(table, bills.sql, p.column),
                     bills.params))
            refuse(QStringLiteral("Control A/c for %1 is Missing in Parameters!").arg(p.column));
    }
    // Read once, so that all charge lines of the run carry the same change date and time.
    const QDateTime now = c.serverNow();
    const QString userId = s_.vars.loginUserId.toUpper();
    for (const ChargePosting& p : postings) {
        if (p.account.isEmpty())
            continue;
        step(p.lineNo);
        const QString amount = QStringLiteral("b.") + p.column;
        // Placeholders are positional, so values are added in the order their marks appear in the
        // finished statement: account, the two exchange values, narration, bill type, user, date,
        // time, machine, then the bill condition. An account fragment may bind more than one
        // value, as STAX does with two.
        db::Params params = p.accountSql.isEmpty() ? db::Params{p.account} : p.accountParams;
        params.add(request_.exchange).add(request_.exchange + QStringLiteral("-SX"));
        params.append(p.narrationParams);
        params.add(billTypeCode(request_.type)).add(p.userId ? QVariant(userId) : QVariant());
        params.add(now.date()).add(now.time().toString(QStringLiteral("HH:mm:ss"))).add(s_.vars.machineIp);
        params.append(bills.params);
        // A charge of 12.50 gives 0 and 12.50 in the two amount columns, and -12.50 gives 12.50
        // and 0, so neither is negative. The left join keeps a bill whose client has no master
        // row. The last fifteen selected values match the named columns by position, so a column
        // added to one list must be added at the same place in the other.
        result_.ledgerLines += journal_->addSelected(
            QStringLiteral("SELECT b.BILLNO, b.BILLDATE, %1, ?, ?, %2, b.BILLNO, b.BDATE, "
                           "CASE WHEN %3 < 0 THEN -%3 ELSE 0 END, CASE WHEN %3 > 0 THEN %3 ELSE 0 END, 'F', NULL, "
                           "b.BDATE, b.CLIENTID, 'S', ?, ?, ?, ?, ?, b.BRCODE, b.CLIENT_STATECD, b.DEALING_STATECD, "
                           "b.DEALING_BRCODE, %4, %5, %6 FROM %7 b LEFT JOIN %8 n ON n.PAR_CODE = b.CLIENTID "
                           "WHERE %9 AND %3 <> 0")
                .arg(p.accountSql.isEmpty() ? QStringLiteral("?") : p.accountSql, p.narration, amount, p.brok, p.stax,
                     p.wnsetax, table, s_.table(tables::CUPARTYMST), bills.sql),
            params,
            {QStringLiteral("TR_DATE"), QStringLiteral("ETAX_CLIENT"), QStringLiteral("TRN_FLAG"),
             QStringLiteral("SCRIPCD"), QStringLiteral("USERID"), QStringLiteral("CHNGDATE"),
             QStringLiteral("CHNGTIME"), QStringLiteral("MACHINEIP"), QStringLiteral("BRCODE"),
             QStringLiteral("CLIENT_STATECD"), QStringLiteral("DEALING_STATECD"), QStringLiteral("DEALING_BRCODE"),
             QStringLiteral("BROK"), QStringLiteral("STAX"), QStringLiteral("WNSETAX")},
            {EntryKind::Balanced, true});
    }
    // Comes after the loop, when the run's GST lines have already gone through the same journal.
    if (assignsGstBillNumbers())
        BillGst(s_).AssignGstBillNo(request_.tradeDate, *journal_);
}

}  // namespace velto::billing
