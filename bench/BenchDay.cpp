/*
 * Builds the data the benchmarks run on and drives the trade import over it. Clients, settings,
 * slabs and trades are all computed from a running index, so repeated runs meet the same rows. A
 * Company is filled first, then a day's file is written and sent through the import, and closing
 * prices can be added once the trades are in. The codes PRO01, BROKER and 12345 recur in the party
 * rows, the exchange's parameters, the import's parameters and the trade lines, and have to be
 * changed together. Any failure ends the process through qFatal, so no figure is taken from a
 * partial load.
 */
#include "BenchDay.h"

#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"
#include "trades/TradeImportRun.h"

#include <QFile>

namespace velto::bench {

// The index wraps at kClients and is padded to five digits: client(7) and client(10007) are both
// C00007. The company's rows and the trades take their codes from here, which is why each trade
// finds its party.
QString client(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

// The cycles of 2, 50 and 1000 all divide kClients, so a client's trades share one side, quantity
// and price: trades 7 and 10007 are both sales of 8 at 51.2007 by C00007. A change to kClients or
// to one of the cycles alters that mix.
demo::NseTradeLine tradeOf(qint64 i) {
    demo::NseTradeLine t;
    // Trade and order numbers grow with the index and so stay unique within one file.
    t.tradeNo = 1 + i;
    t.expiry = QDate(2012, 3, 28);
    t.userId = QStringLiteral("777");
    t.buy = i % 2 == 0;
    t.quantity = 1 + i % 50;
    t.price = 51.2 + (i % 1000) / 10000.0;
    t.clientCode = client(i);
    t.tmId = QStringLiteral("12345");
    // At most 24,999 seconds are added to 09:00, so the last time is 15:56:39 and the date stays
    // kDay. Trade 25,000 starts again at 09:00.
    t.tradeTime = QDateTime(kDay, QTime(9, 0).addSecs(i % 25000));
    t.orderNo = QString::number(1100000000000000LL + i);
    t.orderTime = t.tradeTime;
    return t;
}

// Memory stays near one block whatever the number of lines, since the block is written out and
// emptied whenever it passes 1 MiB.
void generate(const QString& path, qint64 lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray block;
    for (qint64 i = 0; i < lines; ++i) {
        block += demo::nseTradeLine(tradeOf(i)) + "\r\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    // Writes what is left after the last full block; a short file is written wholly here.
    file.write(block);
}

Company::Company(const QString& engine) : company_(engine, kOwner, QDate(2011, 4, 1)) {
    Session& session_ = company_.session();
    db::Connection& c = *session_.con3;
    // One transaction spans the three bulk loads. It is committed before tradesOn, which opens its
    // own on the same connection.
    db::Transaction work(c);
    loader::TableWriter parties(c, loader::TableName{kOwner, QStringLiteral("CUPARTYMST")},
                                {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME")});
    for (int i = 0; i < kClients; ++i) {
        parties.text(client(i));
        parties.text(QStringLiteral("Client ") + client(i));
        parties.endRow();
    }
    // The company's own two accounts, named by tradesOn as PROCODE and COMCMID, have to exist as
    // parties beside the clients.
    for (const char* own : {"PRO01", "BROKER"}) {
        parties.text(QString::fromLatin1(own));
        parties.text(QString::fromLatin1(own));
        parties.endRow();
    }
    parties.finish();
    // Every client charges per lot on a slab of his own.
    loader::TableWriter settings(
        c, loader::TableName{kOwner, QStringLiteral("CUPARTYMST_FIXES")},
        {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"), QStringLiteral("BROKERAGEMETHOD"),
         QStringLiteral("BROKUPTODECIMAL"), QStringLiteral("CUSTODIAN")});
    // The values of a row are given in the order of the column list above, so a column added there
    // needs its value at the same place here.
    for (int i = 0; i < kClients; ++i) {
        settings.text(client(i));
        settings.text(QStringLiteral("NSE"));
        settings.text(QStringLiteral("Charge"));
        settings.integer(4);
        settings.text(QStringLiteral("N"));
        settings.endRow();
    }
    settings.finish();
    loader::TableWriter slabs(
        c, loader::TableName{kOwner, QStringLiteral("CUBROKSLAB")},
        {QStringLiteral("EXCHANGE"), QStringLiteral("SLB_CLIENTCD"), QStringLiteral("SLBFROM"), QStringLiteral("SLBTO"),
         QStringLiteral("SLB_BROKTYPE"), QStringLiteral("SLB_INSTRUMENT"), QStringLiteral("BROKTYPE"),
         QStringLiteral("FIXEDBROK"), QStringLiteral("FIXMIN")});
    // One slab for each client, with dates from 2000 to 2050 so that kDay falls inside. FIXMIN
    // runs from 10 to 19 by the client's index: C00013 gets 13.
    for (int i = 0; i < kClients; ++i) {
        slabs.text(QStringLiteral("NSE"));
        slabs.text(client(i));
        slabs.date(QDateTime(QDate(2000, 1, 1), QTime()));
        slabs.date(QDateTime(QDate(2050, 12, 31), QTime()));
        slabs.text(QStringLiteral("NN"));
        slabs.text(QStringLiteral("FUTCUR"));
        slabs.text(QStringLiteral("Unit"));
        slabs.number(0);
        slabs.number(10 + i % 10);
        slabs.endRow();
    }
    slabs.finish();
    work.commit();
    tradesOn(QStringLiteral("NSE"));
    // A working company's masters are long known to the server's planner.
    for (const char* table : {"CUPARTYMST", "CUPARTYMST_FIXES", "CUBROKSLAB"})
        c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
}

// Can be called again for the same exchange: the parameter row and the contract are inserted only
// when absent, and the update writes the same values again.
void Company::tradesOn(const QString& exchange) {
    Session& s = company_.session();
    db::Connection& c = *s.con3;
    db::Transaction work(c);
    const QString parameters = s.table(tables::CUPARA);
    if (!c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ?").arg(parameters), {exchange}))
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE) VALUES (?)").arg(parameters), {exchange});
    // Runs whether the row was just inserted or was there before, so both cases end with the same
    // parameters.
    c.execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = 'PRO01', COMCMID = 'BROKER', "
                             "NSETRDID = '12345' WHERE EXCHANGE = ?")
                  .arg(parameters),
              {exchange});
    // The day's contract is known, as the morning's contract master import
    // leaves it and as the clearing corporations' files require.
    // Once: the NSE layouts' runs ask again for the exchange the company trades on already.
    const QString contracts = s.table(tables::CUCONTRACTS);
    // The name and expiry have to agree with the expiry tradeOf gives its trades, 28 March 2012.
    if (!c.exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND CONTNAME = 'FUTCURUSDINR28MAR2012'").arg(contracts),
            {exchange}))
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, CONTNAME, "
                                 "COMULTIPLIER, MKTLOT) VALUES (?, 'FUTCUR', 'USDINR', ?, 'FUTCURUSDINR28MAR2012', 1, "
                                 "1000)")
                      .arg(contracts),
                  {exchange, QDate(2012, 3, 28)});
    work.commit();
}

namespace {

// Holds what the runs have in common. throughImport then replaces the exchange and sets the file
// type and the speedy flag from its ImportOf.
trades::ImportParams paramsFor(const QString& file, const QString& work) {
    trades::ImportParams p;
    p.exchange = QStringLiteral("NSE");
    p.tradeDate = kDay;
    p.path = file;
    p.proCode = QStringLiteral("PRO01");
    p.brokerCode = QStringLiteral("BROKER");
    p.memberId = QStringLiteral("12345");
    p.batchMode = true;
    p.workFolder = work;
    return p;
}

}  // namespace

qint64 throughImport(Company& company, const QString& file, const ImportOf& how) {
    trades::ImportParams p = paramsFor(file, company.work());
    p.exchange = how.exchange;
    p.fileType = how.type;
    p.speedy = how.speedy;
    const trades::TradeImportResult result =
        trades::TradeImportRun(company.session(), trades::ImportPricing::none()).run(p);
    // The reader is tested for null before its validation is looked at. A run that committed but
    // has another outcome than Transferred stops the program too.
    if (!result.committed || !result.reader ||
        result.reader->validation->outcome != trades::TransferOutcome::Transferred)
        qFatal("the import did not transfer: %s", qPrintable(result.message.text));
    // The bulk readers of MCX-SX leave the screen's counts as they were:
    // what was transferred is what the trade book gained.
    return result.reader->imported;
}

// The file is generated at a fixed place in the company's temporary folder. Trade numbers start at
// 1 on each call, so a second call for the same company offers the same trades again.
void importGeneratedDay(Company& company, qint64 trades) {
    const QString file = company.empty().place(QStringLiteral("day.txt"));
    generate(file, trades);
    if (throughImport(company, file) != trades)
        qFatal("the day did not import whole");
    QFile::remove(file);
}

// Needs the trades imported first, since the rows come from the trade table. DISTINCT leaves one
// row for each date, contract and exchange, however many trades there are, all at the price 52.5.
void priceEveryContract(Session& s) {
    s.db().execute(QStringLiteral("INSERT INTO %1 (WDATE, CONTNAME, CLOSPRICE, EXCHANGE) SELECT DISTINCT TRADE_DATE, "
                                  "SECURITYNAME, 52.5, EXCHANGE FROM %2")
                       .arg(s.table(tables::CUDAILYPRICE), s.table(tables::CUTRNMAST)));
}

// The peak is restarted just before the pass, so memory used in earlier preparation and since
// released does not count. The statement counter runs on, hence the difference: 120 before and 150
// after give 30.
PassFigures measurePass(Session& s, const std::function<void()>& pass) {
    restartPeak();
    const qint64 before = s.db().statementCount();
    PassFigures m;
    m.seconds = seconds(pass);
    m.statements = s.db().statementCount() - before;
    m.peakKiB = peakSinceRestartKiB();
    return m;
}

}  // namespace velto::bench
