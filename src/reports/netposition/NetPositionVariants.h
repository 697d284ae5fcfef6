#pragma once

namespace velto {
struct ProgramVars;
}

namespace velto::reports::netposition {

// What some firms asked of their net position, chosen by company name.
enum class Variant {
    FuturesOnlyPeriodMtm,   // the period's MTM values futures only; other instruments their traded value
    PositionMtmInLayers,    // the balance layers keep the position's MTM for options too
    NoOptionBfMtm,          // the option brought-forward positions carry no MTM
    ExchangeGroupedLayout,  // the layout grouped by exchange, then client, and no printer chosen
    NoBrokerageShown,       // the screen opens with "Show Brok" unticked
    RangeOpening,           // the screen opens on "All", a date range, the brought-forward boxes and PDF export
    GridByGroupClient,      // the grid in blocks of group clients, with buy and sell averages
    GridNetLotsOnly,        // the grid of net lots and closing rates only
    GridPositionMtm,        // the grid shows the query's MTM for options too
};

bool hasVariant(const ProgramVars& vars, Variant variant);

}  // namespace velto::reports::netposition
