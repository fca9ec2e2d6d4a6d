#!/usr/bin/env bash
# Installs dependencies, builds everything (same build directory and flags as the main job, so
# after it only the tests are left to build) and runs the whole test suite, then checks the
# Debian package made from the same build (scripts/check-package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
export QT_QPA_PLATFORM=offscreen
# The programs first (built already after the main job). The tests labelled "programs" need
# nothing else, and the scripted sessions among them mostly wait for the windows they drive: they
# run while the test executables are built, the build at a lower priority so that the sessions'
# windows answer in time.
scripts/build.sh quilllabel-cli quilllabel quill-xls-reader quill_resources
log=build/programs-tests.log
(cd build && ctest --output-on-failure -j2 -L programs >"${log#build/}" 2>&1) &
programs=$!
built=0
nice -n 10 scripts/build.sh || built=$?
first=0
wait "$programs" || first=$?
cat "$log"
[ "$built" -eq 0 ] || { echo "The build failed." >&2; exit "$built"; }
# Three at a time on two cores: a third test keeps the cores busy while another waits.
rest=0
(cd build && ctest --output-on-failure -j3 -LE programs) || rest=$?
# The Debian package of the built tree: installed, run, removed (skipped without root or sudo).
package=0
scripts/check-package.sh || package=$?
if [ "$first" -ne 0 ]; then
  echo "Tests of the programs failed: see above, or $log." >&2
  exit "$first"
fi
[ "$rest" -eq 0 ] || exit "$rest"
exit "$package"
