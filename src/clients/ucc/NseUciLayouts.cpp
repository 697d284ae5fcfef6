/*
 * Describes, field by field, the two client records of the NSE registration file; nothing is read
 * or written here. Each layout pairs a field number with a Source: a column, a constant, a date, a
 * joined text or a small function over the ClientRow. RegistrationExport::run takes the columns of
 * its SELECT from the layout and then forms a line from it for each client, so the functions here
 * work on one row at a time and keep nothing between rows. Both layouts are built when first asked
 * for and shared afterwards.
 */
#include "NseUciLayouts.h"

namespace velto::clients::ucc {

namespace {

// The short helpers are the vocabulary of the field tables below. This one and the next take a
// column name and differ only in the trimming.
Source c(const char* name) { return column(QString::fromLatin1(name)); }
Source t(const char* name) { return trimmed(QString::fromLatin1(name)); }
// Takes the value itself, not a column name: k("N") puts N into the field for every client.
Source k(const char* text) { return constant(QString::fromLatin1(text)); }
// Dates inside the record follow this style, unlike the day in the control record, which
// headerLine writes as ddMMyyyy.
Source day(const char* name) { return date(QString::fromLatin1(name), DateStyle::DdMonYyyy); }
// Only for a client whose permanent address is not his correspondence one.
Source permanent(const char* name) { return byPermanentFlag(t(name), empty()); }

// A partnership is told by its category; everyone else by the kind of
// holder his PAN names.
QString clientCategory(const ClientRow& row) {
    // Tested first, so a partnership gets 2 whatever its PAN says. The comparison is exact: a
    // category spelled in other letter case falls through to the PAN.
    if (row.text(QStringLiteral("UCICATG")) == QLatin1String("Partnership"))
        return QStringLiteral("2");
    const QChar category = row.panCategory();
    // H gives 3 and C gives 4. Any other letter, and the null character of a row without a
    // category, gives 1, so the field is never empty.
    return category == QLatin1Char('H')   ? QStringLiteral("3")
           : category == QLatin1Char('C') ? QStringLiteral("4")
                                          : QStringLiteral("1");
}

// The telephone goes only with its STD code.
QString telephone(const ClientRow& row) {
    // The code itself goes into field 30, so without it fields 30 and 31 are both empty and the
    // mobile number in field 32 stands alone.
    return row.text(QStringLiteral("STDCODE")).isEmpty() ? QString() : row.text(QStringLiteral("PHNOS"));
}

// What stands before the first "-" of a "code - name" column, or nothing.
QString codeBeforeDash(const ClientRow& row, const QString& column) {
    const QString& text = row.text(column);
    // The first dash decides: "27 - NAME" gives "27", and "A-B - NAME" gives "A". A text without a
    // dash gives an empty field rather than the whole text, so a bare name is not sent as a code.
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    return dash < 0 ? QString() : text.left(dash).trimmed();
}
// A computed field is given a function of the row alone, so the column name is fixed here. The
// same name must stand in the column list beside the field, from which the SELECT is built.
QString custodianState(const ClientRow& row) { return codeBeforeDash(row, QStringLiteral("CUST_STATE")); }
QString custodianCountry(const ClientRow& row) { return codeBeforeDash(row, QStringLiteral("CUST_COUNTRY")); }

// Looks at its own column only, so a client with no custodian details at all also gets the fixed
// text in field 255.
QString custodianOtherState(const ClientRow& row) {
    const QString other = row.text(QStringLiteral("CUST_STATEOTH"));
    return other.isEmpty() ? QStringLiteral("NOT APPLICABLE") : other;
}

QString earlierCountry(const ClientRow& row) {
    const QString country = row.text(QStringLiteral("COUNTRY"));
    // Only an empty country is replaced; one that is filled in goes out as it stands.
    return country.isEmpty() ? QStringLiteral("INDIA") : country;
}

QString earlierTelephone(const ClientRow& row) {
    const QString phones = row.text(QStringLiteral("PHNOS"));
    // The mobile number stands in only when there is no telephone; with neither, the field is
    // empty. Unlike telephone() above, no STD code is asked for.
    return phones.isEmpty() ? row.text(QStringLiteral("MOBILENOS")) : phones;
}

// Field 4 of the earlier layout, which knows no partnerships.
Source holderKind() { return byPanCategory({{QStringLiteral("H"), k("3")}, {QStringLiteral("C"), k("4")}}, k("1")); }

RegistrationLayout newLayout() {
    // The numbers run from 1 to 263 without a gap, and blanks() names the first and last unused
    // field, both included: blanks(26, 27) covers two fields, blanks(29, 29) one. The exchange
    // reads a field by its place, so a new one takes its number out of a blank range, which is
    // then split around it. A function passed to computed() needs each column it reads by name in
    // the list beside it.
    RecordLayout client{QStringLiteral("client"),
                        {
                            {1, k("X")},
                            {2, clientCode()},
                            {3, c("PAR_NAME")},
                            {4, computed(clientCategory, {QStringLiteral("UCICATG")})},
                            {5, t("ITAXNO")},
                            {6, c("GENDER")},
                            {7, c("FNAME")},
                            {8, c("MARITAL_STATUS")},
                            {9, c("NATIONALITY")},
                            {10, c("NATIONALITY_OTH")},
                            {11, c("EMAILNO")},
                            {12, t("PAR_ADD1")},
                            {13, t("PAR_ADD2")},
                            {14, t("PAR_ADD3")},
                            {15, c("CITY")},
                            {16, c("UCCSTATECD")},
                            {17, c("UCCSTATECD_OTH")},
                            {18, c("UCCCOUNTRYCD")},
                            {19, c("PINCODE")},
                            {20, c("CPFLAG")},
                            {21, permanent("PAR_ADD11")},
                            {22, permanent("PAR_ADD21")},
                            {23, permanent("PAR_ADD31")},
                            {24, permanent("PAR_ADD41")},
                            {25, permanent("PER_UCCSTATECD")},
                            blanks(26, 27),
                            {28, permanent("PER_PINCODE")},
                            blanks(29, 29),
                            {30, c("STDCODE")},
                            {31, computed(telephone, {QStringLiteral("STDCODE"), QStringLiteral("PHNOS")})},
                            {32, c("MOBILENOS")},
                            blanks(33, 35),
                            {36, day("DOB")},
                            blanks(37, 37),
                            {38, c("BANKNAME1")},
                            {39, join({c("BANKADD11"), c("BANKADD12")}, QStringLiteral(" "))},
                            {40, c("BANKACNO1")},
                            {41, computed(bankAccountTypeCode, {QStringLiteral("AC_TYPE")})},
                            blanks(42, 58),
                            {59, c("CIN")},
                            {60, c("GROSSINCOMERANGE")},
                            {61, day("GROSSINCOMEDATE")},
                            {62, c("NETWORTHINCOME")},
                            {63, day("NETWORTHDATE")},
                            {64, c("PEP")},
                            blanks(65, 65),
                            {66, c("OCCUPATION")},
                            {67, c("OCCUPATION_OTH")},
                            blanks(68, 69),
                            {70, c("ROC_REGNO")},
                            {71, c("ROC_AUTH")},
                            {72, c("ROC_PLACE")},
                            {73, day("INCORPDATE")},
                            blanks(74, 74),
                            {75, day("INTRODATE")},
                            blanks(76, 83),
                            {84, k("A")},
                            blanks(85, 85),
                            {86, byPanCategory({{QStringLiteral("C"), k("Y")}}, k("N"))},
                            {87, c("ROC_CONTPERSON")},
                            {88, c("ROC_CONTDESG")},
                            {89, c("ROC_DR_ITAXNO")},
                            {90, c("ROC_CONTADD")},
                            {91, c("ROC_DR_PHONE")},
                            {92, t("DIN1")},
                            blanks(93, 93),
                            {94, c("ROC_DR_EMAIL")},
                            {95, c("ROC_CONTPERSON2")},
                            {96, c("ROC_CONTDESG2")},
                            {97, c("ROC_CONTITAXNO2")},
                            {98, c("ROC_CONTADD2")},
                            {99, c("ROC_CONTPHONE2")},
                            {100, t("DIN2")},
                            blanks(101, 101),
                            {102, c("ROC_CONTEMAIL2")},
                            blanks(103, 246),
                            {247, k("N")},
                            {248, k("N")},
                            {249, c("CUST_NAME")},
                            {250, c("CUST_PAN")},
                            {251, c("CUST_EMAIL")},
                            {252, c("CUST_ADDRESS")},
                            {253, c("CUST_CITY")},
                            {254, computed(custodianState, {QStringLiteral("CUST_STATE")})},
                            {255, computed(custodianOtherState, {QStringLiteral("CUST_STATEOTH")})},
                            {256, computed(custodianCountry, {QStringLiteral("CUST_COUNTRY")})},
                            {257, c("CUST_PINCODE")},
                            {258, c("CUST_MOBILE")},
                            {259, c("CUST_ISD")},
                            {260, c("CUST_STD")},
                            {261, c("CUST_TELEPHONE")},
                            {262, c("NOMINEEFLAG")},
                            {263, k("E")},
                        },
                        {}};
    // One record kind, barred to no category, gives each client exactly one line. The control
    // record relies on this, since it states the number of clients before any is written.
    // HeaderKind::Nse also sets how the file number is written there: a 0 before the plain number,
    // so 7 becomes 07 and 12 becomes 012.
    return {QStringLiteral("NSE UCI (263 fields)"), QLatin1Char('|'), HeaderKind::Nse, {client}};
}

RegistrationLayout earlierLayout() {
    // The address goes out twice: whole in field 7, then divided, with its first line in field 8
    // and the other three in field 9.
    const std::vector<Source> wholeAddress{t("PAR_ADD1"), t("PAR_ADD2"), t("PAR_ADD3"), t("PAR_ADD4")};
    // Numbered without a gap from 1 to 56 in the same way. The numbers mean other things than in
    // the longer layout: the e-mail address is field 6 here and field 11 there, so entries cannot
    // be copied across unchanged.
    RecordLayout client{QStringLiteral("client"),
                        {
                            {1, k("X")},
                            {2, clientCode()},
                            {3, c("PAR_NAME")},
                            {4, holderKind()},
                            {5, t("ITAXNO")},
                            {6, c("EMAILNO")},
                            {7, join(wholeAddress, QStringLiteral(" "))},
                            {8, t("PAR_ADD1")},
                            {9, join({t("PAR_ADD2"), t("PAR_ADD3"), t("PAR_ADD4")}, QStringLiteral(" "))},
                            {10, c("CITY")},
                            {11, c("STATE")},
                            {12, computed(earlierCountry, {QStringLiteral("COUNTRY")})},
                            {13, c("PINCODE")},
                            blanks(14, 16),
                            {17, computed(earlierTelephone, {QStringLiteral("PHNOS"), QStringLiteral("MOBILENOS")})},
                            blanks(18, 19),
                            {20, c("ROC_REGNO")},
                            {21, c("ROC_AUTH")},
                            {22, c("ROC_PLACE")},
                            {23, day("INCORPDATE")},
                            blanks(24, 31),
                            {32, c("ROC_CONTPERSON")},
                            {33, c("ROC_CONTDESG")},
                            blanks(34, 34),
                            {35, c("ROC_CONTADD")},
                            blanks(36, 49),
                            {50, k("Y")},
                            {51, k("Y")},
                            blanks(52, 53),
                            {54, k("3")},
                            {55, c("CIN")},
                            {56, k("E")},
                        },
                        {}};
    // Separator and header kind are those of the longer layout, so the control record looks the
    // same whichever of the two is sent.
    return {QStringLiteral("NSE UCI (56 fields)"), QLatin1Char('|'), HeaderKind::Nse, {client}};
}

}  // namespace

const RegistrationLayout& nseUciLayout() {
    // Built once, on the first call, even if several threads arrive together. The reference stays
    // good until the program ends, so a request may keep a pointer to it; run() works on its own
    // copy.
    static const RegistrationLayout layout = newLayout();
    return layout;
}

const RegistrationLayout& nseUciEarlierLayout() {
    // A separate object from the one above, built only if this layout is asked for.
    static const RegistrationLayout layout = earlierLayout();
    return layout;
}

}  // namespace velto::clients::ucc
