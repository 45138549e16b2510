# shellcheck shell=bash
# A throwaway PostgreSQL cluster on loopback. It shares nothing with a server that the machine may be running.

# The server refuses to run as root, and its own user may be unable to enter the checkout.
in_cluster() {
    local as_owner=()
    ((EUID != 0)) || as_owner=(setpriv --reuid=postgres --regid=postgres --clear-groups)
    (cd "$cluster" && "${as_owner[@]}" "$postgres_bin/$1" "${@:2}")
}

stop_postgres() {
    local data
    for data in standby data; do
        [[ ! -f $cluster/$data/postmaster.pid ]] || in_cluster pg_ctl stop --silent -D "$data" --mode=immediate || true
    done
    rm -rf "$cluster"
}

# Starts it, points PGHOST, PGPORT and PGUSER at it, and removes it when the script ends.
start_postgres() {
    local initdb port
    initdb=$(command -v initdb || printf '%s\n' /usr/lib/postgresql/*/bin/initdb | sort -V | tail -1)
    [[ -x $initdb ]] || fail "PostgreSQL's initdb was not found."
    # Where its other programs are too, when it is linked from elsewhere.
    postgres_bin=$(dirname "$(readlink -f "$initdb")")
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

    start_on_a_free_port data log || fail "The test server did not start."
    export PGHOST=127.0.0.1 PGPORT=$port PGUSER=postgres
    start_standby
}

# Starts the cluster in the directory $1, logging to $2, and leaves its port in `port`.
start_on_a_free_port() {
    # Only binding a port shows that it is free.
    for port in $(shuf -i 20000-32000 -n 5); do
        ! in_cluster pg_ctl start --silent --wait -D "$1" --log="$2" -o "-p $port" || return 0
    done
    cat "$cluster/$2" >&2
    return 1
}

# A standby of the server, which holds the empty database standby_office and takes no write; CYHOPL_STANDBY_PORT
# points at it. It is made from a copy of the fresh server and follows it no further, so the tests' writes cost it
# nothing.
start_standby() {
    local port
    in_cluster createdb --host=127.0.0.1 --port="$PGPORT" --username=postgres --template=template0 standby_office
    in_cluster pg_basebackup --host=127.0.0.1 --port="$PGPORT" --username=postgres --pgdata=standby \
        --checkpoint=fast --no-sync
    : >"$cluster/standby/standby.signal"
    start_on_a_free_port standby standby-log || fail "The test server's standby did not start."
    export CYHOPL_STANDBY_PORT=$port
}
