#include "McxUccLayouts.h"

#include "UseUccLayout.h"

namespace velto::clients::ucc {

namespace {

Source c(const char* name) { return column(QString::fromLatin1(name)); }
Source bare(const char* name) { return withoutCommas(QString::fromLatin1(name)); }
Source k(const char* text) { return constant(QString::fromLatin1(text)); }
Source day(const char* name) { return date(QString::fromLatin1(name), DateStyle::DdMmYyyy); }
// Left empty for persons and companies, whose registration the exchange
// does not take here.
Source notForPersonsOrCompanies(Source source) {
    return byPanCategory({{QStringLiteral("PC"), empty()}}, std::move(source));
}
// Both bank address lines run together, their commas made blanks.
Source bankAddress() {
    return join({column(QStringLiteral("BANKADD11"), ColumnForm::CommasAsBlanks),
                 column(QStringLiteral("BANKADD12"), ColumnForm::CommasAsBlanks)},
                QString());
}

QString savingsOnly(const ClientRow& row) {
    return row.text(QStringLiteral("AC_TYPE")).startsWith(QLatin1Char('S')) ? QStringLiteral("10") : QString();
}

// "Other" (99) keeps its code; the others are written with two digits.
QString occupation(const ClientRow& row) {
    const QString code = row.text(QStringLiteral("OCCUPATION"));
    return code == QLatin1String("99") ? code : QStringLiteral("0") + code;
}

QString otherOccupation(const ClientRow& row) {
    return row.text(QStringLiteral("OCCUPATION")) == QLatin1String("99") ? row.text(QStringLiteral("OCCUPATION_OTH"))
                                                                         : QString();
}

RegistrationLayout oldLayout() {
    RecordLayout client{QStringLiteral("client"),
                        {
                            {13, c("PHNOS")},
                            blanks(14, 14),
                            {15, day("DOB")},
                            {16, c("ITAXNO")},
                            blanks(17, 18),
                            {19, c("BANKNAME1")},
                            {20, bankAddress()},
                            {21, c("BANKACNO1")},
                            {22, computed(savingsOnly, {QStringLiteral("AC_TYPE")})},
                            blanks(23, 42),
                            {43, c("ROC_REGNO")},
                            {44, c("ROC_AUTH")},
                            {45, c("ROC_PLACE")},
                            // As the database showed a date to older installations.
                            {46, date(QStringLiteral("INCORPDATE"), DateStyle::DdMonYyyy)},
                            blanks(47, 53),
                            {54, k("1")},
                            blanks(55, 55),
                            {56, c("MOBILENOS")},
                            {57, c("EMAILNO")},
                            blanks(58, 58),
                            {59, c("CIN")},
                            blanks(60, 60),
                            {61, k("E")},
                        },
                        {}};
    const std::vector<Field> start = codeNameAndAddress();
    client.fields.insert(client.fields.begin(), start.begin(), start.end());
    return {QStringLiteral("MCX UCC old (61 fields)"), QLatin1Char(','), HeaderKind::Batch, {client}};
}

RegistrationLayout newLayout() {
    const auto address = [](const char* permanent, const char* correspondence) {
        return byPermanentFlag(bare(permanent), bare(correspondence));
    };
    RecordLayout client{
        QStringLiteral("client"),
        {
            {1, clientCode()},
            {2, join({namePart(NamePart::First), namePart(NamePart::Middle), namePart(NamePart::Last)},
                     QStringLiteral(" "))},
            {3, byPanCategory({{QStringLiteral("H"), k("03")}, {QStringLiteral("C"), k("13")}}, k("01"))},
            {4, c("ITAXNO")},
            {5, c("GENDER")},
            {6, c("FNAME")},
            {7, c("MARITAL_STATUS")},
            {8, byPanCategory({{QStringLiteral("C"), empty()}}, c("NATIONALITY"))},
            {9, c("NATIONALITY_OTH")},
            {10, c("EMAILNO")},
            {11, bare("PAR_ADD1")},
            {12, bare("PAR_ADD2")},
            {13, bare("PAR_ADD3")},
            {14, c("UCCCOUNTRYCD")},
            {15, c("UCCCODE_MCX")},
            {16, c("PINCODE")},
            {17, c("CPFLAG")},
            {18, address("PAR_ADD11", "PAR_ADD1")},
            {19, address("PAR_ADD21", "PAR_ADD2")},
            {20, address("PAR_ADD31", "PAR_ADD3")},
            {21, c("UCCCOUNTRYCD")},
            {22, c("UCCCODE_MCX")},
            {23, c("PER_PINCODE")},
            {24, c("PHNOS")},
            {25, c("MOBILENOS")},
            blanks(26, 26),
            {27, day("DOB")},
            blanks(28, 28),
            {29, c("BANKNAME1")},
            {30, bankAddress()},
            {31, c("BANKACNO1")},
            {32, computed(bankAccountTypeCode, {QStringLiteral("AC_TYPE")})},
            blanks(33, 49),
            {50, c("CIN")},
            blanks(51, 51),
            {52, computed(occupation, {QStringLiteral("OCCUPATION")})},
            {53, computed(otherOccupation, {QStringLiteral("OCCUPATION"), QStringLiteral("OCCUPATION_OTH")})},
            blanks(54, 54),
            {55, join({k("0"), c("GROSSINCOMERANGE")}, QString())},
            {56, day("GROSSINCOMEDATE")},
            {57, c("NETWORTHINCOME")},
            {58, day("NETWORTHDATE")},
            {59, c("PEP")},
            blanks(60, 60),
            {61, notForPersonsOrCompanies(c("ROC_REGNO"))},
            {62, notForPersonsOrCompanies(c("ROC_AUTH"))},
            {63, notForPersonsOrCompanies(c("ROC_PLACE"))},
            {64, notForPersonsOrCompanies(day("INCORPDATE"))},
            {65, k("Y")},
            {66, day("INTRODATE")},
            blanks(67, 72),
            {73, k("1")},
            blanks(74, 74),
            {75, byPanCategory({{QStringLiteral("PHF"), k("N")}}, k("Y"))},
            {76, c("ROC_CONTPERSON")},
            {77, c("ROC_CONTDESG")},
            {78, c("ROC_DR_ITAXNO")},
            {79, c("ROC_CONTADD")},
            {80, c("ROC_DR_PHONE")},
            {81, c("DIN1")},
            blanks(82, 82),
            {83, c("ROC_DR_EMAIL")},
            {84, c("ROC_CONTPERSON2")},
            {85, c("ROC_CONTDESG2")},
            {86, c("ROC_CONTITAXNO2")},
            {87, c("ROC_CONTADD2")},
            {88, c("ROC_CONTPHONE2")},
            {89, c("DIN2")},
            blanks(90, 90),
            {91, c("ROC_CONTEMAIL2")},
            blanks(92, 235),
            {236, k("E")},
        },
        {}};
    return {QStringLiteral("MCX UCC new (236 fields)"), QLatin1Char(','), HeaderKind::Batch, {client}};
}

}  // namespace

const RegistrationLayout& mcxUccOldLayout() {
    static const RegistrationLayout layout = oldLayout();
    return layout;
}

const RegistrationLayout& mcxUccNewLayout() {
    static const RegistrationLayout layout = newLayout();
    return layout;
}

}  // namespace velto::clients::ucc
