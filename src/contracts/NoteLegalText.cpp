#include "NoteLegalText.h"

#include "NoteEncoding.h"
#include "NoteValues.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace velto::contracts {

namespace {

QString templateName(LegalVariant variant) {
    switch (variant) {
    case LegalVariant::NseOld:
        return QStringLiteral("nse-old");
    case LegalVariant::MsxNew:
        return QStringLiteral("msx-new");
    case LegalVariant::MsxOld:
        return QStringLiteral("msx-old");
    case LegalVariant::Use:
        break;
    }
    return QStringLiteral("use");
}

QStringList templateLines(LegalVariant variant) {
    QFile file(QStringLiteral(":/contracts/legal/%1.html").arg(templateName(variant)));
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("a contract note's legal text is not built into the program");
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

QStringList legalText(LegalVariant variant, const ContractNoteData& note, const NoteOptions& options) {
    const std::pair<const char*, QString> values[] = {
        {"{PLACE}", blankWhenNull(note.para, "PLACE")},
        {"{DATE}", note.day.toString(QStringLiteral("dd-MM-yyyy"))},
        {"{COMPANY}", nothingWhenNull(note.para, "COMPANY")},
        {"{SIGNATORIES}", signatories(note.para)},
        {"{GREV_EMAIL}", blankWhenNull(note.para, "GREV_EMAIL")},
        {"{EXCHANGE_EMAIL}", escapeHtml(options.exchangeComplaintEmail)},
    };
    QStringList lines = templateLines(variant);
    // One pass over each line: a value holding a mark's text stays as it is.
    static const QRegularExpression mark(QStringLiteral("\\{[A-Z_]+\\}"));
    for (QString& line : lines) {
        QString filled;
        qsizetype from = 0;
        for (auto it = mark.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            filled += line.mid(from, m.capturedStart() - from);
            QString value = m.captured();
            for (const auto& [name, text] : values)
                if (m.captured() == QLatin1String(name))
                    value = text;
            filled += value;
            from = m.capturedEnd();
        }
        line = filled + line.mid(from);
    }
    return lines;
}

}  // namespace velto::contracts
