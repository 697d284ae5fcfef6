#pragma once

#include "OpenPositions.h"
#include "common/RunResult.h"
#include "platform/files/UnwrittenLetters.h"

// The position files of the front-office systems, each layout a grouping
// and a line.
namespace velto::utilities::frontoffice {

enum class PositionLayout {
    Comma,       // "Position Export": the default
    Ps03,        // the exchange's PS03 position file
    Symphony,    // pipes, lots and values
    FtB,         // FT, the default
    FtA,         // FT for ZEPU
    KuvoPlanex,  // FT for companies named KUVO...
    Hyq,         // FT for HYQ
    Ykutem,      // FT for YKUTEM, BSE only
    Dealer,      // dealers' positions, every exchange when none is named
};

struct PositionExport {
    PositionLayout layout = PositionLayout::Comma;
    PositionRequest request;
    bool shortBasis = false;                // "Short": the short code stands for the client
    bool inLots = false;                    // comma layout: "Qty. In Lot"
    bool orgClient = false;                 // comma layout: "Include Org. ClientId"
    bool averageRate = false;               // FT layouts: "AvgRate"
    QString clearingMember, tradingMember;  // PS03
    bool remarksForClients = false;         // Symphony for companies named KOBZ...
};

// How the layout groups the trades and which it leaves out.
PositionGrouping groupingOf(const PositionExport& e);
// The position's line in the layout; the layout's separator or a line end
// in its free text (the client, which may be his remark, the original
// client id, the group's codes, the dealer) is a blank.
QString lineOf(const PositionExport& e, const Position& p);

// Writes the file `path` (Windows-1252, CR LF), complete or not at all:
// the comma layout sorted by line, KuvoPlanex by client, the dealer layout
// under its heading. `progress` hears the lines written so far. Without a
// position nothing is written and `rows` is 0. Refused, writing nothing,
// where the free text holds a letter the code page lacks.
RunResult writePositionFile(const Session& s, const PositionExport& e, const QString& path,
                            const std::function<void(qint64)>& progress = {});

// What a front-office export says when `unwritten` holds letters: nothing
// is written.
RunResult unwrittenRefusal(const files::UnwrittenLetters& unwritten);

// The FT layout of "Client Upload"'s position row: the dealer layout, else
// HYQ, else KuvoPlanex for such a company, else A or B, YKUTEM replacing
// either on BSE.
PositionLayout ftLayout(const Session& s, bool dealer, bool hyq, bool zepu, bool ykutem, const QString& exchange);

}  // namespace velto::utilities::frontoffice
