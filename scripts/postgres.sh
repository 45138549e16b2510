# shellcheck shell=bash
# A throwaway PostgreSQL cluster on loopback. It shares nothing with a server that the machine may be running.

# The server refuses to run as root, and its own user may be unable to enter the checkout.
in_cluster() {
    local as_owner=()
    ((EUID != 0)) || as_owner=(setpriv --reuid=postgres --regid=postgres --clear-groups)
    (cd "$cluster" && "${as_owner[@]}" "$postgres_bin/$1" "${@:2}")
}

stop_postgres() {
    [[ ! -f $cluster/data/postmaster.pid ]] || in_cluster pg_ctl stop --silent -D data --mode=immediate || true
    rm -rf "$cluster"
}

# Starts it, points PGHOST, PGPORT and PGUSER at it, and removes it when the script ends.
start_postgres() {
    local initdb port
    initdb=$(command -v initdb || printf '%s\n' /usr/lib/postgresql/*/bin/initdb | sort -V | tail -1)
    [[ -x $initdb ]] || fail "PostgreSQL's initdb was not found."
    postgres_bin=$(dirname "$initdb")
    unset "${!PG@}"

    cluster=$(mktemp -d /tmp/cyhopl-postgres.XXXXXX)
    trap stop_postgres EXIT
    trap 'exit 130' INT TERM HUP
    ((EUID != 0)) || chown postgres "$cluster"

    in_cluster initdb -D data --username=postgres --auth=trust --encoding=UTF8 --locale=C.UTF-8 --no-sync >/dev/null
    cat >>"$cluster/data/postgresql.conf" <<SETTINGS
listen_addresses = '127.0.0.1'
unix_socket_directories = ''
max_connections = 300
fsync = off
synchronous_commit = off
full_page_writes = off
SETTINGS

    # Only binding a port shows that it is free.
    for port in $(shuf -i 20000-32000 -n 5); do
        if in_cluster pg_ctl start --silent --wait -D data --log=log -o "-p $port"; then
            export PGHOST=127.0.0.1 PGPORT=$port PGUSER=postgres
            return
        fi
    done
    cat "$cluster/log" >&2
    fail "The test server did not start."
}
