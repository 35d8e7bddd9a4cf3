#!/usr/bin/env bash
# The game's executable as a user starts it: help, version, bad arguments, a headless run that
# leaves a save behind, and an orderly stop on SIGTERM.
set -u
velkor="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$velkor" --help | grep -q -- '--headless' || fail "--help does not list --headless"
"$velkor" --version | grep -qE '^Velkor [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version: $("$velkor" --version)"

"$velkor" --frames abc 2>"$data/err"; code=$?
[ $code -eq 2 ] || fail "a bad --frames gave exit code $code"
grep -q -- '--frames' "$data/err" || fail "a bad --frames gave no message"
"$velkor" --headless --frames 1 --scene 7 --data-dir "$data" 2>/dev/null; code=$?
[ $code -eq 2 ] || fail "an unknown scene gave exit code $code"

"$velkor" --headless --frames 30 --scene 1 --data-dir "$data/save" || fail "a headless run failed"
[ -f "$data/save/settings.db" ] || fail "a headless run left no settings store"

# A run with no frame limit stops in order on SIGTERM, with its save closed (no leftover WAL).
"$velkor" --headless --data-dir "$data/term" 2>"$data/term.log" &
pid=$!
sleep 0.5
kill -TERM $pid
wait $pid; code=$?
[ $code -eq 0 ] || fail "SIGTERM gave exit code $code: $(cat "$data/term.log")"
[ -f "$data/term/settings.db" ] || fail "no store after SIGTERM"
[ ! -s "$data/term/settings.db-wal" ] || fail "the write-ahead log was not checkpointed at exit"
echo "velkor command line: all checks passed"
