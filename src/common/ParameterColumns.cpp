/*
 * Holds the catalogue of CUPARA's columns and builds from it the schema steps that add them and
 * the UPDATE that sets company-wide values. Callers name a column by text, and each name is looked
 * up in the catalogue before it reaches a step or a statement. An unknown name, or one unfit for
 * the operation, throws std::logic_error, since it is a mistake in the calling code and not in the
 * data. The catalogue is constant, so the functions share no state that changes.
 */
#include "ParameterColumns.h"

#include "SchemaSteps.h"

#include <stdexcept>

namespace velto {

namespace {

// One-letter names keep each catalogue row on one line. A row starts with the column's name and
// its scope. The third entry is the SQL type, with its DEFAULT if any, that a step puts after the
// name; nullptr there means that no step can be built for the column.
constexpr ParameterScope K = ParameterScope::Key;
constexpr ParameterScope X = ParameterScope::Exchange;
// The only scope that writeCompanyWide accepts. Marking a column C therefore allows one value to
// be written over all rows of the table, so a column whose value differs between exchanges must
// stay X.
constexpr ParameterScope C = ParameterScope::Company;

// The declarations the columns have had since they came in, kept as older
// installations got them: widening one (CINNO) is the upgrade's business.
const QList<ParameterColumn> kColumns = {
    // identity, calendar and the company's codes
    {"EXCHANGE", K, nullptr, nullptr, nullptr},
    {"FINYRFROM", C, nullptr, nullptr, nullptr},
    {"FINYRTO", C, nullptr, nullptr, nullptr},
    // The main window presets its exchange to NSE; GetDefaultExchange gives
    // the empty text instead.
    {"DEFAULTEXCHANGE", C, nullptr, "NSE", nullptr},
    {"DATABLOCKDATE", X, nullptr, nullptr, nullptr},
    {"NSETRDID", X, nullptr, nullptr, nullptr},
    {"COMCMID", X, nullptr, nullptr, nullptr},
    {"PROCODE", X, nullptr, nullptr, nullptr},
    {"COSEBIREGNNO", X, nullptr, nullptr, nullptr},
    {"SUBJECT", X, nullptr, nullptr, nullptr},
    {"PHNOS", X, nullptr, nullptr, nullptr},
    {"FAXNO", X, nullptr, nullptr, nullptr},
    {"STAXREGNO", X, "VARCHAR2(30)", nullptr, nullptr},
    {"CINNO", X, "VARCHAR2(20)", nullptr, nullptr},
    {"GSTIN", C, "VARCHAR2(50)", nullptr, nullptr},
    {"COMP_LOGO_URL", C, "VARCHAR2(100)", nullptr, nullptr},
    {"UNIQUEMEMCODE", X, nullptr, nullptr, nullptr},
    {"COCONTINITDATE", X, nullptr, nullptr, "FINYRFROM"},
    {"EXPIRYBILLING", X, nullptr, nullptr, nullptr},
    {"EXPIRYBILLINGSTARTDATE", X, nullptr, nullptr, nullptr},
    {"CLEARING_HOUSE", C, "VARCHAR2(10)", "NSE", nullptr},
    {"CLEARING_STARTDATE", C, "DATE", nullptr, nullptr},
    // ledger accounts of the postings
    {"COMCLGBANK", X, nullptr, nullptr, nullptr},
    {"COMBROKCODE", X, nullptr, nullptr, nullptr},
    {"FOBROKPAYCODE", X, nullptr, nullptr, nullptr},
    {"BROKACCOUNT", X, nullptr, nullptr, nullptr},
    {"SHDIFFACCOUNT", X, nullptr, nullptr, nullptr},
    {"CODLYMARGINCONTROL", X, nullptr, "EMARG", nullptr},
    {"COMTMCODE", X, nullptr, nullptr, nullptr},
    {"INTCONTROLCODE", C, "VARCHAR2(10)", nullptr, nullptr},
    {"INTROCONTROL", X, nullptr, nullptr, nullptr},
    {"ACOPENCHARGECODE", C, "VARCHAR2(10)", nullptr, nullptr},
    {"OPTMTMCONTROLAC", C, "VARCHAR2(10)", nullptr, nullptr},
    {"ADV_BROK_CONTRA", C, "VARCHAR2(10)", nullptr, nullptr},
    {"SHORTCONTROLCD", X, "VARCHAR2(10)", nullptr, nullptr},
    {"CLTR_CONTROLAC", X, "VARCHAR2(20)", nullptr, nullptr},
    {"TOT_CONTROLAC", X, "VARCHAR2(50)", nullptr, nullptr},
    {"SEBI_CONTROL", X, "VARCHAR2(15)", nullptr, nullptr},
    {"GSTACCODE", C, "VARCHAR2(50)", nullptr, nullptr},
    // charges, taxes and their accounts
    {"STAXPER_OLD", X, nullptr, nullptr, nullptr},
    {"STAXPER", X, nullptr, nullptr, nullptr},
    {"NEWSTAXDATE", X, nullptr, nullptr, nullptr},
    {"STAXCD", X, nullptr, nullptr, nullptr},
    {"STAXPAY", X, nullptr, nullptr, "STAXCD"},
    {"NSETAXCD", X, nullptr, nullptr, nullptr},
    {"STAXTURN_ACTIVATE", X, nullptr, "N", nullptr},
    {"STAXTURN_CONTROL", X, nullptr, nullptr, nullptr},
    {"STAMPDUTYCONTROL", X, nullptr, nullptr, nullptr},
    {"STAMPDUTYNARR", X, nullptr, "STAMP DUTY", nullptr},
    {"STAMPDUTYPER", X, nullptr, nullptr, nullptr},
    {"STAXSTAMP_CONTROL", X, "VARCHAR2(10)", nullptr, nullptr},
    {"TAX1CONTROL", X, "VARCHAR2(10)", nullptr, nullptr},
    {"TAX1NARR", X, "VARCHAR2(50)", "TAX1", nullptr},
    {"STAX_TAX1", X, "VARCHAR2(10)", nullptr, nullptr},
    {"TAX2CONTROL", X, "VARCHAR2(10)", nullptr, nullptr},
    {"TAX2NARR", X, "VARCHAR2(50)", "TAX2", nullptr},
    {"STAX_TAX2", X, "VARCHAR2(10)", nullptr, nullptr},
    {"TAX3CONTROL", X, "VARCHAR2(10)", nullptr, nullptr},
    {"TAX3NARR", X, "VARCHAR2(50)", "TAX3", nullptr},
    {"STAX_TAX3", X, "VARCHAR2(10)", nullptr, nullptr},
    {"TAX4CONTROL", X, "VARCHAR2(10)", nullptr, nullptr},
    {"TAX4NARR", X, "VARCHAR2(50)", nullptr, nullptr},
    {"SBCCONTROLCODE", X, "VARCHAR2(10)", nullptr, nullptr},
    {"SBCAPPDATE", X, "DATE", nullptr, nullptr},
    {"KKCCONTROLCODE", X, "VARCHAR2(10)", nullptr, nullptr},
    {"KKCAPPDATE", X, "DATE", nullptr, nullptr},
    {"FOSTTONBILLEFFECTDATE", X, nullptr, nullptr, nullptr},
    {"DEF_STCODE", X, "VARCHAR2(10)", nullptr, nullptr},
    {"STAMP_BUY_STARTDATE", X, "DATE", nullptr, nullptr},
    {"STAMP_BUY_TYPE", X, "VARCHAR2(1)", "I", nullptr},
    // switches of the bill computation and postings
    {"STAMPONEXPIRY", X, "VARCHAR2(1) DEFAULT 'Y'", "Y", nullptr},
    {"STAMPONCL", X, "VARCHAR2(1) DEFAULT 'Y'", "Y", nullptr},
    {"TURNTAXONEXPIRY", X, "VARCHAR2(1) DEFAULT 'Y'", "Y", nullptr},
    {"TAX1ONCL", X, "VARCHAR2(1) DEFAULT 'Y'", "Y", nullptr},
    {"TAX2ONCL", X, "VARCHAR2(1) DEFAULT 'Y'", "Y", nullptr},
    {"TAX3ONEXP", X, "VARCHAR2(1)", "Y", nullptr},
    {"MAX_STAMP_COMB_BILL", X, "VARCHAR2(1) DEFAULT 'N'", "N", nullptr},
    {"STAMPROUND", C, "VARCHAR2(1) DEFAULT 'Y'", "Y", nullptr},
    {"ACTIVE_FLAG", X, "VARCHAR2(1) DEFAULT 'N'", "N", nullptr},
    {"POSTINGPARAMETER", X, "VARCHAR2(1)", "N", nullptr},
    {"MTMDAYS", X, nullptr, "0", nullptr},
    {"PENALITYDAYS", X, "NUMBER(1) DEFAULT 1", "1", nullptr},
    // imports, folders and trade handling
    {"FOLDERS", X, nullptr, nullptr, nullptr},
    {"BRANCHDATAFOLDERS", X, nullptr, nullptr, nullptr},
    {"DEFTRADETYPE", X, nullptr, nullptr, nullptr},
    {"DEFTRADEIMPORTBASIS", X, nullptr, nullptr, nullptr},
    {"DEFCLOSPRICETYPE", X, nullptr, nullptr, nullptr},
    {"DEFMARGINTYPE", X, nullptr, nullptr, nullptr},
    {"TRFMAIN", X, nullptr, nullptr, nullptr},
    {"NOT_CR_CONTRA", C, "VARCHAR2(1) DEFAULT 'N'", "N", nullptr},
    {"TRDORDEDIT", X, nullptr, nullptr, nullptr},
    // vouchers, ledgers, margins and advance brokerage
    {"VOUCHERFLAG", X, nullptr, "N", nullptr},
    {"VOUBANKAC", X, nullptr, "Y", nullptr},
    {"VOU_SYSADM", C, "VARCHAR2(1) DEFAULT 'N'", "N", nullptr},
    {"CONT_VOUNO", C, "VARCHAR2(1) DEFAULT 'N'", "N", nullptr},
    {"VOU_VS_OPEN", C, "DATE", nullptr, nullptr},
    {"VALDATEINFIN", C, "VARCHAR2(1) DEFAULT 'Y'", "Y", nullptr},
    {"REVMARGSINGLE", X, "VARCHAR2(1) DEFAULT 'N'", "N", nullptr},
    {"ADV_BROK_ENABLE", C, "VARCHAR2(1) DEFAULT 'N'", "N", nullptr},
    {"SHOW_ALL", C, "VARCHAR2(1) DEFAULT 'Y'", nullptr, nullptr},
    // the daily batch's schedule
    {"BATCH_TIME_RIR", X, "VARCHAR2(50)", "0", nullptr},
    {"LOCAL_IP_RIR", X, "VARCHAR2(50)", nullptr, nullptr},
    // kept by other screens, or by none
    {"COMPANY", C, nullptr, nullptr, nullptr},
    {"ADD1", C, nullptr, nullptr, nullptr},
    {"ADD2", C, nullptr, nullptr, nullptr},
    {"ADD3", C, nullptr, nullptr, nullptr},
    {"ADD4", C, nullptr, nullptr, nullptr},
    {"SMTPSERVER", C, nullptr, nullptr, nullptr},
    {"SMTPUSERID", C, nullptr, nullptr, nullptr},
    {"SMTPASSWORD", C, nullptr, nullptr, nullptr},
    {"CERTMAILID", C, nullptr, nullptr, nullptr},
    {"AUTHSIGN1", X, nullptr, nullptr, nullptr},
    {"AUTHSIGN2", X, nullptr, nullptr, nullptr},
    {"AUTHSIGN3", X, nullptr, nullptr, nullptr},
    {"AUTHSIGN4", X, nullptr, nullptr, nullptr},
    {"PLACE", X, nullptr, nullptr, nullptr},
    {"CONTADD1", X, nullptr, nullptr, nullptr},
    {"CONTADD2", X, nullptr, nullptr, nullptr},
    {"CONTADD3", X, nullptr, nullptr, nullptr},
    {"EMAIL", X, nullptr, nullptr, nullptr},
    {"CORPADD1", X, nullptr, nullptr, nullptr},
    {"CORPADD2", X, nullptr, nullptr, nullptr},
    {"CORPADD3", X, nullptr, nullptr, nullptr},
    {"PANNO", X, nullptr, nullptr, nullptr},
    {"GREV_EMAIL", X, "VARCHAR2(50)", nullptr, nullptr},
    {"COMP_OFF_NAME", C, "VARCHAR2(50)", nullptr, nullptr},
    {"COMP_OFF_CONT_NO", C, "VARCHAR2(50)", nullptr, nullptr},
    {"COMP_OFF_EMAIL", C, "VARCHAR2(50)", nullptr, nullptr},
    {"CORPORATE_OFFICE", C, "VARCHAR2(150)", nullptr, nullptr},
    {"EXCL_ELM", X, "VARCHAR2(1) DEFAULT 'N'", "N", nullptr},
    {"BROK_STRIKEPREM", C, nullptr, "N", nullptr},
    {"STTCALIMP", C, "VARCHAR2(1) DEFAULT 'I'", "N", nullptr},
    {"RPTSIZE", X, nullptr, nullptr, nullptr},
    {"PREMDISCOUNTCODE", X, nullptr, nullptr, nullptr},
    {"SALESTAXCONTROLACCOUNT_LST", X, nullptr, nullptr, nullptr},
    {"SALESTAXCONTROLACCOUNT_CST", X, nullptr, nullptr, nullptr},
};

// Filled at program start, like the catalogue above, so the functions below must not be called
// from the initializer of a global in another source file: the order between the two is not fixed,
// and the table name or the list could still be empty.
const QString kTable = tables::CUPARA.text();

}  // namespace

// The returned reference stays good until the program ends, as the list is never changed or
// rebuilt.
const QList<ParameterColumn>& parameterColumns() { return kColumns; }

// Finds a column by its exact name, letter case included: "CINNO" is found, "cinno" throws. The
// reference points into the catalogue itself, so callers may hold it without a copy. The other
// functions here rely on the throw and do not test for a missing column.
const ParameterColumn& parameterColumn(const QString& name) {
    // A plain scan from the top is enough for a list of this size. Were a name entered twice, the
    // first row would win and the second would never be seen.
    for (const ParameterColumn& column : kColumns)
        if (name == QLatin1String(column.name))
            return column;
    throw std::logic_error(QStringLiteral("CUPARA has no column %1 in the catalogue").arg(name).toStdString());
}

// Builds the step that adds one column, but runs nothing itself. For "CINNO" the definition handed
// to addColumn is "CINNO VARCHAR2(20)"; for "STAMPONCL" it is "STAMPONCL VARCHAR2(1) DEFAULT 'Y'",
// so the default travels with the type.
schema::Step parameterColumnStep(const QString& name) {
    const ParameterColumn& column = parameterColumn(name);
    // Columns without a declaration, such as EXCHANGE or SUBJECT, stop here. Without this test the
    // definition would be the bare name with no type after it.
    if (!column.addedAs)
        throw std::logic_error(QStringLiteral("CUPARA.%1 is no added column").arg(name).toStdString());
    return schema::addColumn(0, kTable, name + QLatin1Char(' ') + QLatin1String(column.addedAs));
}

// Steps come back in the order of the names, one for each, and a name given twice gives two steps.
// The first unknown or undeclared name throws, and the steps built so far are dropped with the
// list.
QList<schema::Step> parameterColumnSteps(const QStringList& columns) {
    QList<schema::Step> steps;
    for (const QString& column : columns)
        steps << parameterColumnStep(column);
    return steps;
}

// The whole list of steps is built before ensure is called, so a wrong name anywhere in `columns`
// throws before any step has been handed over.
void ensureParameterColumns(const Session& s, const QStringList& columns) { ensure(s, parameterColumnSteps(columns)); }

// Sets the given columns to the same values in every row of CUPARA with one UPDATE, and returns
// what execute reports for it. All names are checked while the statement is being put together, so
// one bad name means that none of the values is written.
int writeCompanyWide(const Session& s, const QList<std::pair<QString, QVariant>>& values) {
    QStringList assignments;
    db::Params params;
    for (const auto& [name, value] : values) {
        // The statement has no WHERE, so an Exchange column would lose its separate values and the
        // Key column would get one value in all rows. GSTIN passes; STAXPER and EXCHANGE throw.
        // The lookup also ensures that the name joined into the SQL below is a catalogue name and
        // not free text.
        if (parameterColumn(name).scope != ParameterScope::Company)
            throw std::logic_error(QStringLiteral("CUPARA.%1 is not company-wide").arg(name).toStdString());
        // The name and its value are added in the same pass because the marks are matched by
        // position: the first "?" takes the first value. GSTIN and STAMPROUND give "GSTIN = ?,
        // STAMPROUND = ?" with two parameters in that order.
        assignments << name + QStringLiteral(" = ?");
        params.add(value);
    }
    // With no values the text would end at "SET", which is not valid SQL, so an empty list returns
    // 0 without going to the database.
    if (assignments.isEmpty())
        return 0;
    return s.db().execute(
        QStringLiteral("UPDATE %1 SET %2").arg(s.table(tables::CUPARA), assignments.join(QStringLiteral(", "))),
        params);
}

}  // namespace velto
