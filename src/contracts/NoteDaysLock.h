#pragma once

#include "common/Session.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace velto::db {
class SessionLock;
}

namespace velto::contracts {

// The one lock of an exchange's contract notes of a day: every run that
// writes them (the HTML and the custodian notes) and the mail screen's
// "Get Data" and dispatch of them take it before they read or write
// anything, and hold it to their end. A dispatch that went on while the
// notes were rewritten mailed an earlier note, or half a note, under the
// name of the one the office keeps, and logged it as sent.
class NoteDaysLock {
public:
    // Every day of [from, to], or nothing while another run holds one of
    // them; `refusal` then says which.
    static std::unique_ptr<NoteDaysLock> tryTake(const Session& s, const QString& exchange, const QDate& from,
                                                 const QDate& to, QString* refusal);
    ~NoteDaysLock();
    NoteDaysLock(const NoteDaysLock&) = delete;
    NoteDaysLock& operator=(const NoteDaysLock&) = delete;

private:
    NoteDaysLock() = default;
    std::vector<std::unique_ptr<db::SessionLock>> held_;
};

// "The contract notes of <exchange> for <day> are being written or mailed
// on another workstation!"
QString noteDayRefusal(const QString& exchange, const QDate& day);

}  // namespace velto::contracts
