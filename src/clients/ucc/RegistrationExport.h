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
    QDate today;     // the workstation's day; today when invalid
};

struct RegistrationResult {
    velto::Outcome outcome = velto::Outcome::NotRun;
    QString refusal;  // why nothing was written ("Validate")
    QString path;
    int number = 0;
    QStringList written;  // the client codes (PAR_CODE) written, in file order
};

// Writes one registration file for one exchange in one layout: the
// selection is one query in client-code order, streamed into a temporary
// file; then the number is recorded, the codes written are marked where
// the request says so, and the file takes its name just before the
// transaction commits. Any failure leaves no file, no number and no mark.
// Numbers are drawn under a lock on the table, the exchange and the day, so
// that two workstations never write the same one.
class RegistrationExport {
public:
    explicit RegistrationExport(const Session& s) : s_(s) {}

    // The number the day's next file would take, as a window shows it.
    int nextNumber(const RegistrationExchange& exchange) const;
    // The member's trading id at the exchange; empty without its CUPARA row.
    std::optional<QString> tradingMember(const QString& exchange) const;

    RegistrationResult run(const RegistrationRequest& request) const;

    // Sets EXPFLAG of these clients' settings rows of `exchange`, a chunk of
    // codes per statement, in the caller's transaction.
    void markExported(const QString& exchange, const QStringList& codes) const;

private:
    int storedNumber(const RegistrationExchange& exchange, const QDate& day) const;

    const Session& s_;
};

}  // namespace velto::clients::ucc
