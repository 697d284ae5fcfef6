#include "ColumnFit.h"

#include <QList>

namespace velto::masters {

QString firstTooLong(const QHash<QString, int>& widths, const QList<std::pair<const char*, QString>>& values) {
    for (const auto& [column, value] : values) {
        const int width = widths.value(QString::fromLatin1(column));
        if (width > 0 && value.size() > width)
            return QStringLiteral("%1 takes at most %2 characters, the line gives %3")
                .arg(QString::fromLatin1(column))
                .arg(width)
                .arg(value.size());
    }
    return {};
}

}  // namespace velto::masters
