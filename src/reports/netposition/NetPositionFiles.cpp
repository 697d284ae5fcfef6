/*
 * Runs one statement for a list of codes and splits its rows into one report file per code. The
 * codes are loaded into a work table that the query joins; rows are gathered while LISTCODE stays
 * the same and rendered when it changes, which relies on the query's order keeping a code's rows
 * together. Codes without rows are rendered empty afterwards. The finished files are put in place
 * by written.place at the end, which sorts the codes into written and failed.
 */
#include "NetPositionFiles.h"

#include "NetPositionReport.h"
#include "NetPositionVariants.h"
#include "common/ClientDocumentName.h"
#include "common/Session.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/reports/PdfFiles.h"

#include <map>

namespace velto::reports::netposition {

namespace {

const QString kCodes = QStringLiteral("NETPOS_CODES");
constexpr size_t kCodesPerStatement = 500;

void fillCodes(const Session& s, const std::vector<CodeFile>& files) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(c, kCodes, db::parseColumnList(QStringLiteral("(CODE VARCHAR2(20))")));
    // The statement meets the list once per position held; the server's
    // planner, reckoning few positions, may meet it in a loop, which an
    // index keeps to a look-up.
    c.execute(QStringLiteral("CREATE INDEX %1_IDX ON %1 (CODE)").arg(kCodes));
    // Each code is one bound value, so the batches limit the parameters per statement: 1200 codes
    // go in as 500, 500 and 200.
    for (size_t from = 0; from < files.size(); from += kCodesPerStatement) {
        const size_t to = std::min(files.size(), from + kCodesPerStatement);
        db::Params params;
        QStringList rows;
        for (size_t i = from; i < to; ++i) {
            rows << QStringLiteral("(?)");
            params.add(files[i].code);
        }
        c.execute(QStringLiteral("INSERT INTO %1 (CODE) VALUES %2").arg(kCodes, rows.join(QStringLiteral(", "))),
                  params);
    }
    // Comes after the inserts, so that it works on the filled table.
    c.dialect().analyzeWorkTable(c, kCodes);
}

}  // namespace

CodeFilesResult writeCodeFiles(const Session& session, const NetPositionSelection& selection, CodeList::Kind kind,
                               const std::vector<CodeFile>& files, FileKind fileKind,
                               const std::vector<report::PrinterInfo>& installed,
                               const std::function<void(const QString&)>& exporting) {
    CodeFilesResult result;
    // Leaves before the work table is made or a query is run.
    if (files.empty())
        return result;
    if (kind == CodeList::Kind::Client) {
        QStringList codes;
        for (const CodeFile& f : files)
            codes << f.code;
        refuseCaseTwins(codes);
    }
    fillCodes(session, files);
    const NetPositionLayout layout = netPositionLayout(session, selection.userIdWise || selection.userClient);
    const NetPositionQuery query = NetPositionQuery::build(session, selection, CodeList{kind, kCodes}, layout.order);
    const report::RowSource rows = netPositionRows(session, query);
    const qsizetype codeColumn = query.columns.indexOf(QStringLiteral("LISTCODE"));
    const bool printerChosen = !hasVariant(session.vars, Variant::ExchangeGroupedLayout);

    std::map<QString, size_t> byCode;
    for (size_t i = 0; i < files.size(); ++i)
        byCode.emplace(files[i].code, i);
    std::vector<bool> done(files.size(), false);
    // Texts are laid out here, PDFs drawn on the workers, and all placed
    // together; `handed` maps the files handed over back to their codes.
    std::vector<size_t> handed;
    report::PdfFiles written([&](qsizetype i) {
        if (exporting)
            exporting(files[handed[size_t(i)]].code);
    });

    const auto render = [&](size_t index, std::vector<QVariantList> held) {
        const CodeFile& f = files[index];
        auto r = layoutReport(session, selection, layout,
                              report::RowSource::held(rows.fields(), std::move(held), rows.kinds()));
        if (printerChosen && !report::choosePrinter(*r, kNetPositionPrinters, false, installed).isEmpty())
            r->setUserPaperSize(2400, layout.site ? 3500 : 4500);
        done[index] = true;
        // Noted before the file is handed over, because both callbacks receive the hand-over
        // position. With files A, B, C and rows for B alone, handed is {1, 0, 2}, and position 0
        // leads back to B.
        handed.push_back(index);
        if (fileKind == FileKind::Pdf)
            written.add(*r, f.path);
        else
            written.add(r->text(kNetPositionText).toUtf8(), f.path);
    };

    // A null code means that no row has been read yet, so the first flush renders nothing.
    QString current;
    std::vector<QVariantList> held;
    const auto flush = [&] {
        if (!current.isNull())
            render(byCode.at(current), std::move(held));
        // The vector was moved from; clearing it gives a known empty state for the next code.
        held.clear();
    };
    // Rows of A, A, B: the B row flushes A with its two rows, and the flush after the last row
    // writes B.
    rows.open([&](const QVariantList& row) {
        const QString code = row[codeColumn].toString();
        if (code != current) {
            flush();
            current = code;
        }
        held.push_back(row);
    });
    flush();
    for (size_t i = 0; i < files.size(); ++i)
        if (!done[i])
            render(i, {});

    written.place([&](qsizetype i, const QString& why) {
        const CodeFile& f = files[handed[size_t(i)]];
        if (why.isEmpty())
            result.written << f.code;
        else
            result.failed << QStringLiteral("%1: %2").arg(f.code, why);
    });
    return result;
}

}  // namespace velto::reports::netposition
