/*
 * Escapes the wildcards in a text and appends the one that is meant to match.
 */
#include "LikePattern.h"

namespace velto {

QString beginsWith(QString prefix) {
    // Backslashes go first, or those added for the wildcards would be doubled.
    prefix.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return prefix + QLatin1Char('%');
}

}  // namespace velto
