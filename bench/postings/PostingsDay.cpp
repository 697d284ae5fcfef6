/*
 * Builds the company the bill postings are timed on, with data computed from loop counters so that
 * every run of a size gets the same rows. The constructor writes the masters and then one kind of
 * day in a single transaction, and refreshes the statistics after the commit. Trades go through
 * Book, which numbers them and writes them as rows of CUTRNMAST. The chosen day is kept in day_,
 * from which tradeDate, and through it plainPass, takes its date.
 */
#include "PostingsDay.h"

#include "BenchRuns.h"
#include "PlainPass.h"
#include "masters/ContractName.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

namespace velto::bench {

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QString kNse = QStringLiteral("NSE");
// The patterns below lean on this number: i % kClients picks the client and i / kClients the
// round, so a new value changes who trades what.
constexpr int kClients = 10000;

// The futures day, a Tuesday, and its trading day before.
const QDate kFuturesDay(2024, 1, 23);
// Dates the carried positions, which keeps them apart from the trades of the measured day.
const QDate kFuturesBefore(2024, 1, 22);
// Expiry of every futures contract here and of the later half of the option series.
const QDate kNextExpiry(2024, 2, 27);
// Picked by index modulo 3 in futures(), so a symbol added here is not traded until those divisors
// change as well.
const QStringList kSymbols{QStringLiteral("USDINR"), QStringLiteral("EURINR"), QStringLiteral("GBPINR")};

// The option day is the near month's expiry; positions were opened days before.
const QDate kOptionDay(2024, 1, 29);
const QDate kOptionOpened(2024, 1, 25);
// Decides which expiring options end in the money: calls at 82.50, 82.75 and 83.00, and puts from
// 83.25 up.
constexpr double kSettlement = 83.1;  // USDINR's expiry closing price
constexpr int kStrikes = 8;           // 82.50 to 84.25

// Wraps round the client count, so trade 12345 belongs to C02345, the same client as trade 2345.
QString client(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

// Book::add writes its values in exactly this order, one for each column; a column added or moved
// here must be added or moved there too.
const QStringList kTradeColumns{
    QStringLiteral("TRN_SLNO"),    QStringLiteral("TRADENO"),      QStringLiteral("TRADE_DATE"),
    QStringLiteral("EXCHANGE"),    QStringLiteral("CLIENTCODE"),   QStringLiteral("INSTRUMENT_TYPE"),
    QStringLiteral("SYMBOL"),      QStringLiteral("EXPIRYDATE"),   QStringLiteral("STRIKEPRICE"),
    QStringLiteral("OPTIONTYPE"),  QStringLiteral("SECURITYNAME"), QStringLiteral("TRADEPRICE"),
    QStringLiteral("NETPRICE"),    QStringLiteral("TRN_QTY"),      QStringLiteral("MULTIPLIER"),
    QStringLiteral("TRADESTATUS"), QStringLiteral("TRN_BROK"),     QStringLiteral("BROKRECAL"),
    QStringLiteral("UNIT")};

// One trade of the book, priced by the brokerage run and with the import's lots.
struct Trade {
    // The callers fill these fields by position, so their order is part of the interface. Fields
    // left off the end keep their defaults, as the brokerage of a carried position does.
    QDate on;
    QString code;
    QString instrument;
    QString symbol;
    QDate expiry;
    // Empty for futures, which add() writes as a null strike.
    std::optional<double> strike;
    QString optionType;
    double price = 0;
    // Signed: positive buys, negative sells. Every caller passes a multiple of 1000.
    qint64 qty = 0;
    QString status = QStringLiteral("11");
    double brok = 0;
};

// Feeds one bulk writer for the length of a seeding. A company uses a single Book, so the serials
// starting at 1 do not repeat within it.
class Book {
public:
    explicit Book(db::Connection& c) : writer_(c, {kOwner, QStringLiteral("CUTRNMAST")}, kTradeColumns) {}
    void add(const Trade& t) {
        ++serial_;
        writer_.integer(serial_);
        writer_.integer(serial_);
        writer_.date(QDateTime(t.on, QTime()));
        writer_.text(kNse);
        writer_.text(t.code);
        writer_.text(t.instrument);
        writer_.text(t.symbol);
        writer_.date(QDateTime(t.expiry, QTime()));
        writer_.value(t.strike ? QVariant(*t.strike) : QVariant());
        writer_.text(t.optionType);
        // The name is made without strike or option type, so all option series of one expiry share
        // it.
        writer_.text(masters::contractName(t.instrument, t.symbol, t.expiry));
        writer_.number(t.price);
        writer_.number(t.price);
        writer_.integer(t.qty);
        writer_.number(1);
        writer_.text(t.status);
        writer_.number(t.brok);
        writer_.text(QStringLiteral("Y"));
        // Exact, since quantities are whole thousands: -21000 gives -21, with the sign kept.
        writer_.integer(t.qty / 1000);
        writer_.endRow();
    }
    // Called once, after the last add and before the constructor commits.
    void finish() { writer_.finish(); }

private:
    loader::TableWriter writer_;
    qint64 serial_ = 0;
};

}  // namespace

PostingsCompany::PostingsCompany(const QString& engine, Day day, qint64 trades)
    : day_(day), company_(engine, kOwner, QDate(2023, 4, 1)) {
    db::Connection& c = *company_.session().con3;
    {
        // The block ends the transaction before the statistics are refreshed, so they are taken
        // over committed rows.
        db::Transaction work(c);
        masters();
        if (day == Day::Futures)
            futures(trades);
        else
            options(trades);
        work.commit();
    }
    // As a company's masters stand after the server's own statistics run,
    // and the day's trades after their import.
    for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "TAXMASTER"})
        c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
}

QDate PostingsCompany::tradeDate() const { return day_ == Day::Futures ? kFuturesDay : kOptionDay; }

// Writes through the constructor's transaction and does not commit itself. The client codes come
// from client(), as the trades' codes do, so each trade finds its party and its NSE settings.
void PostingsCompany::masters() {
    Session& s = company_.session();
    db::Connection& c = *s.con3;
    loader::TableWriter parties(c, {kOwner, QStringLiteral("CUPARTYMST")},
                                {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME")});
    for (int i = 0; i < kClients; ++i) {
        parties.text(client(i));
        parties.text(QStringLiteral("Client ") + client(i));
        parties.endRow();
    }
    // The account the day's brokerage transfer posts to.
    parties.text(QStringLiteral("BROKERAGE"));
    parties.text(QStringLiteral("Brokerage earned"));
    parties.endRow();
    parties.finish();
    loader::TableWriter settings(c, {kOwner, QStringLiteral("CUPARTYMST_FIXES")},
                                 {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"),
                                  QStringLiteral("BROKERAGEMETHOD"), QStringLiteral("STAXMETHOD")});
    for (int i = 0; i < kClients; ++i) {
        settings.text(client(i));
        settings.text(kNse);
        settings.text(QStringLiteral("Charge"));
        settings.text(QStringLiteral("Charge"));
        settings.endRow();
    }
    settings.finish();
    loader::TableWriter rates(
        c, {kOwner, QStringLiteral("TAXMASTER")},
        {QStringLiteral("CLIENTCD"), QStringLiteral("EXCHANGE"), QStringLiteral("TAXTYPE"), QStringLiteral("DATEFROM"),
         QStringLiteral("DATETO"), QStringLiteral("TAXPER"), QStringLiteral("OPTPER")});
    // One row for each tax type, with separate rates for futures and options. The period written
    // below spans every trade date used here, the earlier positions included.
    for (const auto& [type, futures, options] :
         {std::tuple{"TRXNTAX", 0.0035, 0.05}, std::tuple{"STAMP", 0.002, 0.003}, std::tuple{"TAX1", 0.0001, 0.0001}}) {
        rates.text(QStringLiteral("ZZZZZZ"));
        rates.text(kNse);
        rates.text(QString::fromLatin1(type));
        rates.date(QDateTime(QDate(2023, 4, 1), QTime()));
        rates.date(QDateTime(QDate(2024, 3, 31), QTime()));
        rates.number(futures);
        rates.number(options);
        rates.endRow();
    }
    rates.finish();
    // An UPDATE, so it takes effect only on an NSE row that already exists in the company.
    // BROKERAGE has to match the party code written above.
    c.execute(QStringLiteral("UPDATE %1 SET STAXPER = ?, BROKACCOUNT = ?, COMBROKCODE = ?, STAXCD = ?, NSETAXCD = ?, "
                             "STAMPDUTYCONTROL = ?, TAX1CONTROL = ? WHERE EXCHANGE = ?")
                  .arg(s.table(tables::CUPARA)),
              {18, QStringLiteral("BROKERAGE"), QStringLiteral("BROKERAGE"), QStringLiteral("STAXPAY"),
               QStringLiteral("TRXNCHG"), QStringLiteral("STAMPDUTY"), QStringLiteral("TAX1CHG"), kNse});
    // A day without GST keeps the master checks out of the figures.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE IN (?, ?, ?, ?)").arg(s.table(tables::STAXMST)),
              {QStringLiteral("CGST"), QStringLiteral("SGST"), QStringLiteral("IGST"), QStringLiteral("UTT")});
}

// Yesterday's carried positions, one a client, then the day's trades in
// next month's futures.
void PostingsCompany::futures(qint64 trades) {
    Session& s = company_.session();
    db::Connection& c = *s.con3;
    const QString futcur = QStringLiteral("FUTCUR");
    // One closing price for each symbol's contract, under the same contract name that Book gives
    // the trades.
    for (const QString& symbol : kSymbols)
        c.execute(QStringLiteral("INSERT INTO %1 (WDATE, EXCHANGE, CONTNAME, CLOSPRICE) VALUES (?, ?, ?, ?)")
                      .arg(s.table(tables::CUDAILYPRICE)),
                  {kFuturesDay, kNse, masters::contractName(futcur, symbol, kNextExpiry), 83.2});
    Book book(c);
    // Sells 1000 to 5000 units for each client. Client 7 carries -3000 of EURINR, as 7 % 5 is 2
    // and 7 % 3 is 1.
    for (int i = 0; i < kClients; ++i)
        book.add({kFuturesBefore,
                  client(i),
                  futcur,
                  kSymbols[i % 3],
                  kNextExpiry,
                  {},
                  QStringLiteral("FF"),
                  83.1,
                  -1000 * (1 + i % 5),
                  QStringLiteral("CF")});
    // The symbol changes after each full round of clients. Trade 12345 is C02345 selling 21000
    // EURINR at 83.0345 with brokerage 10. As the client count is a multiple of 2 and 25, a client
    // keeps the same side and quantity in every round.
    for (qint64 i = 0; i < trades; ++i)
        book.add({kFuturesDay,
                  client(i),
                  futcur,
                  kSymbols[int(i / kClients % 3)],
                  kNextExpiry,
                  {},
                  QStringLiteral("FF"),
                  83.0 + (i % 1000) / 10000.0,
                  (i % 2 == 0 ? 1000 : -1000) * (1 + i % 25),
                  QStringLiteral("11"),
                  i % 2 == 0 ? 12.5 : 10});
    book.finish();
}

// Every client opened a call expiring today some days before; the day's
// trades are calls and puts over eight strikes of this month's expiry and
// the next, each client's spread over the series.
void PostingsCompany::options(qint64 trades) {
    Session& s = company_.session();
    db::Connection& c = *s.con3;
    const QString optcur = QStringLiteral("OPTCUR");
    const QString usdinr = QStringLiteral("USDINR");
    c.execute(QStringLiteral("INSERT INTO %1 (WDATE, EXCHANGE, SYMBOL, CLOSPRICE) VALUES (?, ?, ?, ?)")
                  .arg(s.table(tables::CUSYMBOLCLOSPRICE)),
              {kOptionDay, kNse, usdinr, kSettlement});
    // One price row an expiry is enough, because the contract name leaves out strike and type.
    for (const QDate& expiry : {kOptionDay, kNextExpiry})
        c.execute(QStringLiteral("INSERT INTO %1 (WDATE, EXCHANGE, CONTNAME, CLOSPRICE) VALUES (?, ?, ?, ?)")
                      .arg(s.table(tables::CUDAILYPRICE)),
                  {kOptionDay, kNse, masters::contractName(optcur, usdinr, expiry), 0.02});
    // Wraps after eight steps, so any counter may be passed: 3 and 11 both give 83.25.
    const auto strike = [](qint64 k) { return 82.5 + 0.25 * double(k % kStrikes); };
    Book book(c);
    // All are bought calls, spread evenly over the strikes. Those of the three lowest strikes lie
    // below the settlement price, so 3750 of the 10,000 clients hold a call in the money.
    for (int i = 0; i < kClients; ++i)
        book.add({kOptionOpened, client(i), optcur, usdinr, kOptionDay, strike(i), QStringLiteral("CE"), 0.03,
                  1000 * (1 + i % 3), QStringLiteral("11"), 5});
    for (qint64 i = 0; i < trades; ++i) {
        // Moves on once every client has traded. Trade 50003 is in series 5: client C00003 buys
        // 4000 of the 83.75 put expiring today, at 0.0028. The first 16 series expire today, so
        // the next expiry is traded only in days of more than 160,000 trades.
        const qint64 series = i / kClients % (4 * kStrikes);  // strike, type, expiry
        // Every third trade sells. The client count is no multiple of 3, so a client's side
        // changes from round to round, unlike on the futures day.
        const qint64 qty = (i % 3 == 0 ? -1000 : 1000) * (1 + i % 5);
        book.add({kOptionDay, client(i), optcur, usdinr, series < 2 * kStrikes ? kOptionDay : kNextExpiry,
                  strike(series), series % 2 == 0 ? QStringLiteral("CE") : QStringLiteral("PE"),
                  0.0025 + (i % 400) / 10000.0, qty, QStringLiteral("11"), qty < 0 ? 5 : 7.5});
    }
    book.finish();
}

double PostingsCompany::plainPass() { return plainGroupedInsert(company_.session(), tradeDate(), kNse); }

}  // namespace velto::bench
