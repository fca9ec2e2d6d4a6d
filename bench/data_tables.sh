#!/usr/bin/env bash
# quilllabel-cli data tables of large lists: a SQLite database, an .xlsx workbook (openpyxl),
# an .ods spreadsheet (odfpy) and a dBase table (dbf): time and peak memory (/usr/bin/time -v).
# Only names and headers are read, so each should take a fraction of reading the list.
# A benchmark, never a test. Usage: bench/data_tables.sh [QUILLLABEL_CLI] [ROWS]
# Prints "@figure<TAB>name<TAB>value<TAB>unit<TAB>" lines as bench/run's benchmarks do.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$here/../build/src/cli/quilllabel-cli}"
rows="${2:-100000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUILL_DATA_HOME="$work/home"

sqlite3 "$work/list.sqlite" "CREATE TABLE t(id INTEGER, name TEXT, street TEXT, city TEXT, price REAL);
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < $rows)
INSERT INTO t SELECT x, 'name ' || x, x || ' Main Street, unit ' || (x % 97), 'city ' || (x % 500),
  (x % 1000) / 4.0 FROM c; CREATE TABLE other(a);"
/usr/bin/python3 - "$work" "$rows" <<'PY'
import sys
work, rows = sys.argv[1], int(sys.argv[2])
import openpyxl
wb = openpyxl.Workbook(write_only=True)
ws = wb.create_sheet("list")
ws.append(["id", "name", "street", "city", "price"])
for x in range(1, rows + 1):
    ws.append([x, f"name {x}", f"{x} Main Street, unit {x % 97}", f"city {x % 500}", (x % 1000) / 4])
wb.create_sheet("other").append(["a"])
wb.save(f"{work}/list.xlsx")
try:
    from odf.opendocument import OpenDocumentSpreadsheet
    from odf.table import Table, TableRow, TableCell
    from odf.text import P
except ImportError:
    sys.exit(0)
doc = OpenDocumentSpreadsheet()
t = Table(name="list")
for x in range(0, min(rows, 50000) + 1):
    r = TableRow()
    for v in (["id", "name", "street"] if x == 0 else [str(x), f"name {x}", f"{x} Main Street"]):
        c = TableCell(valuetype="string"); c.addElement(P(text=v)); r.addElement(c)
    t.addElement(r)
doc.spreadsheet.addElement(t)
doc.save(f"{work}/list.ods")
PY
echo "rows: $rows; SQLite $(du -h "$work/list.sqlite" | cut -f1), xlsx $(du -h "$work/list.xlsx" | cut -f1)"

measure() { # name, command...
  local name="$1"; shift
  /usr/bin/time -v "$@" >"$work/out" 2>"$work/time" || { cat "$work/time"; exit 1; }
  local seconds kb
  seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time" |
    awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  printf '@figure\t%s time\t%s\ts\t\n' "$name" "$seconds"
  printf '@figure\t%s peak memory\t%s\tMB\t\n' "$name" "$((kb / 1024))"
  echo "   ($(tr '\n' ' ' <"$work/out"))"
}

measure "data tables SQLite" "$cli" data tables "$work/list.sqlite"
measure "data tables xlsx" "$cli" data tables "$work/list.xlsx"
[ -f "$work/list.ods" ] && measure "data tables ods" "$cli" data tables "$work/list.ods"
"$cli" data convert "$work/list.sqlite" "$work/list.dbf" >/dev/null 2>&1 &&
  measure "data tables dBase" "$cli" data tables "$work/list.dbf"
measure "data show xlsx --limit 1 (a whole read, for scale)" "$cli" data show "$work/list.xlsx" --limit 1
