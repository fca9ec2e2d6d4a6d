# Sourced by command-line tests: a scratch folder removed at the end, a private configuration,
# the pass/fail counters with check(), and the skip for a missing tool.
set -u
CLI="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config"
passed=0
failed=0

check() { # check NAME COMMAND...: the command must succeed
    local name="$1"; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

skip_without() { # skip_without PROGRAM WHY: ends the test as skipped when PROGRAM is missing
    if ! command -v "$1" >/dev/null; then
        echo "SKIP: $2"
        echo "0 passed, 0 failed"
        exit 0
    fi
}
