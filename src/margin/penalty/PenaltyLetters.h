#pragma once

#include "common/MailRun.h"
#include "common/RunResult.h"
#include "common/Session.h"
#include "platform/mail/Mail.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <QVariantList>
#include <memory>
#include <vector>

namespace velto::margin::penalty {

// One client's letter rows of a day, as read once for a run.
struct ClientLetterRows {
    QString client;
    std::vector<QVariantList> rows;  // his penalty rows of the day: normally one
};

// What became of one client's letter in a run.
struct LetterFile {
    QString client, email;
    qsizetype penalties = 0;  // his penalty rows of the day
    QString file;             // the letter as placed; empty when it was not
    QString unwritten;        // why it was not
};

// The penalty letters of a trading day and exchange, one a client, from
// PENALTY_TB, in the layout "curshort_Ltr" (a site's "curshort_Ltr.json"
// replaces it).
class PenaltyLetters {
public:
    explicit PenaltyLetters(const Session& s) : s_(s) {}

    // The letters of every client of the day, or of `client` alone, for the
    // viewer; on the last of `installed` the ledger reports' dot-matrix
    // printers and the plotter name, as the other reports choose it.
    std::shared_ptr<report::Report> letters(const QDate& day, const QString& exchange, const QString& client = {},
                                            const std::vector<report::PrinterInfo>& installed = {}) const;

    // "CURPENALTY/RirPenalty_<code>_<ddmmyyyy>_<exchange>.pdf" under the
    // application folder; empty for a code or exchange that cannot name a file.
    QString path(const QDate& day, const QString& exchange, const QString& client) const;

    // The letter rows of every client of the day, or of `client` alone, in
    // client order, read at once: a run writes its letters from them.
    std::vector<ClientLetterRows> read(const QDate& day, const QString& exchange, const QString& client = {}) const;

    // Each client's letter of `clients` as an A4 PDF, drawn on the machine's
    // cores and placed together (the folder made when missing), in the order
    // given. A code that cannot name a file gets no letter. Throws, placing
    // none, when a letter cannot be drawn or the folder cannot be made.
    std::vector<LetterFile> write(const QDate& day, const QString& exchange,
                                  const std::vector<ClientLetterRows>& clients) const;

private:
    const Session& s_;
};

// What "Email" of the letter screen asks for.
struct LetterMailing {
    QDate day;
    QString exchange;
    QString client;        // empty: every client of the day
    QString subject;       // "Subject Line"
    QString signingEntry;  // "Digital Id" as listed: recorded, the letters go unsigned
    MailAgain again = {};  // whether clients an earlier run of the day mailed get theirs again
};

// Every client's letter written, then each mailed in client order, each
// client's dispatch row (DIGITAL_LOGFILE) written right after his mail with
// what happened: "SEND" for an accepted mail, "EMAIL ADD. NOT DEFINED", or
// "NOT SENT: " and why. A letter that cannot be drawn stops the run before
// the first mail, with nothing mailed or logged. Both mail clients of the
// screen send through `account`, the company's mail server. `rows` counts
// the mails sent; `lastLetter` is the letter written last, which "File Name"
// shows.
struct LettersMailed : RunResult {
    QString lastLetter;
};
LettersMailed mailPenaltyLetters(Session& s, const LetterMailing& m, const mail::SmtpAccount& account);

}  // namespace velto::margin::penalty
