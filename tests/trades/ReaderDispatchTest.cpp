/*
 * Checks how an import's exchange, file type and two flags choose the procedure to run. The first
 * test pins the rows of the table to sample inputs through rowsHolding, which lists the matching
 * rows, and dispatchedProcedure, which gives the resulting name. The second sweeps combinations
 * for overlapping rows, and the third builds the named procedures through makeProcedure. A new row
 * therefore needs a sample, must not overlap another row and must name a procedure that can be
 * built.
 */
#include "trades/ReaderDispatch.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

using trades::FileType;

// Fields not set here keep the defaults of ImportParams, so a row that depended on a further field
// would need another parameter here.
trades::ImportParams paramsOf(const char* exchange, FileType type, bool speedy = true, bool jov = false) {
    trades::ImportParams p;
    p.exchange = QString::fromLatin1(exchange);
    p.fileType = type;
    p.speedy = speedy;
    p.jov = jov;
    return p;
}

// One sample: the inputs, the single row expected to hold and the procedure it leads to. Rows are
// counted from 1, which leaves 0 free for inputs that match nothing.
struct Case {
    int row;  // 0: no row holds
    const char* exchange;
    FileType type;
    bool speedy;
    bool jov;
    const char* procedure;
};

TEST(ReaderDispatch, EachRowOfTheTableAndItsEdges) {
    using F = FileType;
    // Rows 1 to 34 each appear at least once. The speedy flag can pick between two names: row 4
    // gives FOimportFTP_New with it and FOimportFTP without it. On BSE, jov matters too: with
    // speedy on, a NotisFile moves from row 3 to row 2 when jov is set, and an FtpFile then
    // matches no row at all. One row can also give a different name for each exchange, as row 30
    // does.
    const Case cases[] = {
        {1, "NSE", F::Us, true, false, "qajimp"},
        {1, "BSE", F::Us, true, false, "QAJIMP_BSE"},
        {1, "MCX", F::Us, false, true, "QAJIMP_BSE"},
        {2, "BSE", F::NotisFile, true, true, "FOimportTXT_Notis"},
        {3, "BSE", F::NotisFile, true, false, "BSEimportCSV"},
        {3, "BSE", F::FtpFile, true, false, "BSEimportCSV"},
        {3, "BSE", F::FtpFile, false, false, "BSEImport"},
        {3, "BSE", F::SingleTerminal, true, false, "BSEimportCSV"},
        {3, "BSE", F::MseCdsTrd, false, false, "BSEImport"},
        {0, "BSE", F::FtpFile, true, true, ""},
        {4, "NSE", F::FtpFile, true, false, "FOimportFTP_New"},
        {4, "NSE", F::FtpFile, false, false, "FOimportFTP"},
        {5, "MCX", F::FtpFile, true, false, "mcximportCSV_New"},
        {5, "MCX", F::FtpFile, false, false, "mcximportCSV"},
        {6, "USE", F::FtpFile, true, false, "USEimportCSV"},
        {6, "USE", F::FtpFile, false, false, "USEimportOld"},
        {7, "NSE", F::SingleTerminal, true, false, "FOimportTXT"},
        {7, "MCX", F::SingleTerminal, true, false, "mcximportTXT"},
        {7, "USE", F::SingleTerminal, false, false, "USEimportTXT"},
        {8, "NSE", F::NowFile, true, false, "FOimportTXT_Now"},
        {8, "USE", F::NowFile, true, false, "USE_NOW"},
        {9, "NSE", F::NotisFile, true, true, "FOimportTXT_Notis"},
        {10, "NSE", F::FastTrade, true, false, "FOimport_FastTrd"},
        {11, "NSE", F::Greek, false, false, "FOimport_Greek"},
        {12, "MCX", F::Greek, true, false, "mcximportCSV_NewGreek"},
        {12, "MCX", F::Greek, false, false, "MCXIMPORTTXT_GREEK"},
        {13, "NSE", F::CorvexBackoffice, true, false, "FOimport_corvex"},
        {13, "MCX", F::CorvexBackoffice, true, false, "MCXIMPORT_CORVEX"},
        {13, "USE", F::CorvexBackoffice, true, false, "FOimport_corvex"},
        {13, "BSE", F::CorvexBackoffice, true, false, "FOimport_corvex"},
        {14, "NSE", F::PositionFile, true, false, "FOimportPS03"},
        {15, "NSE", F::Tr01, true, false, "NSEIMPORTTR01_New"},
        {15, "NSE", F::Tr01, false, false, "NSEImportTR01"},
        {16, "NSE", F::Tr02, false, false, "NSEIMPORTTR01_New"},
        {17, "BSE", F::Tr01, true, false, "NSEIMPORTTR01_New_BSE"},
        {17, "BSE", F::Tr02, false, true, "NSEIMPORTTR01_New_BSE"},
        {18, "MCX", F::Tr02, true, false, "NSEIMPORTTR01_New_MCX"},
        {19, "BSE", F::Trcm, true, false, "BSEIMPORTTRCM_BSE"},
        {20, "NSE", F::NclTr02, true, false, "NCLIMPORTTR01_2_New"},
        {20, "NSE", F::NclTr01, true, false, "NCLIMPORTTR01_2_New"},
        {21, "BSE", F::NclTr01, true, false, "NCLIMPORTTR01_2_New_BSE"},
        {22, "BSE", F::IcclBfxTr02, true, false, "ICCL_BFX_TR02"},
        {23, "MCX", F::NclTr02, true, false, "NCLIMPORTTR01_2_New_MCX"},
        {24, "MCX", F::MseCdsTrd, true, false, "MSE_CDS_TRD_MCX"},
        {25, "USE", F::OmniSys, true, false, "USEimportOMNI"},
        {26, "USE", F::Manual, true, false, "USEimport_Manual"},
        {27, "MCX", F::TradeTxtOdion, true, false, "ODIN_mcximportTXT"},
        {28, "MCX", F::TradeTxtTws, true, false, "TWS_mcximportTXT"},
        {29, "NSE", F::EkvMnul, true, false, "ekvmnul"},
        {30, "NSE", F::Gej, true, false, "kelbrin"},
        {30, "BSE", F::Gej, true, false, "kelbrin_BSE"},
        {30, "SGX", F::Gej, true, false, "kelbrin_USE"},
        {31, "NSE", F::AdminNotis, true, false, "NSENOTISImport"},
        {32, "NSE", F::CorvexWeb, true, false, "CORWEBImport"},
        {33, "NSE", F::QtImport, true, false, "QTImport"},
        {34, "NSE", F::Ncl, true, false, "NCLIMPORT"},
        {34, "BSE", F::Ncl, true, false, "NCLIMPORT"},
        // Combinations without a procedure.
        {0, "NSE", F::OmniSys, true, false, ""},
        {0, "USE", F::AdminNotis, true, false, ""},
        {0, "MCX", F::Ncl, true, false, ""},
        {0, "SGX", F::FtpFile, true, false, ""},
    };
    for (const Case& c : cases) {
        const trades::ImportParams p = paramsOf(c.exchange, c.type, c.speedy, c.jov);
        // rowsHolding returns a list, so the sample's row becomes a list of one and 0 becomes an
        // empty list. A second matching row fails the comparison even if the right procedure is
        // chosen.
        const std::vector<int> expectedRows = c.row ? std::vector<int>{c.row} : std::vector<int>{};
        EXPECT_EQ(trades::rowsHolding(p), expectedRows) << c.exchange << " " << static_cast<int>(c.type);
        // The name is checked apart from the row, as neither proves the other: rows 15 and 16 can
        // both lead to NSEIMPORTTR01_New, while row 15 alone has two names.
        EXPECT_EQ(trades::dispatchedProcedure(p), QString::fromLatin1(c.procedure))
            << c.exchange << " " << static_cast<int>(c.type);
    }
    // A row added to the table or taken out of it fails here, which is the sign to bring the
    // samples above into line.
    EXPECT_EQ(trades::dispatchTable().size(), 34u);
}

// Only one file type is chosen at a time, so at most one row may hold:
// two would run two procedures inside one import.
TEST(ReaderDispatch, NoRunCallsTwoProcedures) {
    // The sweep tries 6 exchanges with 4 flag settings, 24 inputs for each file type. Types are
    // cast from the numbers 1 to kFileTypes, so an enumerator numbered beyond that constant would
    // go untested.
    for (const char* exchange : {"NSE", "BSE", "MCX", "USE", "SGX", "NMCE"})
        for (int type = 1; type <= trades::kFileTypes; ++type)
            for (const bool speedy : {false, true})
                for (const bool jov : {false, true})
                    EXPECT_LE(trades::rowsHolding(paramsOf(exchange, static_cast<FileType>(type), speedy, jov)).size(),
                              1u)
                        << exchange << " " << type;
}

}  // namespace

// Every procedure the dispatch names is built: none ends a run with "… is
// not available in this version.".
TEST(ReaderDispatch, EveryProcedureItNamesHasAMaker) {
    for (const trades::DispatchRow& row : trades::dispatchTable())
        for (const trades::DispatchRoute& route : row.routes)
            for (const char* procedure : {route.speedy, route.plain}) {
                // A route may leave one of its two names null. There is then nothing to build for
                // that setting, and it does not count as a failure.
                if (procedure) {
                    // The names are plain text, so a misspelt one still compiles; here it yields a
                    // null pointer and fails.
                    EXPECT_NE(trades::makeProcedure(QLatin1String(procedure)), nullptr) << procedure;
                }
            }
}

}  // namespace velto::test
