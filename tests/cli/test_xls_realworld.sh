#!/usr/bin/env bash
# quilllabel-cli reads real Excel 95-2003 workbooks other programs made (tests/data/realworld/xls,
# origins in its MANIFEST) as xlrd, an independent reader, reads them: the same sheets, and in
# each sheet the same values, formula results and dates among them.
# Arguments: path to quilllabel-cli, test data folder.
set -u
cli="$1"
folder="$2/realworld/xls"
here="$(cd "$(dirname "$0")" && pwd)"
py=/usr/bin/python3
if ! "$py" -c 'import xlrd' 2>/dev/null; then
  echo "SKIP: python3-xlrd is not installed"
  exit 0
fi
work="$(mktemp -d)"
export QUILL_DATA_HOME="$work/home"
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

check() { # name, condition...
  local name="$1"; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

for file in "$folder"/*.xls; do
  base="$(basename "$file")"
  expected="$("$py" "$here/xls_expected.py" names "$file")"
  shown="$("$cli" data tables "$file" 2>"$work/err")"; rc=$?
  check "$base opens" test $rc -eq 0
  [ $rc -eq 0 ] || { cat "$work/err"; continue; }
  check "$base lists xlrd's sheets" test "$shown" = "$expected"
  while IFS= read -r sheet; do
    if "$cli" data show "$file:$sheet" >"$work/csv" 2>"$work/err"; then
      check "$base:$sheet reads as xlrd reads it" "$py" "$here/xls_expected.py" compare "$file" "$sheet" <"$work/csv"
    elif grep -q 'no fields\|is empty' "$work/err" && [ -z "$("$py" -c '
import sys, xlrd
s = xlrd.open_workbook(sys.argv[1]).sheet_by_name(sys.argv[2])
print("x" if any(c.ctype not in (0, 6) for r in range(s.nrows) for c in s.row(r)) else "")' "$file" "$sheet")" ]; then
      passed=$((passed + 1)) # an empty sheet, empty for both
    else
      failed=$((failed + 1)); echo "FAIL: $base:$sheet cannot be shown: $(cat "$work/err")"
    fi
  done <<<"$expected"
done

# Shared strings crossing CONTINUE records (the characters switching width there, formatting
# runs and phonetic data crossing too) and a formula's text result, in a workbook made here.
"$py" "$here/xls_make_continued.py" "$work/continued.xls"
if "$cli" data show "$work/continued.xls:Sheet1" >"$work/csv" 2>"$work/err"; then
  check "continued strings read as xlrd reads them" "$py" "$here/xls_expected.py" compare "$work/continued.xls" Sheet1 <"$work/csv"
  check "a formula's text result is read" grep -q '^plain,결과 text$' "$work/csv"
else
  failed=$((failed + 1)); echo "FAIL: the continued-strings workbook cannot be shown: $(cat "$work/err")"
fi

# An encrypted workbook, made here from a sound one by turning the record after its first BOF
# into FILEPASS (the record that announces encryption): xlrd calls it encrypted, and so do we.
"$py" - "$folder/namesdemo.xls" "$work/locked.xls" <<'PY'
import struct, sys
raw = bytearray(open(sys.argv[1], "rb").read())
bof = raw.find(bytes.fromhex("0908100000060500"))  # the workbook stream's BOF (BIFF8)
assert bof > 0 and bof % 512 == 0
length = struct.unpack_from("<H", raw, bof + 2)[0]
struct.pack_into("<H", raw, bof + 4 + length, 0x002F)
open(sys.argv[2], "wb").write(raw)
PY
check "xlrd calls the changed workbook encrypted" "$py" -c '
import sys, xlrd
try: xlrd.open_workbook(sys.argv[1])
except xlrd.XLRDError as e: sys.exit(0 if "encrypted" in str(e) else 1)
sys.exit(1)' "$work/locked.xls"
"$cli" data tables "$work/locked.xls" >/dev/null 2>"$work/err"; rc=$?
check "an encrypted workbook is refused" test $rc -ne 0
check "the refusal says it is encrypted" grep -q "locked.xls: the workbook is encrypted" "$work/err"

echo "passed $passed, failed $failed"
[ "$failed" -eq 0 ]
