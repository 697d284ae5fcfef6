/*
 * Describes, as data, which field of the client screen feeds which database column, under which
 * caption and by which rules it is saved and shown. Small helpers build the common kinds of entry
 * by fixing the save and show rules, and entries of a rarer kind are spelled out in place. The
 * list is built once, on the first call, and handed out by reference from then on. The lookup
 * searches that same list and returns a pointer into it. To let the screen hold another plain
 * column, add an entry here at its place in screen order.
 */
#include "ClientColumns.h"

#include "CodedLists.h"

namespace velto::clients {

namespace {

using S = SaveRule;
using V = ShowRule;

// The helpers fill ClientColumn by position, so the order of its members is part of their
// contract: column, control, label, save, show. Members not given here keep their defaults, which
// leaves a plain text entry with no replacement text, an item width of 0 and no entry list.
ClientColumn text(const char* column, const char* control, const char* label) {
    return {column, control, label, S::Text, V::Text};
}
// Differs from text() in the save rule alone; the field is shown in the same way. GROUPCODE,
// GROUPLEVEL1, BRANCHIND and CONTRACT_TYPE use it.
ClientColumn kept(const char* column, const char* control, const char* label) {
    return {column, control, label, S::TextKept, V::Text};
}
// Saving and showing both take the Date rule, so the text in the field and the stored value are
// converted as a pair. Changing one side alone would break the round trip.
ClientColumn date(const char* column, const char* control, const char* label) {
    return {column, control, label, S::Date, V::Date};
}
// Shown with a fixed text for NULL, stored by `save`.
ClientColumn orElse(const char* column, const char* control, const char* label, SaveRule save, const char* otherwise) {
    // The save rule is a parameter because entries with the same kind of display are stored
    // differently: COUNTRY shows "INDIA" for NULL and saves by Text, while FATCA_FLAG shows "N"
    // and saves by TextOrN.
    return {column, control, label, save, V::TextElse, otherwise};
}
// Takes the function that yields the entries, not the entries themselves, so building the table
// reads none of the coded lists. The width must match the code part of that list's entries: 2
// characters for occupations, 3 for countries, 1 for nationalities.
ClientColumn coded(const char* column, const char* control, const char* label, int width,
                   const QStringList& (*entries)(), const char* blank) {
    // The empty text in sixth place stands for `otherwise`, which belongs to TextElse fields. It
    // has to be written out because the width, the entries and the blank text follow it by
    // position.
    return {column, control, label, S::ItemNumber, V::Coded, "", width, entries, blank};
}

}  // namespace

// A column appears once in the list, but a control may appear twice. Combo26 feeds UCCSTATECD with
// the code of the chosen item and PER_STATE with its name, and Combo27 does the same for
// UCCCOUNTRYCD and PER_COUNTRY. The name entries have ShowRule::None, so the code column alone
// decides what the combo shows. Code that maps a control back to its column must expect both
// entries.
const QList<ClientColumn>& clientColumns() {
    // A function-local static is initialised on first use, and C++ guarantees that this happens
    // once even when threads race for it. It is const, so its elements do not move and pointers to
    // them stay valid while the program runs.
    static const QList<ClientColumn> columns = {
        // Personal Details
        text("PAR_NAME", "Text2", "Name*"),
        kept("GROUPCODE", "Text15", "A/c Group*"),
        kept("GROUPLEVEL1", "Combo5", "A/c Group*"),
        text("FNAME", "Text43", "Father Name"),
        kept("BRANCHIND", "Text12", "Branch Code"),
        text("SUBBRANCHIND", "Text29", "Sub Branch"),
        text("PAR_ADD1", "Text3", "Address"),
        text("PAR_ADD2", "Text4", "Address"),
        text("PAR_ADD3", "Text5", "Address"),
        text("PAR_ADD4", "Text6", "Address"),
        text("PAR_ADD11", "par_add11", "Permanent Address"),
        text("PAR_ADD21", "par_add21", "Permanent Address"),
        text("PAR_ADD31", "par_add31", "Permanent Address"),
        text("PAR_ADD41", "par_add41", "Permanent Address"),
        orElse("CPFLAG", "Combo30", "Permanent Address", S::Text, "Y"),
        {"PER_CITY", "Text70", "Per. City", S::TrimmedText, V::Text},
        text("PER_UCCSTATECD", "Text54", "Per.State Cd"),
        text("PER_PINCODE", "Text55", "Per Pin Code"),
        text("PINCODE", "Text13", "Pin Code"),
        date("DOB", "Text16", "DOB"),
        date("INTRODATE", "Text27", "A/c Open Date"),
        {"ADJUSTAMT", "Text14", "Adjustment", S::Number, V::Amount},
        kept("CONTRACT_TYPE", "Combo4", "Contract Type"),
        text("PLAN", "Combo33", "Planner Mode"),
        orElse("CLTR_APPLY", "Combo35", "CL && TR Apply", S::Text, "N"),
        text("MOBILENOS", "MobileNos", "Mobile Nos"),
        text("RECORD_FILENO", "FILE", "File No"),
        text("GROUPCD", "Groupcd", "Group CD"),
        text("GROUPADMIN", "Groupadmin", "Group Admin"),
        text("STDCODE", "Text49", "Phone Nos."),
        text("PHNOS", "Text7", "Phone Nos."),
        text("ITAXNO", "Text25", "PAN No"),
        text("UCICATG", "UCICATG", "Client Type"),
        text("EMAILNO", "Text8", "Email"),
        date("INTERNET_INTRODATE_FO", "inetfo", "I-Net Opening Date"),
        text("CITY", "CITY", "City"),
        text("STATECODE", "Stcode", "State Code"),
        text("STATE", "STATE", "State"),
        orElse("COUNTRY", "COUNTRY", "Country", S::Text, "INDIA"),
        text("GENDER", "Combo28", "Gender"),
        text("MARITAL_STATUS", "Combo29", "Marital"),
        text("RMCODE", "Text44", "RMCode"),
        text("CKYC_REFNO", "TxtCKYCRefNo", "CKYC Ref. No."),
        date("CKYC_DATE", "TxtCKYCDate", "CKYC Date"),
        orElse("FATCA_FLAG", "CmbFatcaFlag", "FATCA Flag", S::TextOrN, "N"),
        text("GSTSTATECODE", "Text68", "GST State Code"),
        orElse("NOMINEEFLAG", "Combo40", "Nominee Flag", S::Text, " "),
        text("CLLOGINMODE", "Combo44", "Client Login Mode"),
        text("CATG", "Combo1", "Category"),
        text("REMARKS", "Text18", "Remarks"),
        text("GROUPCLIENT", "Text10", "Group"),
        text("RISK_CATG", "Combo22", "Risk Category"),
        text("UCCCITYCD_MCX", "Text65", "UCC(MCX) City/State"),
        text("UCCSTATECD_MCX", "Text66", "UCC(MCX) City/State"),
        text("UCCCODE_MCX", "Text67", "UCC(MCX) City/State"),
        text("CIN", "Text42", "CIN"),
        coded("OCCUPATION", "Combo24", "Occupation", 2, &occupations, " "),
        text("OCCUPATION_OTH", "Text47", "Occupation"),
        coded("NATIONALITY", "Combo25", "Nationality", 1, &nationalities, ""),
        text("NATIONALITY_OTH", "Text48", "Nationality"),
        coded("UCCSTATECD", "Combo26", "UCC(NSE) State", 2, &uccStates, " "),
        {"PER_STATE", "Combo26", "UCC(NSE) State", S::ItemName, V::None},
        text("UCCSTATECD_OTH", "Text53", "UCC(NSE) State"),
        coded("UCCCOUNTRYCD", "Combo27", "Country Cd", 3, &countries, ""),
        {"PER_COUNTRY", "Combo27", "Country Cd", S::ItemName, V::None},
        // Exchange Wise Parameters: the client-level switches
        orElse("BROK_STRIKEPREM", "BROK_STRIKEPREM", "Brok. Applied (S+P)", S::TextOrN, "N"),
        orElse("BROK_10_DISC", "Combo38", "Brok 10% Disc", S::TextOrN, "N"),
        orElse("TOT_APPLIED", "Combo39", "TotMin Applied", S::TextOrN, "N"),
        // Bank Details
        text("BANKACNO1", "bankacno1", "Bank A/c No."),
        orElse("AC_TYPE", "Combo2", "A/c Type", S::Text, "Saving"),
        text("BANKNAME1", "Bankname1", "Bank Name"),
        text("BANKADD11", "Bankadd11", "Address"),
        text("BANKADD12", "bankadd12", "Address"),
        text("MICRNO", "MICRNO", "MICR No"),
        text("IFSC", "Text45", "IFSC CODE"),
        // Company Registration Details
        date("INCORPDATE", "Text30", "InCorporation Date"),
        text("ROC_REGNO", "Text31", "Registration No"),
        text("ROC_AUTH", "Text32", "Registration Authority"),
        text("ROC_PLACE", "Text33", "Registration Place"),
        text("ROC_CONTPERSON", "Text34", "Contact Person-1"),
        text("ROC_CONTDESG", "Text35", "Contact Person-1 Designation"),
        text("ROC_CONTADD", "Text36", "Contact Person-1 Add."),
        text("ROC_DR_NAME", "Text37", "Director Name"),
        text("ROC_DR_ADD", "Text38", "Director Address"),
        text("ROC_DR_PHONE", "Text39", "Director Phone No."),
        text("ROC_DR_ITAXNO", "Text40", "Pan No"),
        text("ROC_DR_EMAIL", "Text41", "Email Id"),
        text("DIN1", "Text57", "Din-1"),
        text("GSTREGNO", "txtgstregno", "GST Registration No."),
        text("ROC_CONTPERSON2", "Text58", "Cont. Person-2"),
        text("ROC_CONTDESG2", "Text59", "Cont. Person-2 Desig."),
        text("ROC_CONTADD2", "Text60", "Cont. Person-2 Add."),
        text("ROC_CONTPHONE2", "Text61", "Cont. Person-2 Ph. No."),
        text("ROC_CONTITAXNO2", "Text62", "Cont. Person-2 PAN No."),
        text("ROC_CONTEMAIL2", "Text63", "Cont. Person-2 EmailId"),
        text("DIN2", "Text64", "Din-2"),
        // Other
        coded("GROSSINCOMERANGE", "Combo31", "Gross Annual Income Range", 1, &incomeRanges, ""),
        date("GROSSINCOMEDATE", "Text50", "Gross Date"),
        {"NETWORTHINCOME", "Text51", "Net Worth (In Rs.)", S::Number, V::Text},
        date("NETWORTHDATE", "Text52", "Net Worth As On Date"),
        coded("PEP", "Combo32", "Politically Exposed Person", 1, &pepStatuses, ""),
        date("INPERSONDATE", "Text56", "Inperson Verification Date"),
        orElse("POA", "Combo41", "POA", S::Text, "N"),
        orElse("POA_FUND", "Combo42", "POA Fund", S::Text, "N"),
        orElse("POA_SEC", "Combo43", "POA Sec", S::Text, "N"),
        text("CUST_NAME", "Grid1.1", "Cust. Name"),
        text("CUST_PAN", "Grid1.2", "Cust. Pan"),
        text("CUST_EMAIL", "Grid1.3", "Cust. Email"),
        text("CUST_ADDRESS", "Grid1.4", "Cust. Address"),
        text("CUST_CITY", "Grid1.5", "Cust. City"),
        text("CUST_STATE", "Grid1.6", "Cust. State"),
        text("CUST_STATEOTH", "Grid1.7", "Cust. StateOther"),
        text("CUST_COUNTRY", "Grid1.8", "Cust. Country"),
        text("CUST_PINCODE", "Grid1.9", "Cust. Pincode"),
        text("CUST_MOBILE", "Grid1.10", "Cust. Mobile"),
        {"CUST_ISD", "Grid1.11", "Cust. ISD", S::Number, V::Text},
        {"CUST_STD", "Grid1.12", "Cust. STD", S::Number, V::Text},
        text("CUST_TELEPHONE", "Grid1.13", "Cust. Telephone"),
    };
    return columns;
}

// Matches the whole name without regard to letter case but does not trim: "dob" finds the entry
// held by Text16, " DOB" finds nothing. PAR_CODE and ACTIVEFLAG also give nullptr, since they have
// no entry, so callers must test the result. The pointer belongs to the static list and must not
// be deleted.
const ClientColumn* clientColumn(const QString& column) {
    // The loop variable has to be a reference: its address is returned, and the address of a copy
    // would dangle as soon as the function ends.
    for (const ClientColumn& c : clientColumns())
        if (column.compare(QLatin1String(c.column), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

}  // namespace velto::clients
