#pragma once

#include "ContractNoteData.h"
#include "ContractNoteLayout.h"

#include <QStringList>

#include <optional>

namespace velto::contracts {

// The sections every exchange's note shares, each with the few details in
// which the layouts part: the page head, the trade table with its scrip
// summaries, the charges and the net amount.

// How a layout shows the company's logo above the note.
enum class LogoBlock {
    RowAlways,  // the logo row always, the company's cell in it when shown
    UseBlock,   // USE: the whole block only when shown
};

void writePageHead(QStringList& out, const char* background, LogoBlock logo, const NoteOptions& options);
// "(Currency Derivatives Segment of <exchange>)"
QString segmentLine(const char* exchange);
// The boxed contract number, trade date and compliance officer, up to its "</center>".
QString contractBox(const ContractNoteData& note, const char* align, const char* cinLabel);
// The greeting and opening sentence that close the page table.
void writeSalutation(QStringList& out);

// The running figures of a note's trades that its charges and net amount go on from.
struct NoteFigures {
    double netDue = 0;                   // the trades' totals less brokerage, then less each charge
    double buyValue = 0, sellValue = 0;  // the note's purchases and sales, less brokerage
};

struct TradeColumns {
    const char* head[3];  // the column titles, in the lines of the table's head
    bool boughtAndSold;   // a bought and a sold column in place of the quantity and its side
    bool serviceTax;      // USE leaves the service-tax and net cells empty
};

NoteFigures writeTrades(QStringList& out, const ContractNoteData& note, const TradeColumns& columns);

struct ChargeRows {
    const char* heading;  // the levies' heading line
    bool dayTotals;       // the note's buy, sale and net values
    bool otherCharges;    // TAX1, TAX2 and the bill's further charges
};

// The block under the trade table that every note and custodian note
// closes its figures with, each figure already in its layout's form.
struct ChargesBlock {
    struct DayValues {
        QString buy, sale, net;
    };
    const char* heading = "";            // the levies' heading line
    std::optional<DayValues> dayValues;  // the note's buy, sale and net values, above the charges
    QStringList charges;                 // the charge rows, chargeLine's or a layout's own
    QString dueTo;                       // "Us", "You", or "Us/You" when the layout does not say
    QString netFigure;                   // the net amount as printed
    double net = 0;                      // the net amount, for its words
};

// "<label> Rs. <amount>": a row of the charges table.
QString chargeLine(const QString& label, const QString& amount);
void writeChargesBlock(QStringList& out, const ChargesBlock& block);

// The charges of the client's bills of the day, then the net amount in
// figures and words, which closes the charges table.
void writeChargesAndNet(QStringList& out, const ContractNoteData& note, const NoteOptions& options,
                        const ChargeRows& rows, NoteFigures& figures);

}  // namespace velto::contracts
