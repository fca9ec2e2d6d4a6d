#!/usr/bin/env bash
# The README's main job: the sample document built from its JSON and printed to PDF from the
# sample list of 300 Korean records.
# Arguments: path to quilllabel-cli, test data folder.
set -u
cli="$1"
here="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
export QUILL_DATA_HOME="$work/data"
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
check() {
  local name="$1"; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}
data="$here/resources/sample/addresses.csv"
"$cli" build "$here/resources/sample/sample.json" -o "$work/sample.qbl"
check "sample document builds" test -s "$work/sample.qbl"
"$cli" print "$work/sample.qbl" --replicate --label-data "$data" --barcode-data "$data" \
    --pdf "$work/sample.pdf" 2>"$work/summary.txt"
check "sample prints" test -s "$work/sample.pdf"
check "300 records on 15 sheets" grep -q "15 sheet(s) (15 page(s)), 300 label(s), 300 record(s)" "$work/summary.txt"
pages=$(pdfinfo "$work/sample.pdf" | sed -n 's/^Pages: *//p')
check "the PDF has 15 pages" test "$pages" = 15
first=$(sed -n 2p "$data" | cut -d, -f1)
last=$(tail -n 1 "$data" | cut -d, -f1)
check "first record on sheet 1" bash -c "pdftotext -f 1 -l 1 '$work/sample.pdf' - | tr -d ' \n' | grep -q '$first'"
check "last record on sheet 15" bash -c "pdftotext -f 15 -l 15 '$work/sample.pdf' - | tr -d ' \n' | grep -q '$last'"

# The second sample: numbered asset tags, with the print date fixed for repeatable output.
assets="$here/resources/sample/assets.csv"
# The JSON names its list relatively: build takes it from the JSON's folder, and the document
# finds it from its own folder, whatever the current folder.
"$cli" build "$here/resources/sample/assets.json" -o "$work/assets.qbl"
check "asset tags build" test -s "$work/assets.qbl"
(cd "$here" && "$cli" build resources/sample/assets.json -o "$work/tags.qbl")
(cd "$here" && "$cli" print "$work/tags.qbl" --date 2025-03-09 --pdf "$work/tags.pdf" 2>"$work/tags.txt")
check "the asset tags print from the repository's root with their own list" \
  grep -q "2 sheet(s) (2 page(s)), 42 label(s), 42 record(s)" "$work/tags.txt"
"$cli" print "$work/assets.qbl" --label-data "$assets" --barcode-data "$assets" --date 2025-03-09 \
    --pdf "$work/assets.pdf" 2>"$work/assets.txt"
check "42 asset tags on 2 sheets" grep -q "2 sheet(s) (2 page(s)), 42 label(s), 42 record(s)" "$work/assets.txt"
check "the fixed date in Korean" bash -c "pdftotext -f 2 -l 2 '$work/assets.pdf' - | grep -q '발행일 2025년 3월 9일'"
check "the department of the last record" bash -c "pdftotext -f 2 -l 2 '$work/assets.pdf' - | grep -q '자산관리 $(tail -n 1 "$assets" | cut -d, -f2)'"
check "no placeholder printed raw" bash -c "! pdftotext '$work/assets.pdf' - | grep -q '[{}]'"
if command -v zbarimg >/dev/null && command -v pdftoppm >/dev/null; then
  pdftoppm -r 300 -f 2 -l 2 -png "$work/assets.pdf" "$work/assets-sheet"
  zbarimg -q --raw "$work"/assets-sheet*.png >"$work/codes.txt" 2>/dev/null
  check "sheet 2 scans: Code 128 of tag 42" grep -qx "000042" "$work/codes.txt"
  check "sheet 2 scans: QR of tag 42 with its name" grep -qx "000042 $(tail -n 1 "$assets" | cut -d, -f1)" "$work/codes.txt"
fi
# A field the list lacks is told before anything is printed, naming the field.
sed "s/{부서}/{부서명}/; s|\"assets.csv\"|\"$assets\"|" "$here/resources/sample/assets.json" >"$work/bad.json"
"$cli" build "$work/bad.json" -o "$work/bad.qbl"
"$cli" print "$work/bad.qbl" --label-data "$assets" --barcode-data "$assets" --pdf "$work/bad.pdf" 2>"$work/bad.txt"
check "unknown field fails" test $? -eq 1
check "unknown field named" grep -q "unknown field {부서명}" "$work/bad.txt"
check "nothing printed for it" test ! -e "$work/bad.pdf"
"$cli" preview "$work/bad.qbl" --sheet 1 -o "$work/bad.png" 2>"$work/bad-preview.txt"
check "the preview names the unknown field too" grep -q "unknown field {부서명}" "$work/bad-preview.txt"
"$cli" preview "$work/assets.qbl" --sheet 2 --date 2025-03-09 -o "$work/assets.png"
check "the preview of sheet 2 with a fixed date" test -s "$work/assets.png"
"$cli" print "$work/assets.qbl" --date 2025-3-9 --pdf "$work/date.pdf" 2>/dev/null
check "a date not as YYYY-MM-DD is a usage error" test $? -eq 2
"$cli" print "$work/assets.qbl" --date 2025-02-29 --pdf "$work/date.pdf" 2>/dev/null
check "a day that does not exist is a usage error" test $? -eq 2

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
