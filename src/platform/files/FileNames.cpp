/*
 * Tests and repairs name parts against one shared set of refused characters, and joins parts into
 * a path without testing them.
 */
#include "FileNames.h"

#include <QDir>

namespace velto::files {

namespace {

bool refusedInName(QChar c) { return c.unicode() < 0x20 || QStringView(u"/\\<>:\"|?*").contains(c); }

}  // namespace

// An empty `what` does no harm: each reason adds words of its own, so only a pass comes back
// empty.
bool canBeFileName(const QString& part) { return whyNoFileName(part, {}).isEmpty(); }

QString whyNoFileName(const QString& part, const QString& what) {
    if (part.trimmed().isEmpty())
        return what + QStringLiteral(" is empty");
    // Two dots are refused anywhere, so "A..B" fails too, while "A.B" passes.
    if (part == QLatin1String(".") || part.contains(QLatin1String("..")))
        return what + QStringLiteral(" holds \"..\"");
    for (const QChar c : part)
        if (refusedInName(c))
            return what + QStringLiteral(" holds a character no file name may hold");
    return {};
}

// Replaces one for one, so "A/B" becomes "A_B"; dots and blanks stay, and ".." still fails
// canBeFileName.
QString withFileNameCharacters(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (refusedInName(c))
            c = QLatin1Char('_');
    return out;
}

QString joinPath(const QString& folder, const QStringList& parts) {
    QString path = folder;
    // Older rows were typed on Windows workstations ("D:\BATCH\").
    while (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    // For the folder "/", cut to nothing above, the slash put before the first part restores the
    // root.
    for (const QString& part : parts)
        path += QLatin1Char('/') + part;
    return QDir::toNativeSeparators(path);
}

}  // namespace velto::files
