#pragma once

#include "platform/db/Values.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace velto::reports::positions {

// Statement text with its values in the order of their marks, built up in
// pieces so that every value travels bound, never as text.
struct SqlText {
    QString text;
    db::Params params;

    SqlText& operator<<(const QString& more) {
        text += more;
        return *this;
    }
    SqlText& bind(const QString& more, const QVariant& value) {
        text += more;
        params.add(value);
        return *this;
    }
    SqlText& operator<<(const SqlText& more) {
        text += more.text;
        params.append(more.params);
        return *this;
    }
};

// A day as a bound value: an empty box binds a NULL date, which matches nothing.
inline QVariant dateValue(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

}  // namespace velto::reports::positions
