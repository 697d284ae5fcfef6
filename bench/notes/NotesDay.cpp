/*
 * Builds a made-up trading day that is the same on each run, as rows depend only on their index
 * and the number of trades asked for, and then has its contract register numbered. Clients, their
 * settings, their bills and the trades go in by bulk writers under one transaction, and the
 * planner's statistics are refreshed once it has committed. The writers name kNotesOwner directly,
 * so the session must belong to that company. The numbering reads what was written, so it has to
 * come second, and it ends the process on a short count.
 */
#include "NotesDay.h"

#include "BenchDay.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

namespace velto::bench {

// Wraps round at the number of clients, so trades are dealt out in rounds, one to each client:
// trades 4244 and 14244 both belong to C04244. The five padded digits keep the codes in the same
// order as text and as numbers.
QString notesClient(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

void writeNotesDay(Session& s, qint64 trades) {
    db::Connection& c = *s.con3;
    // Covers the four bulk writes and the parameter update alike: leaving before the commit at the
    // end keeps none of the day, rather than trades without their clients.
    db::Transaction work(c);
    // One table at a time: a server takes one bulk copy at once on a connection.
    const QDateTime day(kNotesDay, QTime());
    {
        loader::TableWriter parties(c, {kNotesOwner, QStringLiteral("CUPARTYMST")},
                                    {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("PAR_ADD1"),
                                     QStringLiteral("PAR_ADD2"), QStringLiteral("CITY"), QStringLiteral("STATE"),
                                     QStringLiteral("PINCODE"), QStringLiteral("ITAXNO")});
        for (int i = 0; i < kClients; ++i) {
            parties.text(notesClient(i));
            parties.text(QStringLiteral("Client & Sons ") + notesClient(i));
            parties.text(QStringLiteral("%1 Marine Drive").arg(i));
            parties.text(QStringLiteral("Churchgate"));
            parties.text(QStringLiteral("Mumbai"));
            parties.text(QStringLiteral("Maharashtra"));
            parties.text(QStringLiteral("400020"));
            // Four digits just hold the highest client, 9999, so each client has a number of his
            // own: client 42 has ABCDE0042F.
            parties.text(QStringLiteral("ABCDE%1F").arg(i, 4, 10, QLatin1Char('0')));
            parties.endRow();
        }
        parties.finish();
    }
    {
        loader::TableWriter settings(c, {kNotesOwner, QStringLiteral("CUPARTYMST_FIXES")},
                                     {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"),
                                      QStringLiteral("SHORTCODE"), QStringLiteral("CONTRACTGENERATE")});
        for (int i = 0; i < kClients; ++i) {
            settings.text(notesClient(i));
            settings.text(kNotesExchange);
            settings.text(QStringLiteral("UCC") + notesClient(i));
            settings.text(QStringLiteral("Y"));
            settings.endRow();
        }
        settings.finish();
    }
    {
        loader::TableWriter bills(
            c, {kNotesOwner, QStringLiteral("CUBILL")},
            {QStringLiteral("CLIENTID"), QStringLiteral("BDATE"), QStringLiteral("EXCHANGE"),
             QStringLiteral("BILLTYPE"), QStringLiteral("BROK"), QStringLiteral("STAX"), QStringLiteral("NSETAX"),
             QStringLiteral("STAMP"), QStringLiteral("CGST"), QStringLiteral("SGST")});
        for (int i = 0; i < kClients; ++i) {
            bills.text(notesClient(i));
            bills.date(day);
            bills.text(kNotesExchange);
            bills.text(QStringLiteral("CDLY"));
            // The amounts follow the column list above, from BROK to SGST, and a change to one
            // needs the same change to the other. Each client is billed alike, so totals are
            // easily foretold.
            for (const double amount : {110.5, 19.89, 3.25, 0.5, 10.24, 10.24})
                bills.number(amount);
            bills.endRow();
        }
        bills.finish();
    }

    loader::TableWriter book(
        c, {kNotesOwner, QStringLiteral("CUTRNMAST")},
        {QStringLiteral("TRN_SLNO"), QStringLiteral("ORDERNO"), QStringLiteral("ORDER_TIME"), QStringLiteral("TRADENO"),
         QStringLiteral("TRADE_TIME"), QStringLiteral("TRADE_DATE"), QStringLiteral("EXCHANGE"),
         QStringLiteral("CLIENTCODE"), QStringLiteral("INSTRUMENT_TYPE"), QStringLiteral("SYMBOL"),
         QStringLiteral("STRIKEPRICE"), QStringLiteral("OPTIONTYPE"), QStringLiteral("SECURITYNAME"),
         QStringLiteral("TRADEPRICE"), QStringLiteral("TRN_QTY"), QStringLiteral("MULTIPLIER"),
         QStringLiteral("TRADESTATUS"), QStringLiteral("TRN_BROK")});
    for (qint64 i = 0; i < trades; ++i) {
        // The quotient is the round, so a whole round is options or futures for all the clients at
        // once, and each fifth round is options. At 100,000 trades a client has ten, of which
        // those of rounds 4 and 9 are options; a day of 40,000 trades or fewer has none.
        const bool option = i / kClients % 5 == 4;
        const QString symbol = i % 7 == 0 ? QStringLiteral("EURINR") : QStringLiteral("USDINR");
        // Time moves on a second with each round, not with each trade, so a whole round shares one
        // time. The remainder keeps the latest at 15:56:39, within the same day however many
        // trades are asked for.
        const QString time = QTime(9, 0).addSecs(int(i / kClients % 25000)).toString(QStringLiteral("hh:mm:ss"));
        // The number of clients divides by both 2 and 25, so a client keeps one side and one size
        // all day: C04244 has 20 in each of his trades, C04245 has -21.
        const qint64 qty = (i % 2 == 0 ? 1 : -1) * (1 + i % 25);
        book.integer(i + 1);
        book.integer(1000000 + i);
        book.text(time);
        book.integer(5000000 + i);
        book.text(time);
        book.date(day);
        book.text(kNotesExchange);
        book.text(notesClient(i));
        book.text(option ? QStringLiteral("OPTCUR") : QStringLiteral("FUTCUR"));
        book.text(symbol);
        if (option)
            book.number(83.5);
        else
            book.null();
        book.text(option ? QStringLiteral("CE") : QString());
        book.text((option ? QStringLiteral("OPTCUR") : QStringLiteral("FUTCUR")) + symbol +
                  QStringLiteral("27FEB2024"));
        // Options run from 0.25 to 0.64 and futures from 83.0000 to 83.0999. The divisors 40 and
        // 1000 also divide the number of clients, so a client's price differs between his options
        // and his futures but not from round to round.
        book.number(option ? 0.25 + double(i % 40) / 100 : 83.0 + double(i % 1000) / 10000);
        book.integer(qty);
        book.number(1000);
        book.text(QStringLiteral("11"));
        book.number(qty < 0 ? 10 : 12.5);
        book.endRow();
    }
    book.finish();
    // An update, not an insert: the company must already have its NSE row, or the notes would go
    // without these particulars.
    c.execute(QStringLiteral("UPDATE %1 SET COMPANY = 'Velto Broking & Co', CONTADD1 = '12 Dalal Street', "
                             "PLACE = 'Mumbai', AUTHSIGN1 = 'R. Mehta', STAXPER = 18, COCONTINITDATE = ? "
                             "WHERE EXCHANGE = 'NSE'")
                  .arg(s.table(tables::CUPARA)),
              {QDate(2023, 4, 1)});
    work.commit();
    for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "CUBILL"})
        c.dialect().refreshStatistics(c, kNotesOwner, QString::fromLatin1(table));
}

contracts::NumberingResult numberNotesDay(Session& s) {
    contracts::NumberingRequest numbering;
    numbering.exchange = kNotesExchange;
    numbering.from = numbering.to = kNotesDay;
    const contracts::NumberingResult numbered = contracts::ContractNumbering(s).run(numbering);
    // Needs at least as many trades as clients, since 5,000 trades would reach only C00000 to
    // C04999. Stopping here keeps a bench from timing notes over a register that is partly
    // numbered.
    if (numbered.failed() || numbered.days.size() != 1 || numbered.days[0].notes != kClients)
        qFatal("the numbering gave no %d notes: %s", kClients, qPrintable(numbered.message.text));
    return numbered;
}

}  // namespace velto::bench
