#include "FileNames.h"

namespace velto::files {

bool canBeFileName(const QString& part) { return whyNoFileName(part, {}).isEmpty(); }

QString whyNoFileName(const QString& part, const QString& what) {
    if (part.trimmed().isEmpty())
        return what + QStringLiteral(" is empty");
    if (part == QLatin1String(".") || part.contains(QLatin1String("..")))
        return what + QStringLiteral(" holds \"..\"");
    for (const QChar c : part)
        if (c.unicode() < 0x20 || QStringView(u"/\\<>:\"|?*").contains(c))
            return what + QStringLiteral(" holds a character no file name may hold");
    return {};
}

}  // namespace velto::files
