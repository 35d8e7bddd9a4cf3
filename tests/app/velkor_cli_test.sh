#!/usr/bin/env bash
# The game's executable as a user starts it: help, version, bad arguments, a headless run that
# leaves a save behind, and an orderly stop on SIGTERM.
set -u
velkor="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$velkor" --help | grep -q -- '--headless' || fail "--help does not list --headless"
"$velkor" --help | grep -q '^Velkor: race quadcopter drones' || fail "--help does not say what Velkor is"
"$velkor" --version | grep -qE '^Velkor [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version: $("$velkor" --version)"

"$velkor" --frames abc 2>"$data/err"; code=$?
[ $code -eq 2 ] || fail "a bad --frames gave exit code $code"
grep -q -- '--frames' "$data/err" || fail "a bad --frames gave no message"
"$velkor" --headless --frames 1 --scene 7 --data-dir "$data" 2>/dev/null; code=$?
[ $code -eq 2 ] || fail "an unknown scene gave exit code $code"

# The menu's choices from the command line: refused when odd or locked, stored when fine.
for bad in "--map C" "--drone 0" "--drone 5" "--input mouse" "--drone" "--track 0" "--track 11" \
    "--track 2" "--mode fly" "--quality 6" "--quality -1" "--quality high" "--quality" \
    "--language pt" "--language EN" "--language Russian" "--language"; do
    "$velkor" --headless --frames 1 --data-dir "$data/choices" $bad 2>/dev/null; code=$?
    [ $code -eq 2 ] || fail "'$bad' gave exit code $code"
done
"$velkor" --headless --frames 1 --data-dir "$data/choices" --map A --drone 3 --input keyboard ||
    fail "good choices were refused"
# In key order: drone, map, input type.
stored=$(python3 -c 'import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); print(*[r[0] for r in c.execute("select value from settings where key in (\"velkor_currentMap\",\"velkor_currentDrone\",\"velkor_inputType\") order by key")])' "$data/choices/settings.db")
[ "$stored" = "3 1 2" ] || fail "the choices were stored as: $stored"
"$velkor" --headless --frames 3 --data-dir "$data/race" --mode race --track 1 2>/dev/null ||
    fail "a race on the first track was refused"
mode=$(python3 -c 'import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); print(*[r[0] for r in c.execute("select value from settings where key=\"velkor_gameMode\"")])' "$data/race/settings.db")
[ "$mode" = "0" ] || fail "--mode race stored the game mode as: $mode"
# A language stored as the menu's dialog would, over the one the first run takes from the system.
"$velkor" --headless --frames 3 --data-dir "$data/language" --language jp 2>/dev/null ||
    fail "--language jp was refused"
language=$(python3 -c 'import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); print(*[r[0] for r in c.execute("select value from settings where key=\"velkor_language\"")])' "$data/language/settings.db")
[ "$language" = "jp" ] || fail "--language jp stored: $language"
"$velkor" --help | grep -q -- '--language' || fail "--help does not list --language"
# A quality level stored as the menu's dialog would, with its detail, and the calibration done.
"$velkor" --headless --frames 3 --data-dir "$data/quality" --quality 2 2>/dev/null ||
    fail "--quality 2 was refused"
# In key order: QualityTested, detail, qsLevel, qsLevelMax.
quality=$(python3 -c 'import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); print(*[r[0] for r in c.execute("select value from settings where key in (\"velkor_QualityTested\",\"velkor_qsLevel\",\"velkor_qsLevelMax\",\"velkor_detail\") order by key")])' "$data/quality/settings.db")
[ "$quality" = "1 1 2 2" ] || fail "--quality 2 stored: $quality"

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
# A windowed run on the offscreen driver draws the stage and writes its last frame. (Under
# LeakSanitizer, Mesa's driver leaves a few blocks behind when it is unloaded at exit, in frames
# no suppression can name; leaks are checked by the unit tests, not by this run.)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=offscreen "$velkor" --frames 3 --scene 1 --data-dir "$data/shot" \
    --screenshot "$data/shot.png" 2>"$data/shot.log" || fail "an offscreen run failed: $(cat "$data/shot.log")"
size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24])) if d[:8]==b"\x89PNG\r\n\x1a\n" else print("not a png")' "$data/shot.png")
[ "$size" = "1280 720" ] || fail "the screenshot is not a 1280x720 PNG: $size"
echo "velkor command line: all checks passed"
