# Shared by the shell benchmarks (sourced, never run): the address list they read and the
# measurement of one run. Needs $work, a scratch folder of the benchmark's own.

# make_address_list ROWS: $work/list.sqlite (table t) and the same rows as $work/list.csv, made
# by the sqlite3 program: a number, names, a street with a comma (quoted in the CSV), a price.
make_address_list() {
  local rows="$1"
  sqlite3 "$work/list.sqlite" "CREATE TABLE t(id INTEGER, name TEXT, street TEXT, city TEXT, price REAL);
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < $rows)
INSERT INTO t SELECT x, 'name ' || x, x || ' Main Street, unit ' || (x % 97), 'city ' || (x % 500),
  (x % 1000) / 4.0 FROM c;"
  sqlite3 -csv -header "$work/list.sqlite" "SELECT * FROM t" >"$work/list.csv"
}

# measure NAME COMMAND...: runs the command under /usr/bin/time -v and prints its wall time and
# peak memory as "@figure<TAB>name<TAB>value<TAB>unit<TAB>" lines, as bench/run's benchmarks
# do; the command's output is left in $work/out. A failed run shows its error and stops.
measure() {
  local name="$1"; shift
  /usr/bin/time -v "$@" >"$work/out" 2>"$work/time" || { cat "$work/time"; exit 1; }
  local seconds kb
  seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time" |
    awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  printf '@figure\t%s time\t%s\ts\t\n' "$name" "$seconds"
  printf '@figure\t%s peak memory\t%s\tMB\t\n' "$name" "$((kb / 1024))"
}
