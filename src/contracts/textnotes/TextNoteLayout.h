#pragma once

#include "FixedLine.h"
#include "TextNote.h"
#include "TradeLine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace velto::contracts {

// What a note's trades add up to, as its closing lines print them. Lots are
// summed exactly and rounded only where printed.
struct TextNoteTotals {
    qint64 boughtQuantity = 0, soldQuantity = 0;  // units
    double boughtLots = 0, soldLots = 0;
    double purchases = 0, sales = 0;  // rupee values

    void add(const TextTrade& t);
};

// One step of a note's closing section, after the trades.
struct ClosingStep {
    enum class Kind {
        Line,              // lines counted as one and followed by the page check
        Unchecked,         // lines counted as one, no page check after them
        Check,             // a page check alone
        StopWithoutTaxes,  // the rest is left out when "Without Taxes" is ticked
    };
    Kind kind = Kind::Line;
    std::function<QStringList(const TextNote&, const TextNoteTotals&)> lines = {};
};

// One firm's stationery: the frame's numbers and its lines. Every layout is
// a value of this; only where its lines truly differ does a layout bring a
// function of its own.
struct TextNoteLayout {
    QString name;
    QStringList fileStart, fileEnd;  // lines at the very start and end of the page file
    int headerBlanks = 0;            // blank lines after the header lines
    int pageLines = 13;              // counted lines a page body holds
    int breakFootBlanks = 5, breakDateIndent = 10, breakBlanksAfterFormFeed = 2;
    int endFootBlanks = 5, endBlanksAfterFormFeed = 2;
    std::function<QStringList(const TextNote&)> header;
    TradePieces tradePieces;
    QList<ClosingStep> closing;

    // Which of the day's bills the charges come from.
    bool dailyMtmBillsOnly = false;
    bool lots = false;          // quantities in market lots, so a lot of 0 cannot print
    bool withoutTaxes = false;  // "Without Taxes" shortens its closing section
    // The inner-join rules of the selection: a note needs a branch row (its
    // client's branch, else "HO") and a settings row for the exchange.
    bool needsBranch = false, needsSettings = false;

    QString tradeLine(const TextTrade& t) const { return tradeLineOf(tradePieces, t); }
};

// The layout `firmLayoutFor` names; nullptr for one not built.
const TextNoteLayout* textNoteLayout(const QString& name);

// Pieces every layout shares.
namespace textnote {
// The date as the stationery prints it: "dd-MM-yyyy".
QString dateText(const QDate& day);
// An amount in "0.00", a price in "0.0000".
QString amount(double value);
QString price(double value);
// "BUY" or "SELL", as the trade's sign says.
QString side(const TextTrade& t);
// 10 spaces and 130 hyphens under the trades.
QString ruleLine();
// "          Client Net  Buy Qty " and " Sale Qty.          " with two whole numbers.
QString quantityLine(qint64 bought, qint64 sold);
// One space and the amount, right-aligned in 15: the space shows only on a long amount.
QString netField(double value);
// A sum of lots as the quantity line prints it: the exact sum, rounded once,
// halves to the even lot.
qint64 wholeLots(double lots);
// The closing section's steps every layout opens with: the rule line and a
// blank line, each followed by the page check, and the quantity line in
// units or lots, as `kind` counts it.
QList<ClosingStep> ruleAndQuantities(bool inLots, ClosingStep::Kind kind);
// One counted step of fixed lines.
ClosingStep step(ClosingStep::Kind kind, std::function<QStringList(const TextNote&, const TextNoteTotals&)> lines);
ClosingStep blankStep(ClosingStep::Kind kind);
// The purchase, sale and net lines of a charge summary, each counted, the
// net line without a page check after it.
QList<ClosingStep> chargeSummary(const std::function<QStringList(const TextNote&, const TextNoteTotals&)>& threeLines);
// The purchase and sale lines beside the brokerage and its service tax, and
// the net after both.
QStringList brokerageSummary(const TextNote& n, const TextNoteTotals& t);
// 25 blanks and a caption.
FixedLine captioned(const QString& caption);
// A total under its caption and a charge beside it under its label.
FixedLine totalLine(const QString& caption, double total, const QString& label, double charge, int width);
// The last two header lines of the five-line headers: the client's second
// address pair beside the dealing office's, then the tax number.
QStringList addressFoot(const TextNote& n);
// The frame most firms' stationery shares: 3 blank lines at the top of the
// file, the header's 3 blank lines, 13 counted lines a page.
TextNoteLayout thirteenLinePage(const QString& name);
}  // namespace textnote

}  // namespace velto::contracts
