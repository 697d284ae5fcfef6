#pragma once

#include "Session.h"
#include "platform/db/SessionLock.h"

#include <QDate>
#include <QString>
#include <memory>

namespace velto {

// One run at a time mails a day's documents of a kind of an exchange,
// whichever window starts it (Get Data's documents, the penalty letters):
// two runs started together each read what was mailed before either had
// mailed anything, and each mailed every document.
struct DispatchLock {
    std::unique_ptr<db::SessionLock> held;  // nothing while another run holds it
    QString refusal;                        // what the clerk is told then

    explicit operator bool() const { return held != nullptr; }
};

// Held until the object goes, to the run's last mail.
DispatchLock takeDispatchLock(const Session& s, const QString& exchange, const QDate& day, const QString& kind);

}  // namespace velto
