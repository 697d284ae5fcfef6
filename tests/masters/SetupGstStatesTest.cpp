/*
 * Exercises the filling of GST state codes, once through a button of PARAM1 and once by calling
 * setupGstStates() directly. The first test walks the refusals in the order in which the masters
 * are missing or empty. The second files PIN codes and clients, runs the set-up and reads back
 * three results: the state table, the codes given to clients and the CSV list of clients left
 * without one. The session's application folder is a temporary one, and a recorder of opened files
 * shows which list was handed to the user.
 */
#include "OpenedFiles.h"
#include "ParameterFixture.h"
#include "TestFiles.h"
#include "masters/GstStateSetup.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;

namespace {

class SetupGstStatesTest : public test::ParameterFixture {
protected:
    // GST.CSV is looked for in the application folder, so this is set before a test builds a
    // screen or runs the set-up.
    SetupGstStatesTest() { session.applicationFolder = folder.path(); }

    // The PIN code master is the installation's: PIN codes as numbers, as some hold them.
    void createPinCodes() {
        // The column is numeric while client() is given the PIN as text, so a match has to hold
        // across types: 400001 here against "400001" there. The table exists only once a test
        // calls this, which the first refusal depends on.
        db().dialect().createTable(db(), owner(), QStringLiteral("KRA_PINCODE"),
                                   db::parseColumnList(QStringLiteral("(PINCODE NUMBER(6), STATE VARCHAR2(50))")));
    }
    void pinCode(int pin, const char* state) {
        db().execute(QStringLiteral("INSERT INTO %1 (PINCODE, STATE) VALUES (?, ?)").arg(table("KRA_PINCODE")),
                     {pin, QString::fromLatin1(state)});
    }
    // The PIN is a QVariant so that a client can be filed without one, as C4 is. The default
    // gstCode is an invalid QVariant, for a client that has no code yet.
    void client(const char* code, const char* name, const QVariant& pin, const QVariant& gstCode = {}) {
        db().execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, PINCODE, GSTSTATECODE) VALUES (?, ?, ?, ?)")
                         .arg(table("CUPARTYMST")),
                     {QString::fromLatin1(code), QString::fromLatin1(name), pin, gstCode});
    }
    // A code that is still NULL reads as an empty string, which is what C3 is checked against.
    QString gstCode(const char* client) {
        return db()
            .scalar(QStringLiteral("SELECT GSTSTATECODE FROM %1 WHERE PAR_CODE = ?").arg(table("CUPARTYMST")),
                    {QString::fromLatin1(client)})
            .toString();
    }

    QTemporaryDir folder;
    // Holds the paths that were opened, so that a test can prove both that a list was shown and
    // that a refusal showed none.
    test::OpenedFiles opened;
};

TEST_F(SetupGstStatesTest, RefusedWhileAMasterIsMissingOrEmpty) {
    masters::PARAM1 w(session);
    const QString support = QStringLiteral(" Please Contact Corvex Support.");
    // The cases build on one another and must keep this order: no PIN table, then an empty one,
    // then one with a row but with the state table dropped. By the third case the PIN codes are in
    // order, so the state master alone causes the refusal.
    const struct {
        std::function<void()> arrange;
        QString text;
    } cases[] = {
        {[] {}, QStringLiteral("PIN Code master not found") + support},
        {[&] { createPinCodes(); }, QStringLiteral("Entry Not Found in PIN Code") + support},
        {[&] {
             pinCode(400001, "MAHARASHTRA");
             db().dialect().dropTable(db(), owner(), QStringLiteral("GSTSTATEMST"));
         },
         QStringLiteral("GST State Master not found") + support},
    };
    for (const auto& c : cases) {
        c.arrange();
        // Clearing first makes the count of one below mean one message for this click, not a
        // running total.
        dialogs.messages.clear();
        w.Command3->click();
        // An ASSERT, because the checks after it read the last message and mean nothing without
        // one.
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(dialogs.last().text, c.text);
        EXPECT_EQ(dialogs.last().title, ui::applicationTitle());
        EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
    }
    // A refusal stops before any output: nothing is opened and no list is written.
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("GST.CSV"))));
}

TEST_F(SetupGstStatesTest, FillsTheStatesCodesClientsByPinCodeAndListsTheRest) {
    createPinCodes();
    pinCode(400001, "MAHARASHTRA");
    pinCode(500001, "TELANGANA STATE");
    pinCode(744101, "ANDAMAN & NICOBAR ISLANDS");
    pinCode(110001, "DELHI");
    // Each client stands for one case. C1 has a PIN whose state name matches exactly, C2 one with
    // a longer name, C3 a PIN not on file plus a comma and quotes for the CSV, and C4 no PIN. C5
    // already holds 24 although its PIN lies in Delhi, which is 07, and C6 has a state name with
    // an ampersand.
    client("C1", "Asha Rao", QStringLiteral("400001"));
    client("C2", "Ravi Kumar", QStringLiteral("500001"));
    client("C3", "Sunil, Mehta & \"Co\"", QStringLiteral("999999"));
    client("C4", "No Pin", QVariant());
    client("C5", "Coded Already", QStringLiteral("110001"), QStringLiteral("24"));
    client("C6", "Island Traders", QStringLiteral("744101"));

    masters::PARAM1 w(session);
    w.Command3->click();
    EXPECT_TRUE(dialogs.messages.empty()) << "no message of its own";

    // The codes run from 01 to 37 without 28, hence 37 - 1 = 36 rows; the checks below pin down
    // both ends and the gap.
    EXPECT_EQ(count("GSTSTATEMST"), 36);
    auto q = db().query(QStringLiteral("SELECT CODE, NAME, UT FROM %1 ORDER BY CODE").arg(table("GSTSTATEMST")));
    QStringList codes, unionTerritories;
    while (q.next()) {
        codes << q.text(0);
        EXPECT_EQ(q.text(1), q.text(1).toUpper());
        EXPECT_LE(q.text(1).size(), 25);
        if (q.text(2) == QLatin1String("Y"))
            unionTerritories << q.text(0);
    }
    EXPECT_FALSE(codes.contains(QStringLiteral("28")));
    EXPECT_EQ(codes.first(), QStringLiteral("01"));
    EXPECT_EQ(codes.last(), QStringLiteral("37"));
    EXPECT_EQ(unionTerritories,
              (QStringList{QStringLiteral("04"), QStringLiteral("07"), QStringLiteral("25"), QStringLiteral("26"),
                           QStringLiteral("31"), QStringLiteral("34"), QStringLiteral("35")}));

    EXPECT_EQ(gstCode("C1"), QStringLiteral("27"));
    EXPECT_EQ(gstCode("C2"), QStringLiteral("36")) << "TELA... read as TELANGANA";
    EXPECT_EQ(gstCode("C3"), QString());
    EXPECT_EQ(gstCode("C5"), QStringLiteral("24")) << "a code once given stays";
    EXPECT_EQ(gstCode("C6"), QStringLiteral("35"));

    const QString file = folder.filePath(QStringLiteral("GST.CSV"));
    EXPECT_EQ(opened.paths, QStringList{file});
    // C1, C2 and C6 have just been given codes and C5 had one, so they are absent. ACC1 is not
    // filed by this test but comes with the fixture. The name of C3 is quoted for its comma and
    // its inner quotes are doubled.
    EXPECT_EQ(test::read(file), QByteArray("Code,Name,Pin Code,GROUPCODE\r\n"
                                           "ACC1,Account ACC1,,\r\n"
                                           "C3,\"Sunil, Mehta & \"\"Co\"\"\",999999,\r\n"
                                           "C4,No Pin,,\r\n"));

    // Run again on a state master the firm keeps: its rows stay as they are.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE CODE <> '27'").arg(table("GSTSTATEMST")));
    const masters::GstStateSetup again = masters::setupGstStates(session, folder.path());
    EXPECT_TRUE(again.refusal.isEmpty());
    // Only 27 was left in the table, so a count of 1 instead of 36 shows that a table with rows is
    // not topped up.
    EXPECT_EQ(count("GSTSTATEMST"), 1);
}

}  // namespace
