#include "NoteValues.h"

#include "NoteEncoding.h"

namespace velto::contracts {

QString nothingWhenNull(const QVariant& value) { return value.isNull() ? QString() : escapeHtml(value.toString()); }

QString blankWhenNull(const QVariant& value) {
    const QString text = nothingWhenNull(value);
    return text.isEmpty() ? QStringLiteral(" ") : text;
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
