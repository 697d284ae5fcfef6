#include "AccountFixes.h"

namespace velto::clients {

namespace {

std::optional<QString> textOf(const db::Row& row, int column) {
    return row.isNull(column) ? std::nullopt : std::optional<QString>(row.text(column));
}

}  // namespace

std::optional<AccountFixes> AccountFixes::read(const Session& s) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT BROKMETHOD, BROKDEC, STAXMETHOD, TRNFEE, STAMPDTAPP, CONTNOTE, MARGPOSTAPP, INT_CAL, "
                       "STAX_STAMP, CMACCOUNT, DMACCOUNT, STAXTRNFEE, SPLMGN, REGMGN, DELVMGN, EMAIL FROM %1")
            .arg(s.table(tables::ACFIXES)));
    if (!row)
        return std::nullopt;
    AccountFixes f;
    int i = 0;
    for (auto* member :
         {&f.brokMethod, &f.brokDec, &f.staxMethod, &f.trnFee, &f.stampDtApp, &f.contNote, &f.margPostApp, &f.intCal,
          &f.staxStamp, &f.cmAccount, &f.dmAccount, &f.staxTrnFee, &f.splMgn, &f.regMgn, &f.delvMgn, &f.email})
        *member = textOf(*row, i++);
    return f;
}

std::optional<BranchDefaults> BranchDefaults::find(const Session& s, const QString& branchCode) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT INTCODE, INTPER, RMCODE FROM %1 WHERE CODE = ?").arg(s.table(tables::BRANCHMST)),
        {branchCode});
    if (!row)
        return std::nullopt;
    BranchDefaults branch;
    branch.introCode = textOf(*row, 0);
    if (!row->isNull(1))
        branch.introPer = row->number(1);
    branch.rmCode = textOf(*row, 2);
    return branch;
}

BranchDefaults BranchDefaults::headOffice(const Session& s) {
    return find(s, QStringLiteral("HO")).value_or(BranchDefaults{});
}

std::optional<QString> subBranchRm(const Session& s, const QString& subBranchCode) {
    const QVariant rm = s.db().scalar(
        QStringLiteral("SELECT MIN(RMCODE) FROM %1 WHERE SUBCODE = ?").arg(s.table(tables::BRANCHMST_SUB)),
        {subBranchCode});
    return rm.isNull() ? std::nullopt : std::optional<QString>(rm.toString());
}

}  // namespace velto::clients
