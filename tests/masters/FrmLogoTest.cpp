/*
 * Drives the logo screen against a real database and real files, with the dialogs scripted by the
 * fixture. Importing goes from the chosen path through a preview to one stored row, and the tests
 * compare that row byte for byte with the file. Failed imports must leave the earlier row alone,
 * and the last test opens the screen by name through the registry to check the user's rights.
 */
#include "MastersFixture.h"
#include "masters/CompanyLogo.h"
#include "masters/screens/AttachScreens.h"
#include "masters/screens/FrmLogo.h"
#include "platform/db/Identifier.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::masters;

namespace {

class FrmLogoTest : public test::MastersTest {
protected:
    // The paths are members and so are already set when this body writes the two files.
    FrmLogoTest() {
        QImage picture(4, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(png));
        write(text, "not a picture");
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // ASSERT needs a function returning void and leaves just this helper, so the caller
        // carries on after a failure.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // The path must be queued before the first click, which takes it as the picked file; the
    // second click stores it.
    void import(FrmLogo& w, const QString& path) {
        dialogs.files.push_back(path);
        w.Command1->click();
        w.Command2->click();
    }
    // An insert the database refuses, as a full table space or a lost
    // server would.
    void refuseInserts() {
        if (test::testEngine() == db::Engine::Postgres) {
            const QString refuse = db::qualified(owner(), QStringLiteral("REFUSE_LOGO"));
            // Postgres triggers can only call a function, so one is created first in the owner's
            // schema.
            db().execute(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS "
                                        "$$BEGIN RAISE EXCEPTION 'no room for the logo'; END$$")
                             .arg(refuse));
            db().execute(QStringLiteral("CREATE TRIGGER LOGO_REFUSED BEFORE INSERT ON %1 FOR EACH ROW EXECUTE "
                                        "FUNCTION %2()")
                             .arg(table(tables::LOGO), refuse));
        } else {
            // A trigger lives in its table's schema and names the table bare.
            db().execute(QStringLiteral("CREATE TRIGGER %1.LOGO_REFUSED BEFORE INSERT ON LOGO BEGIN "
                                        "SELECT RAISE(ABORT, 'no room for the logo'); END")
                             .arg(table(tables::LOGO).section(QLatin1Char('.'), 0, 0)));
        }
    }

    // Must stay above the two paths: members are initialised in order of declaration and both
    // paths are built from this one.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("logo.png"));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
};

TEST_F(FrmLogoTest, AnImportReplacesTheOneLogoAndAFailureKeepsIt) {
    FrmLogo w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Logo"));
    import(w, png);
    EXPECT_FALSE(w.Picture1->pixmap().isNull()) << "previewed";
    EXPECT_EQ(storedLogo(session), bytesOf(png));

    // Not a picture: the preview refuses it, the import stores its bytes.
    import(w, text);
    EXPECT_EQ(w.Text1->text(), text);
    EXPECT_TRUE(w.Picture1->pixmap().isNull());
    EXPECT_EQ(storedLogo(session), QByteArray("not a picture"));
    EXPECT_EQ(count(tables::LOGO), 1);
    // Three messages for two imports: the second preview complains, yet its import still succeeds.
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Logo is imported successfully.", "Invalid picture", "Logo is imported successfully."}));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);

    // No path, a missing file, then a good picture the database refuses. The refusal has to come
    // last, since its trigger is not dropped again.
    struct Case {
        QString path;
        bool insertRefused;
    } cases[] = {{QString(), false}, {dir.filePath(QStringLiteral("gone.png")), false}, {png, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (c.insertRefused)
            refuseInserts();
        dialogs.messages.clear();
        // Typing the path skips the picker and its preview, so the single message counted below
        // comes from the import.
        w.Text1->setText(c.path);
        w.Command2->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_NE(dialogs.last().text, QStringLiteral("Logo is imported successfully."));
        EXPECT_EQ(storedLogo(session), QByteArray("not a picture")) << "the stored logo stays";
        EXPECT_EQ(count(tables::LOGO), 1);
    }
}

TEST_F(FrmLogoTest, OpensByNameOnlyWhereTheParametersAreUsable) {
    ScreenRegistry registry;
    masters::attachScreens(registry);
    registry.bind(session, nullptr, nullptr);
    QWidget* window = registry.show(QStringLiteral("FrmLogo"), {}, Modality::Modeless);
    ASSERT_TRUE(qobject_cast<FrmLogo*>(window));
    delete window;  // gone, so the next show makes one anew
    // Added between the two shows, this row for the user is what turns the second into a refusal
    // with a null window.
    insert(tables::CUMNUFILE, {{"USERID", "ADMIN"}, {"MNUNAME", "Parameters"}, {"SECTYPE", "10000"}});
    EXPECT_EQ(registry.show(QStringLiteral("FrmLogo"), {}, Modality::Modeless), nullptr);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("You are not Authorised to use Logo!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
}

}  // namespace
