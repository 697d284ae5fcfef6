/*
 * Turns data values into escaped text for a note's HTML, with a missing value becoming either a
 * single blank or nothing at all. The blank-giving functions end in appendBlankWhenEmpty, while
 * filledParts and signatories build on nothingWhenNull.
 */
#include "NoteValues.h"

#include "NoteEncoding.h"
#include "platform/db/Values.h"

namespace velto::contracts {

QString nothingWhenNull(const QVariant& value) { return value.isNull() ? QString() : escapeHtml(db::readText(value)); }

QString blankWhenNull(const QVariant& value) {
    QString text;
    appendBlankWhenNull(value, text);
    return text;
}

void appendBlankWhenNull(const QVariant& value, QString& out) {
    // Read as the database layer reads text, so both engines print a number alike.
    appendBlankWhenEmpty(db::readText(value), out);
}

void appendBlankWhenEmpty(const QString& text, QString& out) {
    if (text.isEmpty())
        out += QLatin1Char(' ');
    else
        appendEscapedHtml(text, out);
}

QString clientExchangeCode(const ContractNoteData& note) {
    return note.shortCode.isNull() ? blankWhenNull(note.party, "PAR_CODE") : blankWhenNull(note.shortCode);
}

// A part is judged by its trimmed text but printed untrimmed, and its label goes in unescaped, so
// labels must be ready HTML. A NULL phone and a fax of 6789 give "Fax: 6789" with no separator
// before it.
QString filledParts(std::initializer_list<NotePart> parts, const QString& separator) {
    QStringList shown;
    for (const NotePart& part : parts)
        if (const QString value = nothingWhenNull(part.value); !value.trimmed().isEmpty())
            shown << QString::fromUtf8(part.label) + value;
    return shown.join(separator);
}

QString signatories(const QVariantMap& para) {
    return filledParts({{"", para.value(QStringLiteral("AUTHSIGN1"))},
                        {"", para.value(QStringLiteral("AUTHSIGN2"))},
                        {"", para.value(QStringLiteral("AUTHSIGN3"))}},
                       QStringLiteral(", "));
}

}  // namespace velto::contracts
