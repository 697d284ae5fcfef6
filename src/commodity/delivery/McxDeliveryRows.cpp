/*
 * Turns checked delivery lines into trade rows and into the ledger and stock lines of a posting.
 * An ordinary line gives two mirrored sides, the client under its serial and the contra under
 * contraSerial; a tagged line gives the client's side alone, with its trade quantity negated. The
 * trade functions write to the database at once, while postingOf only builds an entry for the
 * caller's journal. Serials must be set before any of them is called.
 */
#include "McxDeliveryRows.h"

#include "DeliveryInserts.h"
#include "common/Rounding.h"

namespace velto::commodity {

namespace {

// McxDelivery.cpp searches the books for this same text to tell posted lines and to remove them,
// so the two must change together.
const QString kDelv = QStringLiteral("Delv");

// Brokerage is added per unit whichever way the goods go. Ties round to the even digit: 100 plus
// 0.125 gives 100.12.
double netPrice(const McxDeliveryLine& l) { return roundDecimal(l.price + l.brokerage, 2, RoundingRule::HalfEven); }

// The values are positional and must follow deliveryTradeColumns() plus the two columns
// insertTrades() appends. Client, quantity and serial are parameters because they are all that
// differs between the two sides. The last value is "Y" or null, and list() shows only rows where
// it is null.
db::Params tradeRow(const McxDeliveryRequest& r, const McxLineRows& l, const QString& client, double quantity,
                    double serial) {
    return db::Params{r.deliveryDate,
                      r.expiryDate,
                      textOrNull(l.contract.instrumentType),
                      textOrNull(l.contract.symbol),
                      1111111,
                      QStringLiteral("CL"),
                      0,
                      QStringLiteral("FF"),
                      l.line.contract,
                      QStringLiteral("DL"),
                      QStringLiteral("01"),
                      QStringLiteral("1"),
                      quantity,
                      l.line.price,
                      netPrice(l.line),
                      client,
                      QStringLiteral("OPEN"),
                      serial,
                      l.line.brokerage,
                      0,
                      r.exchange,
                      0,
                      l.contract.multiplier,
                      QStringLiteral("V"),
                      textOrNull(l.line.tag),
                      textOrNull(l.line.originalClient),
                      r.posting ? QVariant(QStringLiteral("Y")) : QVariant()};
}

// Finds the row by serial and exchange alone, so the caller must first make sure that the number
// belongs to this line, as update() does. The dates and the posting flag are not in the SET list
// and stay as they were saved.
void updateTrade(const Session& s, const McxDeliveryRequest& r, const McxLineRows& l, const QString& client,
                 double quantity, double serial) {
    s.db().execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = ?, SECURITYNAME = ?, TRN_QTY = ?, BUYSELLIND = '1', "
                                  "TRADEPRICE = ?, NETPRICE = ?, TRN_BROK = ?, BOOKTYPENAME = ?, ORGCLIENTID = ?, "
                                  "SYMBOL = ?, INSTRUMENT_TYPE = ?, MULTIPLIER = ? WHERE TRN_SLNO = ? AND EXCHANGE = ?")
                       .arg(s.table(tables::COTRNMAST)),
                   {client, l.line.contract, quantity, l.line.price, netPrice(l.line), l.line.brokerage,
                    textOrNull(l.line.tag), textOrNull(l.line.originalClient), textOrNull(l.contract.symbol),
                    textOrNull(l.contract.instrumentType), l.contract.multiplier, serial, r.exchange});
}

}  // namespace

void insertTrades(const Session& s, const McxDeliveryRequest& r, const QList<McxLineRows>& lines,
                  const McxAccounts& accounts) {
    QList<db::Params> rows;
    for (const McxLineRows& l : lines) {
        if (l.line.tagged()) {
            // A keyed 4 is stored as -4; list() negates it again for the grid.
            rows << tradeRow(r, l, l.line.client, -l.line.quantity, l.line.serial);
            continue;
        }
        // The two quantities cancel out, e.g. 4 and -4. contraIsOwn() relies on this exact mirror.
        rows << tradeRow(r, l, l.line.client, l.line.quantity, l.line.serial)
             << tradeRow(r, l, accounts.member, -l.line.quantity, l.contraSerial);
    }
    if (rows.isEmpty())
        return;
    insertRows(s, tables::COTRNMAST,
               deliveryTradeColumns() + QStringList{QStringLiteral("ORGCLIENTID"), QStringLiteral("POSTINGFLAG")},
               rows);
}

// Must keep the signs and numbers of insertTrades(), or a later update or removal would no longer
// recognise the contra row.
void updateTrades(const Session& s, const McxDeliveryRequest& r, const McxLineRows& l, const McxAccounts& accounts) {
    if (l.line.tagged()) {
        updateTrade(s, r, l, l.line.client, -l.line.quantity, l.line.serial);
        return;
    }
    updateTrade(s, r, l, l.line.client, l.line.quantity, l.line.serial);
    updateTrade(s, r, l, accounts.member, -l.line.quantity, l.contraSerial);
}

LedgerEntry postingOf(const McxDeliveryRequest& r, const McxLineRows& l, const McxAccounts& accounts) {
    const McxDeliveryLine& line = l.line;
    // A negative quantity is goods received, kept with its sign as older
    // ledgers have them.
    const double value = roundDecimal(l.contract.multiplier * (line.price * line.quantity), 2, RoundingRule::HalfEven);
    // With multiplier 10, price 250.50 and quantity 4 the value is 10020 and goes to the delivered
    // side; with -4 it is -10020 on the received side. The other side stays 0, and a zero quantity
    // counts as delivered.
    const bool received = line.quantity < 0;
    const double receivedValue = received ? value : 0, deliveredValue = received ? 0 : value;
    const double receivedQty = received ? line.quantity : 0, deliveredQty = received ? 0 : line.quantity;

    LedgerEntry e;
    // The serial is a double; the cast gives plain digits, e.g. "MCXDELV 120".
    e.key = QStringLiteral("MCXDELV %1").arg(qint64(line.serial));
    e.date = r.postingDate;
    e.numbering = ControlNumbers::EachLine;
    const auto ledger = [&](const QString& account, double debit, double credit, double controlNo) {
        LedgerLine x;
        x.account = account;
        x.exchange = r.exchange;
        // Built from the texts, not the numbers: symbol ABC with "4" and "250.50" reads "ABC4
        // @250.50".
        x.narration = l.contract.symbol + line.quantityText + QStringLiteral(" @") + line.priceText;
        x.billNo = kDelv;
        x.valueDate = r.expiryDate;
        x.tradeDate = r.deliveryDate;
        x.debit = debit;
        x.credit = credit;
        x.tranType = QStringLiteral("F");
        x.tranFlag = QStringLiteral("S");
        x.controlNo = controlNo;
        // Keeps the keyed sign on the client's and the bank's line alike; debit and credit alone
        // show the side.
        x.quantity = line.quantity;
        x.marketRate = line.price;
        x.brokerage = 0;
        x.serviceTax = 0;
        x.turnoverTax = 0;
        x.stamp = 0;
        return x;
    };
    const auto stock = [&](const QString& party, const QString& narration, double debit, double credit, double recvd,
                           double delvrd, double controlNo) {
        StockLine x;
        x.client = party;
        x.exchange = r.exchange;
        x.symbol = l.contract.symbol;
        x.expiry = r.expiryDate;
        x.instrumentType = QStringLiteral("FUTCOM");
        x.trxType = kDelv;
        x.narration = narration;
        x.billNo = kDelv;
        x.date = r.deliveryDate;
        x.valueDate = r.expiryDate;
        x.debit = debit;
        x.credit = credit;
        x.closingRate = line.price;
        x.multiplier = l.contract.multiplier;
        x.received = recvd;
        x.delivered = delvrd;
        x.controlNo = controlNo;
        return x;
    };
    const QString clientNarration = QStringLiteral("Delv: ") + line.clientName;
    // Debit and credit are swapped here against the client's side of an ordinary line, in the
    // ledger and in the stock; the received and delivered quantities are not.
    if (line.tagged()) {
        // One side only: the client's money against his own goods.
        e.lines << ledger(line.client, deliveredValue, receivedValue, line.serial);
        e.stock << stock(line.client, clientNarration, receivedValue, deliveredValue, receivedQty, deliveredQty,
                         line.serial);
        return e;
    }
    // For a delivered value of 10020 the client is credited and the bank debited, so the two lines
    // balance.
    e.lines << ledger(line.client, receivedValue, deliveredValue, line.serial)
            << ledger(accounts.bank, deliveredValue, receivedValue, l.contraSerial);
    // Stock runs against the ledger: here the client is debited 10020 with 4 delivered, and the
    // bank is credited the same with 4 received. The bank's quantities are passed in swapped order
    // for that reason.
    e.stock << stock(line.client, clientNarration, deliveredValue, receivedValue, receivedQty, deliveredQty,
                     line.serial)
            << stock(accounts.bank, QStringLiteral("Delv: Exchange"), receivedValue, deliveredValue, deliveredQty,
                     receivedQty, l.contraSerial);
    return e;
}

}  // namespace velto::commodity
