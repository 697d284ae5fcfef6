/*
 * Picks the caller's words of success only when no failure is listed, even if `mailed` is 0.
 */
#include "MailClosing.h"

namespace velto {

QString mailClosingText(const QString& done, const QString& what, int mailed, const QStringList& notMailed) {
    if (notMailed.isEmpty())
        return done;
    // With 7 mailed and 2 lines in `notMailed` this says 7 of 9 clients.
    return QStringLiteral("%1 sent to %2 of %3 clients. Not sent:\n%4")
        .arg(what)
        .arg(mailed)
        .arg(mailed + notMailed.size())
        .arg(notMailed.join(QLatin1Char('\n')));
}

}  // namespace velto
