#pragma once

#include "RegistrationLayout.h"
#include "RegistrationSelection.h"
#include "common/RunResult.h"
#include "common/Session.h"

namespace velto::clients::ucc {

// How an exchange numbers its registration files.
enum class Numbering {
    DayCounter,  // NSE: UCCHISTORY's count of the day's files, at most 99
    Batches,     // the day's highest batch of the exchange in its batch table, plus one
};

// What an exchange's registration files share whatever their layout.
struct RegistrationExchange {
    QString code;  // "NSE", "USE", "MCX", "BSE"
    Numbering numbering = Numbering::Batches;
    schema::Table batchTable{""};
    // The file's name from the server's day, the member's trading id and
    // the number drawn.
    QString (*fileName)(const QDate& serverDay, const QString& member, int number) = nullptr;
};

const RegistrationExchange& nseRegistration();
const RegistrationExchange& useRegistration();
const RegistrationExchange& mcxRegistration();
// BSE's day's first file is UCC_BSE(<day>).TXT as it always was; the day's
// later ones are numbered in BATCHFILE like the MCX batches, so that no
// file of the day is written over.
const RegistrationExchange& bseRegistration();

// A column as the export's query names it: of the client master P, or of
// his settings row F of the exchange.
QString selectedColumn(const QString& name);

// At least two digits: "01", "09", "10", "100".
QString twoDigits(int number);

struct RegistrationRequest {
    const RegistrationExchange* exchange = nullptr;
    const RegistrationLayout* layout = nullptr;
    bool shortCode = false;  // the exchange's short code identifies the client
    RegistrationSelection selection;
    // USE, MCX and BSE mark the clients written inside the export; NSE asks
    // first and marks afterwards (markExported).
    bool marksWritten = false;
    QString folder;  // the file takes the name of the number drawn here...
    QString path;    // ...unless a path is given
};

struct RegistrationResult {
    velto::Outcome outcome = velto::Outcome::NotRun;
    QString refusal;  // why nothing was written ("Validate")
    QString path;
    int number = 0;
    qint64 clients = 0;  // the clients written; writtenCodes() names them
    // The clients the selection takes but for their settings row of the
    // exchange, which the file's fields come from: left out, in code order.
    QStringList withoutSettings;
    FailedChecks failedChecks;
};

// What a window adds to its closing message about the clients left out for
// want of settings of `exchange` and by the checks of their data ("" when
// none): the first ten of each by code, and how many more.
QString leftOutNote(const QString& exchange, const QStringList& withoutSettings, const FailedChecks& failed);

// Writes one registration file for one exchange in one layout: the
// selection is chosen once into the session's list of the clients written,
// whose rows are then read a bounded chunk at a time in client-code order
// into a temporary file, so that memory stays the same whatever the
// clients. Then the number is recorded and the clients written are marked
// where the request says so, all in one transaction. The file is complete
// under a pending name before the transaction commits and takes its own
// name after: an export killed before the commit leaves a pending file that
// the next export into that folder removes, one killed after it a pending
// file that the next export names and whose clients it does not send again.
// Any failure leaves no file, no number
// and no mark. Numbers are drawn under a lock on the table, the exchange and
// the day, so that two workstations never write the same one.
class RegistrationExport {
public:
    explicit RegistrationExport(const Session& s) : s_(s) {}

    // The number the day's next file would take, as a window shows it.
    int nextNumber(const RegistrationExchange& exchange) const;
    // The member's trading id at the exchange; empty without its CUPARA row.
    std::optional<QString> tradingMember(const QString& exchange) const;

    RegistrationResult run(const RegistrationRequest& request) const;

    // The client codes (PAR_CODE) the session's last export wrote, in file order.
    QStringList writtenCodes() const;
    // Sets EXPFLAG of the settings rows of `exchange` of the clients the
    // session's last export wrote, in a fixed number of statements, in the
    // caller's transaction (its work tables prepared before it began).
    void markWritten(const QString& exchange) const;
    // Before the transaction of run() or markWritten().
    void prepare() const;

    // The pending files that killed exports of `exchange` left in `folder`:
    // each whose number was recorded takes its name, the others are
    // removed. How many took their names.
    int finishKilledExports(const RegistrationExchange& exchange, const QString& folder) const;

private:
    int storedNumber(const RegistrationExchange& exchange, const QDate& day) const;
    bool recorded(const RegistrationExchange& exchange, const QDate& day, int number) const;
    void lockDay(const RegistrationExchange& exchange, const QDate& day) const;

    const Session& s_;
};

}  // namespace velto::clients::ucc
