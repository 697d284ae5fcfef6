#include "NoteValues.h"

#include "NoteEncoding.h"

namespace velto::contracts {

QString nothingWhenNull(const QVariant& value) { return value.isNull() ? QString() : escapeHtml(value.toString()); }

QString blankWhenNull(const QVariant& value) {
    QString text;
    appendBlankWhenNull(value, text);
    return text;
}

void appendBlankWhenNull(const QVariant& value, QString& out) {
    const QString text = value.isNull() ? QString() : value.toString();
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
