/*
 * Opens windows by name through a registry, checks what they answer, and runs actions that stand
 * alone or belong to a window. The fixture binds a session and attaches one small dialog, which
 * serves both as a modal look-up and as a modeless window. In the modal tests a watcher has to be
 * in place before the call, which returns only once the dialog is answered. Names the registry
 * does not know end in a message that the scripted dialogs record.
 */
#include "Modal.h"
#include "ScriptedDialogs.h"
#include "common/screens/ScreenRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// A look-up as a later subsystem would attach it: starts from the inputs it
// is given and answers whether the user picked a code.
class CodeLookup : public QDialog, public AnsweringScreen {
public:
    explicit CodeLookup(const QVariantMap& inputs) {
        code = new QLineEdit(inputs.value(QStringLiteral("code")).toString(), this);
    }
    ScreenAnswer answer() const override {
        // A dialog that was closed gives the default answer, with nothing picked and no results,
        // even if text was typed into it.
        if (result() != QDialog::Accepted)
            return {};
        return {true, {{QStringLiteral("code"), code->text()}}};
    }
    QLineEdit* code;
};

class ScreenRegistryTest : public ::testing::Test {
protected:
    ScreenRegistryTest() {
        registry.bind(session, nullptr, nullptr);
        registry.attach(QStringLiteral("CodeLookup"),
                        [](Session&, const QVariantMap& inputs) { return new CodeLookup(inputs); });
    }
    // Answers the look-up once it shows: types `typed` and picks, or closes it.
    [[nodiscard]] static test::ModalWatch answerWith(const QString& typed, bool pick) {
        // Both values are captured by copy, because the callback runs after this function has
        // returned and `typed` is a reference.
        return test::onModal<CodeLookup>([typed, pick](CodeLookup& lookup) {
            lookup.code->setText(lookup.code->text() + typed);
            pick ? lookup.accept() : lookup.reject();
        });
    }

    // Declared before the registry bound to it, so it is destroyed after the registry.
    Session session;
    ScreenRegistry registry;
    test::ScriptedDialogs dialogs;
};

TEST_F(ScreenRegistryTest, AModalLookUpAnswersWhatWasPickedOrNothing) {
    ScreenAnswer picked;
    {
        auto answer = answerWith(QStringLiteral("01"), true);
        picked = registry.open(QStringLiteral("CodeLookup"), {{QStringLiteral("code"), QStringLiteral("CL")}});
    }
    EXPECT_TRUE(picked.picked);
    EXPECT_EQ(picked.results.value(QStringLiteral("code")).toString(), QStringLiteral("CL01"))
        << "started from its input";

    ScreenAnswer closed;
    {
        auto answer = answerWith(QStringLiteral("02"), false);
        // No inputs this time, so the field starts blank and holds "02" when the dialog is
        // rejected.
        closed = registry.open(QStringLiteral("CodeLookup"));
    }
    EXPECT_FALSE(closed.picked);
    EXPECT_TRUE(closed.results.isEmpty());

    const ScreenAnswer missing = registry.open(QStringLiteral("NotBuilt"));
    EXPECT_FALSE(missing.picked);
    EXPECT_FALSE(registry.hasWindow(QStringLiteral("NotBuilt")));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("NotBuilt: not available in this version")})
        << "a window nothing attaches says so rather than opening nothing";
}

TEST_F(ScreenRegistryTest, ActionsRunInPlaceOrOnTheOpenWindow) {
    int updates = 0;
    registry.attachAction(QStringLiteral("StartUpdation"), [&](Session&) { ++updates; });
    registry.call(QStringLiteral("StartUpdation"));
    registry.call(QStringLiteral("NoSuchAction"));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("NoSuchAction: not available in this version")});

    QStringList fetched;
    // The cast relies on the factory attached under this same name making a CodeLookup.
    registry.attachAction(QStringLiteral("CodeLookup"), QStringLiteral("Get Data"),
                          [&](QWidget* window) { fetched << static_cast<CodeLookup*>(window)->code->text(); });
    registry.call(QStringLiteral("CodeLookup"), QStringLiteral("Get Data"));
    EXPECT_TRUE(fetched.isEmpty()) << "nothing while the window is not open";
    QWidget* window = registry.show(QStringLiteral("CodeLookup"), {{QStringLiteral("code"), QStringLiteral("X9")}},
                                    Modality::Modeless);
    ASSERT_TRUE(window);
    // The second call passes no inputs, yet the window keeps its "X9", as the fetch below shows.
    EXPECT_EQ(registry.show(QStringLiteral("CodeLookup"), {}, Modality::Modeless), window)
        << "an open one comes forward";
    registry.call(QStringLiteral("CodeLookup"), QStringLiteral("Get Data"));
    EXPECT_EQ(fetched, QStringList{QStringLiteral("X9")});
    window->close();
}

}  // namespace
