/*
 * Cuts a person's name into the parts that registration files ask for, either two parts at the
 * last blank or three at the first blanks. Both functions work on positions of the plain space and
 * trim the parts afterwards.
 */
#include "NameSplit.h"

namespace velto::clients {

namespace {

// Strips spaces only, where QString::trimmed() would take tabs too. Text made of spaces alone
// comes back empty.
QString trimBlanks(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

}  // namespace

SplitName splitName(const QString& name) {
    SplitName split;
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
    if (blank >= 0) {
        split.last = trimBlanks(name.mid(blank));
        split.first = trimBlanks(name.left(blank + 1));
    } else {
        split.last = QStringLiteral(".");
        split.first = name;
    }
    // " SHARMA" gives "SHARMA" for both parts, and an empty name gives "." for both.
    if (trimBlanks(split.first).isEmpty())
        split.first = split.last;
    return split;
}

FullName splitFullName(const QString& name) {
    FullName split;
    const QChar blank = QLatin1Char(' ');
    const qsizetype first = name.indexOf(blank);
    if (first < 0) {
        split.first = name;
    } else {
        split.first = name.left(first);
        qsizetype middle = first;
        while (middle < name.size() && name[middle] == blank)
            ++middle;
        const qsizetype next = name.indexOf(blank, middle);
        if (next < 0) {
            split.middle = name.mid(middle);
        } else {
            split.middle = name.mid(middle, next - middle);
            split.last = name.mid(next + 1);
        }
    }
    split.first = trimBlanks(split.first);
    split.middle = trimBlanks(split.middle);
    split.last = trimBlanks(split.last);
    // Tested after trimming, so that a trailing blank does not count as a third part: "RAM SHARMA
    // " still ends with "SHARMA" as the last part.
    if (split.last.isEmpty())
        std::swap(split.middle, split.last);
    return split;
}

}  // namespace velto::clients
