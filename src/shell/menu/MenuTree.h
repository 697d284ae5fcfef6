#pragma once

#include <QStringList>
#include <span>

namespace velto::shell {

// How a menu entry or a toolbar button shows what it opens.
enum class Show {
    None,      // opens nothing
    Modeless,  // a window of its own beside the main window
    Modal,     // blocks the main window until it closes
    Child,     // a child window inside the main window
    Action,    // runs an action in place (log-out, "Start Updation")
};

// One entry of the main menu. The entries stand in the order the window
// defines them, depth first: the menu rights number the items of a top menu
// by that order and store them by caption, so order and captions are data.
struct MenuEntry {
    int level = 0;                  // 0: top menu or "&Exit"; 1: item of a top menu; 2: item of a submenu
    const char* name = nullptr;     // object name
    const char* caption = nullptr;  // as defined: "&" marks the access key, "&&" shows "&"
    const char* opens = nullptr;    // the window (or action) it opens; none for a heading or submenu
    Show show = Show::None;
    bool hidden = false;    // at design; only the start-up shows some
    bool disabled = false;  // at design: greyed whatever the rights say
    char letter = 0;        // rights letter of a top menu
    int widthTwips = 0;     // width the window gets before it is shown
    // Customer switch: `variant` opens instead when the company name matches
    // one of `variantPatterns` ("QUTA*|COR*").
    const char* variant = nullptr;
    const char* variantPatterns = nullptr;

    constexpr MenuEntry hiddenAtDesign() const {
        MenuEntry e = *this;
        e.hidden = true;
        return e;
    }
    constexpr MenuEntry disabledAtDesign() const {
        MenuEntry e = *this;
        e.disabled = true;
        return e;
    }
    constexpr MenuEntry orWhenCompany(const char* patterns, const char* window) const {
        MenuEntry e = *this;
        e.variantPatterns = patterns;
        e.variant = window;
        return e;
    }
    constexpr MenuEntry withWidth(int twips) const {
        MenuEntry e = *this;
        e.widthTwips = twips;
        return e;
    }

    bool isTop() const { return level == 0; }
    QString captionText() const { return QString::fromLatin1(caption); }
    QStringList variantPatternList() const;
};

// The main menu, top menus and "&Exit" included, in the window's order.
std::span<const MenuEntry> menuTree();
// The entry of an object name; nullptr for none.
const MenuEntry* menuEntry(const QString& name);

// The toolbar's eight buttons, index 1 first.
struct ToolbarButton {
    const char* caption;
    const char* toolTip;
    const char* opens;
    Show show;
};
std::span<const ToolbarButton> toolbarButtons();

// The action of "&Exit" and "LOG OUT".
inline constexpr const char* kLogOutAction = "exit";

}  // namespace velto::shell
