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

# shellcheck source=measure_lib.sh
source "$here/measure_lib.sh"
measure_shown() { # name, command...: measure, then what the command printed
  measure "$@"
  echo "   ($(tr '\n' ' ' <"$work/out"))"
}

measure_shown "data tables SQLite" "$cli" data tables "$work/list.sqlite"
measure_shown "data tables xlsx" "$cli" data tables "$work/list.xlsx"
[ -f "$work/list.ods" ] && measure "data tables ods" "$cli" data tables "$work/list.ods"
"$cli" data convert "$work/list.sqlite" "$work/list.dbf" >/dev/null 2>&1 &&
  measure_shown "data tables dBase" "$cli" data tables "$work/list.dbf"
measure_shown "data show xlsx --limit 1 (a whole read, for scale)" "$cli" data show "$work/list.xlsx" --limit 1
