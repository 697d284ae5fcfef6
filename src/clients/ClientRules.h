#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

// How the client master turns what a field holds into what its column
// stores, and back. Values are typed: QString for text, double for numbers,
// QDate for dates, an invalid QVariant for NULL.
namespace velto::clients {

// How a field's text is stored.
enum class SaveRule {
    Text,         // the text unchanged; NULL when empty
    TextKept,     // the text unchanged; when empty the column is left as stored
    TextOrN,      // the text unchanged (a blank item stores a blank); "N" when empty
    TrimmedText,  // the text trimmed; NULL when empty
    Date,         // the day a "dd-mm-yyyy" text names; NULL when empty
    Number,       // the number the text is; NULL when empty
    ItemNumber,   // the code of a coded list's entry (see itemNumber)
    ItemName,     // the name of a coded list's entry (see itemName)
};

// How a stored column is shown in its field.
enum class ShowRule {
    Text,      // as text (a number in its plain form); empty when NULL
    TextElse,  // as text; a fixed text when NULL
    Date,      // dd-mm-yyyy without the time of day; empty when NULL
    Amount,    // two decimals, no thousands separator; empty when NULL
    Coded,     // the entry of a coded list (see shownEntry)
    None,      // not shown: the column follows from other fields
};

// The four "Active" boxes in the flag's order: NSE, MCX, USE, BSE.
using ActiveExchanges = std::array<bool, 4>;

// The number of a field's whole text, read as every amount box reads it
// (readAmount): "1,50,000" and "150,000" are 150000; "15,00" is none.
std::optional<double> numberOf(const QString& text);

// The column value of a field's text by its rule; nothing for a TextKept
// field left empty (the column is not assigned). A Date or Number text
// that is no date or number also gives nothing: check with isReadable first.
std::optional<QVariant> savedValue(SaveRule rule, const QString& text, int itemWidth = 0);
// Whether a Date or Number text is empty or readable; any other text is.
bool isReadable(SaveRule rule, const QString& text);

// The code of a coded list's entry ("211-Congo, ..." gives "211"): the first
// `width` characters trimmed, their leading digits read as a number; "0"
// when there are none, also for a blank box.
QString itemNumber(const QString& text, int width);
// The name of a coded list's entry: the trimmed text after its first "-"
// (the whole text without one), at most 25 characters, upper case; NULL for
// a blank box.
QVariant itemName(const QString& text);

// "1"/"0" for each box, four characters.
QString activeFlag(const ActiveExchanges& ticks);
// The boxes a stored flag ticks: NULL ticks all four; a short flag keeps its
// characters in the first places (the rest not active); only "1" is active.
ActiveExchanges activeExchanges(const QVariant& stored);

// "Y" when the client has a corporate identity number.
QString cinFlag(const QString& cin);
// The client type the PAN's fourth character (its holder type) gives:
// "Company", "Individual", "HUF"; empty for any other or a short PAN.
QString clientTypeOfPan(const QString& pan);

// What a field shows for its stored value by its rule; `otherwise` is the
// text of a TextElse rule.
QString shownValue(ShowRule rule, const QVariant& stored, const QString& otherwise = {});
// The entry of `list` whose code is the stored one. An empty code shows
// `blank`; a code the list does not hold shows alone, so that a save writes
// it back unchanged.
QString shownEntry(const QStringList& list, const QVariant& stored, const QString& blank);

}  // namespace velto::clients
