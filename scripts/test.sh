#!/usr/bin/env bash
# Installs dependencies, builds everything (same build directory and flags as the main job, so
# after it only the tests are left to build) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Three at a time on two cores: the scripted sessions spend most of their time waiting for the
# windows they drive, so a third test keeps the cores busy meanwhile.
cd build && ctest --output-on-failure -j3
