/*
 * Writes the chosen slab rates to a session work table and has one statement price the trades from
 * it. SlabWorkRows is used in a fixed order: construct, add row by row, finish; only then may
 * UpdateSlabBrokerage run. The table is shared by the session, so constructing another
 * SlabWorkRows empties what an earlier one wrote.
 */
#include "NormalSlabRecalc.h"

#include "SlabSetUpdate.h"
#include "WorkTables.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::brokerage {

struct SlabWorkRows::Writer {
    loader::TableWriter table;
};

SlabWorkRows::SlabWorkRows(Session& s) : s_(s) {
    s.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kRangeWork)));
    // add fills these columns by position, so a change to this list needs the same change there,
    // in the same order.
    writer_.reset(new Writer{
        loader::TableWriter(s.db(), {{}, QString::fromLatin1(kRangeWork)},
                            {"CODE", "TRDATE", "INSTRU", "SYMB", "PREMFLAG", "BROKUPTODEC", "BROK_CP", "FIXEDBROK",
                             "FIXMIN", "BROKTYPE", "FIXEDBROK_NEW", "FIXMIN_NEW", "SHARERATE", "ZERORATE"})});
}

SlabWorkRows::~SlabWorkRows() = default;

// Without a slab the rates are written as 0 on the "Value" basis. The strike counts only when both
// the pass and the set ask for it.
void SlabWorkRows::add(const PricingSet& set, const Slab* slab, bool strikePremium, bool zeroRate) {
    loader::TableWriter& w = writer_->table;
    w.text(set.client);
    w.value(set.date);
    w.text(set.instrument);
    w.text(set.symbol);
    w.text(strikePremium && set.strikePremium ? QStringLiteral("Y") : QStringLiteral("N"));
    w.integer(set.settings.decimals);
    w.text(set.settings.pay() ? QStringLiteral("P") : QStringLiteral("C"));
    w.number(slab ? slab->fixedBrok.value_or(0) : 0);
    w.number(slab ? slab->fixMin.value_or(0) : 0);
    w.text(slab ? slab->basisOrValue() : QStringLiteral("Value"));
    w.number(slab ? slab->fixBrokNew.value_or(0) : 0);
    w.number(slab ? slab->fixMinNew.value_or(0) : 0);
    w.number(slab ? slab->shareRate.value_or(0) : 0);
    w.text(zeroRate ? QStringLiteral("Y") : QString());
    w.endRow();
}

void SlabWorkRows::finish() {
    // The last rows must be in the table before its statistics are taken for the planner.
    writer_->table.finish();
    s_.db().dialect().analyzeWorkTable(s_.db(), QString::fromLatin1(kRangeWork));
}

const Slab* NormalSlabRecalc::slabFor(const PricingSet& set) const {
    const QList<const Slab*> own = slabs_.validOn(set.client, set.date);
    bool symbolLevel = own.isEmpty();
    // A client whose own slabs are all general and on "Value" leaves this false, so a symbol slab
    // of "COMMON" does not reach him.
    for (const Slab* slab : own)
        if ((!slab->symbol.isEmpty() && slab->symbol == set.symbol) || slab->basis == QStringLiteral("Unit"))
            symbolLevel = true;
    const SlabQuery query{set.client, set.date, set.instrument, set.symbol};
    if (symbolLevel)
        if (const Slab* slab = slabs_.find(query, levels::clientThenCommonBySymbol()))
            return slab;
    return slabs_.find(query, levels::clientThenCommonGeneral());
}

void NormalSlabRecalc::run(const QList<PricingSet>& sets, bool strikePremium) {
    {
        // The block closes the writer before the statement that reads its rows.
        SlabWorkRows rows(s_);
        for (const PricingSet& set : sets)
            if (const Slab* slab = slabFor(set))
                rows.add(set, slab, strikePremium);
        rows.finish();
    }
    UpdateSlabBrokerage(s_, scope_);
}

}  // namespace velto::brokerage
