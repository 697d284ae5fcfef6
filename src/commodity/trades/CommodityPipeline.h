#pragma once

#include "trades/MappingRules.h"
#include "trades/StagedTradeValidator.h"
#include "trades/StagingWriter.h"
#include "trades/TradeScope.h"
#include "trades/readers/TradeImportProcedure.h"

#include <QStringList>

namespace velto::commodity {

// What one commodity reader does differently once its lines are staged.
struct CommodityVariant {
    // Which trades are the member's own (booked to the terminal's pro client,
    // else the "Pro Code"); with TradingId, those of PARA's NSETRDID.
    trades::OwnTest own = trades::OwnTest::TmId;
    // The staged columns the book takes beyond those every reader carries.
    QStringList carried{QStringLiteral("UNIT")};
    // False: the trades stay staged, waiting for a comma-separated run of the
    // day to book them (MCX's text file); only the own code's trades in the
    // book are priced.
    bool transfers = true;
    // The file's contracts sized by the lot into units (MCX), or its
    // quantities booked as it gives them and counted into contracts by the
    // lot (NCDEX), so that a per-contract slab charges them.
    trades::StagedTradeValidator::Sizing sizing = trades::StagedTradeValidator::Sizing::UnitsFromContracts;
    // An empty file box says "Specify the file to import." and a missing file
    // is the frame's to tell; otherwise both are "Missing or Invalid Trade
    // File!".
    bool asksForFile = false;
};

// The steps every commodity reader runs over the scope's staged rows, inside
// the import's transaction: the contract check (a missing contract refuses
// the run, which rolls back: nothing staged before is lost, so the next run
// books each trade once), the mapping to clients and pro clients with the
// multiplier and the quantity in units written once per row, the brokerage
// through the import hook, the transfer of each trade and its mirror on the
// member's own code into the commodity trade book, the own code's brokerage
// there, and the mark. Every step is one set-based statement or a few. The
// result's validation says whether the trades were transferred or stay
// staged (NotAsked).
class CommodityPipeline {
public:
    CommodityPipeline(trades::ImportContext& context, CommodityVariant variant);

    // The mapping run() writes, for the reader to stage the file's rows
    // with (the incoming rows of the run's exchange and date `writer` wrote).
    trades::StagedMapping stagedMapping(const trades::StagingWriter& writer) const;
    // Who marks the transferred rows: the pipeline, by an UPDATE of the
    // scope, or the reader that holds them in the session, as it writes them
    // into the day's table (StagingWriter::Release::WaitingMarked when
    // transferred() says so); rows staged straight into the day's table
    // (stagedMapping's transferredAsStaged) come marked.
    enum class Mark { InPlace, OnRelease };
    // Completes `result` (staged by the reader, its counts set); `settled`
    // says what staging already mapped in every row of the scope.
    void run(const trades::TradeScope& scope, trades::ReaderResult& result, trades::SettledMapping settled = {},
             Mark mark = Mark::InPlace);
    // How a reader that holds the rows releases them after run().
    static trades::StagingWriter::Release releaseAfter(const trades::ReaderResult& result);

    static QString blankClientsText();

private:
    // The member's own trading id at the exchange (PARA's NSETRDID).
    QString tradingId(const QString& exchange) const;
    QList<trades::MappingRule> rules(const QString& exchange) const;
    bool contractsMissing(const trades::TradeScope& scope, trades::ReaderResult& result);
    void price(const trades::TradeScope& scope, const trades::ReaderResult& result);
    // The trades transferred, each with its mirror, and whether any of them
    // went into the book without a client.
    struct Transferred {
        qint64 trades = 0;
        bool withoutClient = false;
    };
    Transferred transfer(const trades::TradeScope& scope, Mark mark);
    void priceOwnCode(const trades::TradeScope& scope);
    void caption(const char* text) const;

    trades::ImportContext& context_;
    CommodityVariant variant_;
};

}  // namespace velto::commodity
