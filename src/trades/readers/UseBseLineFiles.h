#pragma once

#include "LineTradeFrame.h"

// The line-by-line trade files of USE's and BSE's currency segments, each a
// layout on the one frame.
namespace velto::trades {

// A line's fields from 0, cut to `count` (padded with empty fields), with
// values a layout derives from them appended from `count` on, so that the
// layout reads derived and file values alike and a bad value still names
// the file's own field.
QStringList withDerived(const QStringList& fields, int count, std::initializer_list<QString> derived);

// Where each side of a two-sided exchange line keeps its member id, CTCL
// id, terminal user id, order number and client code.
struct LineSide {
    int tmId, ctcl, userId, orderNo, client;
};
LineLayout onSide(LineLayout layout, const LineSide& side);

// The trades of a two-sided line: each side whose member id is given, read
// by `layout` pointed at that side's fields, from the line's first `count`
// fields, `derived` after them and the side ("1" buy, "2" sell) last; its
// member id whole, its client in capitals, the valid-code list matched on
// the client as the file writes it. A cross trade between two of the
// member's clients is two trades.
files::Parsed<LineTrades> readTwoSides(const LineLayout& layout, const LineSide (&sides)[2], const QStringList& fields,
                                       int count, std::initializer_list<QString> derived, const QString& exchange,
                                       const QDate& day);

// USE's contract codes and product codes carry the instrument in their
// characters 4 to 6 ("USDFUT", "EURFUTCUR"): "FUT" is FUTCUR, "OPT" OPTCUR.
QString useInstrument(const QString& code);

// The USE two-sided exchange file's line layout, its buy side's fields.
LineLayout useTradeFileLayout();

// USE's two-sided exchange file ("FTP File"), one trade per line with its
// buy and its sell side; each side with a member id is a trade of its own,
// so a cross trade between two of the member's clients books both legs.
class USEimportOld final : public LineTradeFrame {
public:
    USEimportOld();
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields, const QString& exchange,
                                        const QDate& day) const override;
    // Both sides of a line as `layout` reads each. Both readers of the file
    // take the whole asset code as the symbol, so that a file books the
    // same contracts whichever imports it; the bulk reader keeps the
    // file's trade status (`asLoaded`), the line reader books "11".
    static files::Parsed<LineTrades> twoSides(const LineLayout& layout, const QStringList& fields,
                                              const QString& exchange, const QDate& day, bool asLoaded);
};

// The OmniSys front end's file ("OmniSys"): one side per line; only the
// futures and options lines are trades.
class USEimportOMNI final : public LineTradeFrame {
public:
    USEimportOMNI();
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields, const QString& exchange,
                                        const QDate& day) const override;
};

// The manual layout ("Manual"): as OmniSys, with month-first dates.
class USEimport_Manual final : public LineTradeFrame {
public:
    USEimport_Manual();
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields, const QString& exchange,
                                        const QDate& day) const override;
};

// The NOW front end's USE file ("NOW File").
class USE_NOW final : public LineTradeFrame {
public:
    USE_NOW();
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields, const QString& exchange,
                                        const QDate& day) const override;
};

// BSE's exchange file read line by line ("Using Speedy Import" clear): both
// sides of a line, keyed by trade number, symbol and order number.
class BSEImport final : public LineTradeFrame {
public:
    BSEImport();
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields, const QString& exchange,
                                        const QDate& day) const override;
    // Both sides of a line as `layout` reads each, with the passive-order
    // mark; CTCL ids whole.
    static files::Parsed<LineTrades> twoSides(const LineLayout& layout, const QStringList& fields,
                                              const QString& exchange, const QDate& day);
};

// The BSE exchange file's line layout, its buy side's fields.
LineLayout bseTradeFileLayout();

// The BSE front end's trade file. No file type of the screen chooses it;
// callers name it.
class FOimport_BSE final : public LineTradeFrame {
public:
    FOimport_BSE();
};

}  // namespace velto::trades
