#pragma once

#include "CheckedLoadImport.h"

namespace velto::trades {

// The MCX-SX files through the bulk loader ("Using Speedy Import"): the
// exchange's file (mcximportCSV_New, into the session's copy of TRMCX) and
// the Greek front end's (mcximportCSV_NewGreek, TRMCX_GREEK). Each record is
// checked by the loader; the trades are the file's lines read by the
// loader's rule (quotes honoured, the trimmed fields trimmed), staged once
// per trade, order and signed contracts, and then go through the MCX-SX
// pipeline, the exchange's file's trades to the member master's clients
// first. The Greek file's trailer is no record of the load: whatever the
// loader makes of it, it is neither staged nor a reason to abort.
class McxSpeedyImport final : public CheckedLoadImport {
public:
    enum class File { Exchange, Greek };
    explicit McxSpeedyImport(File file) : file_(file) {}

    QString name() const override;
    ReaderResult run(ImportContext& context) override;

    // Each line as the loader's rule takes it.
    static LineLayout lineRule(File file);

protected:
    QString rawTable() const override;
    QString controlFile(const QString& path, const QString& owner) const override;
    LineLayout layout(const ImportParams&) const override { return lineRule(file_); }
    void finishStaged(ImportContext& context, ReaderResult& result) override;
    bool mapsAsStaged() const override { return false; }
    files::Parsed<LineTrades> readSides(const LineLayout& layout, const QStringList& fields,
                                        const ImportContext& context) const override;
    bool passedOver(const files::BadLine& rejected) const override;

private:
    File file_;
    // The Greek file's last line when it is no futures or options trade:
    // the front end's trailer, which the line reader passes over too.
    files::Line trailer_;
    QStringList trailerFields_;
};

}  // namespace velto::trades
