#include "Values.h"

#include <QStringList>

namespace velto::db {

namespace {
const QString kStoredDateTime = QStringLiteral("yyyy-MM-dd hh:mm:ss");
}

Params::Params(std::initializer_list<QVariant> values) {
    for (const auto& v : values)
        items_.emplace_back(QString(), v);
}

Params Params::named(std::initializer_list<std::pair<QString, QVariant>> values) {
    Params p;
    for (const auto& [name, value] : values)
        p.set(name, value);
    return p;
}

Params& Params::add(const QVariant& value) {
    items_.emplace_back(QString(), value);
    return *this;
}

Params& Params::append(const Params& more) {
    for (const auto& [name, value] : more.items())
        add(value);
    return *this;
}

QString placeholders(qsizetype count) { return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", ")); }

Params& Params::set(const QString& name, const QVariant& value) {
    named_ = true;
    items_.emplace_back(name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, value);
    return *this;
}

QVariant toStoredValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QVariant(QMetaType(QMetaType::QString));
    switch (value.typeId()) {
    case QMetaType::QString:
        if (value.toString().isEmpty())
            return QVariant(QMetaType(QMetaType::QString));
        return value;
    case QMetaType::QDate:
        // A date that is not set is NULL, as empty text is.
        if (!value.toDate().isValid())
            return QVariant(QMetaType(QMetaType::QString));
        return value.toDate().startOfDay().toString(kStoredDateTime);
    case QMetaType::QDateTime:
        if (!value.toDateTime().isValid())
            return QVariant(QMetaType(QMetaType::QString));
        return value.toDateTime().toString(kStoredDateTime);
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return value;
    }
}

QDateTime toDateTime(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    QDateTime dt = QDateTime::fromString(text, kStoredDateTime);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = d.startOfDay();
    }
    return dt;
}

}  // namespace velto::db
