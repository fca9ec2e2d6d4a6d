#!/usr/bin/env bash
# quilllabel-cli data show of a long SQLite table and of the same rows as a CSV: time and peak
# memory (/usr/bin/time -v), beside the sqlite3 command printing the same table. A benchmark,
# never a test. Usage: bench/data_show.sh [QUILLLABEL_CLI] [ROWS]
# Prints "@figure<TAB>name<TAB>value<TAB>unit<TAB>" lines as bench/run's benchmarks do.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$here/../build/src/cli/quilllabel-cli}"
rows="${2:-500000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUILL_DATA_HOME="$work/home"

# An address list: a number, names and a street with a comma (quoted in the output), a price.
sqlite3 "$work/list.sqlite" "CREATE TABLE t(id INTEGER, name TEXT, street TEXT, city TEXT, price REAL);
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < $rows)
INSERT INTO t SELECT x, 'name ' || x, x || ' Main Street, unit ' || (x % 97), 'city ' || (x % 500),
  (x % 1000) / 4.0 FROM c;"
sqlite3 -csv -header "$work/list.sqlite" "SELECT * FROM t" >"$work/list.csv"
echo "rows: $rows; CSV: $(du -h "$work/list.csv" | cut -f1)"

measure() { # name, command...
  local name="$1"; shift
  /usr/bin/time -v "$@" >"$work/out" 2>"$work/time" || { cat "$work/time"; exit 1; }
  local seconds kb
  seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time" |
    awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  printf '@figure\t%s time\t%s\ts\t\n' "$name" "$seconds"
  printf '@figure\t%s peak memory\t%s\tMB\t\n' "$name" "$((kb / 1024))"
  echo "   ($(wc -l <"$work/out") lines)"
}

measure "sqlite3 -csv" sqlite3 -csv -header "$work/list.sqlite" "SELECT * FROM t"
measure "data show SQLite" "$cli" data show "$work/list.sqlite"
measure "data show CSV" "$cli" data show "$work/list.csv"
measure "data show SQLite --limit 10" "$cli" data show "$work/list.sqlite" --limit 10
