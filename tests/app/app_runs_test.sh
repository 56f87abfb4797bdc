#!/usr/bin/env bash
# The game run as a player or packager would: an installed copy with a file missing stops with the
# right code and names the file; an offscreen run writes nothing outside its data folder; a muted
# game opens no sound device; bad options share one exit code.
# Usage: app_runs_test.sh BUILD_DIR [--short]   (--short: one level, for the sanitizer builds)
set -uo pipefail
build="$1"
short=0
[ "${2:-}" = --short ] && short=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LP_NUM_THREADS=2
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the command with a clean home, for a few minutes at most; sets $code and $out (stdout and stderr).
run() {
  out="$(timeout 800 env HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_CACHE_HOME="$work/home/.cache" "$@" 2>&1)"
  code=$?
}

expect_exit() { # NAME CODE TEXT -- command...
  local name="$1" want="$2" text="$3"
  shift 4
  run "$@"
  expect_result "$name" "$want" "$text"
}
expect_result() { # NAME CODE TEXT: of the last run
  [ "$code" = "$2" ] || fail "$1: exit $code, expected $2; output: ${out: -400}"
  [[ "$out" == *"$3"* ]] || fail "$1: output does not name '$3': ${out: -400}"
}

# The long runs play at once, each in the background; `collect NAME` waits for one and sets $code, $out.
launch() { # NAME command...
  local name="$1"
  shift
  (run "$@"; printf '%s' "$out" >"$work/$name.out"; echo "$code" >"$work/$name.code") &
  eval "pid_$name=$!"
}
collect() {
  local pid="pid_$1"
  wait "${!pid}"
  out="$(cat "$work/$1.out")"
  code="$(cat "$work/$1.code")"
}

mkdir -p "$work/home"
cmake --install "$build" --prefix "$work/installed" >/dev/null || fail "install"
# A second copy for the runs below that take files away while the long runs play the first.
cmake --install "$build" --prefix "$work/broken" >/dev/null || fail "install"
game="$work/installed/bin/frostova"
share="$work/installed/share/frostova"
quick=(--offscreen --mute --size 180x320 --frames 3)

# One autoplay run with a clean home and cash for an upgrade: it ends by itself, cleanly, after its
# levels, writes nothing outside its data folder, and shows the whole cycle through the logs and files.
# Two levels, and the third alone beside them; the sanitizer builds play one level, and the checks that
# need a second shop visit or the third level wait for the full run.
levels=2
[ "$short" = 1 ] && levels=1
d7="$work/home/data"
mkdir -p "$d7"
printf '{"Frostova_Currency": 500}\n' >"$d7/prefs.json"
# At 90 x 160 a level's frames cost a third less than at 180 x 320; the checks read logs and files only.
launch autoplay "$game" --offscreen --mute --size 90x160 --fixed-dt 0.0166667 --seed 9 --autoplay \
  --levels "$levels" --data-dir "$d7"
if [ "$short" = 0 ]; then
  mkdir -p "$work/d12"
  printf '{"Frostova_Level": 2, "Frostova_PlayedLevel": 2}\n' >"$work/d12/prefs.json"
  launch third "$game" --offscreen --mute --size 90x160 --fixed-dt 0.0166667 --seed 9 --autoplay --levels 1 \
    --data-dir "$work/d12"
fi
# Scripted play: the example cycle passes; a broken line or a failed expectation exits 6 naming it.
# The scripts play whole levels, so the sanitizer builds leave them to the full run.
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
if [ "$short" = 0 ]; then
  launch cycle "$game" --offscreen --mute --size 90x160 --fixed-dt 0.0166667 --data-dir "$work/d4" \
    --script "$source_dir/tests/scripts/cycle.script"
  launch decorating "$game" --offscreen --mute --size 90x160 --fixed-dt 0.0166667 --data-dir "$work/d8" \
    --script "$source_dir/tests/scripts/decorating.script"
fi
# In a real X window (a virtual X server): a short autoplay run ends cleanly and its screenshot is a
# picture, not one flat colour.
if command -v xvfb-run >/dev/null; then
  # Mesa's shader cache would land in the home that the autoplay run proves untouched.
  SDL_VIDEODRIVER=x11 MESA_SHADER_CACHE_DISABLE=true launch window xvfb-run -a -s "-screen 0 400x400x24" "$game" --size 180x320 --mute \
    --autoplay --frames 240 --fixed-dt 0.0166667 --data-dir "$work/d10" --screenshot "$work/window.png"
else
  fail "xvfb-run is missing (scripts/install-deps installs it)"
fi
share="$work/broken/share/frostova"
broken="$work/broken/bin/frostova"

expect_exit "installed, whole" 0 "" -- "$broken" "${quick[@]}" --data-dir "$work/d0"

mv "$share/data/levels.json" "$work/levels.json"
expect_exit "installed, no level data" 5 "$share/data/levels.json" -- "$broken" "${quick[@]}" --data-dir "$work/d1"
mv "$work/levels.json" "$share/data/levels.json"

mv "$share/shaders/overlay.glsl" "$work/overlay.glsl"
expect_exit "installed, no overlay shader" 3 "$share/shaders/overlay.glsl" -- "$broken" "${quick[@]}" --data-dir "$work/d2"
mv "$work/overlay.glsl" "$share/shaders/overlay.glsl"

# Master data with two clients cannot fill a queue of two and a newcomer: the data tool rejects it and
# the game refuses it at start, both naming the entry.
cp "$share/data/levels.json" "$work/levels.json"
python3 - "$share/data/levels.json" <<'PY'
import json, sys
path = sys.argv[1]
data = json.load(open(path))
data["ClientPrefabs"] = data["ClientPrefabs"][:2]
json.dump(data, open(path, "w"), indent=2)
PY
expect_exit "two clients, validate" 1 "ClientPrefabs: has 2 client(s), expected at least 3" -- \
  "$build/tools/frostova-data" validate "$share/data/levels.json" --ui "$share/ui"
expect_exit "two clients, game" 5 "ClientPrefabs" -- "$broken" "${quick[@]}" --data-dir "$work/d11"
mv "$work/levels.json" "$share/data/levels.json"

for bad in "--fixed-dt nan" "--fixed-dt inf" "--frames 99999999999999999999" "--size 0x0" "--no-such-option" \
  "--monkey 0" "--monkey 5 --autoplay"; do
  # shellcheck disable=SC2086
  expect_exit "option $bad" 64 "" -- "$game" --offscreen $bad
done
expect_exit "option --autoplay-mistakes nan" 64 "" -- "$game" "${quick[@]}" --autoplay --autoplay-mistakes nan
expect_exit "option --screenshot ''" 64 "" -- "$game" "${quick[@]}" --screenshot ""
expect_exit "option --data-dir ''" 64 "" -- "$game" "${quick[@]}" --data-dir ""

printf 'wait-for scene Shop\nfly away\n' >"$work/broken.script"
expect_exit "broken script" 6 "$work/broken.script:2: unknown step" -- "$game" --offscreen --mute --size 180x320 \
  --fixed-dt 0.0166667 --data-dir "$work/d5" --script "$work/broken.script"
printf 'wait-for scene Shop\nexpect pref Frostova_Level 4\n' >"$work/wrong.script"
expect_exit "failed expect" 6 "$work/wrong.script:2: expect pref Frostova_Level 4: found no such key" -- \
  "$game" --offscreen --mute --size 180x320 --fixed-dt 0.0166667 --data-dir "$work/d6" --script "$work/wrong.script"

# Muted means no device: OpenAL's wave-file driver writes its file as soon as a device opens.
printf '[wave]\nfile = %s\n' "$work/device.wav" >"$work/alsoft.conf"
ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave run "$game" "${quick[@]}" --data-dir "$work/d3"
[ ! -e "$work/device.wav" ] || fail "--mute opened the sound device"
ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave run "$game" --offscreen --size 180x320 --frames 3 --data-dir "$work/d3"
[ -e "$work/device.wav" ] || fail "without --mute no device was opened (the check above proves nothing)"

if [ "$short" = 0 ]; then
  collect cycle
  expect_result "cycle script" 0 "script: done"
  collect decorating
  expect_result "decorating script" 0 "script: done"
fi

collect autoplay
expect_result "autoplay $levels level(s)" 0 "levels: $levels of $levels completed"
stray="$(cd "$work/home" && find . -mindepth 1 -not -path './data' -not -path './data/*')"
[ -z "$stray" ] || fail "written outside the data folder: $stray"
pref() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get(sys.argv[2], "none"))' "$d7/prefs.json" "$1"; }
[ "$(pref Frostova_Level)" = "$levels" ] || fail "Frostova_Level is $(pref Frostova_Level), expected $levels"
# By presses and drags: a cream pressed for each pour, the glitter tapped on the first two levels (the
# third has none), each cake pulled up by 0.15 of the screen.
grep -q 'autoplay: press CreamButton[A-Za-z]* at (' <<<"$out" || fail "no cream was pressed"
[ "$(grep -c 'autoplay: tap GlitterButton' <<<"$out")" = "$levels" ] ||
  fail "glitter taps: $(grep -c 'autoplay: tap GlitterButton' <<<"$out"), expected $levels"
[ "$(grep -c 'autoplay: drag PullUpButton from ([0-9]*, [0-9]*) to ' <<<"$out")" = "$levels" ] || fail "pull-up drags"
autoplay_out="$out"
if [ "$short" = 0 ]; then
  collect third
  expect_result "the third level" 0 "levels: 1 of 1 completed"
  [ "$(grep -c 'autoplay: tap GlitterButton' <<<"$out")" = 0 ] || fail "the third level has no glitter, yet it was tapped"
  [ "$(grep -c 'autoplay: drag PullUpButton from ([0-9]*, [0-9]*) to ' <<<"$out")" = 1 ] || fail "third level: pull-up drag"
  grep -q '"Frostova_PlayedLevel": 3' "$work/d12/prefs.json" || fail "the third level was not recorded"
fi
out="$autoplay_out"

# Seeded cash: one upgrade is bought before the first start, the cheapest, and paid for; a later
# visit's pay may buy another.
grep -q 'autoplay: tap PriceTag' <<<"$out" || fail "no upgrade was bought"
[[ "$(tr -d ' \n' <"$d7/shopPurchase.txt" 2>/dev/null)" == "[0"[],]* ]] || fail "the cheapest upgrade was not saved"
grep -q 'Cash reduced: 220: Current amount: 280' <<<"$out" || fail "the upgrade was not paid for"
# The front client orders, and after the level the second client has moved up and orders next.
if [ "$levels" -ge 2 ]; then
  queues="$(grep -o 'autoplay: queue .*' <<<"$out")"
  orders="$(grep -o 'autoplay: order placed by .*' <<<"$out")"
  first_second="$(sed -n 1p <<<"$queues" | sed 's/.*, //')"
  [ "$(sed -n 2p <<<"$queues" | sed 's/autoplay: queue \([^,]*\),.*/\1/')" = "$first_second" ] ||
    fail "the second client did not move up: $queues"
  [ "$(sed -n 2p <<<"$orders")" = "autoplay: order placed by $first_second" ] || fail "orders: $orders"
fi

# Each level played to the results and back: its order paid 100 (three stars: the autoplay picks every
# option the order asks for), its photo saved with its likes and shared on the first frame the results
# take input (before the save), and the shop after each level adds followers.
[ "$(grep -c 'autoplay: tap ShareButton' <<<"$out")" = "$levels" ] || fail "share was not tapped on each results screen"
[ "$(grep -c 'Cash added: 100: ' <<<"$out")" = "$levels" ] || fail "not every order was paid 100: $(grep 'Cash added' <<<"$out")"
cash="$(grep -o 'Cash [a-z]*: [0-9]*: Current amount: [0-9]*' <<<"$out" | tail -1 | sed 's/.*: //')"
[ "$(pref Frostova_Currency)" = "$cash" ] || fail "Frostova_Currency is $(pref Frostova_Currency), the log ends at $cash"
[ "$(pref pgLastPhotoId)" = "$levels" ] || fail "pgLastPhotoId is $(pref pgLastPhotoId), expected $levels"
for id in $(seq 1 "$levels"); do
  likes="$(pref "frostovaLikes_$id")"
  [[ "$likes" =~ ^[0-9]+$ ]] && [ "$likes" -ge 5000 ] && [ "$likes" -le 9999 ] ||
    fail "photo $id has $likes likes, expected 5,000 to 9,999"
done
# The gain of the last level may not land before the run quits.
followers="$(pref Frostova_followerCount)"
[ "$followers" = none ] && followers=0
[[ "$followers" =~ ^[0-9]+$ ]] && [ "$followers" -ge $((100 * (levels - 1))) ] && [ "$followers" -le $((499 * levels)) ] ||
  fail "$followers followers after $levels level(s), expected 100 to 499 for each level but perhaps the last"
for id in $(seq 1 "$levels"); do
  photo="$d7/frostova_$id.png"
  python3 - "$photo" <<'PY' || fail "$photo is not a square PNG"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR"
width, height = struct.unpack(">II", data[16:24])
assert width == height > 0
PY
  cmp -s "$photo" "$d7/Pictures/Frostova/frostova_$id.png" || fail "the shared copy of photo $id differs"
done

if command -v xvfb-run >/dev/null; then
  collect window
  [ "$code" = 0 ] || fail "window run: exit $code: ${out: -400}"
  colours="$(python3 - "$work/window.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
pos, idat = 8, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
assert depth == 8 and colour in (2, 6)
bpp = 3 if colour == 2 else 4
raw, stride = zlib.decompress(idat), width * bpp
rows, previous = [], bytearray(stride)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = previous[i], previous[i - bpp] if i >= bpp else 0
        if kind == 1: line[i] = (line[i] + a) & 255
        elif kind == 2: line[i] = (line[i] + b) & 255
        elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    previous = line
print(len({bytes(r[i:i + 3]) for r in rows[::8] for i in range(0, stride, bpp * 8)}))
PY
)"
  [ "${colours:-0}" -ge 50 ] 2>/dev/null || fail "window run: the screenshot has ${colours:-no} colours, a flat picture"
fi

if [ "$failures" -gt 0 ]; then
  echo "app runs: $failures failed"
  exit 1
fi
echo "app runs: all passed"
