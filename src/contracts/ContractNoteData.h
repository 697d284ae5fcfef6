#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace velto::contracts {

// A text of the trade book in the bytes the engine held it in, within the
// note's heldTexts: kept so, the thread that reads the day makes no text
// of its own for each of its million trades.
struct HeldText {
    qsizetype from = -1;  // none for NULL
    qsizetype size = 0;
};

// What a trade's contract, order time, trade time and total are made of, as
// the trade book holds them; finishNoteTrades makes them into the trade's,
// on a thread beside the reading of the day.
struct NoteTradeBook {
    HeldText instrument, securityName, optionType, orderTime, tradeTime;
    QVariant strike, refPrice, multiplier;
};

// One trade as the note prints it.
struct NoteTrade {
    QVariant orderNo;
    QString orderTime;  // null for NULL
    QVariant tradeNo;
    QString tradeTime;  // "BF" or "CF" on brought- and carried-forward rows
    QString secName;    // the contract; an option's strike and type joined on
    QString buySale;    // "BUY" or "SELL"
    double quantity = 0;
    double price = 0;    // the quoted rate the note shows
    double total = 0;    // minus quantity x amount price x multiplier: sales positive
    QVariant brokerage;  // NULL on a trade not yet priced
    qint64 serial = 0;   // the trade book's serial: the last key of the order
    NoteTradeBook book;  // until finishNoteTrades: secName, buySale and total are not yet made
};

// The client's bills of the day and exchange, every bill type summed; a
// column is NULL when the client has no bill.
struct NoteBills {
    bool present = false;
    QVariantMap sums;  // BROK, STAX, NSETAX, STAX_TURN, STAMP, STAX_STAMP, TAX1 ... TOT, NETAMT
    QVariant sum(const char* column) const { return sums.value(QString::fromLatin1(column)); }
};

// Everything one client's note of one day shows, read before a line is written.
struct ContractNoteData {
    QString client;  // the register's code, as stored
    QDate day;
    QString exchange;
    QString contNo;
    QDate contDate;
    QVariantMap party;   // the client master's row: PAR_CODE, PAR_NAME, PAR_ADD1 ...
    QVariant shortCode;  // the client's code at the exchange; NULL without a settings row
    bool hasBranch = false;
    QVariantMap branch;  // ADD1 ... ADD4, PHNOS, FAX of the dealing office
    QVariantMap para;    // the exchange's parameter row
    QList<NoteTrade> trades;
    QByteArray heldTexts;  // the trades' HeldText bytes, until finishNoteTrades
    NoteBills bills;
    QVariant ledgerNet;   // the day's bill lines in the ledger, credit less debit; NULL without any
    double staxRate = 0;  // per cent, of the note's day and exchange
};

}  // namespace velto::contracts
