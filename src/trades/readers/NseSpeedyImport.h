#pragma once

#include "CheckedLoadImport.h"

namespace velto::trades {

// FOimportFTP_New: the NSE trade file through the bulk loader, checked
// against TRCU, its trades keyed by trade, order and signed contracts.
class NseSpeedyImport final : public CheckedLoadImport {
public:
    QString name() const override { return QStringLiteral("FOimportFTP_New"); }

    // The control file's lines, as the reader writes them for `path`.
    static QString sqlfile(const QString& path, const QString& owner);

protected:
    QString rawTable() const override { return tables::TRCU.text(); }
    QString controlFile(const QString& path, const QString& owner) const override { return sqlfile(path, owner); }
    LineLayout layout(const ImportParams& params) const override;
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields,
                                        const ImportContext& context) const override;
    void afterStaging(ImportContext& context) override;
};

}  // namespace velto::trades
