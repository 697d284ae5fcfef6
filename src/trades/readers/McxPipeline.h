#pragma once

#include "TradeImportProcedure.h"
#include "trades/MappingRules.h"
#include "trades/TradeScope.h"

namespace velto::trades {

// What a blank client code does when the transfer is due.
enum class BlankClientStop {
    Staged,     // the staged rows and their codes may be kept: the run asks
    RollsBack,  // the reader stops and nothing of the run is kept
};

// Where the number of clients priced is shown.
enum class PricedClients { InCaption, InImported };

// What one MCX-SX reader does differently once its trades are staged.
struct McxVariant {
    QList<MappingRule> rules;
    // The firm's own-account clean-up of CTCL ids no terminal row knows
    // (the exchange's files).
    bool cleansOwnTrades = false;
    // With "Short Name" the file's code fills empty codes only, so that a
    // code the member master gave stays.
    bool shortNameFillsOnly = false;
    BlankClientStop blankClient = BlankClientStop::Staged;
    PricedClients pricedClients = PricedClients::InCaption;
    // The trade book's trades of the day without a client code are named
    // once the run has ended.
    bool tradeBookCheck = false;
    // With "Calculate Brokerage", after the transfer, the trade book's trades
    // of the day of the client whose code the "Rejected" box shows are
    // priced once more. Older versions did so on every exchange file's
    // import: the box holds a count, so only an account so numbered is
    // found, and its trades keep the brokerage they always had. The front
    // ends' readers priced the commodity screens' trade book instead, which a
    // currency company does not have: for them there is no such pass.
    bool pricesBoxClient = true;
    // Whether the reader shows its counts in the boxes (the loader's
    // readers leave them as they were, so the box shows what it showed as
    // the run began).
    bool showsCounts = true;
};

// The steps every MCX-SX reader runs over the scope's staged rows: the
// contract check (a missing contract stops the run, which rolls back:
// nothing staged by an earlier run is lost, so a later import books nothing
// twice), the firm's clean-up, the mapping by the reader's rules with the
// multiplier and the quantity in units in one write per row, pricing when
// asked, and the transfer when TRFMAIN is "Y". Contracts are never added
// here and the other exchanges' validation does not run. The database's
// triggers are left alone: the import prices through its hook.
class McxPipeline {
public:
    McxPipeline(ImportContext& context, McxVariant variant);

    // Completes `result` (staged by the reader, its counts set).
    void run(const TradeScope& scope, ReaderResult& result);

private:
    void price(const TradeScope& scope, const ReaderResult& result);
    void priceBoxClient(const TradeScope& scope, const ReaderResult& result);

    ImportContext& context_;
    McxVariant variant_;
};

}  // namespace velto::trades
