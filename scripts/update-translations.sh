#!/usr/bin/env bash
# Brings the translation files (translations/*.ts) up to date with the sources: lupdate adds
# every new text as unfinished and drops the ones the sources no longer have. Then translate
# the unfinished ones (Qt Linguist, or by hand in the XML) and commit the .ts files; the build
# turns them into .qm files and fails while any text lacks its translation.
#
#   scripts/update-translations.sh [PART ...]        update the parts named (all without one)
#   scripts/update-translations.sh --into DIR         update copies in DIR, leave translations/
#
# Each part is the texts of some source folders in one file. The sources are Korean except the
# command-line tool's, which are English: its file translates into Korean.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
into=translations
if [ "${1:-}" = "--into" ]; then
  into=$2
  shift 2
  mkdir -p "$into"
fi

# part | target language | source folders and files
parts=(
  "core_a|en|$(echo src/core/*.cpp src/core/*.h) src/core/datalists src/core/document src/core/imaging src/core/session"
  "core_b|en|src/core/barcode src/core/objects src/core/printing src/core/catalogue src/core/editing"
  "app_a|en|src/app/datalists src/app/print"
  "app_b|en|src/app/editor src/app/common src/app/shell src/app/icons src/app/EditorProgram.cpp src/app/EditorProgram.h src/app/main.cpp"
  "app_c|en|src/app/objects src/app/catalogue"
  "cli|ko|src/cli src/print"
)

wanted=("$@")
for entry in "${parts[@]}"; do
  IFS='|' read -r part target sources <<<"$entry"
  if [ ${#wanted[@]} -gt 0 ] && [[ " ${wanted[*]} " != *" $part "* ]]; then
    continue
  fi
  source_language=ko
  [ "$target" = ko ] && source_language=en
  file="quill_${part}_${target}.ts"
  if [ "$into" != translations ] && [ -f "translations/$file" ]; then
    cp "translations/$file" "$into/$file"
  fi
  # shellcheck disable=SC2086 # the folder list splits on purpose
  "$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
    -source-language "$source_language" -target-language "$target" \
    -extensions cpp,h $sources -ts "$into/$file"
done
