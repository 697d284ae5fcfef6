/*
 * Bulk-loads a margin book in three steps, each with its own writer: the clients, the percentages
 * by symbol and instrument type, then the trades. The trades are worked out from their running
 * number by remainders, so the same shape gives the same book. Client codes and symbols come from
 * the same two helpers throughout, which keeps the three tables in step.
 */
#include "SpanTradeBook.h"

#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

namespace velto::demo {

namespace {

constexpr int kSymbols = 4;
const QString kNse = QStringLiteral("NSE");

// The owner is asked for table by table, as it may depend on the table.
loader::TableName nameOf(const Session& s, const schema::Table& t) { return {s.owner(t), t.text()}; }

QString symbolOf(int i) { return QStringLiteral("SY%1").arg(i, 6, 10, QLatin1Char('0')); }

// The file's series settle on the 28th of January to May 2025; June has no
// risk array and is margined on its exposure alone.
QDate expiryOf(int series) { return QDate(2025, series + 1, 28); }

}  // namespace

// Counted from 0: the first client is "SP000000".
QString spanBookClient(int i) { return QStringLiteral("SP%1").arg(i, 6, 10, QLatin1Char('0')); }

void writeSpanTradeBook(Session& s, const SpanBookShape& shape) {
    {
        loader::TableWriter parties(s.db(), nameOf(s, tables::CUPARTYMST), {"PAR_CODE", "PAR_NAME", "GROUPCODE"});
        for (int i = 0; i < shape.clients; ++i) {
            parties.text(spanBookClient(i));
            parties.text(QStringLiteral("Currency client ") + spanBookClient(i));
            parties.text(QStringLiteral("Sundry Debtors"));
            parties.endRow();
        }
        parties.finish();
    }
    {
        loader::TableWriter percentages(s.db(), nameOf(s, tables::CUMTMPER), {"INSTRUMENT", "TYPE", "MTMVALPER"});
        for (int k = 0; k < kSymbols; ++k)
            for (const char* type : {"FUTCUR", "OPTCUR"}) {
                // The symbol goes into INSTRUMENT and the instrument type into TYPE; eight rows in
                // all.
                percentages.text(symbolOf(k));
                percentages.text(QString::fromLatin1(type));
                percentages.number(1.5);
                percentages.endRow();
            }
        percentages.finish();
    }
    loader::TableWriter trades(
        s.db(), nameOf(s, tables::CUTRNMAST),
        {"TRADE_DATE", "EXCHANGE", "TRADESTATUS", "INSTRUMENT_TYPE", "CLIENTCODE", "SYMBOL", "EXPIRYDATE",
         "SECURITYNAME", "STRIKEPRICE", "OPTIONTYPE", "TRN_QTY", "TRADEPRICE", "MULTIPLIER", "TRADENO"});
    // Trade 10007 of the standard shape: client 7, round 1, symbol SY000000, an 82.00 PE expiring
    // 28 February 2025, quantity 5000 at 0.12, dated two days before the book's day.
    for (qint64 i = 0; i < shape.trades; ++i) {
        // Trades are dealt to the clients in turn, `round` counting the full turns.
        // `shape.clients` must be above zero when there are trades, as it divides.
        const int client = int(i % shape.clients);
        const qint64 round = i / shape.clients;
        const QString symbol = symbolOf(int((round + client) % kSymbols));
        // Seven trades in ten are futures; the rest options of the near two series.
        const bool option = i % 10 >= 7;
        // A future keeps its series for four rounds, in which its client passes through all four
        // symbols, then moves to the next; options alternate between the first two.
        const int series = option ? int(round % 2) : int((round / kSymbols) % 6);
        const QDate expiry = expiryOf(series);
        const double strike = option ? 80 + double((round + client) % 40) * 0.25 : 0;
        const QString type = option ? (i % 2 == 0 ? QStringLiteral("CE") : QStringLiteral("PE")) : QString();
        const QString instrument = option ? QStringLiteral("OPTCUR") : QStringLiteral("FUTCUR");
        const qint64 lots = 1 + (i * 7) % 5;
        trades.day(shape.day.addDays(-(i % 5)));
        trades.text(kNse);
        trades.text(QStringLiteral("11"));
        trades.text(instrument);
        trades.text(spanBookClient(client));
        trades.text(symbol);
        trades.day(expiry);
        trades.text(QStringLiteral("%1%2%3%4%5")
                        .arg(instrument, symbol, expiry.toString(QStringLiteral("ddMMMyyyy")).toUpper(),
                             option ? QString::number(strike, 'f', 2) : QString(), type));
        trades.number(strike);
        trades.text(type);
        // One trade in three has a negative quantity, so positions partly net off.
        trades.number(double((i % 3 == 0 ? -1000 : 1000) * lots));
        trades.number(option ? 0.05 + double(i % 20) * 0.01 : 84 + double(i % 50) * 0.01);
        trades.number(1);
        trades.integer(i + 1);
        trades.endRow();
    }
    trades.finish();
}

}  // namespace velto::demo
