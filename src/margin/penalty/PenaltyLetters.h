#pragma once

#include "common/MailRun.h"
#include "common/RunResult.h"
#include "common/Session.h"
#include "platform/mail/Mail.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

namespace velto::margin::penalty {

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

    // Writes the client's letter as an A4 PDF (the folder made when missing)
    // and answers its path; empty, writing nothing, when his code cannot
    // name a file. Throws when the file cannot be written.
    QString write(const QDate& day, const QString& exchange, const QString& client) const;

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

// Every client's letter written and mailed in client order, each client's
// dispatch row (DIGITAL_LOGFILE) written right after his mail with what
// happened: "SEND" for an accepted mail, "EMAIL ADD. NOT DEFINED", or
// "NOT SENT: " and why. Both mail clients of the screen send through
// `account`, the company's mail server. `rows` counts the mails sent;
// `lastLetter` is the letter written last, which "File Name" shows.
struct LettersMailed : RunResult {
    QString lastLetter;
};
LettersMailed mailPenaltyLetters(Session& s, const LetterMailing& m, const mail::SmtpAccount& account);

}  // namespace velto::margin::penalty
