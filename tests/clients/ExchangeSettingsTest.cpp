/*
 * Follows a client's settings for an exchange between three forms: the ExchangeSettings struct,
 * the texts of the screen's controls, and the rows of CUPARTYMST_FIXES. exchangeFormOf goes from
 * settings to controls; exchangeSettingsOf goes back and yields either settings or an Outcome
 * naming the refused control. Defaults for a new client are put together from AccountFixes,
 * BranchDefaults and the settings still on the screen. ExchangeSettingsRepository then writes and
 * finds the rows, with some values going to one exchange and others to every row of the client.
 */
#include "ClientFixture.h"
#include "clients/ExchangeSettingsRepository.h"

using namespace velto;
using namespace velto::clients;

namespace {

using ExchangeSettingsTest = test::ClientFixture;

// These values differ from what a NULL shows, such as Pay for Charge and 4 for 2, so a field
// showing them must have taken them from here. The two margin account switches are left unset,
// which still creates both accounts.
AccountFixes fixes() {
    AccountFixes f;
    f.brokMethod = QStringLiteral("Pay");
    f.brokDec = QStringLiteral("4");
    f.staxMethod = QStringLiteral("Ignore");
    f.trnFee = QStringLiteral("P");
    f.stampDtApp = QStringLiteral("N");
    f.contNote = QStringLiteral("N");
    f.margPostApp = QStringLiteral("N");
    f.intCal = QStringLiteral("Y");
    f.staxStamp = QStringLiteral("P");
    return f;
}

// What the fields show, control by control, of `form`.
QString fields(const ClientForm& form, const QStringList& controls) {
    QStringList out;
    // The fallback separates two results: "Text21=" means the control is set to empty, while
    // "<kept>" means the form has no entry for it and the screen leaves it alone.
    for (const QString& control : controls)
        out << control + QLatin1Char('=') + form.value(control, QStringLiteral("<kept>"));
    return out.join(QLatin1Char(' '));
}

// The order of both lists is the order of the pairs in the expected strings, so a control added
// here must be added there at the same place.
const QStringList kListFields = {"Combo8",  "Combo3",  "Combo10", "Combo9",  "Combo11", "Combo7",
                                 "Combo15", "Combo12", "Combo13", "Combo14", "ExpFlag", "Combo16",
                                 "Combo23", "Combo19", "Combo36", "Combo37", "Combo34", "Check5"};
const QStringList kBoxes = {"Text21", "Text22", "Text23", "Text28", "Text24", "Text26",
                            "Text20", "Text9",  "Text19", "Text17", "intamt", "ACSTATUSDATE"};

TEST_F(ExchangeSettingsTest, ARowOfNullsShowsTheDefaultsOfEachField) {
    // Settings built with empty braces hold no value at all, like a row of NULLs. Lists then show
    // a default, such as 2 for Combo10, and boxes show nothing.
    const ClientForm form = exchangeFormOf(ExchangeSettings{});
    EXPECT_EQ(fields(form, kListFields).toStdString(),
              "Combo8=Y Combo3=Charge Combo10=2 Combo9=Charge Combo11=C Combo7=C Combo15=C Combo12=C Combo13=Y "
              "Combo14=Y ExpFlag=N Combo16=C Combo23=N Combo19=C Combo36=Y Combo37=N Combo34=N Check5=0");
    EXPECT_EQ(fields(form, kBoxes).toStdString(),
              "Text21= Text22= Text23= Text28= Text24= Text26= Text20= Text9= Text19= Text17= intamt= "
              "ACSTATUSDATE=<kept>")
        << "a NULL status date leaves the box as it is";
}

TEST_F(ExchangeSettingsTest, ANewClientTakesTheFirmsDefaults) {
    const QDate today(2024, 4, 16);
    BranchDefaults office{QStringLiteral("INTRO1"), 12.5, QStringLiteral("RM1")};
    // Stands for what the screen shows when the new client is started. The tax choice and the gst
    // switch are taken over, but the two account codes belong to the previous client and must not
    // be.
    ExchangeSettings onScreen = ExchangeSettings::shownWhenNull();
    onScreen.tax1Applied = QStringLiteral("P");
    onScreen.gst = QStringLiteral("N");
    onScreen.mtmAccount = QStringLiteral("MTM9");
    onScreen.securityAccount = QStringLiteral("SEC9");
    const ClientForm form =
        exchangeFormOf(ExchangeSettings::forNewClient(fixes(), office, QStringLiteral("AB01"), today, onScreen));
    // Compared with the defaults for NULL, three lists turn to P and four to N. The fixes supply
    // two P and three N; the remaining P and N are tax1Applied and gst from the screen. Combo34
    // becomes Y through intCal.
    EXPECT_EQ(fields(form, kListFields).toStdString(),
              "Combo8=Y Combo3=Pay Combo10=4 Combo9=Ignore Combo11=P Combo7=C Combo15=P Combo12=N Combo13=N "
              "Combo14=N ExpFlag=N Combo16=P Combo23=N Combo19=C Combo36=N Combo37=N Combo34=Y Check5=0");
    // The two margin accounts are the client code with C or D in front. Introducer and percentage
    // come from the branch defaults, and the status date is today's.
    EXPECT_EQ(fields(form, kBoxes).toStdString(),
              "Text21=CAB01 Text22=DAB01 Text23= Text28= Text24=INTRO1 Text26=12.5 Text20= Text9= Text19= Text17= "
              "intamt= ACSTATUSDATE=16-04-2024")
        << "the accounts of the client shown before are not carried over";

    // Without a row of defaults, or with values the lists do not offer, the
    // fields take what they show for NULL; "N" drops the companion accounts.
    AccountFixes odd = fixes();
    // Charged is not among the offered values and becomes Charge, and the missing number of
    // decimals becomes 2. Ignore is offered, so it stays.
    odd.brokMethod = QStringLiteral("Charged");
    odd.brokDec = std::nullopt;
    odd.cmAccount = QStringLiteral("N");
    odd.dmAccount = QStringLiteral("N");
    const ExchangeSettings fromOdd = ExchangeSettings::forNewClient(odd, {}, QStringLiteral("AB01"), today);
    EXPECT_EQ(fromOdd.brokerageMethod, QStringLiteral("Charge"));
    EXPECT_EQ(fromOdd.brokUpToDecimal, 2);
    EXPECT_EQ(fromOdd.staxMethod, QStringLiteral("Ignore"));
    EXPECT_FALSE(fromOdd.cashMarginAccount);
    EXPECT_FALSE(fromOdd.dailyMarginAccount);
    // No row of defaults at all still gives the account CAB01; only a stored "N" drops it.
    const ExchangeSettings withoutFixes =
        ExchangeSettings::forNewClient(std::nullopt, {}, QStringLiteral("AB01"), today);
    EXPECT_EQ(exchangeFormOf(withoutFixes).value("Combo3"), QStringLiteral("Charge"));
    EXPECT_EQ(withoutFixes.cashMarginAccount, QStringLiteral("CAB01"));

    // A stored client without a row on the exchange: the defaults, and nothing of another client.
    EXPECT_EQ(fields(exchangeFormOf(ExchangeSettings::withoutRow(fixes())), kBoxes).toStdString(),
              "Text21= Text22= Text23= Text28= Text24= Text26= Text20= Text9= Text19= Text17= intamt= "
              "ACSTATUSDATE=<kept>");
    // The firm's defaults do apply here, Pay included. What differs from a new client is that no
    // margin accounts, introducer or status date are filled in.
    EXPECT_EQ(exchangeFormOf(ExchangeSettings::withoutRow(fixes())).value("Combo3"), QStringLiteral("Pay"));

    // A fresh company's own defaults.
    const auto stored = AccountFixes::read(session);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->brokMethod, QStringLiteral("Charge"));
    EXPECT_EQ(stored->brokDec, QStringLiteral("2"));
    EXPECT_EQ(stored->staxTrnFee, QStringLiteral("C"));
    EXPECT_EQ(stored->intCal, QStringLiteral("N"));
    EXPECT_EQ(stored->cmAccount, QStringLiteral("Y"));
    EXPECT_EQ(stored->email, QStringLiteral("N"));
    EXPECT_EQ(count(tables::BRANCHMST, "CODE = 'HO'"), 1);
}

TEST_F(ExchangeSettingsTest, TheFieldsAreReadIntoARowAndRefusedByName) {
    // The lengths come from the table's own columns, and the last two refusals below rest on them:
    // 10 characters for the margin account and 20 for the short code.
    const ColumnLimits limits(session, tables::CUPARTYMST_FIXES);
    ClientForm form = newClient(QStringLiteral("AB01"));
    form.insert(QStringLiteral("ExpFlag"), QStringLiteral("N"));
    form.insert(QStringLiteral("ACSTATUSDATE"), QString());
    form.insert(QStringLiteral("Text9"), QString());
    // The result is a variant, and std::get throws if it holds a refusal, so the test fails here
    // if the form is not accepted. The empty Text9 is read as an opening balance of 0.
    const auto settings = std::get<ExchangeSettings>(exchangeSettingsOf(form, limits));
    EXPECT_FALSE(settings.expFlag) << "\"UCC Uploaded\" N is stored NULL";
    EXPECT_FALSE(settings.acStatusDate) << "an empty status date leaves the stored one";
    EXPECT_EQ(settings.opBal, 0.0);
    form.insert(QStringLiteral("Text9"), QStringLiteral("1,50,000"));
    EXPECT_EQ(std::get<ExchangeSettings>(exchangeSettingsOf(form, limits)).opBal, 150000.0) << "grouped the Indian way";
    // Emptied again so that every case below starts from an accepted form and changes a single
    // control.
    form.insert(QStringLiteral("Text9"), QString());
    EXPECT_EQ(settings.slabVsSharing, QStringLiteral("N"));

    struct Case {
        const char* control;
        const char* text;
        const char* refusal;
    };
    // A grouped number needs three digits in its last group, so 1,50,000 passes and 1,50,00 does
    // not. 31-13-2024 names a thirteenth month. The last two texts have 11 and 21 characters, one
    // more than their columns take.
    const Case cases[] = {
        {"Text9", "1,50,00", "Invalid Opening Balance!"},
        {"Text9", "1e20", "Invalid Opening Balance!"},
        {"Text11", "abc", "Invalid Interest %!"},
        {"Text26", "5%", "Invalid Introducer %!"},
        {"intamt", "-", "Invalid Int  Amt!"},
        {"intamtper", "1.2.3", "Invalid %!"},
        {"ACSTATUSDATE", "31-13-2024", "Invalid Client Enable Date!"},
        {"Text21", "CABCDEFGHIJ", "Cash Margin A/c takes at most 10 characters!"},
        {"Text19", "123456789012345678901", "Short Code takes at most 20 characters!"},
    };
    for (const Case& c : cases) {
        ClientForm bad = form;
        bad.insert(QLatin1String(c.control), QString::fromUtf8(c.text));
        const auto read = exchangeSettingsOf(bad, limits);
        // get_if gives null when the variant holds settings, so the ASSERT catches a bad value
        // that was accepted and protects the reads after it. The pointer refers into read, which
        // must outlive it.
        const auto* refused = std::get_if<Outcome>(&read);
        ASSERT_TRUE(refused) << c.control;
        EXPECT_EQ(refused->message.text, QString::fromUtf8(c.refusal)) << c.control;
        EXPECT_EQ(refused->message.title, QStringLiteral("Validate"));
        // The refusal names the control at fault, so that the screen can move the focus there.
        EXPECT_EQ(refused->focus, QLatin1String(c.control));
    }
}

TEST_F(ExchangeSettingsTest, TheSaveWritesTheRowsAsTheClientMasterKeepsThem) {
    ExchangeSettingsRepository rows(session);
    ExchangeSettings s = ExchangeSettings::forNewClient(fixes(), {}, QStringLiteral("AB01"), QDate(2024, 4, 1));
    s.opBal = 500;
    s.brokStrikePrem = QStringLiteral("Y");
    {
        db::Transaction work(db());
        // The first argument is the exchange shown on the screen and the third the row being
        // written. Both rows get the same settings, but only the row where the two agree, BSE,
        // takes the opening balance of 500.
        for (const char* exchange : {"NSE", "BSE"})
            rows.saveData2(QStringLiteral("BSE"), QStringLiteral("AB01"), QLatin1String(exchange), s);
        work.commit();
    }
    EXPECT_EQ(rows.find(QStringLiteral("AB01"), QStringLiteral("BSE"))->opBal, 500);
    EXPECT_FALSE(rows.find(QStringLiteral("AB01"), QStringLiteral("NSE"))->opBal) << "only the exchange shown";
    // The two margin accounts get rows of their own with a balance of 0; the client's 500 is not
    // copied to them.
    EXPECT_EQ(count(tables::CUPARTYMST_FIXES, "PARTY_CD IN ('CAB01', 'DAB01') AND EXCHANGE = 'BSE' AND OPBAL = 0"), 2);

    // A change on NSE rewrites that row; the status date stays when its box is
    // empty; the two client-wide switches go to every row.
    ExchangeSettings change = *rows.find(QStringLiteral("AB01"), QStringLiteral("NSE"));
    change.brokerageMethod = QStringLiteral("Ignore");
    // An empty value means different things by field: here it keeps the stored date of 1 April
    // 2024, while for cashMarginAccount below it clears the column.
    change.acStatusDate = std::nullopt;
    change.intAppl = QStringLiteral("N");
    change.brokStrikePrem = QStringLiteral(" ");
    change.cashMarginAccount = std::nullopt;
    db::Transaction work(db());
    rows.saveData2(QStringLiteral("NSE"), QStringLiteral("AB01"), QStringLiteral("NSE"), change);
    work.commit();
    const ExchangeSettings nse = *rows.find(QStringLiteral("AB01"), QStringLiteral("NSE"));
    const ExchangeSettings bse = *rows.find(QStringLiteral("AB01"), QStringLiteral("BSE"));
    EXPECT_EQ(nse.brokerageMethod, QStringLiteral("Ignore"));
    EXPECT_EQ(bse.brokerageMethod, QStringLiteral("Pay"));
    EXPECT_EQ(nse.acStatusDate, QDate(2024, 4, 1));
    EXPECT_FALSE(nse.cashMarginAccount) << "cleared; the account and its row stay";
    // The condition names no exchange, so the count covers them all. The one row is that of the
    // first save; saving NSE without the account neither deletes it nor adds another.
    EXPECT_EQ(count(tables::CUPARTYMST_FIXES, "PARTY_CD = 'CAB01'"), 1);
    // Only the NSE row was saved, yet BSE changes too, because intAppl and brokStrikePrem belong
    // to the client as a whole. The brokerage method is kept per exchange, so BSE still has Pay.
    EXPECT_EQ(bse.intAppl, QStringLiteral("N"));
    EXPECT_EQ(bse.brokStrikePrem, QStringLiteral(" "));
}

}  // namespace
