#include "Report.h"

#include "Composer.h"
#include "platform/db/Connection.h"

#include <QSaveFile>

namespace velto::report {

ReportError::ReportError(const QString& detail)
    : std::runtime_error((QLatin1String(kErrorMarker) + QLatin1String(": ") + detail).toStdString()) {}

Report::Report(Layout layout) : layout_(std::move(layout)) {}

void Report::setText(const QString& object, const QString& text) {
    bool found = false;
    detail::forEachBand(layout_, [&](Band& band) {
        for (Line& line : band.lines)
            for (Item& item : line)
                if (item.kind == Item::Kind::Text && !item.name.isEmpty() &&
                    item.name.compare(object, Qt::CaseInsensitive) == 0) {
                    item.text = text;
                    found = true;
                }
    });
    if (!found)
        throw ReportError(QStringLiteral("report %1 has no text object %2").arg(layout_.name, object));
}

Band& Report::band(const QString& name) {
    Band* found = nullptr;
    detail::forEachBand(layout_, [&](Band& band) {
        if (band.name.compare(name, Qt::CaseInsensitive) == 0)
            found = &band;
    });
    if (found)
        return *found;
    throw ReportError(QStringLiteral("report %1 has no section %2").arg(layout_.name, name));
}

void Report::setSuppressed(const QString& name, bool suppressed) { band(name).suppressed = suppressed; }

void Report::setNewPageAfter(const QString& name, bool newPage) { band(name).newPageAfter = newPage; }

void Report::setDataSource(db::Query& query) {
    ReportData data;
    for (int i = 0; i < query.columnCount(); ++i)
        data.fields << query.columnName(i);
    auto readKinds = [&] {
        for (int i = 0; i < query.columnCount(); ++i)
            data.kinds.push_back(query.fieldKind(i));
    };
    while (query.next()) {
        if (data.rows.empty())
            readKinds();
        QVariantList row;
        for (int i = 0; i < query.columnCount(); ++i)
            row << query.value(i);
        data.rows.push_back(std::move(row));
    }
    if (data.rows.empty())
        readKinds();
    setDataSource(std::move(data));
}

void Report::setDataSource(ReportData data) {
    for (QString& field : data.fields)
        field = field.toUpper();
    detail::checkFields(layout_, data);
    data_ = std::move(data);
}

void Report::setUserPaperSize(int length, int width) {
    if (length <= 0 || width <= 0)
        throw ReportError(QStringLiteral("paper size %1 by %2 of report %3").arg(length).arg(width).arg(layout_.name));
    layout_.page.heightMm = length / 10.0;
    layout_.page.widthMm = width / 10.0;
}

void Report::exportText(const QString& path, const TextExport& options) const {
    const QByteArray bytes = text(options).toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ReportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace velto::report
