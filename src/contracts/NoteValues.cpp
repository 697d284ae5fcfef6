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
    const QString text = db::readText(value);
    if (text.isEmpty())
        out += QLatin1Char(' ');
    else
        appendEscapedHtml(text, out);
}

QString clientExchangeCode(const ContractNoteData& note) {
    return note.shortCode.isNull() ? blankWhenNull(note.party, "PAR_CODE") : blankWhenNull(note.shortCode);
}

QString signatories(const QVariantMap& para) {
    QString text = nothingWhenNull(para, "AUTHSIGN1");
    for (const char* next : {"AUTHSIGN2", "AUTHSIGN3"})
        if (const QString name = nothingWhenNull(para, next); !name.isEmpty())
            text += QStringLiteral(", ") + name;
    return text;
}

}  // namespace velto::contracts
