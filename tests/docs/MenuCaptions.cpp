// Prints the main menu's enabled entries, one a line, as the clerk reads
// them: the captions from the top menu down, joined by " > ", without their
// access keys ("Mar&gin" > "SPAN" is "Margin > SPAN"). The manual's check
// (scripts/doclinks) holds the manual against this list, so that an entry
// the program offers is never left out of the pages.
#include "app/AttachScreens.h"
#include "shell/Main.h"
#include "shell/menu/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextStream>

using namespace velto;
using namespace velto::shell;

namespace {

// A caption as the menu shows it: "&" marks the access key, "&&" shows "&".
QString shown(const MenuEntry& entry) {
    QString text;
    const QString caption = entry.captionText();
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text.trimmed();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;  // an application folder of its own: no company is opened
    Main main(folder.path(), app::attachedScreens());
    MainMenu& menu = main.menu();
    // Entries the start-up shows to some firms only count as shown.
    menu.setAccountsInSysadm(false);
    menu.setOptionMtmPostingVisible(true);

    QTextStream out(stdout);
    QStringList path;
    for (const MenuEntry& entry : menuTree()) {
        path.resize(entry.level);
        path.append(shown(entry));
        const QAction* action = menu.item(QLatin1String(entry.name));
        if (!action->menu() && action->isEnabled() && action->isVisible())
            out << path.join(QStringLiteral(" > ")) << '\n';
    }
    return 0;
}
