#!/usr/bin/env bash
# Lists on database servers read by pages: a million-row keyed table and a view of it on private
# PostgreSQL and MariaDB servers (tests/cli/db_servers.sh; needs root). Measures the time to the
# first page (data show --limit 1000; the first sheet of a print) and the time and peak memory of
# reading every row (data show), which stays flat whatever the rows. A benchmark, never a test.
# Usage: bench/db_server_pages.sh [QUILLLABEL_CLI] [ROWS]
# Prints "@figure<TAB>name<TAB>value<TAB>unit<TAB>" lines as bench/run's benchmarks do.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$here/../build/src/cli/quilllabel-cli}"
rows="${2:-1000000}"
[ "$(id -u)" -eq 0 ] || { echo "needs root: the private servers run as user nobody" >&2; exit 2; }
DB_WORK="$(mktemp -d)"
work="$DB_WORK/work"
mkdir -p "$work"
source "$here/../tests/cli/db_servers.sh"
trap 'db_servers_stop; rm -rf "$DB_WORK"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUILL_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/config"
export QUILL_DB_PASSWORD="$DB_PASSWORD"

pg_start
my_start
echo "CREATE TABLE big AS SELECT g AS id, '이름' || g AS name, '서울특별시 종로구 세종대로 ' || g || '길' AS address
      FROM generate_series(1, $rows) g; ALTER TABLE big ADD PRIMARY KEY (id);
      CREATE VIEW big_view AS SELECT name, address FROM big;" | pg_sql
echo "CREATE TABLE big (id INT PRIMARY KEY, name VARCHAR(40), address VARCHAR(100));
      INSERT INTO big SELECT seq, CONCAT('이름', seq), CONCAT('서울특별시 종로구 세종대로 ', seq, '길')
        FROM seq_1_to_$rows;
      CREATE VIEW big_view AS SELECT name, address FROM big;" | my_sql
echo "rows: $rows"

cat >"$work/doc.json" <<JSON
{"workLabel": {"class": "TZR_WorkLabel", "props": {"LabelSize.LabelCode": "T-21", "LabelSize.Columns": 3,
  "LabelSize.Rows": 7, "LabelSize.Width": 2.5, "LabelSize.Height": 1.5, "LabelSize.PageWidth": 8.2677,
  "LabelSize.PageHeight": 11.6929}},
 "pages": [{"cells": [{"objects": [{"class": "TZR_GuideLabel", "props": {"Left": 10, "Top": 10, "Width": 220,
  "Height": 20, "FieldName": "NAME", "Caption": "NAME", "Font.Name": "NanumGothic"}}]}]}]}
JSON
"$cli" build "$work/doc.json" -o "$work/doc.qbl"

# shellcheck source=measure_lib.sh
source "$here/measure_lib.sh"

for server in pg my; do
  if [ "$server" = pg ]; then url="postgresql://quill@127.0.0.1:$PG_PORT/labels"; else url="mysql://quill@127.0.0.1:$MY_PORT/labels"; fi
  measure "$server first page (table)" "$cli" data show "$url?table=big" --limit 1000
  measure "$server first page (view)" "$cli" data show "$url?view=big_view" --limit 1000
  measure "$server print first sheet" "$cli" print "$work/doc.qbl" --label-data "$url?table=big" --sheets 1-1 --pdf "$work/first.pdf"
  measure "$server every row (table)" "$cli" data show "$url?table=big"
done
