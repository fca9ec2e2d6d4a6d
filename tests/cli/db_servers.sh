# Private PostgreSQL and MariaDB servers for the tests of data lists on database servers, sourced
# by test_db_servers.sh and bench/db_server_pages.sh. Each server keeps its data and socket
# under DB_WORK (a temporary folder), listens on the loopback only, on a free port, and is
# stopped by db_servers_stop. The distribution's own services are never touched.
# Both have the user "quill" with password "$DB_PASSWORD" and the database "labels".

DB_PASSWORD="s3cret-라벨"
PG_BIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"

free_port() {
    /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

# PostgreSQL refuses to run as root: its folder belongs to a user without a login, "nobody".
pg_start() {
    PG_DIR="$DB_WORK/pg"
    PG_PORT="$(free_port)"
    mkdir -p "$PG_DIR/data" "$PG_DIR/sock"
    printf '%s\n' "$DB_PASSWORD" >"$PG_DIR/pw"
    chown -R nobody "$PG_DIR"
    chmod 755 "$DB_WORK"
    runuser -u nobody -- "$PG_BIN/initdb" -D "$PG_DIR/data" -U quill --pwfile="$PG_DIR/pw" \
        --auth-local=trust --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$PG_DIR/initdb.log" 2>&1 || return 1
    runuser -u nobody -- "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/log" -w -t 60 \
        -o "-h 127.0.0.1 -p $PG_PORT -k $PG_DIR/sock -c fsync=off" start >/dev/null || return 1
    runuser -u nobody -- "$PG_BIN/createdb" -h "$PG_DIR/sock" -p "$PG_PORT" -U quill labels
}

pg_sql() { # pg_sql [PSQL OPTION...] < SQL
    runuser -u nobody -- "$PG_BIN/psql" -q -v ON_ERROR_STOP=1 -h "$PG_DIR/sock" -p "$PG_PORT" -U quill "$@" labels
}

pg_stop() {
    [ -n "${PG_DIR:-}" ] && [ -f "$PG_DIR/data/postmaster.pid" ] &&
        runuser -u nobody -- "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m immediate -w stop >/dev/null 2>&1
    return 0
}

my_start() {
    MY_DIR="$DB_WORK/my"
    MY_PORT="$(free_port)"
    mkdir -p "$MY_DIR"
    mariadb-install-db --no-defaults --datadir="$MY_DIR/data" --user=root --skip-test-db \
        --auth-root-authentication-method=normal >"$MY_DIR/install.log" 2>&1 || return 1
    mariadbd --no-defaults --datadir="$MY_DIR/data" --socket="$MY_DIR/sock" --port="$MY_PORT" \
        --bind-address=127.0.0.1 --user=root --pid-file="$MY_DIR/pid" --skip-log-bin \
        --log-error="$MY_DIR/log" --character-set-server=utf8mb4 >/dev/null 2>&1 &
    MY_PID=$!
    for _ in $(seq 1 120); do
        mariadb --no-defaults -S "$MY_DIR/sock" -u root -e 'SELECT 1' >/dev/null 2>&1 && break
        sleep 0.5
    done
    mariadb --no-defaults -S "$MY_DIR/sock" -u root <<SQL
CREATE DATABASE labels CHARACTER SET utf8mb4;
CREATE USER 'quill'@'127.0.0.1' IDENTIFIED BY '$DB_PASSWORD';
CREATE USER 'quill'@'localhost' IDENTIFIED BY '$DB_PASSWORD';
GRANT ALL ON labels.* TO 'quill'@'127.0.0.1';
GRANT ALL ON labels.* TO 'quill'@'localhost';
SQL
}

my_sql() { # my_sql [MARIADB OPTION...] < SQL
    mariadb --no-defaults -S "$MY_DIR/sock" -u root --default-character-set=utf8mb4 "$@" labels
}

my_stop() {
    if [ -n "${MY_PID:-}" ] && kill -0 "$MY_PID" 2>/dev/null; then
        kill -9 "$MY_PID" 2>/dev/null
        wait "$MY_PID" 2>/dev/null
    fi
    return 0
}

db_servers_stop() {
    pg_stop
    my_stop
}

# A table of ROWS Korean addresses (id, name, address, zip) as SQL both servers take.
address_rows_sql() { # address_rows_sql TABLE ROWS
    /usr/bin/python3 - "$1" "$2" <<'PY'
import sys
table, rows = sys.argv[1], int(sys.argv[2])
cities = ["서울특별시 종로구", "부산광역시 해운대구", "대구광역시 수성구", "인천광역시 연수구", "광주광역시 북구"]
roads = ["세종대로", "해운대해변로", "달구벌대로", "컨벤시아대로", "첨단과기로"]
names = ["김민준", "이서연", "박지호", "최수아", "정예준", "강하윤", "조도윤", "윤지우"]
print(f"CREATE TABLE {table} (id INTEGER PRIMARY KEY, name VARCHAR(40), address VARCHAR(200), zip VARCHAR(5));")
batch = []
for i in range(1, rows + 1):
    address = f"{cities[i % 5]} {roads[i % 5]} {i}길 {i % 97 + 1}"
    batch.append(f"({i}, '{names[i % 8]}{i}', '{address}', '{10000 + i % 89999:05d}')")
    if len(batch) == 1000 or i == rows:
        print(f"INSERT INTO {table} VALUES " + ",".join(batch) + ";")
        batch = []
PY
}
