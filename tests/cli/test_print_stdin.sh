#!/usr/bin/env bash
# print with its records piped in: --label-data - and --barcode-data - read standard input (once
# for both), as CSV by the text list's rules or as JSON lines; a bad line fails the run naming
# the line, and nothing is printed then.
# Arguments: path to quilllabel-cli, tests data directory.
set -u
CLI="$1"
here="$(cd "$(dirname "$0")/../.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config" QUILL_DATA_HOME="$WORK/data"
passed=0
failed=0

check() { # check NAME COMMAND...: the command must succeed
    local name="$1"; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

expect_exit() { # expect_exit NAME CODE STDERR-PATTERN INPUT-FILE COMMAND...: stdin from the file
    local name="$1" code="$2" pattern="$3" input="$4"; shift 4
    "$@" <"$input" >"$WORK/out" 2>"$WORK/err"
    local rc=$?
    if [ "$rc" -eq "$code" ] && grep -q -- "$pattern" "$WORK/err"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $name (exit $rc, expected $code; stderr: $(head -c 300 "$WORK/err"))"
    fi
}

if ! command -v pdftotext >/dev/null || ! command -v pdfinfo >/dev/null; then
    echo "SKIP: poppler-utils (pdftotext, pdfinfo) are not installed"
    echo "0 passed, 0 failed"
    exit 0
fi

# The printed texts in the order they were drawn (label by label), on one line.
words() { pdftotext -raw "$1" - | tr -s ' \n\f' '  ' | sed 's/^ //; s/ $//'; }

# A 3 x 7 sheet whose cell holds two field labels, NAME and CODE; the document names no list.
cat >"$WORK/doc.json" <<JSON
{
  "workLabel": {"class": "TZR_WorkLabel", "props": {
      "LabelSize.LabelCode": "T-21", "LabelSize.Columns": 3, "LabelSize.Rows": 7,
      "LabelSize.Width": 2.5, "LabelSize.Height": 1.5, "LabelSize.LeftMargin": 0.2834,
      "LabelSize.TopMargin": 0.5945, "LabelSize.HorizSpace": 0.0984,
      "LabelSize.PageWidth": 8.2677, "LabelSize.PageHeight": 11.6929}},
  "pages": [{"cells": [{"objects": [
      {"class": "TZR_GuideLabel", "props": {"Left": 10, "Top": 10, "Width": 200, "Height": 20,
       "FieldName": "NAME", "Caption": "NAME", "Font.Name": "DejaVu Sans"}},
      {"class": "TZR_GuideLabel", "props": {"Left": 10, "Top": 40, "Width": 200, "Height": 20,
       "FieldName": "CODE", "Caption": "CODE", "Font.Name": "DejaVu Sans"}}]}]}]
}
JSON
check "document builds" "$CLI" build "$WORK/doc.json" -o "$WORK/doc.qbl"

# CSV: three records, UTF-8 and (the same text) CP949; the label list only, then both lists.
printf 'NAME,CODE\nAlpha,101\n"Beta, Jr.",102\n가나다,103\n' >"$WORK/three.csv"
"$CLI" print "$WORK/doc.qbl" --label-data - --pdf "$WORK/csv.pdf" <"$WORK/three.csv" 2>"$WORK/summary"
check "CSV: three records printed" grep -q "3 label(s), 3 record(s)" "$WORK/summary"
check "CSV: one page" test "$(pdfinfo "$WORK/csv.pdf" | awk '/^Pages:/ {print $2}')" = 1
check "CSV: the records' texts in order" \
    test "$(words "$WORK/csv.pdf")" = "Alpha 101 Beta, Jr. 102 가나다 103"
iconv -f UTF-8 -t CP949 "$WORK/three.csv" >"$WORK/three-cp949.csv"
check "CSV in CP949 prints" "$CLI" print "$WORK/doc.qbl" --label-data - --barcode-data - \
    --pdf "$WORK/cp949.pdf" <"$WORK/three-cp949.csv"
check "CSV in CP949: decoded as a text list is" \
    test "$(words "$WORK/cp949.pdf")" = "Alpha 101 Beta, Jr. 102 가나다 103"

# JSON lines: keys in any order and not on every line (the fields are the union, in the order
# first met), a long number kept digit for digit, true and null.
cat >"$WORK/three.jsonl" <<'JSON'
{"NAME": "Gamma", "CODE": 12345678901234567890}
{"CODE": "B-7", "NAME": "Delta \"D\"", "EXTRA": true}

{"NAME": "세번째", "CODE": null}
JSON
"$CLI" print "$WORK/doc.qbl" --label-data - --barcode-data - --data-format jsonl \
    --pdf "$WORK/jsonl.pdf" <"$WORK/three.jsonl" 2>"$WORK/summary"
check "JSON lines: three records printed" grep -q "3 label(s), 3 record(s)" "$WORK/summary"
check "JSON lines: the records' texts" \
    test "$(words "$WORK/jsonl.pdf")" = "Gamma 12345678901234567890 Delta \"D\" B-7 세번째"

# One stream for both lists: the sample (labels and Code 128 barcodes from one list) prints
# the same from standard input as from its file.
data="$here/resources/sample/addresses.csv"
"$CLI" build "$here/resources/sample/sample.json" -o "$WORK/sample.qbl"
"$CLI" print "$WORK/sample.qbl" --label-data "$data" --barcode-data "$data" --count 42 \
    --pdf "$WORK/file.pdf" 2>/dev/null
"$CLI" print "$WORK/sample.qbl" --label-data - --barcode-data - --count 42 \
    --pdf "$WORK/piped.pdf" <"$data" 2>/dev/null
check "sample from standard input prints" test -s "$WORK/piped.pdf"
check "sample from standard input: the same text as from its file" \
    cmp -s <(pdftotext "$WORK/file.pdf" -) <(pdftotext "$WORK/piped.pdf" -)
check "sample from standard input: the same barcodes as from its file" \
    cmp -s <(pdftoppm -r 50 -f 1 -l 1 -gray "$WORK/file.pdf") <(pdftoppm -r 50 -f 1 -l 1 -gray "$WORK/piped.pdf")

# Bad input: one line naming the line, exit 1, no PDF.
printf '{"NAME": "a"}\n{"NAME": "b"}\n{"NAME": "c",}\n' >"$WORK/bad3.jsonl"
expect_exit "JSON lines: bad JSON on line 3" 1 "standard input: line 3: not valid JSON" "$WORK/bad3.jsonl" \
    "$CLI" print "$WORK/doc.qbl" --label-data - --data-format jsonl --pdf "$WORK/bad.pdf"
printf '{"NAME": "a"}\n["b"]\n' >"$WORK/array.jsonl"
expect_exit "JSON lines: an array line" 1 "line 2: not a JSON object" "$WORK/array.jsonl" \
    "$CLI" print "$WORK/doc.qbl" --label-data - --data-format jsonl --pdf "$WORK/bad.pdf"
printf '{"NAME": "a"}\n\n{"NAME": {"first": "b"}}\n' >"$WORK/nested.jsonl"
expect_exit "JSON lines: an object as a value" 1 "line 3: the value of \"NAME\"" "$WORK/nested.jsonl" \
    "$CLI" print "$WORK/doc.qbl" --label-data - --data-format jsonl --pdf "$WORK/bad.pdf"
printf '{"NAME": "a", "name": "b"}\n' >"$WORK/case.jsonl"
expect_exit "JSON lines: keys differing in case" 1 "line 1: keys \"NAME\" and \"name\"" "$WORK/case.jsonl" \
    "$CLI" print "$WORK/doc.qbl" --label-data - --data-format jsonl --pdf "$WORK/bad.pdf"
: >"$WORK/empty"
expect_exit "JSON lines: nothing given" 1 "no JSON lines" "$WORK/empty" \
    "$CLI" print "$WORK/doc.qbl" --label-data - --data-format jsonl --pdf "$WORK/bad.pdf"
check "no PDF after bad input" test ! -e "$WORK/bad.pdf"
expect_exit "--data-format without -" 2 "usage" "$WORK/empty" \
    "$CLI" print "$WORK/doc.qbl" --label-data "$WORK/three.csv" --data-format jsonl --pdf "$WORK/bad.pdf"
expect_exit "unknown --data-format" 2 "usage" "$WORK/empty" \
    "$CLI" print "$WORK/doc.qbl" --label-data - --data-format xml --pdf "$WORK/bad.pdf"

# One list serves both roles: a barcode whose placeholders name a field reads the label list
# given (no barcode list bound or named), and a price prints in its number format.
cat >"$WORK/price.json" <<JSON
{
  "workLabel": {"class": "TZR_WorkLabel", "props": {
      "LabelSize.LabelCode": "T-21", "LabelSize.Columns": 3, "LabelSize.Rows": 7,
      "LabelSize.Width": 2.5, "LabelSize.Height": 1.5, "LabelSize.LeftMargin": 0.2834,
      "LabelSize.TopMargin": 0.5945, "LabelSize.HorizSpace": 0.0984,
      "LabelSize.PageWidth": 8.2677, "LabelSize.PageHeight": 11.6929}},
  "pages": [{"cells": [{"objects": [
      {"code": 27, "props": {"Left": 8, "Top": 6, "Width": 226, "Height": 24,
       "WWFMemo.Strings": ["{NAME} {PRICE:#,##0}원"], "Placeholders": true,
       "AutoSize": false, "Font.Name": "NanumGothic"}},
      {"code": 25, "props": {"Left": 8, "Top": 40, "Width": 150, "Height": 60, "CodeType": 9,
       "Caption": "{CODE}", "Placeholders": true}}]}]}]
}
JSON
check "price document builds" "$CLI" build "$WORK/price.json" -o "$WORK/price.qbl"
printf 'NAME,CODE,PRICE\nAlpha,101,3200\nBeta,102,1234567.5\nGamma,103,문의\n' >"$WORK/prices.csv"
check "one list fills the barcodes too" "$CLI" print "$WORK/price.qbl" --label-data - \
    --pdf "$WORK/prices.pdf" <"$WORK/prices.csv"
# Each label: the text box, then the barcode's human-readable text (its record's CODE).
check "prices in their number format, codes from the one list" \
    test "$(words "$WORK/prices.pdf")" = "Alpha 3,200원 101 Beta 1,234,568원 102 Gamma 문의원 103"

# A field label with a number format: its field's value printed as the label shows it, a value
# that is not a number as it is; dump gives the format back for build.
cat >"$WORK/fieldprice.json" <<JSON
{
  "workLabel": {"class": "TZR_WorkLabel", "props": {
      "LabelSize.LabelCode": "T-21", "LabelSize.Columns": 3, "LabelSize.Rows": 7,
      "LabelSize.Width": 2.5, "LabelSize.Height": 1.5, "LabelSize.LeftMargin": 0.2834,
      "LabelSize.TopMargin": 0.5945, "LabelSize.HorizSpace": 0.0984,
      "LabelSize.PageWidth": 8.2677, "LabelSize.PageHeight": 11.6929}},
  "pages": [{"cells": [{"objects": [
      {"class": "TZR_GuideLabel", "props": {"Left": 10, "Top": 10, "Width": 200, "Height": 20,
       "FieldName": "PRICE", "Caption": "PRICE", "NumberFormat": "#,##0원",
       "Font.Name": "NanumGothic"}},
      {"class": "TZR_GuideLabel", "props": {"Left": 10, "Top": 40, "Width": 200, "Height": 20,
       "FieldName": "WEIGHT", "Caption": "WEIGHT", "NumberFormat": "#,##0.00 kg",
       "Font.Name": "NanumGothic"}}]}]}]
}
JSON
check "field label price document builds" "$CLI" build "$WORK/fieldprice.json" -o "$WORK/fieldprice.qbl"
"$CLI" dump "$WORK/fieldprice.qbl" >"$WORK/fieldprice.dump.json"
check "dump names the field label's number format" \
    grep -q '"NumberFormat": "#,##0원"' "$WORK/fieldprice.dump.json"
check "field label price document builds from its dump" \
    "$CLI" build "$WORK/fieldprice.dump.json" -o "$WORK/fieldprice2.qbl"
check "the number format survives build from the dump" \
    sh -c "'$CLI' dump '$WORK/fieldprice2.qbl' | cmp -s - '$WORK/fieldprice.dump.json'"
printf 'PRICE,WEIGHT\n3200,1.5\n1234567.5,12\n문의,\n' >"$WORK/fieldprices.csv"
check "field label prices print" "$CLI" print "$WORK/fieldprice.qbl" --label-data - \
    --pdf "$WORK/fieldprices.pdf" <"$WORK/fieldprices.csv"
check "field labels print in their number format" \
    test "$(words "$WORK/fieldprices.pdf")" = "3,200원 1.50 kg 1,234,568원 12.00 kg 문의"
# A malformed format (a document made elsewhere) is refused before anything prints.
sed 's/"#,##0.00 kg"/"#,##0.0.0 kg"/' "$WORK/fieldprice.json" >"$WORK/badformat.json"
check "a document with a malformed number format builds" \
    "$CLI" build "$WORK/badformat.json" -o "$WORK/badformat.qbl"
expect_exit "a malformed number format is refused" 1 \
    'object 2 (field label): number format "#,##0.0.0 kg": bad digits "#,##0.0.0"' \
    "$WORK/fieldprices.csv" "$CLI" print "$WORK/badformat.qbl" --label-data - --pdf "$WORK/badformat.pdf"
check "nothing printed for the malformed format" test ! -e "$WORK/badformat.pdf"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
