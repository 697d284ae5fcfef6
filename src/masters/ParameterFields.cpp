/*
 * Holds the parameter screen's field table and gives read access to it. Each entry starts from a
 * small builder that sets the usual defaults for its kind, and chained calls then change single
 * properties, so an entry spells out only what is special about it. The finished table is constant
 * and shared by loading, checking and saving, which means that an edit to one entry changes all
 * three together. A separate list names the columns that an older company may still lack.
 */
#include "ParameterFields.h"

#include <stdexcept>

namespace velto::masters {

namespace {

// A field of the table, written the way the layout lists it.
struct Def : ParameterField {
    // Fills the base struct by position, so the values must follow the order in which
    // ParameterField declares its members; swapping two neighbours of the same type there would
    // still compile and mix them up here. Unless a chained call changes it, a date is saved as a
    // day and anything else as text, into the exchange's own row.
    Def(const char* controlName, int tabPage, const char* label, const char* columnName, FieldKind fieldKind,
        const char* listItems = nullptr)
        : ParameterField{controlName,
                         tabPage,
                         label,
                         columnName,
                         fieldKind,
                         listItems,
                         nullptr,
                         nullptr,
                         0,
                         false,
                         false,
                         fieldKind == FieldKind::Date ? WriteForm::Date : WriteForm::Text,
                         columnName ? Update::ExchangeRow : Update::None,
                         false,
                         false} {
        // Overrides the form chosen above. Together with Update::None this keeps a field without a
        // column out of both loading and saving, whatever its kind.
        if (!columnName)
            write = WriteForm::NotSaved;
    }
    // Each of these calls sets its property first and then, after the comma, returns the same
    // object, so that calls can be chained.
    Def& up() { return upperCase = true, *this; }
    // Only lowers the limit: where the column of a text field is narrower, the column's width
    // wins.
    Def& max(int length) { return maxLength = length, *this; }
    // Affects the display alone, but the shown text is saved like a typed one. For example,
    // StampDuty Round Off shows "Y" for a NULL, and the next save stores that "Y".
    Def& null(const char* shows) { return nullShows = shows, *this; }
    // Replaces a NULL on loading only; the save still writes to the field's own column. A Brok.
    // A/c Code(Pay) taken from FOBROKPAYCODE is therefore stored in COMBROKCODE at the next save.
    Def& from(const char* otherColumn) { return nullFrom = otherColumn, *this; }
    Def& selectAll() { return selectAllOnEntry = true, *this; }
    // With this form a clerk cannot clear the column: emptying the field and saving leaves the old
    // value, which the next load shows again.
    Def& keep() { return write = WriteForm::TextUnlessEmpty, *this; }
    // Does more than pick the form: isNumber() looks at it, so the field is also checked as a
    // number before a save and shown as one after a load. The kind stays Text, so the column's
    // width still limits the typing.
    Def& number() { return write = WriteForm::NumberUnlessEmpty, *this; }
    Def& orDefault() {
        // Looks at the form set so far, so number() has to come before it in the chain. Text56
        // goes from NumberUnlessEmpty to NumberOrDefault; with the two calls swapped, number()
        // would overwrite the result and an empty field would leave the column alone.
        write = write == WriteForm::NumberUnlessEmpty ? WriteForm::NumberOrDefault : WriteForm::TextOrDefault;
        return *this;
    }
    // Moves the field from the exchange's row to one of the company-wide statements, so a save
    // made for one exchange changes the value for all of them.
    Def& all(Update company) { return update = company, *this; }
    Def& spans() { return wide = true, *this; }
    // Sets the mark only. Such a field is still loaded, checked and saved like its neighbours.
    Def& noEffect() { return storedOnly = true, *this; }
};

// The starting point for number fields as well, which add number() to it.
Def text(const char* control, int tab, const char* caption, const char* column) {
    return Def(control, tab, caption, column, FieldKind::Text);
}
Def date(const char* control, int tab, const char* caption, const char* column) {
    return Def(control, tab, caption, column, FieldKind::Date);
}
// Most lists offer yes or no, hence the default; the others pass their own items, such as "C,I".
Def list(const char* control, int tab, const char* caption, const char* column, const char* items = "Y,N") {
    return Def(control, tab, caption, column, FieldKind::List, items);
}

// Short names that keep the table rows readable. The save runs the three groups in this order.
constexpr Update One = Update::CompanyOne;
constexpr Update Two = Update::CompanyTwo;
constexpr Update Three = Update::CompanyThree;

// One row per field, and the row order is the screen order. It also decides which error is
// reported first when several fields are badly formed, since the form check stops at the first
// one. Every Def is copied into a plain ParameterField; nothing is lost, because Def adds calls
// but no data of its own. The texts are kept as bare pointers, so they must be literals or
// otherwise live as long as the program. A control name must occur only once, as the loaded texts
// are keyed by it.
const QList<ParameterField> kFields = {
    // "Parameter Group1"
    date("Text13", 1, "FA Year From", "FINYRFROM").up().selectAll().all(One),
    date("Text18", 1, "FA Year To", "FINYRTO").up().selectAll().all(One),
    text("Text6", 1, "Sebi Reg. No.", "COSEBIREGNNO").up(),
    date("Text19", 1, "Expiry Billing Start Date", "EXPIRYBILLINGSTARTDATE").up().selectAll().noEffect(),
    text("Text49", 1, "Service Tax Reg No.", "STAXREGNO").up().keep(),
    text("Text51", 1, "Fax No", "FAXNO"),
    text("Text2", 1, "Phone Nos.", "PHNOS"),
    date("DataBlockDate", 1, "Data Lock Date", "DATABLOCKDATE").max(10),
    text("Text3", 1, "MTM Posting Intervals (0-Trade Date,1-Next Day)", "MTMDAYS").number(),
    text("Text7", 1, "Juridiction", "SUBJECT").up(),
    text("Text5", 1, "Trader Id", "NSETRDID").up(),
    text("Text9", 1, "Default Exchange", "DEFAULTEXCHANGE").up().max(6).all(One),
    text("Text8", 1, "Import File Data Folder", "FOLDERS").up(),
    text("Text12", 1, "Brok. A/c Code(Pay)", "COMBROKCODE").up().from("FOBROKPAYCODE"),
    text("Text36", 1, "PRO Code", "PROCODE").up(),
    text("Text15", 1, "Brok. A/c(Charge)", "BROKACCOUNT").up(),
    text("Text11", 1, "Clg. Account Code", "COMCMID").up().max(10),
    text("Text17", 1, "Diff other than Brok. A/c", "SHDIFFACCOUNT").up().max(6),
    text("Text10", 1, "Clearing Bank Code", "COMCLGBANK").up(),
    text("Text1", 1, "Int. On Dr Bal Control A/c.", "INTCONTROLCODE").up().all(Two),
    text("Text14", 1, "Daily Margin Control Account Code(MG-13)", "CODLYMARGINCONTROL").up(),
    text("Text91", 1, "GSTIN", "GSTIN").up().all(One),
    text("Text92", 1, "GST A/C Code of Services", "GSTACCODE").up().all(One).noEffect(),
    list("Combo1", 1, "Direct Transfer to MAIN", "TRFMAIN"),
    text("Text50", 1, "Company Logo URL", "COMP_LOGO_URL").all(One).spans(),

    // "Parameter Group2"
    text("Text21", 2, "S.Tax %[Old Rate]", "STAXPER_OLD").number(),
    text("Text24", 2, "S.Tax Payable Code", "STAXPAY").up().max(10),
    text("Text22", 2, "S.Tax %[New Rate]", "STAXPER").number(),
    text("Text25", 2, "S.Tax Chargeable Code", "STAXCD").up(),
    date("Text20", 2, "S.Tax New Applied Date", "NEWSTAXDATE").up().selectAll(),
    list("Combo3", 2, "Expiry Billing System(Future)(Y/N)", "EXPIRYBILLING").noEffect(),
    date("Text30", 2, "Contract Initialization Date", "COCONTINITDATE").up().selectAll(),
    text("Text26", 2, "MTM Control Account-Cumulative System", "COMTMCODE").up().noEffect(),
    text("Text27", 2, "Stamp Duty Control Account", "STAMPDUTYCONTROL").up(),
    text("Text28", 2, "Transaction Fee Control Account", "NSETAXCD").up(),
    text("Text29", 2, "Stamp Duty Narration", "STAMPDUTYNARR").up(),
    text("Text44", 2, "Stamp Duty %", "STAMPDUTYPER").number(),
    text("Text32", 2, "Stax on Stamp Duty Control A/c", "STAXSTAMP_CONTROL").up(),
    text("Text4", 2, "S.Tax On Transaction Fee Control A/c", "STAXTURN_CONTROL").up(),
    list("Combo7", 2, "Voucher Release System", "VOUCHERFLAG").null("N").keep(),
    list("Combo5", 2, "STAX ON Transaction Tax", "STAXTURN_ACTIVATE").null("N"),
    list("Combo6", 2, "Editable TradeNo/OrderNo in Trade Edit", "TRDORDEDIT").null("N").keep(),
    date("Text16", 2, "STT on Bill Effect Date", "FOSTTONBILLEFFECTDATE").max(10).selectAll(),
    text("Text23", 2, "Unique Member Code", "UNIQUEMEMCODE").null("N").max(10).noEffect(),
    list("Combo8", 2, "Bank A/c Mandatory in Vou. Entry", "VOUBANKAC").null("N"),
    text("Text33", 2, "TAX1 Control Account", "TAX1CONTROL").up().keep(),
    list("Combo19", 2, "StampDuty Round Off", "STAMPROUND").null("Y").all(Two),
    text("Text34", 2, "TAX1 Narration", "TAX1NARR").up(),
    text("Text69", 2, "Default State Code", "DEF_STCODE").up().max(10),
    text("Text35", 2, "Stax on TAX1 Control A/c", "STAX_TAX1").up(),
    text("Text70", 2, "SEBI Control A/C Custodian", "SEBI_CONTROL").up(),
    text("Text45", 2, "TAX2 Control Account", "TAX2CONTROL").up(),
    date("Text72", 2, "Clearing House Start Date", "CLEARING_STARTDATE").all(Three),
    text("Text47", 2, "TAX2 Narration", "TAX2NARR").up(),
    list("Combo23", 2, "Clearing House", "CLEARING_HOUSE", "NSE,BSE,MCX").null("NSE").all(Three),
    text("Text48", 2, "Stax on TAX2 Control A/c", "STAX_TAX2").up(),
    date("Text73", 2, "STAMP BUYSIDE Start Date", "STAMP_BUY_STARTDATE"),
    list("Combo17", 2, "Continous Vou No", "CONT_VOUNO").null("N").all(Two),
    list("Combo24", 2, "STAMP BUYSIDE TYPE", "STAMP_BUY_TYPE", "C,I").null("I"),
    list("Combo18", 2, "Vou Entry in SYSADM User", "VOU_SYSADM").null("N").all(Two),
    list("Combo22", 2, "Not Create Contra Entry in TradeImp", "NOT_CR_CONTRA").null("N").all(Two),
    text("Text74", 2, "TOTMIN Control Code", "TOT_CONTROLAC").up(),

    // "Parameter Group3"
    text("Text37", 3, "Introducer Control Account Code(Using in Intro.Comm)", "INTROCONTROL").up().noEffect(),
    text("Text38", 3, "Branch File Data Folders", "BRANCHDATAFOLDERS").up().noEffect(),
    text("Text39", 3, "Default Trade File Type(T/F/C)", "DEFTRADETYPE").up(),
    text("Text40", 3, "Default Trade Import Basis(A-Actual,S-ShortCode)", "DEFTRADEIMPORTBASIS").up(),
    text("Text41", 3, "Default Closing Price Rate File(M-MD,P-PS03,C-CN,K-MDCsl", "DEFCLOSPRICETYPE").up(),
    text("Text42", 3, "Margin Type(Default)", "DEFMARGINTYPE").up().noEffect(),
    text("Text31", 3, "A/c Open Charge Control Account", "ACOPENCHARGECODE").up().max(10).all(One),
    // Typed in upper case but kept nowhere, as in every earlier version.
    text("Text43", 3, "Date Folder Sequence (D-Date/Branch|B-Branch/Date)", nullptr).up(),
    date("Text52", 3, "Voucher Entry Date Vs A/C Open Date", "VOU_VS_OPEN").all(Two),
    text("Text46", 3, "PLACE(HTML Contract Note)", nullptr).up(),
    text("Text58", 3, "Option MTM Control A/c", "OPTMTMCONTROLAC").max(10).all(Two),
    text("Text56", 3, "Posting of ShortFall Penality Interval (1/2)", "PENALITYDAYS").null("1").number().orDefault(),
    text("Text59", 3, "TAX4 Control Account", "TAX4CONTROL"),
    text("Text57", 3, "ShortFall Control Code", "SHORTCONTROLCD").up(),
    text("Text60", 3, "TAX4 Narration", "TAX4NARR"),
    text("Text61", 3, "Advance Brokerage Code", "ADV_BROK_CONTRA").up().max(10).all(Two),
    text("Text55", 3, "TAX3 Control Account", "TAX3CONTROL").up(),
    list("Combo21", 3, "Advance Brok System Enable", "ADV_BROK_ENABLE").null("N").all(Two),
    text("Text54", 3, "TAX3 Narration", "TAX3NARR").up(),
    list("Combo2", 3, "Single Entry Of Reverse Margin in Financial", "REVMARGSINGLE"),
    text("Text53", 3, "Stax on TAX3 Control A/c", "STAX_TAX3").up(),
    list("Combo27", 3, "Combine Max Stamp on Bill", "MAX_STAMP_COMB_BILL").null("N"),
    text("Text64", 3, "SBC Control Code", "SBCCONTROLCODE").up().max(10),
    list("Combo11", 3, "Stamp On Expiry", "STAMPONEXPIRY").null("Y").orDefault(),
    date("Text65", 3, "SBC Applied Date", "SBCAPPDATE").max(10),
    list("Combo12", 3, "Turn Tax On Expiry", "TURNTAXONEXPIRY").null("Y").orDefault(),
    text("Text66", 3, "KKC Control Code", "KKCCONTROLCODE").up().max(10),
    list("Combo14", 3, "TAX2 On CL Trades", "TAX2ONCL").null("Y").orDefault(),
    date("Text67", 3, "KKC Applied Date", "KKCAPPDATE").max(10),
    list("Combo13", 3, "Stamp On CL Trades", "STAMPONCL").null("Y").orDefault(),
    text("Text68", 3, "Call & Trade Control Ac(In Posting)", "CLTR_CONTROLAC").up().max(10),
    list("Combo15", 3, "TAX1 On CL Trades", "TAX1ONCL").null("Y").orDefault(),
    text("Text71", 3, "CIN NO", "CINNO"),
    list("Combo16", 3, "Active Passive Flag", "ACTIVE_FLAG").null("N").orDefault(),
    text("Text62", 3, "Batch Time", "BATCH_TIME_RIR"),
    list("Combo9", 3, "Show Value Date in Financial", "VALDATEINFIN").null("Y").all(One),
    text("Text63", 3, "Local IP", "LOCAL_IP_RIR"),
    list("Combo10", 3, "Show 'All ' Exchange", "SHOW_ALL").null("Y").all(One).noEffect(),
    list("Combo20", 3, "TAX3 On Expiry", "TAX3ONEXP").null("Y").orDefault(),
    list("Combo26", 3, "Check Taxes During Billing", "POSTINGPARAMETER").null("N"),
};

}  // namespace

QStringList ParameterField::listItems() const {
    // Splits at each comma without trimming, so "NSE,BSE,MCX" gives three items, while a blank
    // after a comma would become part of the item. A field that is not a list has no items and
    // gives an empty list.
    return items ? QString::fromLatin1(items).split(QLatin1Char(',')) : QStringList();
}

// The table is built while the program starts, so code that runs during the start-up of another
// source file must not count on it being filled.
const QList<ParameterField>& parameterFields() { return kFields; }

const ParameterField& parameterField(const QString& control) {
    // Compares exact names, upper and lower case included, and returns a reference into the table
    // itself, which stays valid while the program runs.
    for (const ParameterField& field : kFields)
        if (control == QLatin1String(field.control))
            return field;
    throw std::logic_error(QStringLiteral("The parameter screen has no field %1").arg(control).toStdString());
}

QStringList parameterScreenColumns() {
    // Each of these columns also belongs to a field of the table above, but this list is kept by
    // hand and in its own order. Loading tolerates a missing column and treats it as NULL; the
    // save does not, since its UPDATE names the columns it writes. A new field whose column an
    // older company may lack therefore needs an entry here as well as in the table.
    return {
        QStringLiteral("MAX_STAMP_COMB_BILL"), QStringLiteral("VOU_SYSADM"),      QStringLiteral("CINNO"),
        QStringLiteral("STAMPONCL"),           QStringLiteral("TAX2ONCL"),        QStringLiteral("TAX1ONCL"),
        QStringLiteral("STAMPROUND"),          QStringLiteral("SBCCONTROLCODE"),  QStringLiteral("SBCAPPDATE"),
        QStringLiteral("KKCCONTROLCODE"),      QStringLiteral("KKCAPPDATE"),      QStringLiteral("TAX3ONEXP"),
        QStringLiteral("NOT_CR_CONTRA"),       QStringLiteral("SEBI_CONTROL"),    QStringLiteral("INTCONTROLCODE"),
        QStringLiteral("POSTINGPARAMETER"),    QStringLiteral("OPTMTMCONTROLAC"), QStringLiteral("STAMPONEXPIRY"),
        QStringLiteral("TURNTAXONEXPIRY"),     QStringLiteral("GSTIN"),           QStringLiteral("GSTACCODE"),
        QStringLiteral("CLEARING_STARTDATE"),  QStringLiteral("CLEARING_HOUSE"),  QStringLiteral("STAMP_BUY_STARTDATE"),
        QStringLiteral("STAMP_BUY_TYPE"),      QStringLiteral("TOT_CONTROLAC"),   QStringLiteral("ACTIVE_FLAG"),
    };
}

}  // namespace velto::masters
