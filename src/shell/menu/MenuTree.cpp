/*
 * Holds the main menu and the toolbar as two constant tables and hands them out read-only. Small
 * constexpr helpers make the menu rows, one per level, and the modifiers of MenuEntry adjust
 * single rows by returning changed copies. The nesting isn't stored as links: it follows from each
 * row's level and its place in the table. The windows are named by text only, so nothing here
 * depends on the classes behind them; MenuRegistry holds what those names stand for. No state
 * changes after start-up, so the accessors can be called in any order.
 */
#include "MenuTree.h"

namespace velto::shell {

namespace {

// The row keeps a null `opens` and Show::None, so it is a plain heading for the rows that follow
// it. The letters run from 'A' to 'K' in table order but are written out by hand, not counted, so
// a menu put in between doesn't change the letters of the later ones.
constexpr MenuEntry top(const char* name, const char* caption, char letter) {
    MenuEntry e;
    e.level = 0;
    e.name = name;
    e.caption = caption;
    e.letter = letter;
    return e;
}

// With the last two arguments left out the row opens nothing, as for the separator "m_blank" or
// the submenu heading "m_veltom_export". A row that names a window has to pass its Show as well,
// or it stays Show::None. Everything rarer comes from modifiers chained behind the call: "gstst"
// goes through two of them and ends up both hidden and greyed.
constexpr MenuEntry item(const char* name, const char* caption, const char* opens = nullptr, Show show = Show::None) {
    MenuEntry e;
    e.level = 1;
    e.name = name;
    e.caption = caption;
    e.opens = opens;
    e.show = show;
    return e;
}

// Has no defaults for `opens` and `show`, so a submenu row must give both.
constexpr MenuEntry subItem(const char* name, const char* caption, const char* opens, Show show) {
    MenuEntry e = item(name, caption, opens, show);
    // item() has set level 1, so the level is overwritten afterwards. The row belongs to the
    // nearest level 1 row above it: the four exports stand directly below "m_veltom_export", and a
    // level 1 row put between them would take over those behind it.
    e.level = 2;
    return e;
}

// Short names for the three ways of showing a window, to keep the table rows on one line.
// Show::Action is spelled out where it is used, and Show::None comes from the defaults.
constexpr Show Modeless = Show::Modeless;
constexpr Show Modal = Show::Modal;
constexpr Show Child = Show::Child;

// Add an item at the end of its top menu: a row put in earlier shifts the rights numbers of those
// behind it. Captions have to stay letter for letter, blanks included (such as the one that ends
// "Contract Note Custodian "), because the rights are stored under them. The first string of a row
// is the name that menuEntry() looks up, the third the key into MenuRegistry; both are compared
// with case, so "contgen" and "Contgen" would be two windows.
const MenuEntry kMenu[] = {
    top("menu_masters", "&Master", 'A'),
    item("m_contspec", "Contract Specification", "contspec", Modeless),
    item("dpm", "UserId Maintenance", "cruser", Modal),
    item("m_brpaint", "Branch Maintenance", "brmaint", Modeless),
    item("master_sm4", "Client Master", "PartymstNew", Modeless),
    item("mnustatemst", "State Master", "Statemst", Modeless),
    item("gstst", "GST State Master", "GSTSTATEMST", Modeless).hiddenAtDesign().disabledAtDesign(),
    item("m_bankacdetail", "Bank A/c Details", "bankacdetail", Modal),
    item("m_clntgroup", "Client Group Master", "clntgroup", Child).withWidth(6500),
    item("m_acheadmst", "Account Head Master", "acheadmst", Modeless),
    item("m_bankmaster", "Bank Master", "BankMaster", Modeless),
    item("brkquery", "Brokerage Query", "brokslab", Modal).orWhenCompany("QOX*", "Brok_Pwd"),
    item("m_staxmst", "Tax Master", "TaxMaster", Modeless),
    item("m_groupmast", "Group Master", "groupmst", Modeless),
    item("m_acfrouptransfer", "Account Group Transfer", "acgrouptransfer", Modal),
    item("m_para", "Parameters", "PARAM1", Modeless),
    item("m_holiday", "Holiday Master", "Holiday", Modeless),
    item("m_pmt", "Planner", "pmt_plan", Modeless),
    item("m_tmmast", "TM Master", "tmmaster", Modal),
    item("m_sbctaxmst", "SBC && KKC Tax Master", "SBCStaxMst", Modal),
    // Last, so that the menu-right numbers of the items before it stay.
    item("m_partylist", "Client Master Printing", "partylist", Modeless),

    top("m_process", "&Process", 'B'),
    item("import_sm1", "Trade Import", "FrmFAndOTradeImport", Modal),
    item("import_sm2", "Closing Price Import", "clos_imp", Modeless),
    item("import_sm3", "Contract Master Import", "contimp", Modeless),
    item("m_PS03imp", "Position File Import", "PS03Imp", Modeless),
    item("m_ordimp", "Order File Import", "OrderFileImp", Modal),
    item("m_stmpimp", "Stamp File Import", "STAMPFOIMP", Modal),
    item("m_blank", "------------------------------------------").disabledAtDesign(),
    item("m_tradeditbfnew", "Trade Entry/Edit ( Before Transfer)", "TradeEditBFNew", Modeless),
    item("tredit", "Trade Entry/Edit (After Transfer)", "TradeEditNew", Modal),
    item("m_trfmain", "Reverse Sauda Generate", "TrfToMain", Modeless),
    item("m_rentry", "Closing Rate Entry", "rateentry", Modeless),
    item("m_clentryexp", "Closing Rate Entry(On Expiry)", "rateentryEXP", Modeless),
    item("m_Cont", "Contract Note", "contgen", Modeless),
    item("bcal", "Brokerage Recalculation", "brokcal", Modeless),
    // The day's trades with each client's brokerage, read only.
    item("m_tradebook", "Trade Book", "TradeBook", Modeless),
    item("m_ps03match", "Position Matching", "PS03Match", Modeless),
    item("poscar", "Bill Posting(MTM+Expiry)", "posting", Modeless),
    item("mnuoptbillpost", "Option Bill Posting", "Option_Posting", Modeless),
    item("m_post_range", "Bill Posting (Date Range)", "Posting_Range", Modeless),
    item("m_BrokAcPost", "Brokerage A/c Posting", "BrokAcPost", Modeless),
    item("m_htmlCont", "Generate HTML Contract Note(NSE)", "FrmCuContractNoteHtml", Modeless),
    item("brcustpos", "Brokerage A/C Posting (Custodial)", "BrokPost_Cust", Modeless),
    item("m_optmtmpost", "Option MTM Posting", "OPTMTM_Post", Modal).hiddenAtDesign(),
    item("exp12", "Expense Master && Posting", "Exp_Mst", Modeless),
    item("adb", "Advance Brok", "AdvBrokMst", Modeless),
    item("stmpcust", "Stamp Posting Custodian", "STAMP_Post_Cust", Modeless),
    item("m_batchprocess", "Batch Processing", "Batch_Process", Modeless).orWhenCompany("QUTA*|COR*", "Batch_qut"),
    item("clpost", "Clearing Charge Posting", "PLEDGE_TXN_COM", Modeless),

    top("reports_sm3", "&Financial", 'C'),
    item("m_clfinled", "Client Financial Ledger", "ClFinLed_New", Child),
    item("m_servicetaxnew", "Service Tax Register(New)", "ServiceTaxRegNew", Modeless),
    item("stmp", "Stamp Duty Register", "CurrStampReg", Modal),
    item("financial_ssm2", "Financial Ledger", "COFINLED", Modeless),
    item("financial_ssm4", "Debtor-Creditor List", "codrcrlist", Modeless),
    item("m_ageDRCRfrm2", "Agewise Debtor/Creditor List", "AgeDCListFrm2", Modeless),
    item("BNTR", "Bank Transaction file(HDFC)", "bankimp", Modeless),
    item("m_bankreconfrm", "Bank Reconciliation", "BankReconFrm", Modeless),
    item("m_trbal", "Trial Balance", "TRIALFRM", Modeless),
    item("m_balsheet", "Balance Sheet", "BalSheet", Modeless),
    item("balsh", "Balance Sheet (Grid)", "BalsheetFrm", Child),
    item("m_profitloss", "Profit/Loss Statement", "ProfitLossAc", Modeless),
    item("fin_sm5", "Interest on Debit Balances", "FrmIntCalc", Modeless),
    item("fin_balconf", "Balance Confirmation Letter", "BalConf", Modeless),

    top("m_bills", "&Bills", 'D'),
    item("com_sm6", "Daily MTM Bills", "cmtmbills", Modeless),
    item("com_sm7", "Future Expiry Bills", "cmtmexp", Modeless),
    item("m_fosumm", "Bill Summary", "fosumm", Modeless),

    top("menu_mis", "M&IS", 'E'),
    item("m_dlytrd", "Trade Check List", "dlytrd", Modeless),
    item("m_TrdRecon", "Trade Checking for Reconciliation"),
    item("m_intercomm", "Introducer Commission Report", "intercommfo", Modeless),
    item("m_paycont", "Payment Control Report", "Paycont", Modeless),
    item("m_paycont1", "Payment Control Report-I", "PayCont1", Modeless).hiddenAtDesign(),
    item("curfifo", "Profit - Loss Report (FIFO)", "JD_Flag", Modal),
    item("m_inspection", "----------INSPECTION-------------").disabledAtDesign(),
    item("m_clientlist", "Client Detail", "ClientList_Ins_Frm", Modal),
    item("m_trnsdetail", "Transactions Details (New)", "Trade_Detail_RIR", Modal),
    item("m_ROT_FRM", "Register of Transactions", "ROT_FRM", Modal),
    item("m_frmsecurityreg", "Register of Securities", "FrmSecurityReg", Modal),
    item("m_compliance_ledger", "Compliance Ledger", "Compliance_ledger", Modeless),
    item("m_mg02frm", "Daily Margin Report", "MG02Frm", Modeless),
    item("sp1", "Suspesious Trades", "Suspicious", Modal),
    item("m_tradedetail", "Transaction Detail (New)").hiddenAtDesign(),
    item("m_quaterly", "Quarterly Settle Client List (90 Days)", "Compliance_ledger_settle", Modeless),
    item("m_turnsymbol", "Turnover Report(With Symbol Wise)", "TurnOver_50Frm", Modeless),
    item("m_mtmreport", "MTM Report", "MTM_Detail", Modal),

    top("menu_voucher", "&Voucher", 'F'),
    item("vou_sm1", "Voucher Entry", "Vou_Entry", Child),
    item("vou_sm2", "Voucher Release", "Vou_Rel", Modeless),
    item("financial_ssm1", "Voucher Printing", "VouPrint", Modeless),
    item("m_bankbookfrm", "Bank Book", "BankBookFrm", Modeless),
    item("m_CashBookFrm", "Cash Book", "CashBookFrm", Modeless),
    item("m_jbookfrm", "Journal Voucher", "JBookFrm", Modeless),
    item("m_vouimp", "Voucher Import", "vou_imp", Modeless),
    item("chqpr", "Chq Printing", "FrmChqPrint", Modeless),
    item("vou_impo", "Vou Imp(xls)", "Vou_BankIMP", Modeless),

    top("m_security", "&Security", 'G'),
    item("m_scripdetail", "Scrip Detail", "SCRIPMAIN", Modeless),
    item("m_Secdeposentry", "Stock Entry Modification", "Secdeposentry", Modeless),
    item("m_phydemstkstatus", "Stock Status", "phydemstkstatus", Modeless),
    item("m_SecPriceImp", "Closing Rate Import", "SecPriceImp", Modeless),
    item("m_stockval", "Stock Valuation", "Secvalue", Modeless),

    top("m_margin", "Mar&gin", 'H'),
    item("m_margimp", "Margin File Import(MG13)", "frmmargin", Modeless),
    item("m_marginedit", "MG13 Margin Edit(NSE+BSE+USE)", "MarginEditNew", Modeless),
    item("m_margineditMCX", "MG13 Margin Edit(MCX)", "MarginEditMCX", Modeless),
    item("m_margpost", "Margin Posting", "MG13Post", Modeless).orWhenCompany("XUPEN*", "MG13Post_XUPEN"),
    item("m_frmriskparam", "Risk Parameter Import", "FrmRiskParamFile", Modeless),
    item("m_expomgnper", "Exposure Margin % Entry/Edit", "ExpoMgnPer", Modeless),
    item("m_span_new", "SPAN", "SPAN_NEW", Modeless),
    item("m_span_per", "Symbol wise Margin", "SPAN_PER", Modeless),
    item("mrgcalc", "Margin Calculator", "SpanCal", Modeless),

    top("menu_commodity", "&Reports", 'I'),
    item("m_ContNote", "Contract Note(Report)", "contfo", Modeless),
    item("contcust", "Contract Note Custodian ", "Contfo_Cust", Modeless),
    item("com_sm1", "Trade Confirmation", "COCONF", Modeless),
    item("com_sm2", "Clientwise Net Position", "Conetpos_ActQty", Modeless),
    item("M_CONETPOSNEW", "Clientwise Net Position-II", "conetposNew", Modeless),
    item("m_netposssum", "Net Position Summary", "frmnetpossum", Modeless),
    item("m_exportfolio", "Portfolio && Exposure Report", "frmportfolio", Modeless),
    item("m_turnover_1Lfrm", "I.Tax Turnover (1 Lacs)", "TurnOver_1LFrm", Modal),
    item("m_turnbrokco1", "Turnover Brokerage Statement", "TurnBrokCo1", Modeless),
    item("m_tradeinfo", "UseridWise Summary", "TradeInfo", Modeless),
    item("daysum", "Day Summary", "DaySummFrm", Modal),
    item("m_daybookfrm", "Day Book", "DayBookfrm", Modeless),
    item("user_cnt", "User Count Report", "Mismatch", Modeless),

    top("menu_util", "&Utilities", 'J'),
    item("m_trxndlt", "Transaction Deletion", "trxndlt", Modeless),
    item("m_cnlist", "Client List").hiddenAtDesign(),
    item("m_contdlt", "Contract Deletion", "contdlt", Modal),
    item("m_logsumm", "Log Summary", "Log_Summ", Modal),
    item("m_masterlog", "Master Log", "Master_log", Modal),
    item("m_expupdate", "Expiry Date Change", "expupdate", Modal),
    item("m_createupdbal", "Create/Update Balance", "CreateUpdateBal", Modeless),
    item("ftupl", "FT Upload", "clupload", Modal),
    item("m_omni", "Omnisys File Export", "frmomniexp", Modal).hiddenAtDesign(),
    item("m_veltom_export", "Velto Marbly Exports"),
    subItem("m_depositexp", "Deposit Export", "DepositExp", Modal),
    subItem("m_positionexp", "Position", "PositionExp", Modeless),
    subItem("m_useridexp", "UserID Detail", "UseridExp", Modal),
    subItem("m_clientexport", "Client Master", "ClientExport", Modal),
    item("m_TradeExp", "Trade File Export", "TradeExp", Modeless),
    item("sum_cr", "Summary Table Creation", "Summ_TableCr", Modeless),
    item("expimp", "Export/Import CF Trades", "expcf", Modal).hiddenAtDesign(),
    item("m_clntmerg", "Client Merging", "clntmerg", Modal),
    item("util_sm1", "Change Password", "FrmPasswordChange", Modeless),
    item("m_backup", "Backup Database", "backup", Modeless),
    item("m_query", "Query Builder", "querybld", Child),
    item("m_stupd", "Start Updation", "StartUpdation", Show::Action),
    item("mnuSecutity", "Security", "FrmSecurityNew", Modeless),
    item("m_oldbillupd", "Data Updation", "oldbillupd", Modal),
    item("m_tunning", "Data Tunning", "DataTuning", Modal),
    item("m_batexp", "Batch Export", "BatchExport_Client", Modal),
    item("mnuclearing", "Clearing Charges Entry", "FrmClearingChargesEntry", Modeless),

    [] {
        // top() can't take an `opens`, and this is the one top row that needs it, so a lambda
        // called on the spot completes the entry inside the initializer.
        MenuEntry e = top("exit", "&Exit", 'K');
        // The object name and the action name happen to be the same text, but they serve different
        // lookups. The constant ties this row to the "LOG OUT" button, which runs the same action.
        e.opens = kLogOutAction;
        // Without this the row would keep Show::None, which means that it opens nothing.
        e.show = Show::Action;
        return e;
    }(),
};

// Button numbers start at 1, so button n is element n - 1: "Client Master" is button 1 at element
// 0, "LOG OUT" button 8 at element 7. Each `opens` here is also the `opens` of some menu row and
// has to stay so, since a button takes its rights from the items that open the same window. The
// Show is the button's own and isn't read from the menu row: the trade import is modal there and
// modeless here.
const ToolbarButton kToolbar[] = {
    {"Client Master", "Use this Option for ADD/Edit Client Details", "PartymstNew", Show::Modeless},
    {"Trade Import", "For Importing Trade Files", "FrmFAndOTradeImport", Show::Modeless},
    {"Financial Ledger", "Client Financial Ledger", "ClFinLed_New", Show::Child},
    {"Daily MTM Bill", "Daily MTM Bills", "cmtmbills", Show::Modeless},
    {"Voucher Entry", "Voucher Entry", "Vou_Entry", Show::Child},
    {"Net Position", "Clientwise Net Position", "Conetpos_ActQty", Show::Modeless},
    {"Query Builder", "Query Builder", "querybld", Show::Child},
    {"LOG OUT", "To Log Out From Software", kLogOutAction, Show::Action},
};

}  // namespace

// "QUTA*|COR*" gives the two patterns "QUTA*" and "COR*", "QOX*" a list of one, and an entry
// without a customer switch an empty list. The split keeps empty parts and trims nothing, so a
// doubled bar or a blank beside one would end up in the patterns.
QStringList MenuEntry::variantPatternList() const {
    return variantPatterns ? QString::fromLatin1(variantPatterns).split(QLatin1Char('|')) : QStringList();
}

// The span views the static table, so pointers and references to its entries hold for the whole
// run and nobody has to free them.
std::span<const MenuEntry> menuTree() { return kMenu; }

// Searches the table from the top, so the first of two equal names would win and the second could
// never be found. Names have to stay unique across all menus, not just within one.
const MenuEntry* menuEntry(const QString& name) {
    for (const MenuEntry& e : kMenu)
        if (name == QLatin1String(e.name))
            return &e;
    // Reached for an empty name too, as no row has one; callers must check before using the
    // result.
    return nullptr;
}

// Like menuTree(), a view of static data that the caller doesn't own.
std::span<const ToolbarButton> toolbarButtons() { return kToolbar; }

}  // namespace velto::shell
