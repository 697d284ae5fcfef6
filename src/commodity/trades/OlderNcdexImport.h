#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

#include <QDate>
#include <QSet>
#include <optional>

namespace velto::commodity {

// NCDEX's older way in, kept for sites that book a side by hand: one line of
// the two-sided trade file, one side written straight into the commodity
// book for the client code handed over, with no staging, mapping, mirror or
// brokerage and no serial. The caller's transaction holds it. Why the side
// cannot be written, when a value does not read; nothing is written then.
std::optional<files::Failure> ncdex_buy(Session& s, const QStringList& fields, const QString& clientCode);
std::optional<files::Failure> ncdex_sale(Session& s, const QStringList& fields, const QString& clientCode);

// The walk over such a file: the file named, the first line of the run's
// date (unless NCDEX's terminal list is in use), and each line's sides
// tested: present, and, with the list, of a listed user id. It books
// nothing, so it tells of no import either: its message is a refusal.
struct OlderNcdexWalk {
    std::optional<ui::Message> message;
    qint64 buySides = 0;  // the sides that passed the test
    qint64 saleSides = 0;
};
OlderNcdexWalk NCDEXImport(const Session& s, const QString& path, const QDate& tradeDate);
// The same walk over `lines`, with NCDEX's terminal list (its user ids)
// read beforehand: the file alone, without a database.
OlderNcdexWalk walkOlderNcdexFile(files::LineReader& lines, const QDate& tradeDate, const QSet<QString>& listed);

}  // namespace velto::commodity
