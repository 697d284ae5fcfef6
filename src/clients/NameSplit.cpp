#include "NameSplit.h"

namespace velto::clients {

namespace {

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
    if (trimBlanks(split.first).isEmpty())
        split.first = split.last;
    return split;
}

}  // namespace velto::clients
