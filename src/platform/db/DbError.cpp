#include "DbError.h"

namespace velto::db {

DbError::DbError(QString code, QString message, QString statement)
    : std::runtime_error((code + QStringLiteral(": ") + message).toStdString()),
      code_(std::move(code)),
      message_(std::move(message)),
      statement_(std::move(statement)) {}

IdentifierError::IdentifierError(const QString& what) : std::invalid_argument(what.toStdString()) {}

QString errorDescription(const std::exception& error) {
    if (const auto* e = dynamic_cast<const DbError*>(&error))
        return e->text();
    return QString::fromStdString(error.what());
}

}  // namespace velto::db
