/*
 * Turns the text of a layout file into lists of print commands keyed by bank code, and runs one
 * list to build a cheque's text for a line printer. Reading hands the whole text to fromText,
 * which fills the hash once; layOut then only looks up and appends, so one object serves many
 * cheques. The amount is the one part that needs arithmetic on columns, and amountLines does it.
 */
#include "ChequeLayoutFile.h"

#include "common/AmountWords.h"
#include "common/Rounding.h"

#include <QFile>

namespace velto::accounts {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
constexpr int kOneLineWords = 59;
constexpr int kFirstLineCut = 41;
constexpr int kSecondLineWords = 100;
// Indent 10, field 130 and one blank make 141 characters, so the figures start in column 142, the
// same as kFiguresColumn. Change one of these and the others must follow.
constexpr int kSecondLineField = 130;
constexpr int kIndent = 10;
constexpr int kFiguresColumn = 142;

// The count of a BL or SP line: the leading digits of its characters 3 to 5.
int countOf(const QString& line) {
    // "SP12" gives 12, "SP5 x" gives 5, and a bare "BL" gives 0, which adds nothing.
    const QString field = line.mid(2, 3);
    qsizetype digits = 0;
    while (digits < field.size() && field[digits].isDigit() && field[digits].unicode() < 128)
        ++digits;
    return digits ? field.left(digits).toInt() : 0;
}

QString figures(const QString& amount) { return QStringLiteral("***") + amount + QStringLiteral("***"); }

}  // namespace

std::optional<ChequeLayoutFile> ChequeLayoutFile::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromText(QString::fromLatin1(file.readAll()));
}

ChequeLayoutFile ChequeLayoutFile::fromText(const QString& text) {
    ChequeLayoutFile layout;
    // Points into the hash while a section fills. It stays valid because no key is inserted until
    // the closing brace has cleared it.
    QStringList* open = nullptr;
    bool skipping = false;  // inside a second section of a code already read
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Within a section a line ending in "{" is stored like the others, so sections do not
        // nest.
        if (open || skipping) {
            if (line == QLatin1String("}")) {
                open = nullptr;
                skipping = false;
            } else if (open) {
                open->append(line);
            }
            continue;
        }
        if (line.size() > 1 && line.endsWith(QLatin1Char('{'))) {
            const QString code = line.chopped(1);
            // Without this, a repeated code would append its commands to the first section's.
            skipping = layout.sections_.contains(code);
            if (!skipping)
                open = &layout.sections_[code];
        }
    }
    return layout;
}

QString ChequeLayoutFile::layOut(const ChequeFace& cheque) const {
    const auto section = sections_.constFind(cheque.bankCode);
    if (section == sections_.cend())
        return {};
    QString out;
    for (const QString& line : *section) {
        const QString command = line.left(2);
        if (command == QLatin1String("BL"))
            out += kLineEnd.repeated(countOf(line));
        else if (command == QLatin1String("SP"))
            out += QString(countOf(line), QLatin1Char(' '));
        else if (command == QLatin1String("LF"))
            out += kLineEnd;
        else if (command == QLatin1String("DT"))
            out += cheque.date;
        else if (command == QLatin1String("NA"))
            out += cheque.payee + kLineEnd;
        else if (command == QLatin1String("WO"))
            out += amountLines(cheque.amount);
    }
    return out;
}

QString amountLines(const QString& amount) {
    const QString words = amountInWords(paise(amount.toDouble()));
    // Words of 60 characters break into 41 and 19, the 19 padded to the field's width; words of 59
    // stay whole.
    if (words.size() > kOneLineWords)
        return words.left(kFirstLineCut) + QStringLiteral(" -") + kLineEnd + QString(kIndent, QLatin1Char(' ')) +
               words.mid(kFirstLineCut, kSecondLineWords).leftJustified(kSecondLineField, QLatin1Char(' ')) +
               QLatin1Char(' ') + figures(amount) + kLineEnd;
    return words + kLineEnd + QString(kFiguresColumn - 1, QLatin1Char(' ')) + figures(amount) + kLineEnd;
}

}  // namespace velto::accounts
