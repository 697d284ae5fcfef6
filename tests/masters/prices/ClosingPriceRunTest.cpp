/*
 * Runs the closing-price and reference-rate importers, and the save and removal of typed prices,
 * against a test database and compares outcomes, messages and stored rows. Helpers write small
 * price files, a request names the exchange, path and file kind, and the rows are read back as
 * text: date, contract, price, expiry, option type, exchange and strike. The prices belong to
 * 26-03-2012, so futures expiring that day also set their symbol's price. Steps within a test
 * share one database, so later expectations rest on what earlier steps stored.
 */
#include "PriceFiles.h"
#include "common/DuplicateChecks.h"
#include "masters/prices/ClosingRateEntry.h"
#include "masters/prices/ReferenceRates.h"

#include <QApplication>

using namespace velto;
using namespace velto::test;
using masters::PriceFileKind;
using masters::PriceLayout;
using masters::WhenImported;

namespace {

// Both run helpers leave the re-import choice at Ask unless told otherwise, so a repeated import
// may come back as AlreadyDone instead of writing. A test that wants the second run to go through
// passes Replace.
class ClosingPriceRunTest : public PriceTest {
protected:
    // The lock date 31-03-2012 lies after the tests' day, 26-03-2012, which therefore counts as
    // locked. Only the NSE row changes, and nothing here lifts the lock again, so steps that need
    // an open NSE day must come first.
    void lockNse() {
        db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                     {QDate(2012, 3, 31), QStringLiteral("NSE")});
    }
    // Leaves the choice of reader to the importer, which picks it from the exchange and the file
    // kind; import() names a layout instead. With deletePrevious set the path may be empty, as no
    // file is needed for a deletion.
    RunResult proceed(const char* exchange, PriceFileKind kind, const QString& path,
                      WhenImported when = WhenImported::Ask, bool deletePrevious = false) {
        masters::ClosingPriceRequest r = request(QString::fromLatin1(exchange), path, when);
        r.kind = kind;
        r.deletePrevious = deletePrevious;
        return masters::ClosingPriceImport(session).run(r);
    }
    // The name is the same for every call and carries the tests' day, 26032012. A test needing
    // other contents therefore has to write them just before the run that reads them, not side by
    // side with the first file.
    QString rbiFile(const QStringList& lines) {
        return file(QStringLiteral("CCRSett_prce_26032012.csv"),
                    QStringList{QStringLiteral("Date,Instrument,Symbol,Expiry,Strike,Rate")} + lines);
    }
    RunResult rbi(const QString& path, WhenImported when = WhenImported::Ask) { return importRates(path, when); }
};

// Whether a run counts as failed, the day-end batch's one question: every
// refusal and every error that stopped a run, and nothing else.
TEST_F(ClosingPriceRunTest, FailedIsEveryRefusalAndErrorAndNothingElse) {
    const QString cnFile = file(QStringLiteral("CN.csv"), {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.25")});
    const QString mcxFile = file(QStringLiteral("BC.csv"), {mcx("FUTCUR", "USDINR", "26MAR2012", "", "", "51.25")});
    const QString otherDay =
        file(QStringLiteral("CN27.csv"), {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "1", "27-03-2012")});
    const QString rates = rbiFile({QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-04-2012,0,1.3212")});
    masters::ClosingRateEntry entry(session);
    // An empty symbol makes the scope the whole NSE day rather than one symbol's rows.
    const masters::PriceScope scope{masters::PriceTable::Closing, day, QStringLiteral("NSE"), {}};
    // The order of the cases is part of the test. An import has to come before the case that
    // expects its re-import question, and the locked cases come last because the lock stays.
    // NotRun and AlreadyDone are not failures, while Refused and Failed are, so each case states
    // both the flag and the outcome.
    const struct {
        const char* what;
        std::function<RunResult()> run;
        bool failed;
        Outcome outcome;
    } cases[] = {
        {"an import", [&] { return proceed("NSE", PriceFileKind::CnFile, cnFile); }, false, Outcome::Done},
        {"a deletion", [&] { return proceed("MCX", PriceFileKind::MsBc, QString(), WhenImported::Ask, true); }, false,
         Outcome::Done},
        {"an MCX-SX import", [&] { return proceed("MCX", PriceFileKind::CnFile, mcxFile); }, false, Outcome::Done},
        {"the re-import question", [&] { return proceed("MCX", PriceFileKind::MsBc, mcxFile); }, false,
         Outcome::AlreadyDone},
        {"a declined re-import", [&] { return proceed("MCX", PriceFileKind::MsBc, mcxFile, WhenImported::Keep); },
         false, Outcome::AlreadyDone},
        {"no reader: BSE CN File", [&] { return proceed("BSE", PriceFileKind::CnFile, cnFile); }, false,
         Outcome::NotRun},
        {"no reader: NSE SETT", [&] { return proceed("NSE", PriceFileKind::Sett, cnFile); }, false, Outcome::NotRun},
        {"no reader: NCDEX", [&] { return proceed("NCDEX", PriceFileKind::CnFile, cnFile); }, false, Outcome::NotRun},
        {"no exchange", [&] { return proceed("", PriceFileKind::CnFile, cnFile); }, false, Outcome::NotRun},
        {"a file of another day", [&] { return proceed("NSE", PriceFileKind::CnFile, otherDay); }, true,
         Outcome::Refused},
        {"a missing file", [&] { return proceed("BSE", PriceFileKind::MsBc, folder.filePath(QStringLiteral("none"))); },
         true, Outcome::Refused},
        {"a reference-rate import", [&] { return rbi(rates); }, false, Outcome::Done},
        {"the rate file's question", [&] { return rbi(rates); }, false, Outcome::AlreadyDone},
        {"a missing rate file", [&] { return rbi(folder.filePath(QStringLiteral("none"))); }, true, Outcome::Refused},
        {"two rates of a pair",
         [&] {
             // The lines differ in expiry and rate but name one pair, EURUSD, and a pair can have
             // one rate a day. Replace is passed because an earlier case already imported this
             // day's rates, so the refusal cannot be mixed up with the re-import question.
             return rbi(rbiFile({QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-04-2012,0,1.3212"),
                                 QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-05-2012,0,1.3213")}),
                        WhenImported::Replace);
         },
         true, Outcome::Refused},
        {"a rate line of another day",
         [&] {
             return rbi(rbiFile({QStringLiteral("27-03-2012,FUTCUR,EURUSD,26-04-2012,0,1.3")}), WhenImported::Replace);
         },
         true, Outcome::Refused},
        {"a rate that is no number",
         [&] {
             // The text 1.3.2 starts like a number, so reading just its leading part would give
             // 1.3. The whole field has to parse, or the file is refused.
             return rbi(rbiFile({QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-04-2012,0,1.3.2")}),
                        WhenImported::Replace);
         },
         true, Outcome::Refused},
        {"an empty rate file", [&] { return rbi(file(QStringLiteral("empty.csv"), {})); }, true, Outcome::Failed},
        {"a save of rates",
         [&] {
             // Rates given directly, without a file, go through the same outcome type, and rates
             // already stored for the day raise no question here.
             return masters::saveReferenceRates(session, day, QStringLiteral("NSE"), session.vars.loginUserId,
                                                {{QStringLiteral("USDJPY"), 62.5}});
         },
         false, Outcome::Done},
        {"a save of prices", [&] { return entry.save(scope, session.vars.loginUserId, {}); }, false, Outcome::Done},
        {"a removal of prices", [&] { return entry.remove(scope, session.vars.loginUserId); }, false, Outcome::Done},
        // From here on the NSE day is locked.
        {"a locked day",
         [&] {
             // Locking inside the case keeps the cases above it on an open day. The same file
             // imported without trouble in the first case, so the lock alone explains the refusal.
             // The next case shows that the lock is checked before the reader: an NSE file kind
             // without one gives Refused here, not NotRun.
             lockNse();
             return proceed("NSE", PriceFileKind::CnFile, cnFile);
         },
         true, Outcome::Refused},
        {"a locked day without a reader", [&] { return proceed("NSE", PriceFileKind::MsBc, cnFile); }, true,
         Outcome::Refused},
        {"a rate file on a locked day", [&] { return rbi(rates, WhenImported::Replace); }, true, Outcome::Refused},
        {"a save of rates on a locked day",
         [&] { return masters::saveReferenceRates(session, day, QStringLiteral("NSE"), session.vars.loginUserId, {}); },
         true, Outcome::Refused},
        {"a save of prices on a locked day", [&] { return entry.save(scope, session.vars.loginUserId, {}); }, true,
         Outcome::Refused},
        {"a removal on a locked day", [&] { return entry.remove(scope, session.vars.loginUserId); }, true,
         Outcome::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs once, and both checks read that one result: a second run could answer
        // AlreadyDone where the first said Done.
        const RunResult result = c.run();
        EXPECT_EQ(result.failed(), c.failed) << result.message.text.toStdString();
        EXPECT_EQ(result.outcome, c.outcome) << result.message.text.toStdString();
    }
    // Even the refusals and the re-import questions reach the caller only through the result; no
    // dialog was shown for them.
    EXPECT_TRUE(dialogs.messages.empty());
}

// The day-end batch drives both importers with nobody at the screen: they
// ask nothing, show nothing and make no window.
class FailingDialogs final : public ui::DialogProvider {
public:
    // Installs itself for its own lifetime and keeps the provider it displaced, which the
    // destructor puts back. The fixture's provider is thus in place again when the test body ends,
    // also after a failed check.
    FailingDialogs() : previous_(ui::setDialogProvider(this)) {}
    ~FailingDialogs() override { ui::setDialogProvider(previous_); }
    // Records a failure without stopping the run, then answers No, so one test run can report
    // every dialog that was raised. FAIL() would not compile here, as it returns without a value.
    ui::Answer message(const ui::Message& m, QWidget*) override {
        ADD_FAILURE() << "message: " << m.text.toStdString();
        return ui::Answer::No;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&, bool, QWidget*) override {
        ADD_FAILURE() << "input";
        return std::nullopt;
    }
    QString openFile(const QString&, const QString&, const QString&, QWidget*) override { return fail("openFile"); }
    QStringList openFiles(const QString&, const QString&, const QString&, QWidget*) override {
        ADD_FAILURE() << "openFiles";
        return {};
    }
    QString saveFile(const QString&, const QString&, const QString&, QWidget*) override { return fail("saveFile"); }
    QString folder(const QString&, const QString&, QWidget*) override { return fail("folder"); }
    void setBusy(bool) override { ADD_FAILURE() << "setBusy"; }
    void resetPointer() override { ADD_FAILURE() << "resetPointer"; }
    void progress(const QString&) override { ADD_FAILURE() << "progress"; }

private:
    // Serves the overrides that return a single path; the empty string stands for a cancelled
    // choice.
    QString fail(const char* what) {
        ADD_FAILURE() << what;
        return {};
    }
    ui::DialogProvider* previous_;
};

TEST_F(ClosingPriceRunTest, TheImportersAskAndShowNothing) {
    const QString cnFile = file(QStringLiteral("CN.csv"), {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.25")});
    const QString rates = rbiFile({QStringLiteral("26-03-2012,FUTCUR,USDJPY,26-04-2012,0,62.5")});
    // Taken before the runs, so that a window left behind by an importer, even a hidden one, shows
    // up as a higher count at the end.
    const QWidgetList before = QApplication::allWidgets();
    FailingDialogs failing;
    qint64 progressed = 0;
    masters::ClosingPriceRequest r = request(QStringLiteral("NSE"), cnFile);
    r.batchMode = true;
    // Progress comes through the callback instead of the dialog provider, whose progress() would
    // fail the test. The file has one line, so the last value reported is 1.
    EXPECT_EQ(masters::ClosingPriceImport(session).run(r, [&](qint64 n) { progressed = n; }).outcome, Outcome::Done);
    EXPECT_EQ(progressed, 1);
    // A refusal is the likeliest place for a message box, so the path is one where no file exists.
    EXPECT_EQ(proceed("USE", PriceFileKind::MsBc, folder.filePath(QStringLiteral("none"))).outcome, Outcome::Refused);
    EXPECT_EQ(rbi(rates).outcome, Outcome::Done);
    // The second import of the same rates would have to ask; the question comes back as
    // AlreadyDone and the caller decides.
    EXPECT_EQ(rbi(rates).outcome, Outcome::AlreadyDone);
    EXPECT_EQ(QApplication::allWidgets().size(), before.size());
}

TEST_F(ClosingPriceRunTest, TheBatchIsToldOnlyWhatThePartsTellIt) {
    const QString cnFile = file(QStringLiteral("CN.csv"), {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.25")});
    const QString mdFile =
        file(QStringLiteral("MD2603_12.csv"), {md("FUTCUR", "USDINR", "26-03-2012", "", "", "51.25")});
    // In batch mode a successful run may still carry a text, depending on the layout: the Cn file
    // leaves it empty, the Md file does not. A caller cannot take a non-empty text as a sign of
    // failure.
    for (const auto& [layout, path, quiet] :
         {std::tuple{PriceLayout::Cn, cnFile, true}, std::tuple{PriceLayout::Md, mdFile, false}}) {
        masters::ClosingPriceRequest r = request(QStringLiteral("NSE"), path);
        r.batchMode = true;
        const RunResult result = masters::ClosingPriceImport(session).run(layout, r);
        EXPECT_EQ(result.message.text.isEmpty(), quiet);
    }
}

// BSE replaces contract by contract and asks nothing; on and after the day
// clearing moved to NSE, the contracts NSE has no price for take BSE's.
TEST_F(ClosingPriceRunTest, BseReplacesRowByRowAndCopiesIntoNseOnceClearingStarted) {
    price("BSE", "FUTCURUSDINR26MAR2012", 50, day, nullptr);  // an older row without an option type
    // GBPINR is in neither file below. It has to stay at 80 through both BSE imports, which shows
    // that rows are replaced one by one and not by clearing the day.
    price("BSE", "FUTCURGBPINR26APR2012", 80, QDate(2012, 4, 26), "FX");
    price("NSE", "FUTCUREURINR26APR2012", 68.2, QDate(2012, 4, 26), "FX");
    insert(tables::CUSYMBOLCLOSPRICE, {{"WDATE", day}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 50.0}, {"EXCHANGE", "BSE"}});
    // The first line has no option type and must still replace the stored USDINR row, whose option
    // type is null; otherwise the contract would have two prices. It is stored as FX, while the FF
    // given in the second line stays FF.
    const QString path = file(QStringLiteral("SETT.csv"), {sett("FUTCUR", "USDINR", "26-03-2012", "0", "", "51.25"),
                                                           sett("FUTCUR", "EURINR", "26-04-2012", "0", "FF", "68.1")});
    ASSERT_EQ(import(PriceLayout::BseSett, QStringLiteral("BSE"), path, WhenImported::Ask).outcome, Outcome::Done);
    // NSE's own EURINR price, 68.2, appears in both expected lists: the copy from BSE fills gaps
    // and must not overwrite it with 68.1.
    const QString nse = QStringLiteral("26-03-2012|FUTCUREURINR26APR2012|68.2|26-04-2012|FX|NSE|0");
    EXPECT_EQ(prices(), (QStringList{"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FF|BSE|0", nse,
                                     "26-03-2012|FUTCURGBPINR26APR2012|80|26-04-2012|FX|BSE|0",
                                     "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|BSE|0"}));
    // USDINR expires on the day itself, so its symbol price moves from 50 to 51.25. EURINR expires
    // in April and gets none.
    EXPECT_EQ(symbols(), QStringList{"26-03-2012|USDINR|51.25|BSE"});

    // The MS/BC file copies into NSE only once clearing moved there.
    db().execute(QStringLiteral("UPDATE %1 SET CLEARING_STARTDATE = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                 {QDate(2012, 1, 2), QStringLiteral("NSE")});
    const QString ms = file(QStringLiteral("MS.csv"), {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.3")});
    ASSERT_EQ(import(PriceLayout::BseMsBc, QStringLiteral("BSE"), ms).outcome, Outcome::Done);
    // GBPINR is copied into NSE at 80 although the MS file does not name it: the copy works from
    // all stored BSE prices of the day, not from the lines just read. USDINR arrives at 51.3, the
    // price this import has just replaced.
    EXPECT_EQ(prices(), (QStringList{"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FF|BSE|0", nse,
                                     "26-03-2012|FUTCURGBPINR26APR2012|80|26-04-2012|FX|BSE|0",
                                     "26-03-2012|FUTCURGBPINR26APR2012|80|26-04-2012|FX|NSE|0",
                                     "26-03-2012|FUTCURUSDINR26MAR2012|51.3|26-03-2012|FX|BSE|0",
                                     "26-03-2012|FUTCURUSDINR26MAR2012|51.3|26-03-2012|FX|NSE|0"}));
    EXPECT_FALSE(HasDuplicatePrices(session, files::writeDdMmYyyy(day), QStringLiteral("NSE")));

    // "Delete Previous Import" deletes the BSE day and leaves its symbols' prices.
    const RunResult deleted = proceed("BSE", PriceFileKind::MsBc, QString(), WhenImported::Ask, true);
    EXPECT_EQ(deleted.message.text, QStringLiteral("Closing Rates Successfully Deleted"));
    // The count covers the whole BSE day, GBPINR included, which no file had brought in.
    EXPECT_EQ(count(tables::CUDAILYPRICE, QStringLiteral("EXCHANGE = ?"), {QStringLiteral("BSE")}), 0);
    EXPECT_EQ(count(tables::CUSYMBOLCLOSPRICE), 1);
}

// MCX-SX's own prices fill NSE's gaps after every import, never twice.
TEST_F(ClosingPriceRunTest, McxFillsNseGapsFromItsOwnPricesOnce) {
    // This row is FF while the MCX import stores its futures as FX. NSE must still count as having
    // the contract, or it would get a second USDINR price beside 51.2.
    price("NSE", "FUTCURUSDINR26MAR2012", 51.2, day, "FF");
    // BSE also has a EURINR price, 99, but the gap in NSE has to be filled with the 68.1 from MCX.
    price("BSE", "FUTCUREURINR26APR2012", 99, QDate(2012, 4, 26), "FX");
    const QString path = file(QStringLiteral("BC.csv"), {mcx("FUTCUR", "USDINR", "26MAR2012", "", "", "51.25"),
                                                         mcx("FUTCUR", "EURINR", "26APR2012", "", "", "68.1")});
    // The second round finds the gap already filled by the first and must add no further NSE row;
    // the expected list is the same as after one round.
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(import(PriceLayout::Mcx, QStringLiteral("MCX"), path).outcome, Outcome::Done);
    EXPECT_EQ(prices(), (QStringList{"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|MCX|0",
                                     "26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|NSE|0",
                                     "26-03-2012|FUTCUREURINR26APR2012|99|26-04-2012|FX|BSE|0",
                                     "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|MCX|0",
                                     "26-03-2012|FUTCURUSDINR26MAR2012|51.2|26-03-2012|FF|NSE|0"}));
}

// The two CSV files each replace their own half of the NSE day, in either order.
TEST_F(ClosingPriceRunTest, CsvFilesReplaceTheirOwnHalf) {
    const QString heading = QStringLiteral("CONTRACT,OPEN,HIGH,LOW,LTP,CLOSE");
    // The contract column packs several fields into one text. OPTCURUSDINR26-APR-2012CE51.5 in the
    // options file is stored as contract OPTCURUSDINR26APR2012, option type CE and strike 51.5; a
    // future ends at its expiry.
    const QString futures = file(QStringLiteral("FUT.csv"), {heading, csv("FUTCURUSDINR26-MAR-2012", "51.25")});
    const QString options = file(QStringLiteral("OPT.csv"), {heading, csv("OPTCURUSDINR26-APR-2012CE51.5", "0.35")});
    price("NSE", "FUTCUREURINR26APR2012", 68, QDate(2012, 4, 26), "FX");
    price("NSE", "OPTCUREURINR26APR2012", 1, QDate(2012, 4, 26), "CE", 68.0);
    // The stored EURINR option goes although the file does not name it, and the EURINR future
    // stays: the file replaces the options as a whole.
    ASSERT_EQ(proceed("NSE", PriceFileKind::CsvOpt, options).outcome, Outcome::Done);
    EXPECT_EQ(prices(), (QStringList{"26-03-2012|FUTCUREURINR26APR2012|68|26-04-2012|FX|NSE|0",
                                     "26-03-2012|OPTCURUSDINR26APR2012|0.35|26-04-2012|CE|NSE|51.5"}));
    // Runs with Ask and is still Done, so the options import earlier on the same day does not
    // raise the question for the futures file.
    ASSERT_EQ(proceed("NSE", PriceFileKind::CsvFut, futures).outcome, Outcome::Done);
    EXPECT_EQ(prices(), (QStringList{"26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|NSE|0",
                                     "26-03-2012|OPTCURUSDINR26APR2012|0.35|26-04-2012|CE|NSE|51.5"}));
    EXPECT_EQ(symbols(), QStringList{"26-03-2012|USDINR|51.25|NSE"});
}

// Two of the firm's customers settle expiring options at the symbol's price too.
TEST_F(ClosingPriceRunTest, WozaTakesExpiringOptionsIntoSymbolPrices) {
    const QString path = file(QStringLiteral("CN.csv"), {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.25"),
                                                         cn("OPTCUR", "EURINR", "26-03-2012", "68", "CE", "0.5")});
    masters::ClosingPriceRequest r = request(QStringLiteral("NSE"), path);
    // The company name in the request turns the rule on; the file and the exchange are the usual
    // ones.
    r.companyName = QStringLiteral("WOZA FOREX LTD");
    ASSERT_EQ(masters::ClosingPriceImport(session).run(r).outcome, Outcome::Done);
    // The EURINR option expires on the day, so its closing price of 0.5, not its strike of 68,
    // becomes the symbol's price.
    EXPECT_EQ(symbols(), (QStringList{"26-03-2012|EURINR|0.5|NSE", "26-03-2012|USDINR|51.25|NSE"}));
}

// Prices are stored as their columns round them, the same on both engines.
TEST_F(ClosingPriceRunTest, PricesAreRoundedToTheirColumns) {
    // Price and strike both keep four decimals, with halves going up: 51.123450001 becomes
    // 51.1235, 0.00005 becomes 0.0001 and the strike 51.00005 becomes 51.0001. A binary double
    // cannot hold such halves exactly, so plain rounding could fall either way.
    const QString path =
        file(QStringLiteral("CN.csv"), {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.123450001"),
                                        cn("OPTCUR", "USDINR", "26-04-2012", "51.00005", "CE", "0.00005")});
    ASSERT_EQ(proceed("NSE", PriceFileKind::CnFile, path).outcome, Outcome::Done);
    EXPECT_EQ(prices(), (QStringList{"26-03-2012|FUTCURUSDINR26MAR2012|51.1235|26-03-2012|FX|NSE|0",
                                     "26-03-2012|OPTCURUSDINR26APR2012|0.0001|26-04-2012|CE|NSE|51.0001"}));
}

// The default names, in the exchange's import folder; the company has no
// NCDEX row, so its name starts at the separator as older versions' did.
// A day's file already in the folder's sub-folder of the day is proposed
// where it lies, whatever the case of its name.
TEST_F(ClosingPriceRunTest, DefaultFilesOfTheExchanges) {
    db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ?").arg(table(tables::CUPARA)), {QStringLiteral("/imp")});
    // Day and month differ and both need a leading zero, so the names show order and padding:
    // 20120305 for MCX, but 05032012 for the others.
    const QDate on(2012, 3, 5);
    using K = PriceFileKind;
    EXPECT_EQ(masters::ClosingPriceImport::defaultFile(session, QStringLiteral("MCX"), K::MsBc, on),
              QStringLiteral("/imp/BC20120305.CSV"));
    EXPECT_EQ(masters::ClosingPriceImport::defaultFile(session, QStringLiteral("NCDEX"), K::MsBc, on),
              QStringLiteral("/NCDEX_CN01_05032012.CSV"));
    EXPECT_EQ(masters::ClosingPriceImport::defaultFile(session, QStringLiteral("NSE"), K::CnFile, on),
              QStringLiteral("/imp/X_CN01_05032012_1.CSV"));
    // An empty string means that there is no default name to propose.
    EXPECT_EQ(masters::ClosingPriceImport::defaultFile(session, QStringLiteral("NSE"), K::Ps0304, on), QString());
    EXPECT_EQ(masters::ClosingPriceImport::defaultFile(session, QStringLiteral("BSE"), K::MsBc, on), QString());

    const QString dayFolder = folder.filePath(QStringLiteral("NSE/05032012"));
    ASSERT_TRUE(QDir().mkpath(dayFolder));
    // Differs from the proposed name X_CN01_05032012_1.CSV only in case. The path returned must be
    // spelled as the file is on disk.
    const QString lying = dayFolder + QStringLiteral("/x_cn01_05032012_1.csv");
    // Creates an empty file, closed again when the temporary object goes; the lookup needs the
    // file to exist, not to have contents.
    ASSERT_TRUE(QFile(lying).open(QIODevice::WriteOnly));
    db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ?").arg(table(tables::CUPARA)),
                 {folder.filePath(QStringLiteral("NSE"))});
    EXPECT_EQ(masters::ClosingPriceImport::defaultFile(session, QStringLiteral("NSE"), K::CnFile, on), lying);
}

}  // namespace
