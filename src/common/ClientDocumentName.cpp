/*
 * Turns a client code into a document name and back, and refuses sets of codes that a case-folding
 * folder could not keep apart. Writing and reading share the "{code}" mark, so a form and its
 * pattern must both spell it so. The twin check compares case-folded codes; the overloads differ
 * only in where the codes come from.
 */
#include "ClientDocumentName.h"

#include "platform/files/FileNames.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace velto {

namespace {
const QString kCode = QStringLiteral("{code}");
}  // namespace

QString clientDocumentName(const QString& form, const QString& code, QString* why) {
    const QString reason = files::whyNoFileName(code, QStringLiteral("the client code"));
    if (why)
        *why = reason;
    if (!reason.isEmpty())
        return {};
    QString name = form;
    return name.replace(kCode, code);
}

QString clientCodeOfName(const QString& pattern, const QString& fileName, Qt::CaseSensitivity fixedText) {
    QString anchored = QRegularExpression::anchoredPattern(pattern);
    // Replaced after anchoring, so the group lies inside the whole-name match. It takes one
    // character or more, underscores included: with "{code}_note\.pdf", "AB01_X_note.pdf" gives
    // "AB01_X".
    anchored.replace(kCode, QStringLiteral("(?<code>.+)"));
    const QRegularExpression form(anchored, fixedText == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                                             : QRegularExpression::NoPatternOption);
    return form.match(fileName).captured(QStringLiteral("code"));
}

QString caseTwinRefusal(const QStringList& codes) {
    QHash<QString, QString> byFolded;
    for (const QString& code : codes) {
        const QString folded = code.toCaseFolded();
        const auto seen = byFolded.constFind(folded);
        if (seen == byFolded.constEnd()) {
            byFolded.insert(folded, code);
        } else if (*seen != code) {
            // The same code twice is no twin; "ab01" beside "AB01" is. The pair is put in order so
            // that the text does not depend on which came first.
            const auto [first, second] = std::minmax(*seen, code);
            return QStringLiteral(
                       "The client codes %1 and %2 differ only in case: one's documents would be taken for the "
                       "other's.")
                .arg(first, second);
        }
    }
    return {};
}

QString caseTwinRefusal(const Session& s, const QString& client) {
    QString sql = QStringLiteral("SELECT PAR_CODE FROM %1").arg(s.table(tables::CUPARTYMST));
    db::Params params;
    if (!client.isEmpty()) {
        sql += QStringLiteral(" WHERE UPPER(PAR_CODE) = UPPER(?)");
        params.add(client);
    }
    // The client himself is among them, saved or not yet.
    QStringList codes;
    if (!client.isEmpty())
        codes << client;
    auto q = s.db().query(sql, params);
    while (q.next())
        codes << q.text(0);
    // Sorted so that, of several pairs, the same one is named whatever order the rows came in.
    codes.sort();
    return caseTwinRefusal(codes);
}

// Takes its own copy, so sorting leaves the order of the caller's list alone.
void refuseCaseTwins(QStringList codes) {
    codes.sort();
    if (const QString twins = caseTwinRefusal(codes); !twins.isEmpty())
        throw std::runtime_error(twins.toStdString());
}

}  // namespace velto
