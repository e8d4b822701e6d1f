#!/usr/bin/env bash
# Replays hostile probes of saves, content, switches and the file system against the game
# binary, each in a folder of its own, and checks how every one ends. A run that hangs is cut
# off by `timeout` and fails; under the sanitizer build any overflow or wild allocation ends
# the run with an error, which fails too.
#
#   hardening_probes.sh GAME CONTENT WORK
set -u
GAME=$(realpath "$1") CONTENT=$(realpath "$2") WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failures=0
out="" rc=0

fail() { echo "FAIL [$probe] $*"; echo "$out" | tail -n 20; failures=$((failures + 1)); }
expect_rc() { [ "$rc" -eq "$1" ] || fail "exit $rc, expected $1"; }
expect_line() { grep -qF -- "$1" <<<"$out" || fail "no line \"$1\""; }
# The run of a probe: a data folder and a content root of its own. Output goes to a pipe,
# so that a file-size limit only ever meets the game's own writes.
game() {  # game DATA CONTENT ARGS...
  local data=$1 content=$2
  shift 2
  out=$(MOPLI_DATA_DIR="$data" MOPLI_CONTENT="$content" timeout -k 10 300 "$GAME" --no-update "$@" 2>&1)
  rc=$?
}
shots() { game "$1" "$2" --hub-shots --bot-out="$WORK/shots"; }
# A content root with the least the hub's capture run draws (fonts, the mascot); the probe adds its own files.
small_content() {
  local dir="$WORK/$1"
  mkdir -p "$dir/fonts" "$dir/assets/img" "$dir/i18n" "$dir/levels" "$dir/shaders"
  cp "$CONTENT"/fonts/*.ttf "$dir/fonts/"
  cp "$CONTENT/assets/img/logo_mascot.png" "$dir/assets/img/"
  echo "$dir"
}
fresh() { rm -rf "$WORK/$1" && mkdir -p "$WORK/$1" && echo "$WORK/$1"; }

probe="save cut off mid-line"
d=$(fresh save_cut)
printf '[p]\ncoins=381\nstars={"level01":3}\ncollection=["col_k' >"$d/save_test.cfg"
shots "$d" "$CONTENT"
expect_rc 0
expect_line "save_test.cfg line 4 cannot be read"
# (the capture run stages the shop with coins of its own, so the stars show what was kept)
grep -q '"level01":3' "$d/save_test.cfg" || fail "stars not kept"
ls "$d" | grep -q '^save_test.cfg.damaged-' || fail "the original was not copied aside"

probe="coins at the top of int64 plus a run, and a NaN cutout"
d=$(fresh coins)
printf '[p]\ncoins=9223372036854775807\ncleaner_xp=9223372036854775807\ntutorial_done=true\n' >"$d/save_test.cfg"
game "$d" "$CONTENT" --bot --bot-level=level01 --fake-cutout=nan,nan
expect_rc 0
expect_line "ignoring --fake-cutout=nan,nan"
grep -q '^coins=999999999$' "$d/save_test.cfg" || fail "coins are not at the ceiling: $(grep '^coins=' "$d/save_test.cfg")"
grep -q 'done=false' <<<"$out" && fail "the bot left a zone unfinished"

probe="a 1.5 MB save of 160 000 keys and an English table of 80 000"
d=$(fresh many_keys)
c=$(small_content many_keys_content)
awk 'BEGIN { print "[p]"; print "coins=7"; for (i = 0; i < 160000; i++) printf "key%06d=1\n", i }' >"$d/save_test.cfg"
awk 'BEGIN { printf "{"; for (i = 0; i < 80000; i++) printf "%s\"text %d\": \"English %d\"", (i ? "," : ""), i, i; print "}" }' \
  >"$c/i18n/en.json"
shots "$d" "$c" --lang=en
expect_rc 0
grep -q '^coins=7$' "$d/save_test.cfg" || fail "the large save was not read"

probe="a save larger than the cap"
d=$(fresh huge_save)
{ printf '[p]\n'; head -c 9000000 /dev/zero | tr '\0' '\n'; } >"$d/save_test.cfg"
shots "$d" "$CONTENT"
expect_rc 0
expect_line "could not be read (too large)"

probe="a pipe at the save path and at the English table"
d=$(fresh fifo)
c=$(small_content fifo_content)
mkfifo "$d/save_test.cfg" "$c/i18n/en.json"
shots "$d" "$c" --lang=en
expect_rc 0
expect_line "could not be read (not a regular file)"
expect_line "[content] i18n/en.json is not a regular file"
[ -f "$d/save_test.cfg" ] && [ ! -p "$d/save_test.cfg" ] || fail "no new save beside the pipe"

probe="the save a link to /dev/zero"
d=$(fresh zero)
ln -s /dev/zero "$d/save_test.cfg"
shots "$d" "$CONTENT"
expect_rc 0
[ -f "$d/save_test.cfg" ] && [ ! -L "$d/save_test.cfg" ] || fail "no new save beside the link"

probe="a link and a folder at the temporary names"
d=$(fresh tmp_names)
echo keep >"$WORK/victim"
ln -s "$WORK/victim" "$d/save_test.cfg.tmp"
mkdir "$d/save.cfg.tmp"
shots "$d" "$CONTENT"
expect_rc 0
[ "$(cat "$WORK/victim")" = keep ] || fail "the save was written through the link"
grep -q '^visit_days=' "$d/save_test.cfg" || fail "the save was not written"

probe="a file-size limit"
d=$(fresh fsize)
printf '[p]\ncoins=12\n[pad]\nfill="%s"\n' "$(head -c 4000 /dev/zero | tr '\0' 'x')" >"$d/save_test.cfg"
cp "$d/save_test.cfg" "$WORK/fsize_before"
out=$( (ulimit -f 2 && MOPLI_DATA_DIR="$d" MOPLI_CONTENT="$CONTENT" timeout -k 10 300 "$GAME" --no-update --hub-shots \
  --bot-out="$WORK/shots") 2>&1)
rc=$?
expect_rc 0
expect_line "could not write the save file"
cmp -s "$d/save_test.cfg" "$WORK/fsize_before" || fail "the old save changed"
# Only the save and the updater's patch folder: no temporary file is left.
[ "$(ls "$d" | grep -v '^patch$' | wc -l)" -eq 1 ] || fail "files left beside the save: $(ls "$d")"

probe="two games on one data folder"
d=$(fresh two)
MOPLI_DATA_DIR="$d" MOPLI_CONTENT="$CONTENT" timeout -k 10 300 "$GAME" --no-update --hub >/dev/null 2>&1 &
first=$!
for _ in $(seq 100); do [ -f "$d/save.cfg" ] && break; sleep 0.2; done
[ -f "$d/save.cfg" ] || fail "the first game did not start"
shots "$d" "$CONTENT"
kill "$first" 2>/dev/null
wait "$first" 2>/dev/null
expect_rc 1
expect_line "another Mopli is running on the data folder"
[ -e "$d/save_test.cfg" ] && fail "the second game wrote a save"

probe="no home folder"
cwd=$(fresh no_home)
out=$(cd "$cwd" && env -u HOME -u XDG_DATA_HOME -u MOPLI_DATA_DIR MOPLI_CONTENT="$CONTENT" timeout -k 10 300 "$GAME" \
  --no-update --bot 2>&1)
rc=$?
expect_rc 1
expect_line "no folder for the player's data"
[ -z "$(ls -A "$cwd")" ] || fail "files written into the current folder: $(ls -A "$cwd")"

probe="a window too large"
d=$(fresh window)
out=$(MOPLI_WINDOW=100000x100000 MOPLI_DATA_DIR="$d" MOPLI_CONTENT="$CONTENT" timeout -k 10 300 "$GAME" --no-update \
  --hub-shots --bot-out="$WORK/shots" 2>&1)
rc=$?
expect_rc 0
expect_line "ignoring MOPLI_WINDOW=100000x100000"

probe="a picture whose header says 30000 x 30000"
d=$(fresh bomb)
c=$(small_content bomb_content)
printf '\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0\x66\x27\xf8\xba\0\0\0\0IEND\xae\x42\x60\x82' \
  >"$c/assets/img/logo_mascot.png"
shots "$d" "$c"
expect_rc 0
expect_line "[image] assets/img/logo_mascot.png is 30000 x 30000 pixels"

probe="a broken font"
d=$(fresh font)
c=$(small_content font_content)
head -c 5000 /dev/urandom >"$c/fonts/Quicksand-Medium.ttf"
shots "$d" "$c"
expect_rc 0
expect_line "[text] font fonts/Quicksand-Medium.ttf cannot be read as a font"

probe="a level beyond the limits and a missing shader"
d=$(fresh limits)
c=$(small_content limits_content)
awk 'BEGIN { printf "{\"layers\": ["; for (i = 0; i < 400; i++) printf "%s{\"id\": \"l%d\", \"world_rect\": [0, 0, 1e7, 1e7]}", (i ? "," : ""), i; print "]}" }' \
  >"$c/levels/level01.json"
game "$d" "$c" --bot --bot-level=level01
expect_rc 1
expect_line "[level] levels/level01.json: layers: 400 entries"
expect_line "[gfx] shader shaders/dirt.frag is missing"

echo "[probes] $failures failed"
[ "$failures" -eq 0 ]
