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

HeadOffice HeadOffice::read(const Session& s) {
    HeadOffice office;
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT INTCODE, INTPER FROM %1 WHERE CODE = 'HO'").arg(s.table(tables::BRANCHMST)));
    if (row) {
        office.introCode = textOf(*row, 0);
        if (!row->isNull(1))
            office.introPer = row->number(1);
    }
    return office;
}

}  // namespace velto::clients
