/*
 * Builds the list of schema steps for vouchers, their import and release, the change log and the
 * payout reasons, then adds those of the ledger and the books. Nothing here touches a database:
 * each entry only describes a table, column, index or row for the code that takes the list. Within
 * the list a table created here comes before the columns and indexes added to it, an order to keep
 * when adding steps. Columns for VOUFILE and PARTYTRN name the ledger owner, while the tables
 * created here name no owner.
 */
#include "AccountsSteps.h"

#include "BooksSteps.h"
#include "LedgerSteps.h"
#include "VoucherType.h"

namespace velto::accounts {

namespace {

// What imported and copied vouchers carry, and the staging of the voucher
// sheets: each import's lines under its own key.
QList<schema::Step> voucherImportSteps() {
    using schema::Owner;
    // These VOUFILE columns are apart from those in declaredSteps, and no name is in both lists;
    // look in both before adding one.
    const QString voucherFile = QStringLiteral("VOUFILE");
    // An amount of NUMBER(14,2) leaves 12 digits before the point, so 999,999,999,999.99 is the
    // largest a staged line can hold. RUNKEY is equally wide in both work tables, so a key that
    // fits one fits the other.
    return {
        schema::addColumn(0, voucherFile, QStringLiteral("NARR1 VARCHAR2(200)"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("FLAG VARCHAR2(1)"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("UNREAL VARCHAR2(10)"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("BILLNO VARCHAR2(25)"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("ADVANCE VARCHAR2(10)"), Owner::Ledger),
        schema::createTable(0, QStringLiteral("VOU_BANK_IMP"),
                            QStringLiteral("(VOUTYPE VARCHAR2(10), VOUDATE DATE, VOUNO VARCHAR2(10), "
                                           "CLIENTCODE VARCHAR2(10), NARR VARCHAR2(50), DEBIT NUMBER(14,2), "
                                           "CREDIT NUMBER(14,2), CHQNO VARCHAR2(20), EXCHANGE VARCHAR2(10), "
                                           "BANKCD VARCHAR2(20), LINENO NUMBER)")),
        schema::addColumn(0, QStringLiteral("VOU_BANK_IMP"), QStringLiteral("CONTROLNO NUMBER(14)")),
        schema::addColumn(0, QStringLiteral("VOU_BANK_IMP"), QStringLiteral("BRANCH VARCHAR2(25)")),
        schema::addColumn(0, QStringLiteral("VOU_BANK_IMP"), QStringLiteral("ACNO VARCHAR2(25)")),
        schema::addColumn(0, QStringLiteral("VOU_BANK_IMP"), QStringLiteral("PURPOSE VARCHAR2(250)")),
        schema::addColumn(0, QStringLiteral("VOU_BANK_IMP"), QStringLiteral("REASON VARCHAR2(250)")),
        schema::addColumn(0, QStringLiteral("VOU_BANK_IMP"), QStringLiteral("USERID VARCHAR2(20)")),
        // Each import's lines under a key of their own.
        schema::addColumn(0, QStringLiteral("VOU_BANK_IMP"), QStringLiteral("RUNKEY VARCHAR2(36)")),
        // A sheet's release reads its vouchers' lines by control number and
        // marks them through the release's own work rows.
        schema::createIndex(0, QStringLiteral("VOUFILE_CONTROLNO_IDX"), voucherFile, QStringLiteral("CONTROLNO")),
        schema::createTable(0, QStringLiteral("VOU_RELEASE_WORK"),
                            QStringLiteral("(RUNKEY VARCHAR2(36), CONTROLNO NUMBER(14), LINEROW NUMBER(14), "
                                           "VOUNO VARCHAR2(25))")),
        schema::createIndex(0, QStringLiteral("VOU_RELEASE_WORK_ROW_IDX"), QStringLiteral("VOU_RELEASE_WORK"),
                            QStringLiteral("LINEROW")),
    };
}

}  // namespace

QList<schema::Step> declaredSteps() {
    using schema::Owner;
    const QString voucherFile = QStringLiteral("VOUFILE");
    // REASON and INSTR_TYPE have the same width on VOUFILE and PARTYTRN, so a text that fits the
    // voucher also fits the ledger line; widen them together. VOU_LOG keeps CONTROLNO as text of
    // 15 characters, enough for the 14 digits and a sign of the NUMBER(14) used by the import
    // tables.
    QList<schema::Step> steps{
        schema::addColumn(0, voucherFile, QStringLiteral("VOU_SERIES VARCHAR2(25)"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("BROKFLAG VARCHAR2(1)"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("BILLDATE DATE"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("REASON VARCHAR2(250)"), Owner::Ledger),
        schema::addColumn(0, voucherFile, QStringLiteral("INSTR_TYPE VARCHAR2(250)"), Owner::Ledger),
        schema::addColumn(0, QStringLiteral("PARTYTRN"), QStringLiteral("REASON VARCHAR2(250)"), Owner::Ledger),
        schema::addColumn(0, QStringLiteral("PARTYTRN"), QStringLiteral("INSTR_TYPE VARCHAR2(250)"), Owner::Ledger),
        // Voucher numbers of a seven-letter series run to 17 characters and
        // workstation addresses to an IPv6 address: both wider than older
        // installations made them.
        schema::createTable(0, QStringLiteral("VOU_LOG"),
                            QStringLiteral("(EXCHANGE VARCHAR2(10), VOUDATE DATE, CONTROLNO VARCHAR2(15), "
                                           "VOUNO VARCHAR2(25), CHNGFIELD VARCHAR2(100), CHNGITEM VARCHAR2(200), "
                                           "CHNGTO VARCHAR2(200), CHNGDATE DATE, CHNGTIME VARCHAR2(8), "
                                           "MACHINEIP VARCHAR2(50), LOGIN_USERID VARCHAR2(20))")),
        schema::addColumn(0, QStringLiteral("VOU_LOG"), QStringLiteral("ORIGINAL_DATA VARCHAR2(100)")),
        schema::createTable(0, QStringLiteral("PAYOUTREASON"),
                            QStringLiteral("(EXCHANGE VARCHAR2(10), REASONCODE VARCHAR2(5), "
                                           "REASONDESC VARCHAR2(500), REASONTYPE VARCHAR2(20))")),
    };
    steps.append(voucherImportSteps());
    // One row per type, taken from VoucherType itself, so a type added there is declared here
    // without a second list to maintain.
    for (const VoucherType& type : VoucherType::all())
        steps.append(schema::insertRow(
            0, QStringLiteral("VOUTYPE"),
            {{QStringLiteral("VOU_TYPE"), type.code}, {QStringLiteral("VOU_DES"), type.description}}));
    // The ledger's and the books' steps come last, after everything the vouchers declare.
    steps.append(ledgerSteps());
    steps.append(booksSteps());
    return steps;
}

}  // namespace velto::accounts
