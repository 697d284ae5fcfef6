#include "BseUccLayout.h"

namespace velto::clients::ucc {

namespace {

Source c(const char* name) { return column(QString::fromLatin1(name)); }
Source k(const char* text) { return constant(QString::fromLatin1(text)); }
Source day(const char* name) { return date(QString::fromLatin1(name), DateStyle::DdMmYyyySlashed); }
Source addressLine(const char* name) { return column(QString::fromLatin1(name), ColumnForm::TrimmedCommasAsBlanks); }
Source companiesOnly(Source source) { return byPanCategory({{QStringLiteral("C"), std::move(source)}}, empty()); }

QString politicallyExposed(const ClientRow& row) {
    const QString pep = row.text(QStringLiteral("PEP"));
    return pep == QLatin1String("0")                                ? QStringLiteral("N")
           : pep == QLatin1String("1") || pep == QLatin1String("2") ? QStringLiteral("Y")
                                                                    : QString();
}

// NSDL's participant ids begin "IN"; every other account is CDSL's.
QString depository(const ClientRow& row) {
    return row.text(QStringLiteral("DPID")).startsWith(QLatin1String("IN")) ? QStringLiteral("NSDL")
                                                                            : QStringLiteral("CDSL");
}

// The layout was made for a two-character range code ("03"), whose second
// character BSE takes; the client master keeps the code in one ("3"), which
// is then the code itself.
QString incomeRange(const ClientRow& row) {
    const QString code = row.text(QStringLiteral("GROSSINCOMERANGE")).trimmed();
    return code.size() > 1 ? code.mid(1, 1).trimmed() : code;
}

QString orNo(const ClientRow& row, const QString& column) {
    const QString& flag = row.text(column);
    return flag.isEmpty() ? QStringLiteral("N") : flag;
}
QString powerOfAttorney(const ClientRow& row) { return orNo(row, QStringLiteral("POA")); }
QString powerOverFunds(const ClientRow& row) { return orNo(row, QStringLiteral("POA_FUND")); }
QString powerOverSecurities(const ClientRow& row) { return orNo(row, QStringLiteral("POA_SEC")); }

RecordLayout clientRecord() {
    const QString nonIndividuals = QStringLiteral("ABCFGHLJ");
    return {
        QStringLiteral("client"),
        {
            {1, k("N")},
            blanks(2, 2),
            {3, byPanCategory({{nonIndividuals, k("NI")}, {QStringLiteral("T"), k("INS")}}, k("I"))},
            {4, k("CL")},
            {5, byPanCategory({{QStringLiteral("H"), k("HUF")}, {QStringLiteral("C"), k("O")}}, k("I"))},
            {6, clientCode()},
            {7, c("ITAXNO")},
            {8, computed(politicallyExposed, {QStringLiteral("PEP")})},
            {9, join({addressLine("PAR_ADD1"), addressLine("PAR_ADD2"), addressLine("PAR_ADD3")}, QStringLiteral(","))},
            {10, c("CPFLAG")},
            {11,
             join({addressLine("PAR_ADD11"), addressLine("PAR_ADD21"), addressLine("PAR_ADD31")}, QStringLiteral(","))},
            {12, c("COUNTRY")},
            {13, c("STATE")},
            {14, c("CITY")},
            {15, c("PINCODE")},
            {16, k("3")},
            {17, k("2")},
            {18, c("EMAILNO")},
            {19, c("MOBILENOS")},
            {20, c("STDCODE")},
            {21, c("PHNOS")},
            blanks(22, 25),
            {26, computed(depository, {QStringLiteral("DPID")})},
            {27, c("DPCLIENTID")},
            {28, c("DPID")},
            blanks(29, 34),
            {35, c("BANKNAME1")},
            {36, c("BANKACNO1")},
            {37, join({c("BANKADD11"), c("BANKADD12")}, QStringLiteral(","))},
            blanks(38, 43),
            {44, day("INTRODATE")},
            {45, k("3")},
            {46, computed(incomeRange, {QStringLiteral("GROSSINCOMERANGE")})},
            {47, day("GROSSINCOMEDATE")},
            {48, c("NETWORTHINCOME")},
            {49, day("NETWORTHDATE")},
            {50, k("Y")},
            blanks(51, 51),
            {52, c("FNAME")},
            {53, namePart(NamePart::Middle)},
            {54, namePart(NamePart::Last)},
            blanks(55, 55),
            {56, day("DOB")},
            {57, c("PAR_NAME")},
            {58, c("ROC_REGNO")},
            {59, c("ROC_AUTH")},
            {60, day("INCORPDATE")},
            {61, c("ROC_PLACE")},
            {62, companiesOnly(k("Y"))},
            {63, companiesOnly(c("CIN"))},
            blanks(64, 66),
            {67, c("ROC_CONTPERSON")},
            {68, c("ROC_CONTDESG")},
            {69, c("ROC_CONTADD")},
            {70, c("ROC_DR_EMAIL")},
            {71, c("ROC_DR_ITAXNO")},
            {72, c("ROC_DR_PHONE")},
            {73, c("ROC_CONTPERSON2")},
            {74, c("ROC_CONTDESG2")},
            {75, c("ROC_CONTADD2")},
            {76, c("ROC_CONTEMAIL2")},
            {77, c("ROC_CONTITAXNO2")},
            {78, c("ROC_CONTPHONE2")},
        },
        {}};
}

RecordLayout directorRecord() {
    return {QStringLiteral("director"),
            {
                {1, k("ND")},
                {2, c("PAR_CODE")},
                {3, c("ROC_CONTPERSON")},
                {4, c("DIN1")},
                {5, k("N")},
                {6, c("ROC_DR_ITAXNO")},
                {7, k("N")},
                {8, k("N")},
                {9, k("N")},
                {10, k("Y")},
                {11, k("N")},
                {12, computed(powerOfAttorney, {QStringLiteral("POA")})},
                {13, computed(powerOverFunds, {QStringLiteral("POA_FUND")})},
                {14, computed(powerOverSecurities, {QStringLiteral("POA_SEC")})},
                blanks(15, 16),
                {17, c("PER_COUNTRY")},
                {18, c("PER_STATE")},
                {19, c("PER_CITY")},
                {20, c("PER_PINCODE")},
                blanks(21, 23),
                {24, k("N")},
                {25, c("NOMINEEFLAG")},
                {26, c("CUST_PAN")},
                {27, c("CUST_NAME")},
                {28, c("CUST_ADDRESS")},
                {29, c("CUST_COUNTRY")},
                {30, c("CUST_STATE")},
                {31, c("CUST_CITY")},
                {32, c("CUST_PINCODE")},
                {33, c("CUST_MOBILE")},
                {34, c("CUST_STD")},
                {35, c("CUST_TELEPHONE")},
                {36, c("CUST_EMAIL")},
                blanks(37, 41),
            },
            QStringLiteral("PH")};
}

}  // namespace

const RegistrationLayout& bseUccLayout() {
    static const RegistrationLayout layout{
        QStringLiteral("BSE UCC"), QLatin1Char('|'), HeaderKind::None, {clientRecord(), directorRecord()}};
    return layout;
}

}  // namespace velto::clients::ucc
