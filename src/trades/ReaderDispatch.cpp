#include "ReaderDispatch.h"

#include "readers/NseSpeedyImport.h"

namespace velto::trades {

QString dispatchedProcedure(const ImportParams& p) {
    using F = FileType;
    const QString& ex = p.exchange;
    const auto is = [&](const char* e) { return ex == QLatin1String(e); };
    const F t = p.fileType;
    const auto any = [&](std::initializer_list<F> types) {
        for (F type : types)
            if (t == type)
                return true;
        return false;
    };
    if (t == F::Us)
        return is("NSE") ? QStringLiteral("qajimp") : QStringLiteral("QAJIMP_BSE");
    if (t == F::NotisFile && is("BSE") && p.jov)
        return QStringLiteral("FOimportTXT_Notis");
    if (is("BSE") && !p.jov &&
        !any({F::CorvexBackoffice, F::Tr01, F::Gej, F::Us, F::Tr02, F::Trcm, F::NclTr02, F::NclTr01, F::IcclBfxTr02,
              F::Ncl}))
        return p.speedy ? QStringLiteral("BSEimportCSV") : QStringLiteral("BSEImport");
    switch (t) {
    case F::FtpFile:
        if (is("NSE")) return p.speedy ? QStringLiteral("FOimportFTP_New") : QStringLiteral("FOimportFTP");
        if (is("MCX")) return p.speedy ? QStringLiteral("mcximportCSV_New") : QStringLiteral("mcximportCSV");
        if (is("USE")) return p.speedy ? QStringLiteral("USEimportCSV") : QStringLiteral("USEimportOld");
        break;
    case F::SingleTerminal:
        if (is("NSE")) return QStringLiteral("FOimportTXT");
        if (is("MCX")) return QStringLiteral("mcximportTXT");
        if (is("USE")) return QStringLiteral("USEimportTXT");
        break;
    case F::NowFile:
        if (is("NSE")) return QStringLiteral("FOimportTXT_Now");
        if (is("USE")) return QStringLiteral("USE_NOW");
        break;
    case F::NotisFile:
        if (is("NSE")) return QStringLiteral("FOimportTXT_Notis");
        break;
    case F::FastTrade:
        if (is("NSE")) return QStringLiteral("FOimport_FastTrd");
        break;
    case F::Greek:
        if (is("NSE")) return QStringLiteral("FOimport_Greek");
        if (is("MCX")) return p.speedy ? QStringLiteral("mcximportCSV_NewGreek") : QStringLiteral("MCXIMPORTTXT_GREEK");
        break;
    case F::CorvexBackoffice:
        if (is("MCX")) return QStringLiteral("MCXIMPORT_CORVEX");
        if (is("NSE") || is("USE") || is("BSE")) return QStringLiteral("FOimport_corvex");
        break;
    case F::PositionFile:
        if (is("NSE")) return QStringLiteral("FOimportPS03");
        break;
    case F::Tr01:
    case F::Tr02:
        if (is("NSE"))
            return t == F::Tr02 || p.speedy ? QStringLiteral("NSEIMPORTTR01_New") : QStringLiteral("NSEImportTR01");
        if (is("BSE")) return QStringLiteral("NSEIMPORTTR01_New_BSE");
        if (is("MCX")) return QStringLiteral("NSEIMPORTTR01_New_MCX");
        break;
    case F::Trcm:
        if (is("BSE")) return QStringLiteral("BSEIMPORTTRCM_BSE");
        break;
    case F::NclTr02:
    case F::NclTr01:
        if (is("NSE")) return QStringLiteral("NCLIMPORTTR01_2_New");
        if (is("BSE")) return QStringLiteral("NCLIMPORTTR01_2_New_BSE");
        if (is("MCX")) return QStringLiteral("NCLIMPORTTR01_2_New_MCX");
        break;
    case F::IcclBfxTr02:
        if (is("BSE")) return QStringLiteral("ICCL_BFX_TR02");
        break;
    case F::MseCdsTrd:
        if (is("MCX")) return QStringLiteral("MSE_CDS_TRD_MCX");
        break;
    case F::OmniSys:
        if (is("USE")) return QStringLiteral("USEimportOMNI");
        break;
    case F::Manual:
        if (is("USE")) return QStringLiteral("USEimport_Manual");
        break;
    case F::TradeTxtOdion:
        if (is("MCX")) return QStringLiteral("ODIN_mcximportTXT");
        break;
    case F::TradeTxtTws:
        if (is("MCX")) return QStringLiteral("TWS_mcximportTXT");
        break;
    case F::EkvMnul:
        if (is("NSE")) return QStringLiteral("ekvmnul");
        break;
    case F::Gej:
        if (is("NSE")) return QStringLiteral("kelbrin");
        if (is("BSE")) return QStringLiteral("kelbrin_BSE");
        if (is("SGX")) return QStringLiteral("kelbrin_USE");
        break;
    case F::AdminNotis:
        if (is("NSE")) return QStringLiteral("NSENOTISImport");
        break;
    case F::CorvexWeb:
        if (is("NSE")) return QStringLiteral("CORWEBImport");
        break;
    case F::QtImport:
        if (is("NSE")) return QStringLiteral("QTImport");
        break;
    case F::Ncl:
        if (is("NSE") || is("BSE")) return QStringLiteral("NCLIMPORT");
        break;
    case F::Us: break;
    }
    return {};
}

std::unique_ptr<TradeImportProcedure> makeProcedure(const QString& name) {
    if (name == QLatin1String("FOimportFTP_New"))
        return std::make_unique<NseSpeedyImport>();
    return nullptr;
}

}  // namespace velto::trades
