#pragma once

#include <QString>

namespace velto::schema {

// Whose table it is.
enum class Owner {
    Schema,  // the company's schema owner
    Ledger,  // the owner of the ledger tables: the schema owner, or SYSADM when the accounts are kept in common
    System,  // the installation's SYSTEM owner
    Sysadm,  // the common accounts owner
};

// A table of the catalogue: its name and its owner. The session (or a step's
// context) qualifies it with the owner's name, so a query cannot put a ledger
// table under the company's owner by mistake.
struct Table {
    const char* name;
    Owner owner = Owner::Schema;

    QString text() const { return QString::fromLatin1(name); }
};

class BooksTable;

}  // namespace velto::schema

namespace velto {
class LedgerJournal;
namespace test {
// The books' own table for the tests' fixtures (tests/support/BooksFixture).
const schema::Table& booksTable(const schema::BooksTable& books);
}  // namespace test
}  // namespace velto

namespace velto::schema {

// What the catalogue and the upkeep of the books' indexes and statistics,
// which write no rows, take of the books: the tables themselves.
struct BooksUpkeep {
    static constexpr Table table(const BooksTable& books);
};

// A table of the books (the ledger, the stock ledger). It is no Table, so
// that it cannot be handed to a function, a member or a loop that writes the
// tables it is given. Readers name it through a session's table(), which
// gives its view (`reader`): the engine refuses any write through that, so
// that a name handed on or built from parts writes nothing. Only the door
// into the books (LedgerJournal) takes the table itself.
class BooksTable {
public:
    constexpr BooksTable(Table table, const char* view) : table_(table), reader_{view, table.owner} {}

    constexpr Owner owner() const { return table_.owner; }
    // The read-only view of every row and column, under the table's owner.
    constexpr const Table& reader() const { return reader_; }

private:
    friend class velto::LedgerJournal;
    friend struct BooksUpkeep;
    friend const Table& velto::test::booksTable(const BooksTable& books);

    constexpr const Table& writable() const { return table_; }

    Table table_;
    Table reader_;
};

constexpr Table BooksUpkeep::table(const BooksTable& books) { return books.writable(); }

// The owner of the catalogued table `name` (any letter case); `otherwise`
// for a table the catalogue does not hold.
Owner ownerOf(const QString& name, Owner otherwise = Owner::Schema);

}  // namespace velto::schema

// The tables the program reads and writes, by owner.
namespace velto::tables {

using schema::BooksTable;
using schema::Owner;
using schema::Table;

// Of the ledger's owner: the books, the voucher copies and the bill numbers.
inline constexpr BooksTable PARTYTRN{Table{"PARTYTRN", Owner::Ledger}, "V_PARTYTRN"};
inline constexpr Table VOUFILE{"VOUFILE", Owner::Ledger};
inline constexpr Table VOUFILE_LOG{"VOUFILE_LOG", Owner::Ledger};
inline constexpr Table BILLNOFILE{"BILLNOFILE", Owner::Ledger};
inline constexpr Table kLedgerTables[] = {schema::BooksUpkeep::table(PARTYTRN), PARTYTRN.reader(), VOUFILE, VOUFILE_LOG,
                                          BILLNOFILE};

// Of the company's owner.
inline constexpr Table ACFIXES{"ACFIXES"};
inline constexpr Table ACGROUP{"ACGROUP"};
inline constexpr Table ADV_BROK_MST{"ADV_BROK_MST"};
inline constexpr Table ADV_MAX{"ADV_MAX"};                      // the last day the advance brokerage posted
inline constexpr Table ADVANCEBROKMST{"ADVANCEBROKMST"};        // advance brokerage schemes
inline constexpr Table ADVANCEBROK_FIXES{"ADVANCEBROK_FIXES"};  // their settings, one row
inline constexpr Table BALANCEFILE{"BALANCEFILE"};
inline constexpr Table BANKDATA{"BANKDATA"};
inline constexpr Table BOUNCE_MAIL{"BOUNCE_MAIL"};  // bounced client mails, per client and day
inline constexpr Table BANKDETAILS{"BANKDETAILS"};
inline constexpr Table BANKMASTER{"BANKMASTER"};
inline constexpr Table BRANCHMST{"BRANCHMST"};
inline constexpr Table BRANCHMST_SUB{"BRANCHMST_SUB"};
inline constexpr Table BROKMASTER_PWD{"BROKMASTER_PWD"};  // the brokerage master's password, hashed
inline constexpr Table CALL_TRADE_MST{"CALL_TRADE_MST"};
inline constexpr Table CHEQUEFILE{"CHEQUEFILE"};
inline constexpr Table CITYSTATE{"CITYSTATE"};
inline constexpr Table CLEARING_DATEWISE{"CLEARING_DATEWISE"};  // posted clearing charges, per client and posting
inline constexpr Table CLIENT_LIST{"CLIENT_LIST"};
inline constexpr Table CLNTSEC{"CLNTSEC"};
inline constexpr Table COBRANCHFILE{"COBRANCHFILE"};  // the commodity exchanges' terminals and filters
inline constexpr Table COCONTRACTS{"COCONTRACTS"};
inline constexpr Table CODAILYPRICE{"CODAILYPRICE"};  // commodity closing prices, as CUDAILYPRICE
inline constexpr Table CODELIVERY{"CODELIVERY"};      // delivery obligations, allocations and hand entries
inline constexpr Table COLOR{"COLOR"};
inline constexpr Table COMPANY_CREATION{"COMPANY_CREATION"};  // a company being made; gone once it is
inline constexpr Table COPARTYCONT{"COPARTYCONT"};            // the commodity contract-note register, as CUPARTYCONT
inline constexpr Table COSYMBOLCLOSPRICE{"COSYMBOLCLOSPRICE"};
inline constexpr Table COTRNMAST{"COTRNMAST"};
inline constexpr Table CONSDLTRX{"CONSDLTRX"};  // delivery transactions, two per allocation
inline constexpr Table CP_TMMST{"CP_TMMST"};
inline constexpr Table CUBILL{"CUBILL"};
inline constexpr Table CUBILL_LOG{"CUBILL_LOG"};
inline constexpr Table CUBRANCHFILE{"CUBRANCHFILE"};
inline constexpr Table CUBROKSLAB{"CUBROKSLAB"};
inline constexpr Table CUBATCH_PATH{"CUBATCH_PATH"};
inline constexpr Table CUBATCH_RUN{"CUBATCH_RUN"};
inline constexpr Table CUBATCH_STEP{"CUBATCH_STEP"};
inline constexpr Table CUBROKSLAB_LOG{"CUBROKSLAB_LOG"};
inline constexpr Table CUCONTRACTS{"CUCONTRACTS"};
inline constexpr Table CUCPARTYCONT{"CUCPARTYCONT"};
inline constexpr Table CUCTRNMAST{"CUCTRNMAST"};
inline constexpr Table CUDAILYPRICE{"CUDAILYPRICE"};
inline constexpr Table CUDAILYPRICE_FAIR{"CUDAILYPRICE_FAIR"};
inline constexpr Table CUDAILYPRICE_FAIR2{"CUDAILYPRICE_FAIR2"};
inline constexpr Table CUDETAILS{"CUDETAILS"};  // suspicious trades: the last run's flags per client and day
inline constexpr Table CUINSTRUMENTS{"CUINSTRUMENTS"};
inline constexpr Table CUMARGIN{"CUMARGIN"};
inline constexpr Table CUMARGIN_AGTM{"CUMARGIN_AGTM"};
inline constexpr Table CUMARGIN_INTFUT{"CUMARGIN_INTFUT"};
inline constexpr Table CUMARGIN_MG17{"CUMARGIN_MG17"};
inline constexpr Table CUMNUFILE{"CUMNUFILE"};
inline constexpr Table CUMTMPER{"CUMTMPER"};  // lot sizes and exposure-margin percentages per symbol
inline constexpr Table CUPARA{"CUPARA"};
inline constexpr Table CUPOSITION{"CUPOSITION"};
inline constexpr Table CUPARAMETERS{"CUPARAMETERS"};
inline constexpr Table CUPARTYCONT{"CUPARTYCONT"};
inline constexpr Table CUPARTYCONT_CUST{"CUPARTYCONT_CUST"};
inline constexpr Table CUPARTYMST{"CUPARTYMST"};
inline constexpr Table CUPARTYMST_FIXES{"CUPARTYMST_FIXES"};
inline constexpr Table CUPARTYMST_FIXES_LOG{"CUPARTYMST_FIXES_LOG"};
inline constexpr Table CUPARTYMST_LOG{"CUPARTYMST_LOG"};
inline constexpr Table CUPARTYMST_STATUS{"CUPARTYMST_STATUS"};
inline constexpr Table CUPEAKMGN{"CUPEAKMGN"};
inline constexpr Table ADDMARGIN{"ADDMARGIN"};
inline constexpr Table FOMARGIN{"FOMARGIN"};
inline constexpr Table CUREMARKMST{"CUREMARKMST"};
// The risk parameters of the exchanges' SPAN files: the company's own copy,
// or the installation's under SYSTEM (see installationTable).
inline constexpr Table CUREPCAT_PARAM_FILE{"CUREPCAT$_PARAM_FILE"};
inline constexpr Table CUREMARK_DETAIL{"CUREMARK_DETAIL"};
inline constexpr Table CUREVERSE_CODE{"CUREVERSE_CODE"};
inline constexpr Table CURRENT_STATUS{"CURRENT_STATUS"};
inline constexpr Table CUSEC_PLEDGE{"CUSEC_PLEDGE"};  // the clearing corporation's collateral pledge file
inline constexpr Table CUSTAMPFILE{"CUSTAMPFILE"};
inline constexpr BooksTable CUSTOCKTRN{Table{"CUSTOCKTRN"}, "V_CUSTOCKTRN"};
// The books, each under its view.
inline constexpr BooksTable kBooks[] = {PARTYTRN, CUSTOCKTRN};
inline constexpr Table CUST_CUCHARGES{"CUST_CUCHARGES"};
inline constexpr Table CUSYMBOLCLOSPRICE{"CUSYMBOLCLOSPRICE"};
inline constexpr Table CUTRNMAST{"CUTRNMAST"};
inline constexpr Table CUTRNMAST_SUMM{"CUTRNMAST_SUMM"};
inline constexpr Table DAYTASK{"DAYTASK"};
inline constexpr Table DEMATLGR_COMM{"DEMATLGR_COMM"};  // pledged holdings of the commodity clients
inline constexpr Table DELTRADE{"DELTRADE"};            // delivery trades keyed per client and contract
inline constexpr Table DIGITAL_LOGFILE{"DIGITAL_LOGFILE"};
inline constexpr Table DPMASTER{"DPMASTER"};              // the depository participants, per exchange
inline constexpr Table DIGITAL_UPLOAD{"DIGITAL_UPLOAD"};  // the copies the mail screen collected
inline constexpr Table EXPENSES_SCHEDULE{"EXPENSES_SCHEDULE"};
inline constexpr Table EXPMST{"EXPMST"};
inline constexpr Table FIXBROKMAST{"FIXBROKMAST"};
inline constexpr Table FOMNUFILE{"FOMNUFILE"};
inline constexpr Table GROUPMAST{"GROUPMAST"};
inline constexpr Table GSTSTATEMST{"GSTSTATEMST"};
inline constexpr Table HOLIDAY{"HOLIDAY"};
inline constexpr Table IGNORE_USER{"IGNORE_USER"};
inline constexpr Table INSTRUMENTS{"INSTRUMENTS"};
inline constexpr Table INTCYCLE{"INTCYCLE"};  // interest cycles: number, first and last day
inline constexpr Table INTROBROK{"INTROBROK"};
inline constexpr Table KRA_PARA{"KRA_PARA"};                    // the KYC registration agency's codes, one row
inline constexpr Table KRA_PINCODE{"KRA_PINCODE"};              // the installation's PIN code master
inline constexpr Table LOGO{"LOGO"};                            // the one row of the company's logo picture
inline constexpr Table MARGINCAL{"MARGINCAL"};                  // the margin calculator's what-if rows, by window key
inline constexpr Table MARGINTABLE{"MARGINTABLE"};              // margin and transaction-fee rates over validity ranges
inline constexpr Table MAIL_BATCH_LOG{"MAIL_BATCH_LOG"};        // what each mail batch mailed, per client
inline constexpr Table MASTER_LOG{"MASTER_LOG"};                // the database's own journal of client rows
inline constexpr Table MASTER_LOG_DETAIL{"MASTER_LOG_DETAIL"};  // its changed columns
inline constexpr Table MNUFILE{"MNUFILE"};
inline constexpr Table MSGSETUP{"MSGSETUP"};  // the one row of mail settings
inline constexpr Table NARRATION{"NARRATION"};
inline constexpr Table NOMINEE_DETAIL{"NOMINEE_DETAIL"};
inline constexpr Table OPBALUSERFILE{"OPBALUSERFILE"};
inline constexpr Table PARA{"PARA"};  // the commodity screens' parameters, one row per exchange
inline constexpr Table PAYOUTREASON{"PAYOUTREASON"};
inline constexpr Table PCRTABLE{
    "PCRTABLE"};  // compliance ledger: each client's balances, margin and collateral per day
inline constexpr Table PENALTY_TB{"PENALTY_TB"};
inline constexpr Table PERSONAL_DETAIL{"PERSONAL_DETAIL"};
inline constexpr Table PLEDGE_DATEWISE{"PLEDGE_DATEWISE"};          // pledge charge of a date, per client and security
inline constexpr Table PLEDGE_DATEWISE_NEW{"PLEDGE_DATEWISE_NEW"};  // posted pledge charges
inline constexpr Table PMT_PLAN{"PMT_PLAN"};
inline constexpr Table RATEFILE{"RATEFILE"};
inline constexpr Table RBIREFRATE{"RBIREFRATE"};
inline constexpr Table REGIONMASTER{"REGIONMASTER"};
inline constexpr Table REPORTMSG{"REPORTMSG"};
inline constexpr Table RMMASTER{"RMMASTER"};
inline constexpr Table SBCSTAXMST{"SBCSTAXMST"};
inline constexpr Table SCHEMEMST{"SCHEMEMST"};
inline constexpr Table SCHEMEMST_LOG{"SCHEMEMST_LOG"};
inline constexpr Table SCRIPSUMCUR{"SCRIPSUMCUR"};
inline constexpr Table SECURITYDEPOSIT{"SECURITYDEPOSIT"};
inline constexpr Table SECURITYVALUEPRICE{"SECURITYVALUEPRICE"};
inline constexpr Table SESSION_INFO{"SESSION_INFO"};
inline constexpr Table SHAREMST{"SHAREMST"};
inline constexpr Table STAMP_MASTER{"STAMP_MASTER"};
inline constexpr Table STATEMST{"STATEMST"};
inline constexpr Table STTFILEFO{"STTFILEFO"};
inline constexpr Table STATIC_CODE{"STATIC_CODE"};
inline constexpr Table STATIC_CODE1{"STATIC_CODE1"};
inline constexpr Table STAXMST{"STAXMST"};
inline constexpr Table STNMAST{"STNMAST"};  // delivery stations and their codes
inline constexpr Table STTFILECO{"STTFILECO"};
inline constexpr Table SYMBOLMARGIN{"SYMBOLMARGIN"};  // the last SPAN run's margin per client and symbol
inline constexpr Table TAXMASTER{"TAXMASTER"};
inline constexpr Table TAX_DETAIL{"TAX_DETAIL"};
inline constexpr Table TMMASTER{"TMMASTER"};
inline constexpr Table TM_CUST{"TM_CUST"};
inline constexpr Table TRADEIGNORE{"TRADEIGNORE"};
inline constexpr Table TRCU{"TRCU"};
inline constexpr Table TRMCX{"TRMCX"};
inline constexpr Table TRMCX_GREEK{"TRMCX_GREEK"};
inline constexpr Table TRNX_SYMB{"TRNX_SYMB"};
inline constexpr Table TRN_ACTIVEPASSIVE{"TRN_ACTIVEPASSIVE"};
inline constexpr Table TXNCHARGES{"TXNCHARGES"};          // clearing-charge slabs, per own code and exchange
inline constexpr Table TXNCHARGES_PWD{"TXNCHARGES_PWD"};  // the clearing-charge slabs' password, hashed
inline constexpr Table UCCHISTORY{"UCCHISTORY"};
inline constexpr Table USEBATCHFILE{"USEBATCHFILE"};  // the day's USE registration batches
inline constexpr Table BATCHFILE{"BATCHFILE"};        // the day's MCX and BSE registration batches
inline constexpr Table USERFILE{"USERFILE"};
inline constexpr Table VARDATE{"VARDATE"};    // the NSE VaR file days imported
inline constexpr Table VARSCRIP{"VARSCRIP"};  // the exchange's list of valid margin scrips
inline constexpr Table USER_ACTIVITY_LOG{"USER_ACTIVITY_LOG"};
inline constexpr Table VOUTYPE{"VOUTYPE"};
inline constexpr Table VOUUSERFILE{"VOUUSERFILE"};
inline constexpr Table VOU_BANK_IMP{"VOU_BANK_IMP"};  // voucher sheets being imported, per import
inline constexpr Table VOU_LOG{"VOU_LOG"};
inline constexpr Table VOU_SERIES{"VOU_SERIES"};
inline constexpr Table WAREHOUSE{"WAREHOUSE"};  // delivery warehouses, per code and exchange

// Of the common accounts owner: another back-office system's, read only.
inline constexpr Table PARTYCONT_NEW{"PARTYCONT_NEW", Owner::Sysadm};  // GST invoice numbers per client and day
// The commodity back office's clearing-charge slabs, and the pledge charge
// rates, closing rates and clearing rates of the common accounts.
inline constexpr Table COMMON_TXNCHARGES{"TXNCHARGES", Owner::Sysadm};
inline constexpr Table COMMON_RATEFILE{"RATEFILE", Owner::Sysadm};
inline constexpr Table COMMON_CLGRATE{"CLGRATE", Owner::Sysadm};
inline constexpr Table COMMON_PLEDGECHARGES{"PLEDGECHARGES", Owner::Sysadm};

// Of the installation.
inline constexpr Table DBMAST{"DBMAST", Owner::System};

}  // namespace velto::tables
