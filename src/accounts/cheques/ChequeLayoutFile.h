#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto::accounts {

// What one cheque prints.
struct ChequeFace {
    QString bankCode;  // the section of the layout file
    QString date;      // "dd-mm-yyyy"
    QString payee;     // as the print built it, with its account suffix
    QString amount;    // two decimals: "1500.00"
};

// The site's "CHEQUE.SET": for each bank account code a section, the line
// "<code>{" (exact: no blanks, same case) to the line "}", of commands that
// place a cheque's parts on a line printer's form with blank lines and
// blanks. BLn writes n empty lines, SPn n blanks, LF a line end, DT the
// date, NA the payee and a line end, WO the amount in words and in figures
// on two lines. A count is read from the three characters after the
// command; a section whose "}" is missing runs to the end of the file.
class ChequeLayoutFile {
public:
    // Reads the file once for a whole print; nothing when it cannot be read.
    static std::optional<ChequeLayoutFile> read(const QString& path);
    static ChequeLayoutFile fromText(const QString& text);

    // The cheque's text, lines ending in CR LF; empty when the file has no
    // section for its bank code.
    QString layOut(const ChequeFace& cheque) const;

private:
    QHash<QString, QStringList> sections_;  // the first section of each code
};

// The WO command's two lines for `amount`: words of more than 59 characters
// are cut after 41 (" -" closing the first line); the figures, between
// "***", begin in column 142 of the second.
QString amountLines(const QString& amount);

}  // namespace velto::accounts
