/*
 * Times the contract note of a single client out of a full day, beside plain reads of the same
 * trades and a plain write of the same bytes. A run writes the day, posts its bills to the ledger
 * and numbers the register, all untimed, then prints one line for each pass. The report has such
 * runs made for each size and sets their figures side by side, to show how the cost of one note
 * grows with the day around it.
 */
#include "OneClientNote.h"

#include "BenchDay.h"
#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "NotesDay.h"
#include "PlainPass.h"
#include "common/LedgerPosting.h"
#include "contracts/ContractNoteRun.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QDir>

#include <cstdio>

#include <unistd.h>

namespace velto::bench {

namespace {

// This is C04244, whose first trade is number 4244 of the day. The count checked in the run rests
// on that position.
const QString kClient = notesClient(4244);

// These names tie the two halves together: a run prints them at the head of its lines and the
// report asks for its figures by them, so both must use the same constants.
constexpr const char* kNote = "selective note";
constexpr const char* kRead = "plain read, the client's";
constexpr const char* kWrite = "plain write, the note's";
constexpr const char* kDayRead = "plain read, the day's";

void print(const char* name, double seconds, qint64 statements) {
    std::printf("%s\t%.6f\t%lld\n", name, seconds, static_cast<long long>(statements));
}

// The day's bills posted as the bill runs post them, a client's line and
// the clearing house's against it, each bill an entry of its own: the
// ledger a note's net amount is read from.
void postDayBills(Session& s) {
    db::Connection& c = s.db();
    c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME) VALUES ('CLEARING', 'Clearing house')")
                  .arg(s.table(tables::CUPARTYMST)));
    db::Transaction work(c);
    LedgerJournal journal(s, work);
    const QString day = kNotesDay.toString(QStringLiteral("ddMM"));
    for (int i = 0; i < kClients; ++i) {
        const QString code = notesClient(i);
        // Spreads the nets between -1000.00 and 1000.00, to the paisa, without a random source.
        // For client 4244 the product is 33,608,236, its remainder 8,068 and the net -919.32. The
        // largest product, about 79 million, still fits an int.
        const double net = ((i * 7919) % 200001 - 100000) / 100.0;
        LedgerEntry e;
        // The client's code makes the key his own, and it serves as the bill number too:
        // DLYMTM/C04244-2901. The entry is dated the day after the trades, while its lines keep
        // the trading day.
        e.key = QStringLiteral("DLYMTM/%1-%2").arg(code, day);
        e.date = kNotesDay.addDays(1);
        e.numbering = ControlNumbers::None;
        // The same net with opposite signs balances each entry. At -919.32 the client is debited
        // 919.32 and CLEARING credited 919.32; neither column holds a negative amount.
        for (const auto& [account, signedNet] : {std::pair{code, net}, std::pair{QStringLiteral("CLEARING"), -net}}) {
            LedgerLine l;
            l.account = account;
            l.exchange = kNotesExchange;
            l.segment = kNotesExchange + QStringLiteral("-SX");
            l.narration = QStringLiteral("Daily Future MTM Bill");
            l.billNo = e.key;
            l.valueDate = kNotesDay;
            l.tradeDate = kNotesDay;
            l.tranType = QStringLiteral("F");
            l.tranFlag = QStringLiteral("S");
            l.debit = signedNet < 0 ? -signedNet : 0;
            l.credit = signedNet > 0 ? signedNet : 0;
            e.lines << l;
        }
        journal.add(e);
    }
    // The journal works within the transaction, so it is closed before the commit, and the
    // statistics are taken from the committed lines.
    journal.close();
    work.commit();
    c.dialect().refreshStatistics(c, s.owner(tables::PARTYTRN), schema::BooksUpkeep::table(tables::PARTYTRN).text());
}

}  // namespace

int oneClientNoteRun(const QString& engine, qint64 trades) {
    EmptyCompany company(engine, kNotesOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    writeNotesDay(s, trades);
    postDayBills(s);
    numberNotesDay(s);
    db::Connection& c = s.db();

    qint64 read = 0;
    print(kDayRead, plainTradeRead(s, kNotesDay, kNotesExchange, &read), 1);
    const double readSeconds = plainTradeRead(s, kNotesDay, kNotesExchange, &read, kClient);
    // The division is exact for him when the trades are a multiple of the clients: 100,000 give
    // 10. With 25,000 he would have three trades against a quotient of two, and the run would
    // stop.
    if (read != trades / kClients)
        qFatal("%lld trades of %s read", static_cast<long long>(read), qPrintable(kClient));
    print(kRead, readSeconds, 1);

    contracts::NoteRunRequest note;
    note.exchange = kNotesExchange;
    note.from = note.to = kNotesDay;
    note.selective = true;
    note.client = kClient;
    note.folder = company.place(QStringLiteral("notes"));
    note.applicationFolder = company.place(QString());
    note.nseNew = true;
    contracts::readNoteSettings(note.applicationFolder, note.options);
    // The day just written is still reaching the disk (a server's checkpoint
    // of it runs for minutes): the note's one flush would wait behind it.
    ::sync();
    // Taken after the settings are read and just before the clock starts, so the difference
    // printed below counts the note run's own statements and none of the preparation.
    const qint64 before = c.statementCount();
    contracts::NoteRunResult written;
    const double noteSeconds = seconds([&] { written = contracts::ContractNoteRun(s).run(note); });
    if (written.failed() || written.generated != 1)
        qFatal("%d notes of %s written: %s", written.generated, qPrintable(kClient), qPrintable(written.message.text));
    print(kNote, noteSeconds, c.statementCount() - before);
    // Has to follow the note run, whose folder it takes the files from. It is printed with no
    // statements because it touches only the disk.
    const PlainNotesWrite plain = plainRewriteOf(note.folder, company.place(QStringLiteral("plain")));
    print(kWrite, plain.seconds, 0);
    return 0;
}

void oneClientNoteReport(const QList<qint64>& sizes) {
    // The ratio divides the note by the client's read and the write together. The day's read is
    // listed beside them but stays out of it, as it grows with all clients' trades.
    printGrowth(QStringLiteral("--client-run"), sizes,
                {QLatin1String(kNote), QLatin1String(kRead), QLatin1String(kWrite), QLatin1String(kDayRead)},
                {{"ratio", {QLatin1String(kRead), QLatin1String(kWrite)}}}, noTarget,
                [](const QString& engine, qint64 trades) {
                    std::printf(
                        "%s, one client's note (%s, %lld of the day's %lld trades) by \"Selective Client \"; "
                        "median of three; ratio: seconds over the plain read of his trades and write of his note's "
                        "bytes; growth: over the first size's\n",
                        qPrintable(engine), qPrintable(kClient), static_cast<long long>(trades / kClients),
                        static_cast<long long>(trades));
                });
}

}  // namespace velto::bench
