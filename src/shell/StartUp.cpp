/*
 * Runs the start-up of a chosen company: it repairs the schema, reads the parameter row into the
 * session's variables and gathers in a CompanyContext what the main window shows. The order
 * carries dependencies, since later queries need repaired tables and the declared steps need the
 * ledger's owner. The helpers above runStartUp each cover one part and work on the same session.
 */
#include "StartUp.h"

#include "DatabaseSelection.h"
#include "Version.h"
#include "common/AccountsOwner.h"
#include "common/ApplicationRights.h"
#include "common/AuditLog.h"
#include "common/CompanySwitch.h"
#include "common/Dictionary.h"
#include "common/FrameRepairs.h"
#include "common/ProtectedValues.h"
#include "common/SchemaSteps.h"
#include "common/screens/Colours.h"
#include "platform/db/Dialect.h"
#include "shell/menu/MenuTree.h"

namespace velto::shell {

namespace {

const QString kSystem = QStringLiteral("SYSTEM");

// The new-billing-system flag of a separate NSE database.
QString newBillSystem(const Session& s) {
    // Needs `s.siblings` filled beforehand; without a separate NSE database the flag is "N".
    const auto nse = s.siblings.of(QStringLiteral("NSE"));
    return nse ? GetNewBillSysFlag(s, nse->link, nse->owner) : QStringLiteral("N");
}

// The menu rights follow a caption that was corrected.
void renameMenuRights(const Session& s) {
    // The UPDATE needs the table, which may not exist before the first log-in. Rights are looked
    // up by caption, so an uncorrected row would be missed and CreateUserMenus would add a second
    // one with default rights.
    ensureMenuRightsTable(s);
    s.db().execute(
        QStringLiteral("UPDATE %1 SET MNUNAME = ? WHERE MNUNAME LIKE 'Quaterly%'").arg(s.table(tables::CUMNUFILE)),
        {menuEntry(QStringLiteral("m_quaterly"))->captionText()});
}

QStringList exchangesOf(const Session& s) {
    QStringList list;
    auto q = s.db().query(QStringLiteral("SELECT EXCHANGE FROM %1 ORDER BY EXCHANGE").arg(s.table(tables::CUPARA)));
    while (q.next())
        list << q.text(0);
    return list;
}

// A copy of the parameter table for the sibling products, made once, where
// the installation has their common owner.
void copyParameterTable(const Session& s) {
    auto& c = s.db();
    const auto& dialect = c.dialect();
    // Skips when the SYSTEM owner is absent or the copy already exists; later changes to CUPARA
    // are therefore not carried over.
    if (!dialect.ownerExists(c, kSystem) || dialect.tableExists(c, kSystem, QStringLiteral("CURPARA")))
        return;
    dialect.copyTable(c, s.user, QStringLiteral("CUPARA"), kSystem, QStringLiteral("CURPARA"), true);
}

QString joinAddress(const ProgramVars& v) {
    // The separators are fixed: lines "A", "B", "C" and "D" give "A  B C  D", and an empty line
    // leaves its blanks behind.
    return v.compAdd1 + QStringLiteral("  ") + v.compAdd2 + QLatin1Char(' ') + v.compAdd3 + QStringLiteral("  ") +
           v.compAdd4;
}

}  // namespace

CompanyContext runStartUp(Session& s, const QList<schema::Step>& declared) {
    // Comes first because the company query below selects VOU_SYSADM, a column this call may have
    // to add.
    repairForStartUp(s);
    auto& v = s.vars;
    // Must precede newBillSystem, which looks up the NSE database in it.
    s.siblings = SiblingDatabases::read(s);
    v.newBillSys = newBillSystem(s);
    renameMenuRights(s);

    CompanyContext ctx;
    // CUPARA has a row per exchange; the company's details come from the first in exchange order.
    // A NULL default exchange reads as "NSE" and a NULL VOU_SYSADM as "N".
    const auto company = s.db().queryRow(
        QStringLiteral("SELECT COMPANY, ADD1, ADD2, ADD3, ADD4, FINYRFROM, FINYRTO, COALESCE(DEFAULTEXCHANGE, 'NSE'), "
                       "COALESCE(VOU_SYSADM, 'N') FROM %1 ORDER BY EXCHANGE")
            .arg(s.table(tables::CUPARA)));
    // Without a row the context keeps its defaults and `companyRead` stays false, but the steps
    // after this block still run.
    if (company) {
        ctx.companyRead = true;
        v.companyName = company->text(0);
        v.compPrefix = v.companyName.left(3);
        v.compAdd1 = company->text(1);
        v.compAdd2 = company->text(2);
        v.compAdd3 = company->text(3);
        v.compAdd4 = company->text(4);
        v.finYrFrom = company->date(5);
        v.finYrTo = company->date(6);
        ctx.aboutName = v.companyName;
        ctx.aboutAddress = joinAddress(v);
        ctx.yearPanel = QStringLiteral("F Year : ") + v.finYrFrom.toString(QStringLiteral("dd-MM-yyyy")) +
                        QStringLiteral(" To ") + v.finYrTo.toString(QStringLiteral("dd-MM-yyyy"));
        ctx.databasePanel = QStringLiteral("DB Name : ") + s.comdb;
        if (!matchesCompany(v, {QStringLiteral("Q V JUB*")}))
            CreateContextPackage(s);
        ctx.status = latestBillDeletion(s);
        // Creates and seeds the colour table that the next line reads.
        ensureCompanyTables(s);
        ctx.background = colourOf(storedColourCode(s));
        ctx.supportBlockVisible =
            !matchesCompany(v, {QStringLiteral("WOZAL*"), QStringLiteral("KQ640*"), QStringLiteral("JEQ*")});
        ctx.caption = QStringLiteral("CurrencY VeltO Compile Ver (") + programVersion() +
                      QStringLiteral(")- S/W Ver (") + QString::number(DatabaseSelection::kSoftwareVersion) +
                      QLatin1Char(')');
        ctx.exchanges = exchangesOf(s);
        ctx.defaultExchange = company->text(7);
        // The session gets the same list and default as the context, so later code can work
        // without the context.
        s.exchanges = ctx.exchanges;
        s.currentExchange = ctx.defaultExchange;
        ctx.accountsInSysadm = company->text(8) == QLatin1String("Y");
        // Derived from the same column as `accountsInSysadm`, and set before `ensure` runs the
        // declared steps, which depend on it.
        v.accUser = accountsOwnerFor(company->text(8), s.user);
    }
    // What the program's subsystems declare, once the ledger's owner is known.
    ensure(s, declared, ctx.repairs);
    ctx.optionMtmPosting = matchesCompany(v, {QStringLiteral("YUX*"), QStringLiteral("JUV*"), QStringLiteral("COR*"),
                                              QString::fromLatin1(kDemoCompanyName)});
    copyParameterTable(s);
    // The site's own files hold protected values too; each start-up rewrites
    // those of the earlier form, as the declared steps do the company's.
    protectSiteValuesInTheirPlace(s.applicationFolder);
    // An empty text means there is nothing to report, so no blank warning reaches the list.
    if (const QString rights = rightsBeyondLogOnWarning(db::rightsBeyondLogOn(s.db())); !rights.isEmpty())
        ctx.warnings << rights;
    return ctx;
}

}  // namespace velto::shell
