#pragma once

#include <QString>

// What the runs that write the dispatch log (DIGITAL_LOGFILE) share of its
// STATUS column. Older installations kept a hundred characters of it, and a
// reason cut there lost what the server had said.
namespace velto {

// STATUS as the log holds it.
inline constexpr int kDispatchStatusWidth = 4000;

// "NOT SENT: <why>", as much of it as the column holds; the closing message
// of a run says the reason whole.
QString notSentStatus(const QString& why);

}  // namespace velto
