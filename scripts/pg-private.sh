#!/usr/bin/env bash
# A private PostgreSQL cluster for the test suite: its own data folder and Unix
# socket under one temporary folder, run as the postgres user, so that nothing
# depends on a server that happens to be running on the machine.
#   pg-private.sh start <dir> [name=value...]   prints the connection settings to source
#                                              (the application and administrative
#                                              accounts); the settings given override the server's
#   pg-private.sh new <dir>        a second server, as new: its administrator's account alone
#   pg-private.sh shutdown <dir>   begins a smart shutdown and returns at once: the server
#                                  refuses new sessions until its last one has ended
#   pg-private.sh stop <dir>
set -euo pipefail
cmd=${1:?start, new, shutdown or stop}; dir=${2:?folder}
settings=""
for setting in "${@:3}"; do settings+=" -c $setting"; done
bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
# As root the server runs as the postgres user; anyone else runs it as themselves.
as_pg() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
server_user=$( [ "$(id -u)" -eq 0 ] && echo postgres || id -un )

# initdb, the password log-on of every client but the server's own account,
# and the server started on its socket in <dir>.
start_server() {
  mkdir -p "$dir"
  [ "$(id -u)" -ne 0 ] || chown postgres: "$dir"
  chmod 0755 "$dir"
  as_pg "$bindir/initdb" -D "$dir/data" -U "$server_user" --auth-local=peer --auth-host=reject \
        --encoding=UTF8 --locale=C.UTF-8 >"$dir/initdb.log"
  # Every client but the server's own account logs on with a password, as the program does.
  cat >"$dir/data/pg_hba.conf" <<HBA
local all $server_user peer
local all all scram-sha-256
HBA
  as_pg "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w start \
        -o "-k $dir -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200$settings" >/dev/null
}
new_password() { head -c 18 /dev/urandom | base64 | tr -d '/+='; }
sql() { as_pg "$bindir/psql" -h "$dir" -U "$server_user" -d postgres -v ON_ERROR_STOP=1 -q "$@"; }

case "$cmd" in
start)
  # As a site's administrator sets a server up (docs/admin/postgresql.md):
  # the application account logs on and owns the company databases, and may
  # make neither databases nor roles; the administrative account makes the
  # databases (it takes the application account's rights to drop them again
  # and end their sessions) and the query builder's roles.
  start_server
  password=$(new_password)
  admin_password=$(new_password)
  sql -c "CREATE ROLE velto LOGIN PASSWORD '$password'" \
      -c "CREATE ROLE velto_admin LOGIN CREATEDB CREATEROLE PASSWORD '$admin_password'" \
      -c "GRANT velto TO velto_admin" -c "GRANT pg_signal_backend TO velto_admin"
  echo "export VELTO_TEST_PG='postgresql://velto@/postgres?host=$dir'"
  echo "export VELTO_TEST_PG_PASSWORD='$password'"
  echo "export VELTO_TEST_PG_ADMIN='velto_admin'"
  echo "export VELTO_TEST_PG_ADMIN_PASSWORD='$admin_password'"
  ;;
new)
  # A server as a site finds a new one: its administrator alone, a superuser
  # who logs on with a password as the postgres account does on a site's
  # server; the application and administrative accounts are the restore's
  # to make.
  start_server
  password=$(new_password)
  sql -c "CREATE ROLE velto_dba LOGIN SUPERUSER PASSWORD '$password'"
  echo "export VELTO_TEST_PG_NEW='postgresql://velto_dba@/postgres?host=$dir'"
  echo "export VELTO_TEST_PG_NEW_PASSWORD='$password'"
  ;;
shutdown)
  as_pg "$bindir/pg_ctl" -D "$dir/data" -m smart -W stop >/dev/null
  ;;
stop)
  [ -d "$dir/data" ] && as_pg "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
  ;;
*) echo "unknown command $cmd" >&2; exit 2 ;;
esac
