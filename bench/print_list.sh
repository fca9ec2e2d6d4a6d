#!/usr/bin/env bash
# quilllabel-cli print of a long list to PDF: a SQLite table (792,604 rows by default) and the
# same rows as a CSV (about 12.8 MB at that length), time and peak memory (/usr/bin/time -v).
# The lists are read a block of records at a time, so memory stays flat in the number of rows:
# the runs print the first sheets, sheets at the list's end (reached by jumping, not by
# reading every record before them) and the first sheets with a quantity field. A benchmark,
# never a test. Usage: bench/print_list.sh [QUILLLABEL_CLI] [ROWS] [SHEETS]
# (SHEETS: how many sheets each run prints; "all" prints the whole list, which takes long).
# Prints "@figure<TAB>name<TAB>value<TAB>unit<TAB>" lines as bench/run's benchmarks do.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$here/../build/src/cli/quilllabel-cli}"
rows="${2:-792604}"
sheets="${3:-200}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUILL_DATA_HOME="$work/home"

# An address list: a name, a street with a comma (quoted in the CSV), a city and a quantity.
sqlite3 "$work/list.sqlite" "CREATE TABLE t(NAME TEXT, STREET TEXT, CITY TEXT, QTY INTEGER);
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < $rows)
INSERT INTO t SELECT 'name ' || x, x || ' Main St, unit ' || (x % 97), 'city ' || (x % 500), x % 3 FROM c;"
sqlite3 -csv -header "$work/list.sqlite" "SELECT * FROM t" >"$work/list.csv"
echo "rows: $rows; SQLite: $(du -h "$work/list.sqlite" | cut -f1); CSV: $(du -h "$work/list.csv" | cut -f1)"

# A 3 x 7 A4 sheet whose cell prints NAME, STREET and CITY.
label() { # field top
  printf '{"class": "TZR_GuideLabel", "props": {"Left": 10, "Top": %s, "Width": 220, "Height": 18, "FieldName": "%s", "Font.Name": "DejaVu Sans"}}' "$2" "$1"
}
cat >"$work/doc.json" <<JSON
{
  "labelData": {"path": "$work/list.sqlite", "table": "t"},
  "workLabel": {"class": "TZR_WorkLabel", "props": {
      "LabelSize.LabelCode": "T-21", "LabelSize.Columns": 3, "LabelSize.Rows": 7,
      "LabelSize.Width": 2.5, "LabelSize.Height": 1.5, "LabelSize.LeftMargin": 0.2834,
      "LabelSize.TopMargin": 0.5945, "LabelSize.HorizSpace": 0.0984,
      "LabelSize.PageWidth": 8.2677, "LabelSize.PageHeight": 11.6929}},
  "pages": [{"cells": [{"objects": [$(label NAME 10), $(label STREET 40), $(label CITY 70)]}]}]
}
JSON
"$cli" build "$work/doc.json" -o "$work/doc.qbl" >/dev/null

# shellcheck source=measure_lib.sh
source "$here/measure_lib.sh"

last=$(( (rows + 20) / 21 ))
if [ "$sheets" = all ]; then first=(); tail=(); n=$last; else
  n=$sheets; first=(--sheets "1-$sheets"); tail=(--sheets "$((last - sheets + 1))-$last"); fi
for list in sqlite csv; do
  data="$work/list.$list"; [ $list = sqlite ] && data="$data:t"
  measure "print $list, $n sheets" "$cli" print "$work/doc.qbl" --label-data "$data" "${first[@]}" --pdf "$work/a.pdf"
  measure "print $list, last $n sheets" "$cli" print "$work/doc.qbl" --label-data "$data" "${tail[@]}" --pdf "$work/b.pdf"
  measure "print $list with quantities, $n sheets" "$cli" print "$work/doc.qbl" --label-data "$data" \
    --quantity-field QTY "${first[@]}" --pdf "$work/c.pdf"
done
