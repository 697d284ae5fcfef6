/*
 * Tests the session's company name against patterns, stopping at the first that matches; an empty
 * list matches nothing.
 */
#include "CompanySwitch.h"

namespace velto {

bool matchesPattern(const QString& text, const QString& pattern) {
    // Greedy match with backtracking to the last "*": linear in practice.
    qsizetype t = 0, p = 0, starAt = -1, resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starAt = p++;
            resumeAt = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (starAt >= 0) {
            // The last star takes one more character and the rest is tried again: "COCOR" against
            // "*COR" fails at the second C, then matches once the star holds "CO".
            p = starAt + 1;
            t = ++resumeAt;
        } else {
            return false;
        }
    }
    // Stars left at the end stand for nothing.
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

bool matchesCompany(const ProgramVars& vars, const QStringList& patterns) {
    for (const QString& pattern : patterns)
        if (matchesPattern(vars.companyName, pattern))
            return true;
    return false;
}

}  // namespace velto
