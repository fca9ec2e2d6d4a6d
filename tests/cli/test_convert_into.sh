#!/usr/bin/env bash
# quilllabel-cli data convert into files that exist: a workbook or database gets the named sheet
# or table added and keeps every other part (read back by openpyxl and the sqlite3 command),
# nothing that exists is replaced without --replace, and read-only files are never written.
# Arguments: path to quilllabel-cli, test data folder.
set -u
cli="$1"
work="$(mktemp -d)"
export QUILL_DATA_HOME="$work/home"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
passed=0 failed=0
py=/usr/bin/python3

check() { # name, condition...
  local name="$1"; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

printf '이름,도시,번호\n홍길동,서울,3\n"Kim, O'"'"'Neil",부산,1\n김철수,대전,2\n' >"$work/in.csv"

# ---- An .xlsx workbook of two sheets made by openpyxl ------------------------------------------
$py - "$work/book.xlsx" <<'PY'
import sys, datetime, openpyxl
from openpyxl.styles import Font
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "명단"
ws.append(["이름", "금액", "날짜"])
ws.append(["홍길동", 1234.5, datetime.date(2024, 3, 1)])
ws.append(["이몽룡", 7, datetime.date(2025, 12, 31)])
ws["B2"].number_format = "#,##0.00"
ws["A1"].font = Font(bold=True)
ws.column_dimensions["A"].width = 25
other = wb.create_sheet("설정")
other["A1"] = "합계"
other["B1"] = "=SUM(명단!B2:B3)"
other.sheet_state = "visible"
wb.save(sys.argv[1])
PY
# Everything openpyxl sees of the two sheets, and the raw bytes of every package member.
describe_old() {
  $py - "$1" <<'PY'
import sys, openpyxl, zipfile
wb = openpyxl.load_workbook(sys.argv[1])
for name in ["명단", "설정"]:
    ws = wb[name]
    for row in ws.iter_rows():
        for c in row:
            print(name, c.coordinate, repr(c.value), c.number_format, c.font.b)
    print(name, "width A", ws.column_dimensions["A"].width)
z = zipfile.ZipFile(sys.argv[1])
for info in z.infolist():
    if info.filename in ("xl/workbook.xml", "xl/_rels/workbook.xml.rels", "[Content_Types].xml"):
        continue
    if info.filename.startswith("xl/worksheets/") and info.filename not in ("xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"):
        continue
    print(info.filename, info.CRC, info.compress_type, z.read(info.filename).hex()[:4000])
PY
}
before=$(describe_old "$work/book.xlsx")
"$cli" data convert "$work/in.csv" "$work/book.xlsx:자산" >"$work/out" 2>"$work/err"; rc=$?
check "adding a sheet to a workbook exits 0" test $rc -eq 0
check "the old sheets, their formats and the other members are unchanged" \
  test "$(describe_old "$work/book.xlsx")" = "$before"
sheets=$($py -c 'import sys, openpyxl; print(" ".join(openpyxl.load_workbook(sys.argv[1]).sheetnames))' "$work/book.xlsx")
check "the workbook has the old sheets and the new one" test "$sheets" = "명단 설정 자산"
new=$($py - "$work/book.xlsx" <<'PY'
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1])["자산"]
for row in ws.iter_rows(values_only=True):
    print("|".join(str(v) for v in row))
PY
)
check "openpyxl reads the new sheet" test "$new" = "$(printf '이름|도시|번호\n홍길동|서울|3\nKim, O'"'"'Neil|부산|1\n김철수|대전|2')"
out=$("$cli" data show "$work/book.xlsx:자산" --where 번호=3)
check "the new sheet reads back with quilllabel-cli" test "$(tail -1 <<<"$out")" = "홍길동,서울,3"
# Number fields become numbers in the sheet, text stays text (also text of digits).
sqlite3 "$work/nums.sqlite" "CREATE TABLE t(i INTEGER, r REAL, s TEXT); INSERT INTO t VALUES (42, 2.5, '007'), (-3, NULL, 'x');"
"$cli" data convert "$work/nums.sqlite:t" "$work/book.xlsx:수치" >/dev/null 2>"$work/err"; rc=$?
check "a typed table added as a sheet exits 0" test $rc -eq 0
kinds=$($py - "$work/book.xlsx" <<'PY'
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1])["수치"]
print(" ".join(f"{type(c.value).__name__}:{c.value}" for row in ws.iter_rows(min_row=2) for c in row))
PY
)
check "numbers are written as numbers, text as text" test "$kinds" = "int:42 float:2.5 str:007 int:-3 NoneType:None str:x"
cp "$work/book.xlsx" "$work/book-before.xlsx"
for replace in "" --replace; do
  "$cli" data convert "$work/in.csv" "$work/book.xlsx:자산" $replace >/dev/null 2>"$work/err"; rc=$?
  check "an existing sheet ${replace:-without --replace} exits 1" test $rc -eq 1
  check "an existing sheet ${replace:-without --replace}: the workbook is byte-identical" cmp -s "$work/book.xlsx" "$work/book-before.xlsx"
  check "an existing sheet ${replace:-without --replace}: the message names it" grep -q 'already has a sheet 자산' "$work/err"
done
"$cli" data convert "$work/in.csv" "$work/book.xlsx:ZZ[1]" >/dev/null 2>"$work/err"; rc=$?
check "a sheet name Excel refuses exits 1" test $rc -eq 1 -a -n "$(cat "$work/err")"
check "a refused sheet name leaves the workbook" cmp -s "$work/book.xlsx" "$work/book-before.xlsx"
"$cli" data convert "$work/in.csv" "$work/book.xlsx" >/dev/null 2>"$work/err"; rc=$?
check "a workbook without a sheet name is not replaced without --replace" test $rc -eq 1
check "the message offers --replace" grep -q -- '--replace' "$work/err"
check "the workbook stays" cmp -s "$work/book.xlsx" "$work/book-before.xlsx"

# ---- A SQLite database with two tables, an index and a trigger made by sqlite3 ---------------
sqlite3 "$work/db.sqlite" <<'SQL'
CREATE TABLE a(id INTEGER PRIMARY KEY, name TEXT NOT NULL, n REAL DEFAULT 1.5);
CREATE TABLE b(x TEXT UNIQUE, y BLOB);
CREATE TABLE log(what TEXT);
CREATE INDEX a_name ON a(name);
CREATE TRIGGER a_added AFTER INSERT ON a BEGIN INSERT INTO log VALUES (new.name); END;
CREATE VIEW a_view AS SELECT name FROM a;
INSERT INTO a(name, n) VALUES ('하나', 2.25), ('둘', NULL);
INSERT INTO b VALUES ('k', x'00ff');
SQL
dump=$(sqlite3 "$work/db.sqlite" .dump)
"$cli" data convert "$work/in.csv" "$work/db.sqlite:new" >/dev/null 2>"$work/err"; rc=$?
check "adding a table to a database exits 0" test $rc -eq 0
check "the new table has the records" test "$(sqlite3 "$work/db.sqlite" 'SELECT count(*) FROM new')" = 3
cp "$work/db.sqlite" "$work/check.sqlite" && sqlite3 "$work/check.sqlite" 'DROP TABLE new'
check "every other table, index, view and trigger is unchanged" test "$(sqlite3 "$work/check.sqlite" .dump)" = "$dump"
cp "$work/db.sqlite" "$work/db-before.sqlite"
"$cli" data convert "$work/in.csv" "$work/db.sqlite:B" >/dev/null 2>"$work/err"; rc=$?
check "an existing table without --replace exits 1" test $rc -eq 1
check "an existing table without --replace: the file is unchanged" cmp -s "$work/db.sqlite" "$work/db-before.sqlite"
check "the message names the table and --replace" grep -q 'the table b already exists.*--replace' "$work/err"
"$cli" data convert "$work/in.csv" "$work/db.sqlite:a_added" --replace >/dev/null 2>"$work/err"; rc=$?
check "a trigger's name is refused even with --replace" test $rc -eq 1
check "a trigger's name: the file is unchanged" cmp -s "$work/db.sqlite" "$work/db-before.sqlite"
"$cli" data convert "$work/in.csv" "$work/db.sqlite:b" --replace >/dev/null 2>"$work/err"; rc=$?
check "--replace replaces the table" test $rc -eq 0 -a "$(sqlite3 "$work/db.sqlite" 'SELECT 도시 FROM b WHERE 번호 = 1')" = 부산
expected=$(sqlite3 "$work/db-before.sqlite" '.dump a' '.dump log' '.schema a_view')
check "--replace touches no other table, view or trigger" \
  test "$(sqlite3 "$work/db.sqlite" '.dump a' '.dump log' '.schema a_view')" = "$expected"

# ---- Single-table files: replaced only with --replace ----------------------------------------
for ext in csv dbf; do
  "$cli" data convert "$work/in.csv" "$work/one.$ext" >/dev/null; rc=$?
  check "a new .$ext is written" test $rc -eq 0
  cp "$work/one.$ext" "$work/one-before.$ext"
  printf 'x\n1\n' >"$work/small.csv"
  "$cli" data convert "$work/small.csv" "$work/one.$ext" >/dev/null 2>"$work/err"; rc=$?
  check "an existing .$ext without --replace exits 1" test $rc -eq 1
  check "an existing .$ext without --replace is unchanged" cmp -s "$work/one.$ext" "$work/one-before.$ext"
  "$cli" data convert "$work/small.csv" "$work/one.$ext" --replace >/dev/null 2>"$work/err"; rc=$?
  check "--replace replaces the .$ext" test $rc -eq 0 -a "$("$cli" data show "$work/one.$ext" | tr '\n' ' ')" = "x 1 "
done

# ---- Read-only targets (also when the tests run as root) -------------------------------------
for target in one.csv db.sqlite:another book.xlsx:another one.dbf; do
  file="$work/${target%%:*}"
  cp "$file" "$work/ro-before" && chmod 0444 "$file"
  "$cli" data convert "$work/in.csv" "$work/$target" --replace >/dev/null 2>"$work/err"; rc=$?
  check "a 0444 $target is refused" test $rc -eq 1
  check "a 0444 $target: the message says read-only" grep -q 'read-only' "$work/err"
  check "a 0444 $target is unchanged" cmp -s "$file" "$work/ro-before"
  check "a 0444 $target keeps its mode" test "$(stat -c %a "$file")" = 444
  chmod 0644 "$file"
done

# ---- A symbolic link is written through -----------------------------------------------------
ln -s "$work/db.sqlite" "$work/link.sqlite"
"$cli" data convert "$work/in.csv" "$work/link.sqlite:via_link" >/dev/null 2>"$work/err"; rc=$?
check "converting through a link exits 0" test $rc -eq 0
check "the link stays a link" test -L "$work/link.sqlite"
check "the linked database got the table" test "$(sqlite3 "$work/db.sqlite" 'SELECT count(*) FROM via_link')" = 3
ln -s "$work/book.xlsx" "$work/link.xlsx"
"$cli" data convert "$work/in.csv" "$work/link.xlsx:링크" >/dev/null 2>"$work/err"; rc=$?
check "a sheet added through a link" test $rc -eq 0 -a -L "$work/link.xlsx"
check "the linked workbook got the sheet" grep -q 링크 <($py -c 'import sys, openpyxl; print(openpyxl.load_workbook(sys.argv[1]).sheetnames)' "$work/book.xlsx")

echo "$passed passed, $failed failed"
test "$failed" -eq 0
