/*
 * Stores the what-if rows under a key, reads them back sorted by instrument, and feeds them to the
 * SPAN engine one instrument at a time. A single book gathers positions until the instrument
 * changes; it is then valued, added to the totals and emptied. Writing, reading and valuing all
 * come before the commit.
 */
#include "MarginCalculator.h"

#include "RiskParameters.h"
#include "SpanEngine.h"
#include "SpanInputs.h"
#include "common/Rounding.h"
#include "margin/risk/RiskParameterTable.h"
#include "platform/loader/BulkLoader.h"

namespace velto::margin::span {

namespace {

// Tells whether a grid line is filled in far enough to be stored. Strike and net position are not
// tested, so a futures row with strike 0 passes, as does a position of 0.
bool complete(const WhatIfRow& r) {
    return !r.insType.trimmed().isEmpty() && !r.instrument.trimmed().isEmpty() && r.expiry.isValid() &&
           !r.optionType.trimmed().isEmpty();
}

}  // namespace

QString CalculatorTotals::unvaluedText(const QString& exchange) const {
    // The span:: prefix is needed: without it the name would find this member function and not the
    // namespace's function of two arguments.
    return unvalued.empty() ? QString() : span::unvaluedText(exchange, unvalued);
}

// The key's old rows are removed whatever their exchange, while the read below takes only the
// given one. Calculating a key for a second exchange therefore discards its rows for the first.
CalculatorTotals MarginCalculator::calculate(const QString& key, const QString& exchange, const QDate& nonSpreadExpiry,
                                             const std::vector<WhatIfRow>& rows) {
    db::Connection& c = s_.db();
    const QString table = s_.table(tables::MARGINCAL);
    db::Transaction transaction(c);
    // Pressing Calculate again replaces the key's rows rather than adding.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE CODE = ?").arg(table), {key});
    {
        // The values of each row below are written in this column order, so a column added here
        // needs its value at the same place in the loop. The writer is finished and gone before
        // the query reads the table.
        loader::TableWriter out(c, loader::TableName{s_.owner(tables::MARGINCAL), tables::MARGINCAL.text()},
                                {QStringLiteral("CODE"), QStringLiteral("INS_TYPE"), QStringLiteral("INSTRUMENT"),
                                 QStringLiteral("EXPIRYDATE"), QStringLiteral("STRIKEPRICE"),
                                 QStringLiteral("OPTIONTYPE"), QStringLiteral("NETPOS"), QStringLiteral("EXCHANGE")});
        for (const WhatIfRow& r : rows) {
            if (!complete(r))
                continue;
            out.text(key);
            out.text(r.insType.trimmed());
            out.text(r.instrument.trimmed());
            out.day(r.expiry);
            out.number(r.strike);
            out.text(r.optionType.trimmed());
            out.integer(r.netPos);
            out.text(exchange);
            out.endRow();
        }
        out.finish();
    }

    const RiskParameters risk = RiskParameters::load(s_, riskParameterTable(s_), exchange);
    const SymbolFacts facts = readSymbolFacts(s_, exchange, QDate());
    const SpanEngine engine(risk, SpanPolicy::calculator(), exchange, nonSpreadExpiry);
    CalculatorTotals totals;
    SymbolBook book;
    // Values the gathered book and empties it for the next instrument. With no positions it does
    // nothing, which covers both the first row, when no instrument has been gathered yet, and a
    // key with no stored rows.
    const auto flush = [&] {
        if (book.positions.empty())
            return;
        // The calculator charges options at the futures percentage.
        book.percent = facts.percentOf(book.symbol);
        book.lots = facts.lotsOf(book.symbol);
        // The unvalued positions are only reported; the margin of the same book is still added to
        // the totals.
        for (Position& p : engine.unvalued(book))
            totals.unvalued.push_back({QString(), book.symbol, std::move(p)});
        const SpanResult m = engine.margin(book);
        totals.span += m.span;
        totals.exposure += m.exposure;
        book.positions.clear();
    };
    // Sorting by instrument is what makes the grouping work: rows A, A, B flush A when B arrives.
    // Unsorted, A, B, A would value A as two separate books and lose the netting between them.
    db::Query q = c.query(QStringLiteral("SELECT INSTRUMENT, INS_TYPE, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE, NETPOS "
                                         "FROM %1 WHERE CODE = ? AND EXCHANGE = ? ORDER BY INSTRUMENT, EXPIRYDATE")
                              .arg(table),
                          {key, exchange});
    while (q.next()) {
        if (q.text(0) != book.symbol) {
            flush();
            book.symbol = q.text(0);
        }
        Position p;
        p.instrumentType = q.text(1);
        p.expiry = q.date(2);
        p.strike = q.number(3);
        p.optionType = q.text(4);
        p.quantity = q.number(5);
        book.positions.push_back(std::move(p));
    }
    // The last instrument has no following row to set off its flush.
    flush();
    transaction.commit();
    // Rounded once, after adding up, so that rounding differences do not build up over the
    // instruments: 10.125 becomes 10.12. The span total is returned as summed.
    totals.exposure = roundDecimal(totals.exposure, 2, RoundingRule::HalfEven);
    return totals;
}

}  // namespace velto::margin::span
