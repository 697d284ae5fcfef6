#include "NoteLegalText.h"

#include "NoteEncoding.h"
#include "NoteValues.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <mutex>
#include <span>
#include <stdexcept>

namespace velto::contracts {

namespace {

QString templateName(LegalVariant variant) {
    switch (variant) {
    case LegalVariant::NseOld:
        return QStringLiteral("nse-old");
    case LegalVariant::NseNew:
        return QStringLiteral("nse-new");
    case LegalVariant::MsxNew:
        return QStringLiteral("msx-new");
    case LegalVariant::MsxOld:
    case LegalVariant::Bse:
        return QStringLiteral("msx-old-and-bse");
    case LegalVariant::Use:
        break;
    }
    return QStringLiteral("use");
}

// The exchange the wording of a shared template names.
QString exchangeName(LegalVariant variant) {
    switch (variant) {
    case LegalVariant::Bse:
        return QStringLiteral("Bombay Stock Exchange Limited");
    case LegalVariant::NseOld:
        return QStringLiteral("National Stock Exchange of India Limited");
    default:
        return QStringLiteral("MCX Stock Exchange Limited");
    }
}

// A template's lines, each line that is a fragment's mark replaced by that
// fragment's lines: the extracts on arbitration are shared with the
// custodian notes.
QStringList readTemplateLines(const QString& name);

// Read from the program once: a day's notes each take a copy.
QStringList templateLines(const QString& name) {
    // Notes are laid out on several threads. A template reads its fragments
    // through here, hence recursive; the standard mutex rather than Qt's,
    // whose lock the thread sanitizer cannot see inside the uninstrumented QtCore.
    static std::recursive_mutex guard;
    static QHash<QString, QStringList> read;
    const std::lock_guard locked(guard);
    if (const auto found = read.constFind(name); found != read.constEnd())
        return *found;
    return *read.insert(name, readTemplateLines(name));
}

QStringList readTemplateLines(const QString& name) {
    QFile file(QStringLiteral(":/contracts/legal/%1.html").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("a contract note's legal text is not built into the program");
    QStringList lines;
    const QStringList read = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : read) {
        if (line == QLatin1String("{EXTRACTS_HOME}"))
            lines << templateLines(QStringLiteral("extracts-home"));
        else if (line == QLatin1String("{EXTRACTS_MCX_SX}"))
            lines << templateLines(QStringLiteral("extracts-mcx-sx"));
        else
            lines << line;
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Each mark of the lines replaced by its value, in one pass over each line:
// a value holding a mark's text stays as it is.
void fillMarks(QStringList& lines, std::span<const std::pair<const char*, QString>> values) {
    static const QRegularExpression mark(QStringLiteral("\\{[A-Z_]+\\}"));
    for (QString& line : lines) {
        if (!line.contains(QLatin1Char('{')))
            continue;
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
        {"{EXCHANGE_NAME}", exchangeName(variant)},
        {"{PANNO}", blankWhenNull(note.para, "PANNO")},
        {"{STAXREGNO}", blankWhenNull(note.para, "STAXREGNO")},
        {"{ARBITRATION_PAGE}", escapeHtml(options.nseArbitrationUrl)},
    };
    QStringList lines = templateLines(templateName(variant));
    // The extracts on arbitration follow their mark, to the end.
    if (const qsizetype extract = lines.indexOf(QStringLiteral("{EXTRACTS}")); extract >= 0) {
        if (options.removeByLaws)
            lines.resize(extract);
        else
            lines.removeAt(extract);
    }
    fillMarks(lines, values);
    return lines;
}

QStringList arbitrationExtracts(bool homeForm, const QString& exchangeName) {
    QStringList lines = templateLines(homeForm ? QStringLiteral("extracts-home") : QStringLiteral("extracts-mcx-sx"));
    const std::pair<const char*, QString> values[] = {{"{EXCHANGE_NAME}", exchangeName}};
    fillMarks(lines, values);
    return lines;
}

}  // namespace velto::contracts
