/*
 * Describes the 55 fields of the USE client record as data: each entry pairs a field number with
 * the source of its value. layout() sets fields 13 to 55 and puts the shared fields 1 to 12 from
 * codeNameAndAddress in front of them.
 */
#include "UseUccLayout.h"

namespace velto::clients::ucc {

namespace {

Source c(const char* name) { return column(QString::fromLatin1(name)); }
// The record is comma separated, so a comma left in an address would push the later fields out of
// place.
Source bare(const char* name) { return withoutCommas(QString::fromLatin1(name)); }
Source k(const char* text) { return constant(QString::fromLatin1(text)); }

RegistrationLayout layout() {
    RecordLayout client{QStringLiteral("client"),
                        {
                            blanks(13, 14),
                            {15, date(QStringLiteral("DOB"), DateStyle::DdMmYyyy)},
                            {16, c("ITAXNO")},
                            blanks(17, 44),
                            {45, c("ROC_REGNO")},
                            {46, c("ROC_AUTH")},
                            {47, c("ROC_PLACE")},
                            // As the database showed a date to older installations.
                            {48, date(QStringLiteral("INCORPDATE"), DateStyle::DdMonYyyy)},
                            blanks(49, 53),
                            {54, k("1")},
                            {55, k("E")},
                        },
                        {}};
    // Inserted at the front, so that the numbers run upwards from 1 to 55.
    const std::vector<Field> start = codeNameAndAddress();
    client.fields.insert(client.fields.begin(), start.begin(), start.end());
    return {QStringLiteral("USE UCC (55 fields)"), QLatin1Char(','), HeaderKind::Batch, {client}};
}

}  // namespace

std::vector<Field> codeNameAndAddress() {
    return {
        {1, clientCode()},
        {2, namePart(NamePart::First)},
        {3, namePart(NamePart::Middle)},
        {4, namePart(NamePart::Last)},
        {5, k("01")},
        {6, bare("PAR_ADD1")},
        {7, bare("PAR_ADD2")},
        {8, bare("PAR_ADD3")},
        {9, bare("CITY")},
        {10, bare("STATE")},
        {11, bare("COUNTRY")},
        {12, c("PINCODE")},
    };
}

const RegistrationLayout& useUccLayout() {
    // Built on the first call and kept, so the returned reference stays good.
    static const RegistrationLayout use = layout();
    return use;
}

}  // namespace velto::clients::ucc
