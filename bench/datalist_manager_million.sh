#!/usr/bin/env bash
# The data list manager opening a million-row list until its first page shows: a SQLite table
# and the same rows as a CSV, made by the sqlite3 program; time and peak memory beside the
# goals (under 1 s, under twice the file's size). A benchmark, never a test.
# Usage: bench/datalist_manager_million.sh [BENCH_DATALIST_MANAGER] [ROWS]
# Prints "@figure<TAB>name<TAB>value<TAB>unit<TAB>bound" lines as bench/run's benchmarks do.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bench="${1:-$here/../build-bench/bench/bench_datalist_manager}"
rows="${2:-1000000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck source=measure_lib.sh
source "$here/measure_lib.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUILL_DATA_HOME="$work/home"

make_address_list "$rows"
echo "rows: $rows; SQLite: $(du -h "$work/list.sqlite" | cut -f1); CSV: $(du -h "$work/list.csv" | cut -f1)"
"$bench" "$work/list.sqlite"
"$bench" "$work/list.csv"
