/*
 * Decodes SECTYPE text into flags and back, and answers from one user's CUMNUFILE rows whether a
 * caption is locked. readMenuRights loads the rows through add, which keeps the first row per
 * caption and indexes top menus by letter. isLocked then checks the caption's own full lock, and
 * after it that of its top menu.
 */
#include "MenuRights.h"

namespace velto {

MenuFlags menuFlags(const QString& sectype) {
    MenuFlags flags{};
    // The size test lets short text through: "01" sets View alone, and empty text sets nothing.
    // Anything but '1' is clear, and characters past the fifth are ignored.
    for (int i = 0; i < static_cast<int>(flags.size()); ++i)
        flags[i] = i < sectype.size() && sectype[i] == QLatin1Char('1');
    return flags;
}

QString sectype(const MenuFlags& flags) {
    QString text;
    for (bool flag : flags)
        text += flag ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString defaultRights(const QString& userLevel) {
    return userLevel == QLatin1String("00") ? sectype({false, true, true, true, true})
                                            : sectype({true, false, false, false, false});
}

MenuRights::MenuRights(std::initializer_list<std::pair<QString, QString>> sectypes) {
    for (const auto& [caption, sectype] : sectypes)
        add(caption, sectype);
}

void MenuRights::add(const QString& caption, const QString& sectype, const QString& mnuid) {
    // A repeated caption is dropped whole, its menu letter included.
    if (rows_.contains(caption))
        return;
    rows_.insert(caption, {sectype, mnuid});
    // A top menu's row carries its letter alone.
    if (mnuid.size() == 1)
        topMenus_.insert(mnuid.at(0).toUpper(), caption);
}

QString MenuRights::sectypeOf(const QString& caption) const {
    const auto row = rows_.constFind(caption);
    return row == rows_.cend() ? missing_ : row->sectype;
}

bool MenuRights::ownLock(const QString& caption) const { return menuFlags(sectypeOf(caption))[FullLock]; }

QString MenuRights::topMenuOf(const QString& caption) const {
    const QString mnuid = rows_.value(caption).mnuid;
    // One letter is a top menu itself, and an empty id names no parent.
    if (mnuid.size() < 2)
        return {};
    return topMenus_.value(mnuid.at(0).toUpper());
}

bool MenuRights::isLocked(const QString& caption, const QString& topMenu) const {
    if (ownLock(caption))
        return true;
    const QString top = topMenu.isEmpty() ? topMenuOf(caption) : topMenu;
    // A top menu without a row is judged by missing_ too, so "10000" there locks its items.
    return !top.isEmpty() && top != caption && ownLock(top);
}

MenuRights readMenuRights(const Session& s, const QString& userId, const QString& missing) {
    MenuRights rights;
    rights.missing_ = missing;
    // Ids are stored in upper case, but rows keyed by hand in older
    // installations need not be.
    auto q = s.db().query(QStringLiteral("SELECT MNUNAME, SECTYPE, MNUID FROM %1 WHERE UPPER(USERID) = UPPER(?)")
                              .arg(s.table(tables::CUMNUFILE)),
                          {userId});
    // MNUID is trimmed because its length tells a top menu from an item.
    while (q.next())
        rights.add(q.text(0), q.text(1), q.text(2).trimmed());
    return rights;
}

MenuRights readMenuRights(const Session& s) { return readMenuRights(s, s.vars.loginUserId, {}); }

}  // namespace velto
