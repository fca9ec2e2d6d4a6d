#!/usr/bin/env bash
# Roll products in the catalogue: the converter of the vendors' label data on a small set made
# here (a die-cut roll, continuous tape, an equivalent part spelt in another case, a broken
# template among good ones), and the built catalogue's size search either way round.
# Arguments: path to quilllabel-cli, test data folder.
set -u
cli="$1"
here="$(cd "$(dirname "$0")" && pwd)"
converter="$here/../../tools/convert-label-products.py"
export QUILL_DATA_HOME="$(mktemp -d)"
work="$(mktemp -d)"
trap 'rm -rf "$QUILL_DATA_HOME" "$work"' EXIT
passed=0 failed=0

check() { # name, condition...
  local name="$1"; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

mkdir "$work/src"
cat > "$work/src/paper-sizes.xml" <<'XML'
<Glabels-paper-sizes>
  <Paper-size id="A4" name="A4" width="210mm" height="297mm"/>
</Glabels-paper-sizes>
XML
cat > "$work/src/test-templates.xml" <<'XML'
<Glabels-templates>
  <Template brand="Brother" part="DK-1201" size="roll" roll_width="32mm" width="28.96mm" height="89.83mm">
    <Label-rectangle id="0" width="28.96mm" height="89.83mm" round="1.5mm">
      <Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/>
    </Label-rectangle>
  </Template>
  <Template brand="Brother" part="DK-2205" size="roll" roll_width="67mm" width="61.98mm">
    <Label-continuous id="0" width="61.98mm" min_height="25mm" max_height="1000mm" default_height="100mm">
      <Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/>
    </Label-continuous>
  </Template>
  <Template brand="Other" part="S-10" size="A4">
    <Label-rectangle id="0" width="70mm" height="37mm">
      <Layout nx="3" ny="8" x0="0" y0="0.5mm" dx="70mm" dy="37mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="other" part="s-11" size="A4" equiv="S-10"/>
  <Template brand="Broken" part="B-1" size="other">
    <Label-rectangle id="0" width="70mm" height="37mm">
      <Layout nx="3" ny="8" x0="0" y0="0" dx="70mm" dy="37mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Broken" part="B-2" size="roll">
    <Label-rectangle id="0" width="oops" height="37mm"><Layout nx="1" ny="1"/></Label-rectangle>
  </Template>
</Glabels-templates>
XML
/usr/bin/python3 "$converter" "$work/src" "$work/out.csv" >"$work/log" 2>&1
check "the converter runs through a set with broken templates" test $? -eq 0
row() { grep "^$1," "$work/out.csv"; }
# Code,Product,Paper,Type,P_Width,P_Height,L_Columns,L_Rows,...,L_Width,L_Height
ROWS=(
  "Brother DK-1201|롤 라벨,ROLL,28.96,89.83,1,1,"
  "Brother DK-2205|롤 라벨,TAPE,61.98,100,1,1,"
  "other s-11|해외 A4,SHEET,210,297,3,8,"
  "감열 롤 4x6 in|롤 라벨,ROLL,101.6,152.4,1,1,"
  "감열 롤 4x2 in|롤 라벨,ROLL,101.6,50.8,1,1,"
  "감열 롤 2x1 in|롤 라벨,ROLL,50.8,25.4,1,1,"
)
for r in "${ROWS[@]}"; do
  code=${r%%|*} fields=${r#*|}
  check "converted: $code" grep -q "^$code,[^,]*,$fields" "$work/out.csv"
done
check "the tape's length range is told" bash -c "grep '^Brother DK-2205,' '$work/out.csv' | grep -q '길이 25-1000 mm'"
check "broken templates are counted, not written" bash -c "grep -q 'malformed template' '$work/log' && ! grep -q '^Broken' '$work/out.csv'"

# The catalogue built from the committed data: a label found by its size either way round.
SIZES=(
  "28x89|Dymo 99010"
  "89x28|Dymo 99010"
  "29x90±0.2|Brother DK-1201"
  "90x29±0.2|Brother DK-1201"
  "50.8x101.6|감열 롤 4x2 in"
)
for s in "${SIZES[@]}"; do
  size=${s%%|*} code=${s#*|}
  "$cli" catalogue list --size "$size" >"$work/list" 2>&1
  check "--size $size finds $code" grep -q "^$code	" "$work/list"
done

# A length for the job is for tape: a die-cut roll's document is refused, a tape's is printed.
"$cli" new "Brother DK-1201" -o "$work/die.qbl" >/dev/null 2>&1
"$cli" print "$work/die.qbl" --length 40 --pdf "$work/die.pdf" >"$work/out" 2>&1
check "--length for a die-cut roll fails" test $? -eq 1
check "--length for a die-cut roll says why" grep -q "continuous tape only: Brother DK-1201 is a die-cut roll" "$work/out"
check "--length for a die-cut roll writes nothing" test ! -e "$work/die.pdf"
"$cli" new "Brother DK-2205" -o "$work/tape.qbl" >/dev/null 2>&1
"$cli" print "$work/tape.qbl" --length 40 --pdf "$work/tape.pdf" >"$work/out" 2>&1
check "--length for tape prints" test $? -eq 0
check "--length for tape: 62 x 40 mm" bash -c "pdfinfo '$work/tape.pdf' | grep -Eq 'Page size: *17[56](\\.[0-9]+)? x 11[34](\\.[0-9]+)? pts'"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
