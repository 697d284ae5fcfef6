#include "MenuRights.h"

namespace velto {

MenuFlags menuFlags(const QString& sectype) {
    MenuFlags flags{};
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

MenuRights readMenuRights(const Session& s) {
    MenuRights rights;
    // Ids are stored in upper case, but rows keyed by hand in older
    // installations need not be.
    auto q = s.db().query(QStringLiteral("SELECT MNUNAME, SECTYPE FROM %1 WHERE UPPER(USERID) = UPPER(?)")
                              .arg(s.table(tables::CUMNUFILE)),
                          {s.vars.loginUserId});
    while (q.next())
        if (!rights.contains(q.text(0)))
            rights.insert(q.text(0), q.text(1));
    return rights;
}

bool isLocked(const MenuRights& rights, const QString& caption) { return menuFlags(rights.value(caption))[FullLock]; }

bool GetMenuRights(Session& s, const QString& caption) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT SECTYPE FROM %1 WHERE MNUNAME = ? AND USERID = ?").arg(s.table(tables::CUMNUFILE)),
        {caption, s.vars.loginUserId});
    if (row && !row->text(0).isEmpty())
        s.vars.menuLocked = menuFlags(row->text(0))[FullLock];
    return s.vars.menuLocked;
}

}  // namespace velto
