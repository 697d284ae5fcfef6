#include "Catalogue.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

// The values a table holds in one column.
QVariantList valuesOf(Context& ctx, const QString& table, const QString& column) {
    QVariantList values;
    auto q = ctx.db().query(QStringLiteral("SELECT %1 FROM %2").arg(column, ctx.table(Owner::Schema, table)));
    while (q.next())
        values << q.value(0);
    return values;
}

bool isZero(const QVariant& value) {
    bool number = false;
    const double n = value.toString().trimmed().toDouble(&number);
    return !value.isNull() && number && n == 0;
}

// How a registration table tells that it holds no usable row yet.
enum class Unset {
    ZeroOrNone,  // a counter: every row holds the number 0, or there is no row
    NullOrNone,  // a name: every row is empty, or there is no row
};

// The seed row of a registration table that holds no usable row; once it is
// there, the table counts as set and gets no second seed.
Step seed(const QString& table, const QString& column, Unset unset, const QList<std::pair<QString, QVariant>>& row) {
    Step s = insertRow(0, table, row);
    s.needed = [=](Context& ctx) {
        if (!ctx.hasTable(Owner::Schema, table))
            return false;
        for (const QVariant& v : valuesOf(ctx, table, column))
            if (unset == Unset::ZeroOrNone ? !isZero(v) : !v.isNull())
                return false;
        return true;
    };
    return s;
}

// The application number of registration parameters that have none.
Step applicationNumber() {
    Step s;
    s.statement = [](const Context& ctx) {
        return QStringLiteral("UPDATE %1 SET APP_NO='1' WHERE APP_NO IS NULL")
            .arg(ctx.table(Owner::Schema, QStringLiteral("KRA_PARA")));
    };
    s.needed = [](Context& ctx) {
        return ctx.hasColumn(Owner::Schema, QStringLiteral("KRA_PARA"), QStringLiteral("APP_NO")) &&
               ctx.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE APP_NO IS NULL")
                                   .arg(ctx.table(Owner::Schema, QStringLiteral("KRA_PARA"))));
    };
    s.apply = [](Context& ctx) {
        ctx.db().execute(QStringLiteral("UPDATE %1 SET APP_NO = '1' WHERE APP_NO IS NULL")
                             .arg(ctx.table(Owner::Schema, QStringLiteral("KRA_PARA"))));
    };
    return s;
}

}  // namespace

QList<Step> registrationSteps() {
    return {
        createTable(0, "KRA",
                    "(NAME VARCHAR2(105), FNAME VARCHAR2(105), GENDER VARCHAR2(2), MARITAL_STATUS VARCHAR2(2), "
                    "DOB DATE, NATIONALITY VARCHAR2(2), RSTATUS VARCHAR2(2), PAN VARCHAR2(20), UIDNO NUMBER(12), "
                    "POI VARCHAR2(20), CADDRESS1 VARCHAR2(120), CADDRESS2 VARCHAR2(120), CADDRESS3 VARCHAR2(120), "
                    "CPINCODE VARCHAR2(10), CCOUNTRY VARCHAR2(30), CSTATE VARCHAR2(20), CFAX NUMBER(20), "
                    "OFFICE_TEL NUMBER(20), RES_TEL NUMBER(20), MOBILE NUMBER(20), EID VARCHAR2(100), "
                    "CORR_ADD_PROOF VARCHAR2(2), RES_ADDRESS1 VARCHAR2(120), RES_ADDRESS2 VARCHAR2(120), "
                    "RES_ADDRESS3 VARCHAR2(120), RES_PINCODE VARCHAR2(10), RES_COUNTRY VARCHAR2(30), "
                    "RSTATE VARCHAR2(20), RES_ADD_PROF VARCHAR2(2), GINCOME VARCHAR2(2), NETWORTH NUMBER(30,2), "
                    "OCCUPATION VARCHAR2(2), POL_CONN VARCHAR2(4), CCITY VARCHAR2(30), RCITY VARCHAR2(30), "
                    "UFLAG VARCHAR2(2), POSCODE VARCHAR2(20), ETYPE VARCHAR2(2), APP_NO VARCHAR2(20), APP_DATE DATE, "
                    "RSTATUSPROOF VARCHAR2(2), CADDREFID VARCHAR2(100), CADDREFDATE DATE, PADDFLAGE VARCHAR2(2), "
                    "PPROOFREFID VARCHAR2(100), PPROOFREFDATE DATE, DOCSUBDETL VARCHAR2(2), PANFLAG VARCHAR2(2), "
                    "EXEMPT VARCHAR2(2), IPVERIFICATION VARCHAR2(2), IPVERIFICATIONDATE DATE, "
                    "INTERMEDIARY_ID VARCHAR2(10), INTERMEDIARY_ROLE VARCHAR2(2), NOOFDOCUM VARCHAR2(2), "
                    "BATCHNO VARCHAR2(8))"),
        createTable(0, "KRA_BATCHNO", "(BATCHNO VARCHAR2(8))"),
        createTable(0, "PMT_PLAN",
                    "(CODE VARCHAR2(10), DES VARCHAR2(20), AMT NUMBER(9,2), NSE VARCHAR2(1), COMM VARCHAR2(1), "
                    "CURR VARCHAR2(1))"),
        seed("KRA_BATCHNO", "BATCHNO", Unset::ZeroOrNone, {{"BATCHNO", "00100000"}}),
        createTable(0, "KRA_COMPANY", "(BRANCH VARCHAR2(20))"),
        createTable(0, "TRADEIGNORE", "(TMID VARCHAR2(10), CODE VARCHAR2(20), EXCHANGE VARCHAR2(10))"),
        seed("KRA_COMPANY", "BRANCH", Unset::NullOrNone, {{"BRANCH", "ABC"}}),
        createTable(0, "KRA_PARA", "(INTERMEDIARY_ID VARCHAR2(10), POSCODE VARCHAR2(37))"),
        seed("KRA_PARA", "INTERMEDIARY_ID", Unset::ZeroOrNone, {{"INTERMEDIARY_ID", "1"}, {"POSCODE", "2"}}),
        // Each column of a group on its own, so that one already there keeps none of the others out.
        addColumn(0, "KRA", "FAX_ISD VARCHAR2(5)"),
        addColumn(0, "KRA", "FAX_STD VARCHAR2(5)"),
        addColumn(0, "KRA", "MOBILE_ISD VARCHAR2(5)"),
        addColumn(0, "KRA", "OFF_ISD VARCHAR2(5)"),
        addColumn(0, "KRA", "OFF_STD VARCHAR2(5)"),
        addColumn(0, "KRA", "RES_ISD VARCHAR2(5)"),
        addColumn(0, "KRA", "RES_STD VARCHAR2(5)"),
        createTable(0, "KRA_CVL",
                    "(MARITAL_STATUS VARCHAR2(2), RSTATUS VARCHAR2(2), CCOUNTRY VARCHAR2(30), CSTATE VARCHAR2(20), "
                    "CORR_ADD_PROOF VARCHAR2(2), RES_COUNTRY VARCHAR2(30), RSTATE VARCHAR2(20), "
                    "RES_ADD_PROF VARCHAR2(2))"),
        addColumn(0, "KRA", "BACKOFFICECODE VARCHAR2(10)"),
        addColumn(0, "KRA", "CMPY_STATUS VARCHAR2(2)"),
        addColumn(0, "KRA", "PLACEOFINCOR VARCHAR2(100)"),
        addColumn(0, "KRA_PARA", "APP_NO VARCHAR2(10)"),
        applicationNumber(),
        addColumn(0, "KRA", "NETWORTHDATE DATE"),
        widenColumn(0, "TRCU", "TMID VARCHAR2(15)"),
        addColumn(0, "KRA", "COMMENCEDATE DATE"),
        addColumn(0, "KRA", "PAN_ENTITY VARCHAR2(20)"),
        addColumn(0, "KRA", "PAN_OF_PROMOTER VARCHAR2(20)"),
        addColumn(0, "KRA", "NAME_OF_PROMOTER VARCHAR2(105)"),
        addColumn(0, "KRA", "DIN VARCHAR2(12)"),
        addColumn(0, "KRA", "RELATION_APPLICANT VARCHAR2(20)"),
        addColumn(0, "KRA", "UPFLAGE_N VARCHAR2(4)"),
        addColumn(0, "KRA", "REP_N VARCHAR2(4)"),
        addColumn(0, "KRA", "REGNO VARCHAR2(50)"),
        addColumn(0, "CUCTRNMAST", "CTCLID VARCHAR2(16)"),
        addColumn(0, "SHAREMST", "BSE_SYMBOL VARCHAR2(8)"),
        addColumn(0, "KRA", "FORM_NO VARCHAR2(20)"),
        addColumn(0, "KRA", "NOOFDOCUM VARCHAR2(2)"),
        addColumn(0, "KRA", "BATCHNO VARCHAR2(8)"),
    };
}

}  // namespace velto::upgrade
