# The Debian package (cpack in the build folder) as Debian builds its own:
# the program, its manual page and desktop entry, the staff's and the
# administrator's manual, the changelog and the copyright file, and the
# libraries it runs on by the versions dpkg-shlibdeps reads from them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velto)
set(CPACK_PACKAGE_VENDOR "Velto")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Back office of a currency derivatives trading and clearing member")
set(CPACK_PACKAGE_DESCRIPTION
    "Velto keeps the books of a member of the Indian exchanges' currency
derivatives segments: it imports the exchanges' and clearing corporations'
daily files, prices brokerage, posts bills and charges to the clients'
ledgers, writes contract notes, keeps vouchers, books, margins and tax
registers, and runs the day unattended as a batch. Its companies live in
SQLite files or on a PostgreSQL server.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package carries the program without its debug information.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A role address of the project, never a person's; a vendor building the
# package for its sites names its own.
set(VELTO_PACKAGE_MAINTAINER "Velto packaging <packaging@velto.example>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELTO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the program links, with their versions, from dpkg-shlibdeps.
# What it opens at run time is named by hand: Qt's SQLite and PostgreSQL
# drivers, and the font the reports are laid out in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6sql6-psql, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "postgresql-client")

set(velto_doc ${CMAKE_INSTALL_DATADIR}/doc/velto)
set(velto_packaging ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${velto_packaging})

# Compressed as Debian compresses them: the most, without a time stamp.
function(velto_gzip source target)
  execute_process(COMMAND gzip -9 -n -c ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

# The changelog of a package that is its own upstream: this version's part of
# CHANGELOG.md in Debian's layout, dated by the commit that set the version
# (SOURCE_DATE_EPOCH when it is given; the configure time only for sources
# without their history), so that two builds of one commit are the same.
file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG.md changes)
string(FIND "${changes}" "\n## ${PROJECT_VERSION}\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "CHANGELOG.md has no part for version ${PROJECT_VERSION}")
endif()
string(LENGTH "\n## ${PROJECT_VERSION}\n" heading)
math(EXPR start "${start} + ${heading}")
string(SUBSTRING "${changes}" ${start} -1 changes)
string(FIND "${changes}" "\n## " end)
string(SUBSTRING "${changes}" 0 ${end} changes)
string(STRIP "${changes}" changes)
string(REPLACE "\n  " "\n    " changes "\n${changes}")
string(REPLACE "\n- " "\n  * " changes "${changes}")
string(REGEX REPLACE "\n([^ \n])" "\n  \\1" changes "${changes}")
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct "-Gproject\\(Velto VERSION" -- CMakeLists.txt
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE version_commit_time
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_failed)
  if(NOT git_failed AND version_commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${version_commit_time})
  endif()
endif()
string(TIMESTAMP packaged "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${velto_packaging}/changelog
     "velto (${PROJECT_VERSION}) stable; urgency=medium\n${changes}\n\n"
     "  Earlier versions: CHANGELOG.md beside this file.\n\n"
     " -- ${VELTO_PACKAGE_MAINTAINER}  ${packaged}\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
velto_gzip(${velto_packaging}/changelog ${velto_packaging}/changelog.gz)
velto_gzip(${PROJECT_SOURCE_DIR}/src/app/velto.1 ${velto_packaging}/velto.1.gz)

# The site's README, not the developers': it points into the manual the
# package carries.
install(FILES ${velto_packaging}/changelog.gz ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
        ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${velto_doc})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/README.site.md DESTINATION ${velto_doc} RENAME README.md)
install(FILES ${velto_packaging}/velto.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The manual of the staff and of the administrator; the developers' part
# stays with the sources.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/user ${PROJECT_SOURCE_DIR}/docs/admin DESTINATION ${velto_doc}/docs)
include(CPack)
