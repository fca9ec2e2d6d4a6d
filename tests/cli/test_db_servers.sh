#!/usr/bin/env bash
# Data lists on database servers: the set-up starts private PostgreSQL and MariaDB servers
# (db_servers.sh: temporary folders, loopback, stopped at the end) holding 10,000 Korean
# addresses, a view of them and a table without a key; the PostgreSQL database is also reached
# through ODBC (a private odbc.ini) when Debian's PostgreSQL ODBC driver is installed. Each list is printed to PDF through
# --label-data URL and its texts read back; a wrong password, a failing query, a read-only table
# and a connection lost while printing end with a clear message, keeping the sheets drawn.
# Arguments: path to quilllabel-cli, tests data directory.
set -u
CLI="$1"
here="$(cd "$(dirname "$0")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: starting private database servers needs root (PostgreSQL runs as user nobody)"
    echo "0 passed, 0 failed"
    exit 0
fi
for tool in pdftotext pdfinfo mariadbd mariadb-install-db; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh --tests)"
        echo "0 passed, 0 failed"
        exit 0
    fi
done
DB_WORK="$(mktemp -d)"
WORK="$DB_WORK/work"
mkdir -p "$WORK"
source "$here/db_servers.sh"
if [ -z "$PG_BIN" ]; then
    echo "SKIP: PostgreSQL is not installed (scripts/install-deps.sh --tests)"
    echo "0 passed, 0 failed"
    exit 0
fi
trap 'db_servers_stop; rm -rf "$DB_WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config" QUILL_DATA_HOME="$WORK/data"
unset QUILL_DB_PASSWORD QUILL_DB_PASSWORD_FILE
passed=0
failed=0

pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL: $*"; }

pg_start || { echo "FAIL: PostgreSQL did not start"; cat "$PG_DIR"/*.log "$PG_DIR/log" 2>/dev/null | tail -20; exit 1; }
my_start || { echo "FAIL: MariaDB did not start"; tail -20 "$MY_DIR/log" "$MY_DIR/install.log"; exit 1; }

# The same lists on both servers: addresses (keyed), a view of the Busan rows, a table without a
# key, and a long keyed table for the lost connection.
setup_sql() {
    address_rows_sql addresses 10000
    echo "CREATE VIEW busan AS SELECT id, name, address FROM addresses WHERE address LIKE '부산%';"
    echo "CREATE TABLE loose (name VARCHAR(40), zip VARCHAR(5));"
    echo "INSERT INTO loose VALUES ('한글이름', '12345'), ('둘째', '54321');"
}
setup_sql | pg_sql || fail "PostgreSQL tables"
setup_sql | my_sql || fail "MariaDB tables"
echo "CREATE TABLE long_list AS SELECT g AS id, '긴목록' || g AS name, '주소 ' || g AS address
      FROM generate_series(1, 300000) g; ALTER TABLE long_list ADD PRIMARY KEY (id);" | pg_sql ||
    fail "PostgreSQL long table"

PG="postgresql://quill@127.0.0.1:$PG_PORT/labels"
MY="mysql://quill@127.0.0.1:$MY_PORT/labels"
# The same PostgreSQL database as an ODBC data source (a name with a space) of a private odbc.ini,
# when Debian's PostgreSQL ODBC driver is installed.
OD=""
odbc_driver=/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so
if [ -f "$odbc_driver" ]; then
    mkdir -p "$WORK/odbc"
    printf '[Quill Labels]\nDriver = %s\nServername = 127.0.0.1\nPort = %s\nDatabase = labels\n' \
        "$odbc_driver" "$PG_PORT" >"$WORK/odbc/odbc.ini"
    export ODBCINI="$WORK/odbc/odbc.ini" ODBCSYSINI="$WORK/odbc"
    OD="odbc://quill@Quill%20Labels"
else
    echo "note: odbc-postgresql is not installed; the ODBC cases are left out"
fi

# A 3 x 7 sheet whose cell holds the fields NAME and ADDRESS (bound without regard to case).
cat >"$WORK/doc.json" <<JSON
{
  "workLabel": {"class": "TZR_WorkLabel", "props": {
      "LabelSize.LabelCode": "T-21", "LabelSize.Columns": 3, "LabelSize.Rows": 7,
      "LabelSize.Width": 2.5, "LabelSize.Height": 1.5, "LabelSize.LeftMargin": 0.2834,
      "LabelSize.TopMargin": 0.5945, "LabelSize.HorizSpace": 0.0984,
      "LabelSize.PageWidth": 8.2677, "LabelSize.PageHeight": 11.6929}},
  "pages": [{"cells": [{"objects": [
      {"class": "TZR_GuideLabel", "props": {"Left": 10, "Top": 10, "Width": 220, "Height": 20,
       "FieldName": "NAME", "Caption": "NAME", "Font.Name": "NanumGothic"}},
      {"class": "TZR_GuideLabel", "props": {"Left": 10, "Top": 40, "Width": 220, "Height": 20,
       "FieldName": "ADDRESS", "Caption": "ADDRESS", "Font.Name": "NanumGothic"}}]}]}]
}
JSON
"$CLI" build "$WORK/doc.json" -o "$WORK/doc.qbl" || fail "document builds"

urlencode() { /usr/bin/python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$1"; }

# Prints URL to PDF and checks the pages, the number of names printed, and the first and last
# label's texts (in drawing order).
#   NAME | URL | PAGES | NAMES | FIRST TEXT | LAST TEXT
QUERY="$(urlencode "SELECT name, address FROM addresses WHERE id <= 30 ORDER BY id DESC")"
while IFS='|' read -r name url pages names first last; do
    [ -n "$name" ] || continue
    [[ "$url" == odbc-missing* ]] && continue
    pdf="$WORK/$name.pdf"
    if ! QUILL_DB_PASSWORD="$DB_PASSWORD" "$CLI" print "$WORK/doc.qbl" --label-data "$url" --pdf "$pdf" \
        >/dev/null 2>"$WORK/err"; then
        fail "$name: print failed: $(head -c 300 "$WORK/err")"
        continue
    fi
    text="$(pdftotext -raw "$pdf" - | tr -s ' \n\f' '  ')"
    got_pages="$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')"
    got_names="$(pdftotext -raw "$pdf" - | tr '\f' '\n' | grep -cE '^(김민준|이서연|박지호|최수아|정예준|강하윤|조도윤|윤지우)[0-9]+$')"
    if [ "$got_pages" = "$pages" ] && [ "$got_names" = "$names" ] && [[ "$text" == *"$first"* ]] &&
        [[ "$text" == *"$last"* ]]; then
        pass
    else
        fail "$name: $got_pages pages, $got_names names (expected $pages, $names); text starts '${text:0:80}', ends '${text: -80}'"
    fi
done <<CASES
pg-table|$PG?table=addresses|477|10000|이서연1 부산광역시 해운대구 해운대해변로 1길 2|김민준10000 서울특별시 종로구 세종대로 10000길 10
my-table|$MY?table=addresses|477|10000|이서연1 부산광역시 해운대구 해운대해변로 1길 2|김민준10000 서울특별시 종로구 세종대로 10000길 10
pg-view|$PG?view=busan|96|2000|이서연1 부산광역시|정예준9996 부산광역시 해운대구 해운대해변로 9996길 6
my-view|$MY?view=busan|96|2000|이서연1 부산광역시|정예준9996 부산광역시 해운대구 해운대해변로 9996길 6
pg-query|$PG?query=$QUERY|2|30|조도윤30 |이서연1 부산광역시 해운대구 해운대해변로 1길 2
my-query|$MY?query=$QUERY|2|30|조도윤30 |이서연1 부산광역시 해운대구 해운대해변로 1길 2
odbc-table|${OD:-odbc-missing}?table=addresses|477|10000|이서연1 부산광역시 해운대구 해운대해변로 1길 2|김민준10000 서울특별시 종로구 세종대로 10000길 10
odbc-query|${OD:-odbc-missing}?query=$QUERY|2|30|조도윤30 |이서연1 부산광역시 해운대구 해운대해변로 1길 2
CASES

# Failures: a clear message, a failing exit status and no PDF.
#   NAME | URL | PASSWORD (env) | STDERR PATTERN
printf 'wrong\n' >"$WORK/wrong-pw"
while IFS='|' read -r name url password pattern; do
    [ -n "$name" ] || continue
    [[ "$url" == odbc-missing* ]] && continue
    pdf="$WORK/$name.pdf"
    QUILL_DB_PASSWORD="$password" "$CLI" print "$WORK/doc.qbl" --label-data "$url" --pdf "$pdf" \
        >/dev/null 2>"$WORK/err"
    rc=$?
    if [ "$rc" -ne 0 ] && grep -q -- "$pattern" "$WORK/err" && [ ! -s "$pdf" ]; then
        pass
    else
        fail "$name: exit $rc, stderr: $(head -c 300 "$WORK/err")"
    fi
done <<CASES
pg-wrong-password|$PG?table=addresses|wrong|refused user quill: wrong password
my-wrong-password|$MY?table=addresses|wrong|refused user quill: wrong password
pg-no-server|postgresql://quill@127.0.0.1:1/labels?table=addresses|$DB_PASSWORD|cannot connect to the database server 127.0.0.1:1
pg-query-error|$PG?query=$(urlencode "SELECT nosuchcolumn FROM addresses")|$DB_PASSWORD|could not read the query: .*nosuchcolumn
my-query-error|$MY?query=$(urlencode "SELECT nosuchcolumn FROM addresses")|$DB_PASSWORD|could not read the query: .*nosuchcolumn
pg-no-table|$PG?table=nosuchtable|$DB_PASSWORD|could not read table nosuchtable
pg-password-in-url|postgresql://quill:secret@127.0.0.1:$PG_PORT/labels?table=addresses|$DB_PASSWORD|a password is never written into the URL
pg-no-source|$PG|$DB_PASSWORD|needs exactly one of table=, view= or query=
odbc-wrong-password|${OD:-odbc-missing}?table=addresses|wrong|server Quill Labels (ODBC) refused user quill: wrong password
odbc-no-source-name|odbc://quill@No%20Such%20Source?table=addresses|$DB_PASSWORD|cannot connect to the database server No Such Source (ODBC)
CASES

# A document bound to a server's view keeps its URL as it is (not taken for a path beside the
# document) and prints from it without --label-data.
sed "s|\"pages\"|\"labelData\": {\"path\": \"$PG?view=busan\", \"table\": \"\"},\n  \"pages\"|" \
    "$WORK/doc.json" >"$WORK/bound.json"
mkdir -p "$WORK/docs"
if "$CLI" build "$WORK/bound.json" -o "$WORK/docs/bound.qbl" 2>"$WORK/err" &&
    "$CLI" dump "$WORK/docs/bound.qbl" | grep -qF "\"path\": \"$PG?view=busan\"" &&
    QUILL_DB_PASSWORD="$DB_PASSWORD" "$CLI" print "$WORK/docs/bound.qbl" --pdf "$WORK/bound.pdf" >/dev/null 2>>"$WORK/err" &&
    [ "$(pdftotext -raw "$WORK/bound.pdf" - | grep -c '부산광역시')" = 2000 ]; then
    pass
else
    fail "document bound to a server view: $(head -c 300 "$WORK/err")"
fi

# The password from a file (QUILL_DB_PASSWORD_FILE), and data tables / data show with the URL.
printf '%s\n' "$DB_PASSWORD" >"$WORK/pw"
tables="$(QUILL_DB_PASSWORD_FILE="$WORK/pw" "$CLI" data tables "$PG" 2>&1 | tr '\n' ' ')"
[[ "$tables" == *addresses*busan* && "$tables" == *loose* ]] && pass || fail "data tables: $tables"
shown="$(QUILL_DB_PASSWORD_FILE="$WORK/pw" "$CLI" data show "$MY?table=loose" 2>&1)"
[[ "$shown" == *한글이름*12345* && "$shown" == *둘째*54321* ]] && pass || fail "data show: $shown"
QUILL_DB_PASSWORD_FILE="$WORK/wrong-pw" "$CLI" data show "$MY?table=loose" >/dev/null 2>"$WORK/err" &&
    fail "a wrong password from the file was taken" || { grep -q "wrong password" "$WORK/err" && pass || fail "password file: $(cat "$WORK/err")"; }

# Writing back: only a keyed table with write=on takes a change, by its key, and the server
# holds the new value; a table without a key, a view and write off are refused, changing nothing.
#   NAME | SERVER | URL | EDIT | EXIT | STDERR PATTERN | SQL CHECK | EXPECTED
export QUILL_DB_PASSWORD="$DB_PASSWORD"
while IFS='|' read -r name server url edit code pattern check expected; do
    [ -n "$name" ] || continue
    [[ "$url" == odbc-missing* ]] && continue
    "$CLI" data edit "$url" --set "$edit" >/dev/null 2>"$WORK/err"
    rc=$?
    if [ "$server" = pg ]; then got="$(echo "$check" | pg_sql -tA 2>&1)"; else got="$(echo "$check" | my_sql -N 2>&1)"; fi
    if [ "$rc" -eq "$code" ] && { [ -z "$pattern" ] || grep -q -- "$pattern" "$WORK/err"; } && [ "$got" = "$expected" ]; then
        pass
    else
        fail "$name: exit $rc (expected $code), stderr: $(head -c 300 "$WORK/err"); server holds '$got'"
    fi
done <<CASES
pg-write-off|pg|$PG?table=addresses|2:NAME=바뀐이름|1|writing to the server's table is off|SELECT name FROM addresses WHERE id = 2|박지호2
pg-write-keyless|pg|$PG?table=loose&write=on|2:NAME=바뀐이름|1|the table has no primary key|SELECT count(*) FROM loose WHERE name = '바뀐이름'|0
pg-write-view|pg|$PG?view=busan&write=on|2:NAME=바뀐이름|1|view or a query on a database server is read only|SELECT name FROM addresses WHERE id = 6|조도윤6
pg-write-on|pg|$PG?table=addresses&write=on|2:NAME=바뀐이름|0||SELECT name FROM addresses WHERE id = 2|바뀐이름
my-write-on|my|$MY?table=addresses&write=on|2:NAME=바뀐이름|0||SELECT name FROM addresses WHERE id = 2|바뀐이름
my-write-keyless|my|$MY?table=loose&write=on|2:NAME=바뀐이름|1|the table has no primary key|SELECT count(*) FROM loose WHERE name = '바뀐이름'|0
odbc-write-on|pg|${OD:-odbc-missing}?table=addresses&write=on|3:NAME=오디비씨|0||SELECT name FROM addresses WHERE id = 3|오디비씨
CASES

# A connection lost while printing a long table: the run stops with the reason and the sheets
# drawn before are in the PDF.
"$CLI" print "$WORK/doc.qbl" --label-data "$PG?table=long_list" --pdf "$WORK/lost.pdf" >/dev/null 2>"$WORK/err" &
print_pid=$!
sleep 3
pg_stop
wait "$print_pid"
rc=$?
lost_pages="$(pdfinfo "$WORK/lost.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')"
if [ "$rc" -ne 0 ] && grep -q "connection to the database server 127.0.0.1:$PG_PORT was lost" "$WORK/err" &&
    grep -q -- "--sheets" "$WORK/err" && [ "${lost_pages:-0}" -gt 0 ] && [ "${lost_pages:-0}" -lt 14286 ]; then
    pass
else
    fail "lost connection: exit $rc, ${lost_pages:-no} pages, stderr: $(head -c 400 "$WORK/err")"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
