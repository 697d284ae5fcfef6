/*
 * Scans the program's .cpp files for names written as literals in opening calls and tries each
 * against the registry of attached screens. A name passes when the registry holds it as a window
 * or an action, or when opening it gives the not-available message. The list comes from the source
 * text, so a new call of a matched form is covered without editing the test.
 */
#include "ScriptedDialogs.h"
#include "TestPaths.h"
#include "app/AttachScreens.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// Every window, drill-down and action that some window of the program opens
// by a name written in its source (the menu's own names are greyed by the
// menu while nothing is attached under them).
QSet<QString> namesOpenedInTheSources() {
    // The first group takes the literal after open, show or call on an object, the second the one
    // after openByName. A name passed in a variable matches neither.
    static const QRegularExpression call(QStringLiteral(
        R"re((?:\.|->)(?:open|show|call)\(\s*QStringLiteral\("([^"]+)"\)|openByName\(QStringLiteral\("([^"]+)"\))re"));
    QSet<QString> names;
    QDirIterator files(test::sourcePath(QStringLiteral("src")), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = call.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            // Only one alternative takes part in a match, so the other group is empty.
            names.insert(match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
        }
    }
    return names;
}

}  // namespace

TEST(RegistryNamesTest, EveryNameTheProgramOpensIsAttachedOrSaysItIsNotAvailable) {
    const QSet<QString> names = namesOpenedInTheSources();
    // A scan that found nothing would let the loop below pass without checking a name.
    ASSERT_GE(names.size(), 10) << "the scan of the sources found what windows open by name";

    Session session;
    ScreenRegistry registry = app::attachedScreens();
    registry.bind(session, nullptr, nullptr);
    test::ScriptedDialogs dialogs;
    for (const QString& name : names) {
        if (registry.hasWindow(name) || registry.hasAction(name))
            continue;
        dialogs.messages.clear();
        registry.open(name);
        registry.show(name);
        registry.call(name);
        // Open, show and call must each answer with one message, hence three for a name.
        ASSERT_EQ(dialogs.messages.size(), 3u) << name.toStdString();
        for (const ui::Message& m : dialogs.messages)
            EXPECT_EQ(m.text, name + QStringLiteral(": not available in this version")) << name.toStdString();
    }
}
