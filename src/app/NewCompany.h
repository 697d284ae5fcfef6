#pragma once

#include "schema/CompanySetup.h"
#include "utilities/QueryBuilder.h"

namespace velto::app {

// A company to make and list in "dblist.dbl".
struct NewCompany {
    QString listName;    // its name in the list
    QString dataSource;  // as the list names it
    schema::CompanySetup setup;
};

// Why `company` cannot be made, checked before anything is made: its first
// administrator as user maintenance checks a user (the id's width, the
// password policy), every value against its column, the list's fields.
// Empty when it can.
QString newCompanyRefusal(const NewCompany& company);

// Makes the company and lists it once, after checking it (see
// newCompanyRefusal) and that the list can be written: nothing is made when
// either fails. A creation that was stopped part-way is finished; a company
// that was made but never listed is listed. On a server, the administrative
// account then makes the company's query builder log-on (see
// utilities::provideQueryLogOn). Answers what was done, for the person
// making it. Throws std::exception with a message for that person.
QString createListedCompany(const QString& applicationFolder, const NewCompany& company);

// The administrative account of the server `source` names, as the
// credentials file gives it (see shell::administrativeLogOn).
utilities::AdministrativeLogOn administrativeLogOn(const db::DataSource& source);

// Whether the company of `dataSource` (an embedded folder or a server) and
// `owner` is complete. Connects as the company's creation does.
bool companyReady(const QString& applicationFolder, const QString& dataSource, const QString& owner);

}  // namespace velto::app
