#include "SheetSource.h"

#include <QFile>

namespace velto::sheet {

struct WorkbookReader::State {
    QString path;
    std::unique_ptr<SheetSource> source;
    QString sheetName;
};

void failReading(const QString& path, const QString& what) {
    throw SpreadsheetError(QStringLiteral("%1: %2").arg(path, what).toStdString());
}

namespace {

// The file's first bytes tell its kind, whatever its name says: an OLE
// compound file holds a 97-2003 workbook, a zip archive an Office Open XML one.
std::unique_ptr<SheetSource> openByKind(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failReading(path, QStringLiteral("cannot be opened (%1)").arg(file.errorString()));
    const QByteArray signature = file.read(8);
    file.close();
    if (signature == QByteArray::fromHex("d0cf11e0a1b11ae1"))
        return openXls(path);
    if (signature.startsWith("PK\x03\x04"))
        return openXlsx(path);
    failReading(path, QStringLiteral("not an Excel workbook"));
}

}  // namespace

WorkbookReader::WorkbookReader(const QString& path) : d(std::make_unique<State>()) {
    d->path = path;
    d->source = openByKind(path);
    d->sheetName = d->source->sheetName();
}

WorkbookReader::~WorkbookReader() = default;

bool WorkbookReader::next(SheetRow& row) { return d->source->next(row); }

const QString& WorkbookReader::fileName() const { return d->path; }

const QString& WorkbookReader::sheetName() const { return d->sheetName; }

}  // namespace velto::sheet
