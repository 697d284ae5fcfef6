#pragma once

#include "common/Session.h"

#include <optional>

namespace velto::clients {

// A standard remark of the catalogue (CUREMARKMST): its number, typed by
// the user, and its text.
struct StandardRemark {
    QString number, text;
};

class RemarkCatalogue {
public:
    explicit RemarkCatalogue(const Session& s) : s_(s) {}

    // By number; with `number` given only that entry (the whole number, so
    // "1" is not 10).
    QList<StandardRemark> list(const QString& number = {}) const;
    std::optional<StandardRemark> find(const QString& number) const;
    // False when the number is taken already; nothing is written then.
    bool add(const StandardRemark& remark) const;
    // False when no entry has the number. Client remarks keep their copy.
    bool remove(const QString& number) const;

private:
    const Session& s_;
};

// A remark recorded against a client (CUREMARK_DETAIL): a standard remark
// with a copy of its text, a day and a free note. `id` is the row's identity.
struct ClientRemark {
    qint64 id = 0;
    QString client, clientName;
    QDate day;
    QString number, text, note;
};

class ClientRemarks {
public:
    explicit ClientRemarks(const Session& s) : s_(s) {}

    // By day; every client's when `client` is empty.
    QList<ClientRemark> list(const QString& client) const;
    std::optional<ClientRemark> find(qint64 id) const;
    // False when the client has that remark number on that day already.
    bool add(const ClientRemark& remark) const;
    // False when no remark of the client, day and number was there.
    bool remove(const QString& client, const QDate& day, const QString& number) const;

private:
    const Session& s_;
};

// The remark number as the database compares it; none when the text is no
// whole number.
std::optional<qint64> remarkNumber(const QString& text);

}  // namespace velto::clients
