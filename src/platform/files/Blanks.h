#pragma once

#include <QStringView>

// Blanks, for the whole files layer, are spaces and tabs: what the exchanges'
// files pad with, and what the bulk loader drops around enclosed fields.
namespace velto::files {

inline bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

inline QStringView withoutBlanks(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

}  // namespace velto::files
