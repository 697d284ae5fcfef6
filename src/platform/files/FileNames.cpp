#include "FileNames.h"

namespace velto::files {

bool canBeFileName(const QString& part) {
    if (part.isEmpty() || part == QLatin1String(".") || part.contains(QLatin1String("..")))
        return false;
    for (const QChar c : part) {
        if (c.unicode() < 0x20 || QStringView(u"/\\<>:\"|?*").contains(c))
            return false;
    }
    return true;
}

}  // namespace velto::files
