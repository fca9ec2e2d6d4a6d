#!/usr/bin/env bash
# quilllabel-cli data show of a long SQLite table and of the same rows as a CSV: time and peak
# memory (/usr/bin/time -v), beside the sqlite3 command printing the same table. A benchmark,
# never a test. Usage: bench/data_show.sh [QUILLLABEL_CLI] [ROWS]
# Prints "@figure<TAB>name<TAB>value<TAB>unit<TAB>" lines as bench/run's benchmarks do.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=measure_lib.sh
source "$here/measure_lib.sh"
cli="${1:-$here/../build/src/cli/quilllabel-cli}"
rows="${2:-500000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUILL_DATA_HOME="$work/home"

# An address list: a number, names and a street with a comma (quoted in the output), a price.
make_address_list "$rows"
echo "rows: $rows; CSV: $(du -h "$work/list.csv" | cut -f1)"

measure_shown() { # name, command...: measure, then what the command printed
  measure "$@"
  echo "   ($(wc -l <"$work/out") lines)"
}

measure_shown "sqlite3 -csv" sqlite3 -csv -header "$work/list.sqlite" "SELECT * FROM t"
measure_shown "data show SQLite" "$cli" data show "$work/list.sqlite"
measure_shown "data show CSV" "$cli" data show "$work/list.csv"
measure_shown "data show SQLite --limit 10" "$cli" data show "$work/list.sqlite" --limit 10
