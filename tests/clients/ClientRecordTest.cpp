/*
 * Follows a client between the screen and the database in both directions. A form maps control
 * names to their texts; clientRecordOf turns it into a record of column values or into a refusal
 * with a message and the control to go to, and clientFormOf turns a stored record back into texts.
 * Other tests cover the width of the text boxes, the show with its log of views, and the fields
 * that typing a new code sets, clears or leaves alone.
 */
#include "ClientFixture.h"
#include "clients/ClientRepository.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::clients;

namespace {

using ClientRecordTest = test::ClientFixture;

TEST_F(ClientRecordTest, TheFieldsBecomeTheRowAndTheRowShowsAgain) {
    // The limits come from the table itself, so the conversion knows the width of a column before
    // the database would refuse a value.
    const ColumnLimits limits(session, tables::CUPARTYMST);
    ClientForm form = newClient(QStringLiteral("AB01"));
    // The apostrophe would end a quoted SQL text early if the name were pasted into the statement,
    // so reading it back unchanged shows that the write handles it.
    form.insert(QStringLiteral("Text2"), QStringLiteral("D'SOUZA & SONS"));
    for (const auto& [control, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Check2", "1"},
             {"Check3", "0"},
             {"Check4", "0"},
             {"Check6", "1"},
             {"Text15", ""},  // an empty "text, kept" field leaves the stored group
             {"Combo27", "211-Congo, The Democratic Republic Of The"},
             {"Combo26", "22-Mizoram"},
             {"Combo24", "99-Others (please specify)"},
             {"Combo32", "0- Not a PEP"},
             {"Combo31", ""},
             {"Text42", "U65990MH2010PTC123456"},
             {"Text16", "07051980"},
             {"Text14", "1500"},
             {"Grid1.11", "91"},
             {"Text70", " PUNE "},
             {"BROK_STRIKEPREM", ""},
             {"Combo38", " "}})
        form.insert(QLatin1String(control), QLatin1String(text));
    // std::get throws if the form was refused, so the test stops here instead of checking an empty
    // record.
    const ClientRecord record = std::get<ClientRecord>(clientRecordOf(form, limits));
    // A column missing from the record differs from one with a null value. GROUPCODE is missing,
    // so the write leaves "OLD GROUP" in place; PINCODE is present as null, so the write clears
    // "400001".
    EXPECT_FALSE(record.values.contains(QStringLiteral("GROUPCODE")));
    struct Expected {
        const char* column;
        QVariant value;
    };
    // The ticks 1, 0, 0, 1 join into ACTIVEFLAG "1001". A coded list gives two columns:
    // "211-Congo, The Democratic Republic Of The" yields the code 211 and the name in capitals,
    // cut to the 25 characters of its column. The digits 07051980 are read as day, month, year. An
    // emptied field may get a default, such as "N" for BROK_STRIKEPREM and "0" for
    // GROSSINCOMERANGE.
    const Expected expected[] = {
        {"ACTIVEFLAG", QStringLiteral("1001")},
        {"CONTRACT", QStringLiteral("Y")},
        {"CINFLAG", QStringLiteral("Y")},
        {"UCCCOUNTRYCD", QStringLiteral("211")},
        {"PER_COUNTRY", QStringLiteral("CONGO, THE DEMOCRATIC REP")},
        {"UCCSTATECD", QStringLiteral("22")},
        {"PER_STATE", QStringLiteral("MIZORAM")},
        {"OCCUPATION", QStringLiteral("99")},
        {"PEP", QStringLiteral("0")},
        {"GROSSINCOMERANGE", QStringLiteral("0")},
        {"NATIONALITY", QStringLiteral("1")},
        {"NOMINEEFLAG", QStringLiteral(" ")},
        {"DOB", QDate(1980, 5, 7)},
        {"ADJUSTAMT", 1500.0},
        {"CUST_ISD", 91.0},
        {"PER_CITY", QStringLiteral("PUNE")},
        {"BROK_STRIKEPREM", QStringLiteral("N")},
        {"BROK_10_DISC", QStringLiteral(" ")},
        {"CLTR_APPLY", QStringLiteral("N")},
        {"PINCODE", QVariant()},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(record.value(QLatin1String(e.column)), e.value) << e.column;

    ClientRepository clients(session);
    // The row exists before the write, so the write has to update it, and its old values show
    // which columns were touched.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "AB01"}, {"GROUPCODE", "OLD GROUP"}, {"PINCODE", "400001"}});
    {
        db::Transaction work(db());
        clients.write(record);
        work.commit();
    }
    EXPECT_EQ(
        rows("SELECT GROUPCODE, PINCODE, PAR_NAME FROM " + table(tables::CUPARTYMST) + " WHERE PAR_CODE = 'AB01'"),
        QStringList{"OLD GROUP|~|D'SOUZA & SONS"});
    const ClientForm again = clientFormOf(*clients.find(QStringLiteral("AB01")));
    // These controls come back exactly as typed. Country and state must be rebuilt from their
    // codes, since the stored names are in capitals and the country's is cut short.
    for (const char* control : {"Text2", "Check2", "Check3", "Check6", "Combo27", "Combo26", "Combo24", "Combo32",
                                "Text42", "Combo40", "Text27", "Combo38"})
        EXPECT_EQ(again.value(QLatin1String(control)), form.value(QLatin1String(control))) << control;
    // Numbers and dates come back in the display form, not as typed: 1500 as 1500.00 and 07051980
    // as 07-05-1980.
    EXPECT_EQ(again.value("Text14"), QStringLiteral("1500.00"));
    EXPECT_EQ(again.value("Text16"), QStringLiteral("07-05-1980"));
    EXPECT_EQ(again.value("Combo31"), QStringLiteral("0")) << "a code outside the list shows alone";
    EXPECT_EQ(again.value("Text15"), QStringLiteral("OLD GROUP"));
    EXPECT_EQ(again.value("COUNTRY"), QStringLiteral("INDIA"));
    EXPECT_EQ(again.value("Combo2"), QStringLiteral("Saving"));
    EXPECT_EQ(again.value("UCICATG"), QStringLiteral("Individual"));
}

TEST_F(ClientRecordTest, AStoredRowShowsItsNullsAndOddValuesAsTheClientMasterDoes) {
    // Columns not named here are null, and the expected texts show that a null has no single
    // display: it may be an empty text, a blank, "N" or "Y", depending on the control.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C9"},
                                {"PAR_NAME", "OLD CLIENT"},
                                {"ITAXNO", "ABCPE1234F"},
                                {"ACTIVEFLAG", "101"},
                                {"OCCUPATION", "10"},
                                {"NATIONALITY", "2"},
                                {"DOB", QDateTime(QDate(1970, 1, 2), QTime(23, 10))}});
    const ClientForm form = clientFormOf(*ClientRepository(session).find(QStringLiteral("C9")));
    // "101" is one character short: it fills Check2, Check3 and Check4 with 1, 0, 1, and the
    // missing fourth leaves Check6 at 0. Occupation 10 is not in the list and shows as the bare
    // code, while nationality 2 gets its text. The time of day in DOB is dropped.
    const std::pair<const char*, const char*> expected[] = {
        {"Check2", "1"},
        {"Check3", "0"},
        {"Check4", "1"},
        {"Check6", "0"},
        {"UCICATG", "Individual"},
        {"Combo24", "10"},
        {"Combo25", "2-Other (please specify)"},
        {"Combo26", " "},
        {"Combo27", ""},
        {"Combo40", " "},
        {"Combo30", "Y"},
        {"CmbFatcaFlag", "N"},
        {"Combo41", "N"},
        {"Text16", "02-01-1970"},
        {"Text14", ""},
    };
    for (const auto& [control, shown] : expected)
        EXPECT_EQ(form.value(QLatin1String(control)), QLatin1String(shown)) << control;
}

TEST_F(ClientRecordTest, AValueTheDatabaseWouldRefuseRefusesTheSaveByName) {
    const ColumnLimits limits(session, tables::CUPARTYMST);
    const ClientForm form = newClient(QStringLiteral("AB01"));
    // The length cases are one over the limit: 11 characters for a code or PAN of 10, 31 for a CIN
    // of 30. The others cannot be read as their type: a comma out of place in "1,5000", a 31st of
    // February, "0404" without a year.
    const std::tuple<const char*, QString, const char*> cases[] = {
        {"Text1", QStringLiteral("ABCDEFGHIJK"), "Client Code* takes at most 10 characters!"},
        {"Text14", QStringLiteral("1,5000"), "Invalid Adjustment!"},
        {"Text51", QStringLiteral("ten lakh"), "Invalid Net Worth (In Rs.)!"},
        {"Grid1.11", QStringLiteral("+91-"), "Invalid Cust. ISD!"},
        {"Grid1.12", QStringLiteral("12345678901"), "Invalid Cust. STD!"},
        {"Text16", QStringLiteral("31-02-1980"), "Invalid DOB!"},
        {"Text27", QStringLiteral("0404"), "Invalid A/c Open Date!"},
        {"Text42", QString(31, QLatin1Char('C')), "CIN takes at most 30 characters!"},
        {"Text25", QStringLiteral("ABCPE1234FX"), "PAN No takes at most 10 characters!"},
    };
    for (const auto& [control, text, refusal] : cases) {
        // A fresh copy carries one bad value at a time, so the refusal can be traced to that
        // control.
        ClientForm bad = form;
        bad.insert(QLatin1String(control), text);
        const auto read = clientRecordOf(bad, limits);
        const auto* refused = std::get_if<Outcome>(&read);
        // get_if gives null when the form was accepted, so the test must stop here before the
        // message is read.
        ASSERT_TRUE(refused) << control;
        EXPECT_EQ(refused->message.text, QString::fromUtf8(refusal)) << control;
        EXPECT_EQ(refused->focus, QLatin1String(control));
    }
}

TEST_F(ClientRecordTest, EveryTextBoxTakesAtMostItsColumnsWidth) {
    const QHash<QString, int> widths = fieldWidths(session);
    // The first element spells out its type so that the compiler can deduce the list's. A control
    // without a width would read as 0 and fail the comparison.
    for (const auto& [control, width] : {std::pair{"Text1", 10},
                                         {"Text36", 50},
                                         {"Text40", 10},
                                         {"Text42", 30},
                                         {"Text57", 25},
                                         {"Text58", 25},
                                         {"Text60", 100},
                                         {"Text63", 30},
                                         {"Text70", 25},
                                         {"Text21", 10},
                                         {"Text19", 20},
                                         {"Grid1.1", 150}})
        EXPECT_EQ(widths.value(QLatin1String(control)), width) << control;
    EXPECT_FALSE(widths.contains(QStringLiteral("Combo27"))) << "a coded list holds more than its code";
    EXPECT_FALSE(widths.contains(QStringLiteral("Text9"))) << "a number";
}

TEST_F(ClientRecordTest, AShowReadsEverythingBeforeItLogsTheView) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C9"}, {"PAR_NAME", "OLD CLIENT"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C9"}, {"EXCHANGE", "NSE"}, {"OPBAL", 75}});
    const auto nse = showClient(session, QStringLiteral("C9"), QStringLiteral("NSE"));
    ASSERT_TRUE(nse && nse->settings);
    EXPECT_EQ(nse->settings->opBal, 75);
    // The client has no BSE row, so he is still shown, but without settings. This show is logged
    // as well, which makes the second of the two rows below.
    EXPECT_FALSE(showClient(session, QStringLiteral("C9"), QStringLiteral("BSE"))->settings);
    EXPECT_FALSE(showClient(session, QStringLiteral("NOSUCH"), QStringLiteral("NSE")));
    EXPECT_EQ(rows("SELECT LOG_TOPIC, LOG_DESC FROM " + table(tables::USER_ACTIVITY_LOG)),
              (QStringList{"CLIENT_MASTER_VIEW|CLIENT CODE C9", "CLIENT_MASTER_VIEW|CLIENT CODE C9"}))
        << "one row per show of a stored client, none for a code without a row";
    session.vars.companyName = QStringLiteral("Q V J SECURITIES");
    showClient(session, QStringLiteral("C9"), QStringLiteral("NSE"));
    EXPECT_EQ(count(tables::USER_ACTIVITY_LOG), 2) << "that firm logs no views";

    // A failing log fails the show as a whole: the caller shows nothing of the client.
    session.vars.companyName.clear();
    // The company name is cleared first because with it no view is logged and nothing could fail.
    // Dropping the table then makes the log write throw, although the client's own rows are still
    // readable.
    db().dialect().dropTable(db(), owner(), QStringLiteral("USER_ACTIVITY_LOG"));
    EXPECT_THROW(showClient(session, QStringLiteral("C9"), QStringLiteral("NSE")), db::DbError);
}

TEST_F(ClientRecordTest, TheNewClientStateKeepsWhatTheScreenKeepsAndNothingOfTheClientShownBefore) {
    // Stands for a screen that still shows another client, with some fields that must survive the
    // new code and others that must not.
    ClientForm onScreen = newClient(QStringLiteral("OLD1"));
    for (const auto& [control, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Text23", "MTM1"},
                                                                    {"Text28", "SEC1"},
                                                                    {"Combo16", "P"},
                                                                    {"Combo36", "N"},
                                                                    {"BROK_STRIKEPREM", "Y"},
                                                                    {"Combo4", "Digital"},
                                                                    {"Text2", "OLD CLIENT"},
                                                                    {"Text44", "RM1"}})
        onScreen.insert(QLatin1String(control), QLatin1String(text));
    const ClientForm form = newClientForm(AccountFixes::read(session), BranchDefaults::headOffice(session),
                                          QStringLiteral("AB01"), QDate(2024, 4, 16), onScreen);
    // Text23, Text28, Text2 and Text44 of the old client are emptied, while Combo16, Combo36 and
    // BROK_STRIKEPREM carry over what the screen held. The code AB01 gives "CAB01" and "DAB01",
    // and the date passed in fills both date fields.
    const std::pair<const char*, const char*> expected[] = {
        {"Text23", ""},           {"Text28", ""},          {"Combo16", "P"},         {"Combo36", "N"},
        {"BROK_STRIKEPREM", "Y"}, {"Text2", ""},           {"Text44", ""},           {"Text21", "CAB01"},
        {"Text22", "DAB01"},      {"Text12", "HO"},        {"Text27", "16-04-2024"}, {"ACSTATUSDATE", "16-04-2024"},
        {"Combo27", "85-India"},  {"Combo25", "1-Indian"}, {"Combo24", " "},         {"Combo3", "Charge"},
        {"Combo34", "N"},         {"Combo37", "N"},        {"ExpFlag", "N"},         {"Text14", "0.00"},
    };
    // The "<kept>" default tells a missing control from one set to empty; without it a field the
    // function forgot to clear would pass as cleared.
    for (const auto& [control, shown] : expected)
        EXPECT_EQ(form.value(QLatin1String(control), QStringLiteral("<kept>")), QLatin1String(shown)) << control;
    // A control missing from the form is not touched on the screen. The code and the exchange are
    // among them, which is why the fixture's newClient adds both itself.
    for (const char* kept : {"Text1", "Combo6", "Combo4", "Check2", "Check6"})
        EXPECT_FALSE(form.contains(QLatin1String(kept))) << kept;
}

}  // namespace
