#include "Csv.h"

namespace velto::format {

namespace {

// A text that a spreadsheet program opening the file would run as a
// formula ("=HYPERLINK(...)", "@SUM(...)", "+cmd|..."), or one whose tab or
// carriage return before it some programs drop and then run what follows;
// a signed number, grouped as it is shown or not, stays a number.
bool readAsFormula(const QString& text) {
    if (text.isEmpty())
        return false;
    if (text.front() == QLatin1Char('\t') || text.front() == QLatin1Char('\r'))
        return true;
    if (!QStringLiteral("=+-@").contains(text.front()))
        return false;
    bool number = false;
    QString(text).remove(QLatin1Char(',')).toDouble(&number);
    return !number;
}

}  // namespace

QString csvField(const QString& text) {
    const bool formula = readAsFormula(text);
    if (!formula && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    // Such a text is kept text by the apostrophe before it, inside quotes.
    const QString shown = formula ? QLatin1Char('\'') + text : text;
    return QLatin1Char('"') + QString(shown).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString layoutLine(const QStringList& fields) { return fields.join(QLatin1Char(',')); }

void blankSeparators(QString& text, qsizetype from, QChar separator) {
    const bool any = !separator.isNull();
    for (qsizetype i = from; i < text.size(); ++i)
        if (const QChar c = text.at(i); (any && c == separator) || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            text[i] = QLatin1Char(' ');
}

QString layoutText(QString text, QChar separator) {
    blankSeparators(text, 0, separator);
    return text;
}

QString csvLine(const QStringList& fields) {
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        line += csvField(fields[i]);
    }
    return line;
}

}  // namespace velto::format
