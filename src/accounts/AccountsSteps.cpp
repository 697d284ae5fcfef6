#include "AccountsSteps.h"

#include "VoucherType.h"

namespace velto::accounts {

QList<schema::Step> declaredSteps() {
    using schema::Owner;
    const QString voucherFile = QStringLiteral("VOUFILE");
    QList<schema::Step> steps{
        schema::addColumn(0, voucherFile, QStringLiteral("VOU_SERIES VARCHAR2(25)"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("BROKFLAG VARCHAR2(1)"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("BILLDATE DATE"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("REASON VARCHAR2(250)"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("INSTR_TYPE VARCHAR2(250)"), Owner::Ledger),
        schema::addColumn(0, QStringLiteral("PARTYTRN"), QStringLiteral("REASON VARCHAR2(250)"), Owner::Ledger),
        schema::addColumn(0, QStringLiteral("PARTYTRN"), QStringLiteral("INSTR_TYPE VARCHAR2(250)"), Owner::Ledger),
    };
    for (const VoucherType& type : VoucherType::all())
        steps.append(schema::insertRow(
            0, QStringLiteral("VOUTYPE"),
            {{QStringLiteral("VOU_TYPE"), type.code}, {QStringLiteral("VOU_DES"), type.description}}));
    return steps;
}

}  // namespace velto::accounts
