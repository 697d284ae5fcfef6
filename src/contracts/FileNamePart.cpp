#include "FileNamePart.h"

namespace velto::contracts {

QString unfitForFileName(const QString& part, const QString& what) {
    if (part.trimmed().isEmpty())
        return what + QStringLiteral(" is empty");
    if (part == QLatin1String(".") || part.contains(QLatin1String("..")))
        return what + QStringLiteral(" holds \"..\"");
    for (const QChar c : part)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            return what + QStringLiteral(" holds a character no file name may hold");
    return {};
}

}  // namespace velto::contracts
