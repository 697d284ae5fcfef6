#pragma once

#include "BoundQuery.h"
#include "ContractNoteData.h"
#include "ContractRegister.h"
#include "common/Session.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <optional>

namespace velto::contracts {

// Whose notes of one day a source reads.
struct NoteDaySelection {
    QString exchange;
    QDate day;
    QString branch;                // "All" runs: empty for every branch
    QString client;                // a selective run's one client; empty for all
    bool broughtCarried = false;   // "Including BF/CF"
    bool withoutOptionMtm = true;  // the older layouts leave the option MTM postings out of the ledger net
    bool custodial = false;        // the custodial register and trade book
};

// Reads one day's notes in a fixed number of statements, however many
// clients: the register rows with their clients, settings and dealing
// offices, the bill sums and the ledger nets are read first; the trades
// stream in client order and are handed out one client at a time.
class ContractNoteSource {
public:
    // `para` is the exchange's parameter row, `staxRate` the day's service-tax rate.
    ContractNoteSource(Session& s, NoteDaySelection selection, QVariantMap para, double staxRate);

    // The clients with a register row of the day (and of the selection).
    qsizetype clients() const { return register_.size(); }
    // The next client's note, in the order of client codes; false at the end.
    // A note without trades is handed out too: it is not written.
    bool next(ContractNoteData& note);
    // As next, the trades as the trade book holds them, for finishNoteTrades,
    // so that a run may finish them on a thread beside the reading.
    bool nextInBookOrder(ContractNoteData& note);

private:
    void readRegister();
    void readBills();
    void readLedger();
    void openTrades();
    static NoteTrade trade(const db::Query& q, QByteArray& texts);
    // " AND <column> = ?" with the selective client; nothing for every client.
    BoundQuery ofClient(const QString& column) const;

    Session& s_;
    NoteDaySelection sel_;
    QVariantMap para_;
    double staxRate_;
    QList<ContractNoteData> register_;
    QHash<QString, QVariantMap> bills_;
    QHash<QString, QVariant> ledger_;
    // The trade book in client order, at the next trade to hand out; none
    // past its last.
    std::optional<db::Query> trades_;
    qsizetype position_ = 0;
};

// Oracle's order of a note's trades: order time, then contract, as bytes,
// NULLs last; the trade book's serial settles ties so that both engines
// write the same bytes.
void sortNoteTrades(QList<NoteTrade>& trades);
bool noteTradeBefore(const NoteTrade& a, const NoteTrade& b);
// A client's trades as nextInBookOrder hands them made into the note's:
// each one's contract, side and total made, then sorted.
void finishNoteTrades(ContractNoteData& note);

// What a trade comes to on its note and bill: minus its value (quantity x
// amount price x multiplier, the multiplier as stored, read by
// multiplierOf), so that sales are positive; the amount price is the quoted
// price at the reference rate (NULL for a rupee contract), to 4 places.
double noteTradeTotal(double quantity, double price, const QVariant& refPrice, const QVariant& multiplier);
// The contract as the notes name it: an option's strike and type joined on.
QString noteSecurityName(const QString& instrument, const QString& securityName, const QVariant& strike,
                         const QString& optionType);

}  // namespace velto::contracts
