/*
 * Chooses the import procedure for a file type, exchange and pair of options, and creates it. The
 * choice is data: a table of rows is searched from the top, and the first row that holds gives a
 * procedure name. A second table turns that name into an object, with the clearing imports as the
 * fallback. The two tables are joined only by the spelling of the names, so a name must be changed
 * in both together.
 */
#include "ReaderDispatch.h"

#include "readers/ClearingFileImport.h"
#include "readers/CustomerFiles.h"
#include "readers/FOimportPS03.h"
#include "readers/FeedImports.h"
#include "readers/LineLayouts.h"
#include "readers/McxLineReaders.h"
#include "readers/McxSpeedyImport.h"
#include "readers/NseSpeedyImport.h"
#include "readers/UseBseLineFiles.h"
#include "readers/UseSpeedyImports.h"

#include <algorithm>
#include <map>

namespace velto::trades {

const std::vector<DispatchRow>& dispatchTable() {
    using F = FileType;
    using J = JovCondition;
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid. Row 3 is a catch-all for BSE with `jov` unticked: a file type that
    // gets a BSE row further down must also join row 3's list, or row 3 takes it first. Example:
    // BSE with NotisFile goes to row 2 when `jov` is ticked and to row 3 when it is not. BSE with
    // FtpFile and `jov` ticked holds in no row.
    static const std::vector<DispatchRow> table = {
        /* 1 */ {{F::Us}, false, J::Any, {{"NSE", "qajimp"}, {nullptr, "QAJIMP_BSE"}}},
        /* 2 */ {{F::NotisFile}, false, J::Ticked, {{"BSE", "FOimportTXT_Notis"}}},
        // The BSE default: every BSE file type without a BSE procedure of its own.
        /* 3 */
        {{F::CorvexBackoffice, F::Tr01, F::Gej, F::Us, F::Tr02, F::Trcm, F::NclTr02, F::NclTr01, F::IcclBfxTr02,
          F::Ncl},
         true,
         J::Unticked,
         {{"BSE", "BSEimportCSV", "BSEImport"}}},
        /* 4 */ {{F::FtpFile}, false, J::Any, {{"NSE", "FOimportFTP_New", "FOimportFTP"}}},
        /* 5 */ {{F::FtpFile}, false, J::Any, {{"MCX", "mcximportCSV_New", "mcximportCSV"}}},
        /* 6 */ {{F::FtpFile}, false, J::Any, {{"USE", "USEimportCSV", "USEimportOld"}}},
        /* 7 */
        {{F::SingleTerminal},
         false,
         J::Any,
         {{"NSE", "FOimportTXT"}, {"MCX", "mcximportTXT"}, {"USE", "USEimportTXT"}}},
        /* 8 */ {{F::NowFile}, false, J::Any, {{"NSE", "FOimportTXT_Now"}, {"USE", "USE_NOW"}}},
        /* 9 */ {{F::NotisFile}, false, J::Any, {{"NSE", "FOimportTXT_Notis"}}},
        /* 10 */ {{F::FastTrade}, false, J::Any, {{"NSE", "FOimport_FastTrd"}}},
        /* 11 */ {{F::Greek}, false, J::Any, {{"NSE", "FOimport_Greek"}}},
        /* 12 */ {{F::Greek}, false, J::Any, {{"MCX", "mcximportCSV_NewGreek", "MCXIMPORTTXT_GREEK"}}},
        /* 13 */
        {{F::CorvexBackoffice},
         false,
         J::Any,
         {{"NSE", "FOimport_corvex"},
          {"MCX", "MCXIMPORT_CORVEX"},
          {"USE", "FOimport_corvex"},
          {"BSE", "FOimport_corvex"}}},
        /* 14 */ {{F::PositionFile}, false, J::Any, {{"NSE", "FOimportPS03"}}},
        /* 15 */ {{F::Tr01}, false, J::Any, {{"NSE", "NSEIMPORTTR01_New", "NSEImportTR01"}}},
        /* 16 */ {{F::Tr02}, false, J::Any, {{"NSE", "NSEIMPORTTR01_New"}}},
        /* 17 */ {{F::Tr01, F::Tr02}, false, J::Any, {{"BSE", "NSEIMPORTTR01_New_BSE"}}},
        /* 18 */ {{F::Tr01, F::Tr02}, false, J::Any, {{"MCX", "NSEIMPORTTR01_New_MCX"}}},
        /* 19 */ {{F::Trcm}, false, J::Any, {{"BSE", "BSEIMPORTTRCM_BSE"}}},
        /* 20 */ {{F::NclTr02, F::NclTr01}, false, J::Any, {{"NSE", "NCLIMPORTTR01_2_New"}}},
        /* 21 */ {{F::NclTr02, F::NclTr01}, false, J::Any, {{"BSE", "NCLIMPORTTR01_2_New_BSE"}}},
        /* 22 */ {{F::IcclBfxTr02}, false, J::Any, {{"BSE", "ICCL_BFX_TR02"}}},
        /* 23 */ {{F::NclTr02, F::NclTr01}, false, J::Any, {{"MCX", "NCLIMPORTTR01_2_New_MCX"}}},
        /* 24 */ {{F::MseCdsTrd}, false, J::Any, {{"MCX", "MSE_CDS_TRD_MCX"}}},
        /* 25 */ {{F::OmniSys}, false, J::Any, {{"USE", "USEimportOMNI"}}},
        /* 26 */ {{F::Manual}, false, J::Any, {{"USE", "USEimport_Manual"}}},
        /* 27 */ {{F::TradeTxtOdion}, false, J::Any, {{"MCX", "ODIN_mcximportTXT"}}},
        /* 28 */ {{F::TradeTxtTws}, false, J::Any, {{"MCX", "TWS_mcximportTXT"}}},
        /* 29 */ {{F::EkvMnul}, false, J::Any, {{"NSE", "ekvmnul"}}},
        /* 30 */ {{F::Gej}, false, J::Any, {{"NSE", "kelbrin"}, {"BSE", "kelbrin_BSE"}, {"SGX", "kelbrin_USE"}}},
        /* 31 */ {{F::AdminNotis}, false, J::Any, {{"NSE", "NSENOTISImport"}}},
        /* 32 */ {{F::CorvexWeb}, false, J::Any, {{"NSE", "CORWEBImport"}}},
        /* 33 */ {{F::QtImport}, false, J::Any, {{"NSE", "QTImport"}}},
        /* 34 */ {{F::Ncl}, false, J::Any, {{"NSE", "NCLIMPORT"}, {"BSE", "NCLIMPORT"}}},
    };
    return table;
}

namespace {
// The first route whose exchange fits decides, so a route without an exchange must stand last in
// its row: in row 1 it would otherwise take NSE too. A route without a plain procedure uses its
// speedy name either way. Example: NSE with FtpFile gives FOimportFTP_New when speedy and
// FOimportFTP when not, while NSE with SingleTerminal gives FOimportTXT in both cases.
const char* routed(const DispatchRow& row, const ImportParams& p) {
    for (const DispatchRoute& route : row.routes)
        if (!route.exchange || p.exchange == QLatin1String(route.exchange))
            return p.speedy || !route.plain ? route.speedy : route.plain;
    // No route for this exchange, which makes the whole row fail in holds().
    return nullptr;
}

bool holds(const DispatchRow& row, const ImportParams& p) {
    const bool listed = std::find(row.types.begin(), row.types.end(), p.fileType) != row.types.end();
    // One comparison serves both kinds of row. With noneOf false, a type that is not listed fails;
    // with noneOf true, a listed one does. In row 3, Tr01 is listed and is turned away, while
    // Greek is not listed and goes on to the next tests.
    if (listed == row.noneOf)
        return false;
    if ((row.jov == JovCondition::Ticked && !p.jov) || (row.jov == JovCondition::Unticked && p.jov))
        return false;
    return routed(row, p) != nullptr;
}
}  // namespace

// Answers row numbers counted from 1, as in the table's margin comments, in ascending order; the
// first is the one that is dispatched.
std::vector<int> rowsHolding(const ImportParams& p) {
    std::vector<int> rows;
    const std::vector<DispatchRow>& table = dispatchTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (holds(table[i], p))
            rows.push_back(static_cast<int>(i) + 1);
    return rows;
}

QString dispatchedProcedure(const ImportParams& p) {
    const std::vector<int> rows = rowsHolding(p);
    // The 1 added by rowsHolding is taken off again to index the table. Where no row holds, the
    // answer is a null string, which callers must expect. routed() cannot give null here, since
    // holds() has already required a name.
    return rows.empty() ? QString() : QString::fromLatin1(routed(dispatchTable()[rows.front() - 1], p));
}

namespace {
// The constructor's arguments are template arguments, so each instantiation is a plain function
// without parameters and fits the Maker pointer. This lets one class serve several names:
// McxTerminalFile is made for Single, Odin or Tws.
template <typename P, auto... Args>
std::unique_ptr<TradeImportProcedure> make() {
    return std::make_unique<P>(Args...);
}
}  // namespace

// Each call makes a new object, which the caller owns. Names are compared with their case, so they
// must be spelled exactly as in the dispatch table.
std::unique_ptr<TradeImportProcedure> makeProcedure(const QString& name) {
    using Maker = std::unique_ptr<TradeImportProcedure> (*)();
    static const std::map<QString, Maker> procedures = {
        {QStringLiteral("FOimportFTP_New"), &make<NseSpeedyImport>},
        {QStringLiteral("FOimportFTP"), &make<FOimportFTP>},
        {QStringLiteral("FOimportTXT"), &make<FOimportTXT>},
        {QStringLiteral("FOimportTXT_Now"), &make<FOimportTXT_Now>},
        {QStringLiteral("FOimportTXT_Notis"), &make<FOimportTXT_Notis>},
        {QStringLiteral("FOimport_FastTrd"), &make<FOimport_FastTrd>},
        {QStringLiteral("FOimport_Greek"), &make<FOimport_Greek>},
        {QStringLiteral("FOimport_corvex"), &make<FOimport_corvex>},
        {QStringLiteral("FOimportPS03"), &make<FOimportPS03>},
        {QStringLiteral("NSENOTISImport"), &make<NSENOTISImport>},
        {QStringLiteral("QTImport"), &make<QTImport>},
        {QStringLiteral("CORWEBImport"), &make<CORWEBImport>},
        {QStringLiteral("ekvmnul"), &make<ekvmnul>},
        {QStringLiteral("kelbrin"), &make<kelbrin>},
        {QStringLiteral("qajimp"), &make<qajimp>},
        // USE and BSE
        {QStringLiteral("USEimportCSV"), &make<USEimportCSV>},
        {QStringLiteral("USEimportTXT"), &make<USEimportTXT>},
        {QStringLiteral("USEimportOld"), &make<USEimportOld>},
        {QStringLiteral("USEimportOMNI"), &make<USEimportOMNI>},
        {QStringLiteral("USEimport_Manual"), &make<USEimport_Manual>},
        {QStringLiteral("USE_NOW"), &make<USE_NOW>},
        {QStringLiteral("FOimport_BSE"), &make<FOimport_BSE>},
        {QStringLiteral("BSEImport"), &make<BSEImport>},
        {QStringLiteral("BSEimportCSV"), &make<BSEimportCSV>},
        {QStringLiteral("QAJIMP_BSE"), &make<QAJIMP_BSE>},
        {QStringLiteral("kelbrin_BSE"), &make<kelbrin_BSE>},
        {QStringLiteral("kelbrin_USE"), &make<kelbrin_USE>},
        // MCX-SX
        {QStringLiteral("mcximportCSV"), &make<mcximportCSV>},
        {QStringLiteral("mcximportCSV_New"), &make<McxSpeedyImport, McxSpeedyImport::File::Exchange>},
        {QStringLiteral("mcximportCSV_NewGreek"), &make<McxSpeedyImport, McxSpeedyImport::File::Greek>},
        {QStringLiteral("mcximportTXT"), &make<McxTerminalFile, McxTerminalFile::Terminal::Single>},
        {QStringLiteral("ODIN_mcximportTXT"), &make<McxTerminalFile, McxTerminalFile::Terminal::Odin>},
        {QStringLiteral("TWS_mcximportTXT"), &make<McxTerminalFile, McxTerminalFile::Terminal::Tws>},
        {QStringLiteral("MCXIMPORT_CORVEX"), &make<MCXIMPORT_CORVEX>},
        {QStringLiteral("MCXIMPORTTXT_GREEK"), &make<MCXIMPORTTXT_GREEK>},
    };
    const auto found = procedures.find(name);
    // Names not listed above go to the clearing imports; the dispatch table's NSEIMPORTTR01_New
    // and NCLIMPORT take this way. A misspelled or empty name ends up there too, so what comes
    // back for it is makeClearingImport's decision.
    return found != procedures.end() ? found->second() : makeClearingImport(name);
}

}  // namespace velto::trades
