#pragma once

#include "CheckedLoadImport.h"

#include <QSet>

#include <optional>

namespace velto::trades {

// The USE exchange's two files as the bulk loader takes them.
enum class UseLayout { TwoSided, SingleTerminal };

// The control file's lines for `layout`, as the reader writes them for the
// trade file `path` and the schema owner (an apostrophe in the path doubled).
QString sqlfileuse(UseLayout layout, const QString& path, const QString& owner);

// The BSE exchange file's control file, likewise; TRBSE's SETT_TYPE and
// FILETYPE are not the file's.
QString sqlfilebse(const QString& path, const QString& owner);

// USEimportCSV: the two-sided exchange file ("FTP File", "Using Speedy
// Import") checked against TRUSE; each side with a member id is a trade,
// keyed by trade, order and signed contracts.
class USEimportCSV final : public CheckedLoadImport {
public:
    QString name() const override { return QStringLiteral("USEimportCSV"); }

protected:
    QString rawTable() const override { return QStringLiteral("TRUSE"); }
    QString controlFile(const QString& path, const QString& owner) const override;
    LineLayout layout(const ImportParams& params) const override;
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields,
                                        const ImportContext& context) const override;
};

// USEimportTXT: the single-terminal file ("Trade.txt(Single Ter. File)"),
// always through the loader, checked against TRUSE_SINGLE_TERM; one side per
// line, pro trades (CL_PRO_IND 2) the member's own.
class USEimportTXT final : public CheckedLoadImport {
public:
    QString name() const override { return QStringLiteral("USEimportTXT"); }

protected:
    QString rawTable() const override { return QStringLiteral("TRUSE_SINGLE_TERM"); }
    QString controlFile(const QString& path, const QString& owner) const override;
    LineLayout layout(const ImportParams& params) const override;
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields,
                                        const ImportContext& context) const override;

private:
    // The valid-terminal list, read at the first line: it compares the
    // whole user id, suffix and all, which the staged row does not keep.
    mutable std::optional<QSet<QString>> terminals_;
};

// BSEimportCSV: BSE's exchange file ("Using Speedy Import", "JOV" clear)
// checked against TRBSE; each side with a member id is a trade, a line's
// side without the other known by trade and order number; clients by the
// trading-member master, ignored trades dropped, every contract one the
// master already holds.
class BSEimportCSV final : public CheckedLoadImport {
public:
    QString name() const override { return QStringLiteral("BSEimportCSV"); }

protected:
    QString rawTable() const override { return QStringLiteral("TRBSE"); }
    QString controlFile(const QString& path, const QString& owner) const override { return sqlfilebse(path, owner); }
    LineLayout layout(const ImportParams& params) const override;
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields,
                                        const ImportContext& context) const override;
    void finishStaged(ImportContext& context, ReaderResult& result) override;
    bool mapsAsStaged() const override { return false; }
};

}  // namespace velto::trades
