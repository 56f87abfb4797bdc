#!/usr/bin/env bash
# The game run as a player or packager would: an installed copy with a file missing stops with the
# right code and names the file; an offscreen run writes nothing outside its data folder; a muted
# game opens no sound device; bad options share one exit code.
# Usage: app_runs_test.sh BUILD_DIR
set -uo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LP_NUM_THREADS=2
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the command with a clean home, for a few minutes at most; sets $code and $out (stdout and stderr).
run() {
  out="$(timeout 400 env HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_CACHE_HOME="$work/home/.cache" "$@" 2>&1)"
  code=$?
}

expect_exit() { # NAME CODE TEXT -- command...
  local name="$1" want="$2" text="$3"
  shift 4
  run "$@"
  [ "$code" = "$want" ] || fail "$name: exit $code, expected $want; output: ${out: -400}"
  [[ "$out" == *"$text"* ]] || fail "$name: output does not name '$text': ${out: -400}"
}

mkdir -p "$work/home"
cmake --install "$build" --prefix "$work/installed" >/dev/null || fail "install"
game="$work/installed/bin/frostova"
share="$work/installed/share/frostova"
quick=(--offscreen --mute --size 180x320 --frames 3)

expect_exit "installed, whole" 0 "" -- "$game" "${quick[@]}" --data-dir "$work/d0"

mv "$share/data/levels.json" "$work/levels.json"
expect_exit "installed, no level data" 5 "$share/data/levels.json" -- "$game" "${quick[@]}" --data-dir "$work/d1"
mv "$work/levels.json" "$share/data/levels.json"

mv "$share/shaders/overlay.glsl" "$work/overlay.glsl"
expect_exit "installed, no overlay shader" 3 "$share/shaders/overlay.glsl" -- "$game" "${quick[@]}" --data-dir "$work/d2"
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
expect_exit "two clients, game" 5 "ClientPrefabs" -- "$game" "${quick[@]}" --data-dir "$work/d8"
mv "$work/levels.json" "$share/data/levels.json"

for bad in "--fixed-dt nan" "--fixed-dt inf" "--frames 99999999999999999999" "--size 0x0" "--no-such-option" \
  "--monkey 0" "--monkey 5 --autoplay"; do
  # shellcheck disable=SC2086
  expect_exit "option $bad" 64 "" -- "$game" --offscreen $bad
done

# Scripted play: the example cycle passes; a broken line or a failed expectation exits 6 naming it.
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
expect_exit "cycle script" 0 "script: done" -- "$game" --offscreen --mute --size 180x320 --fixed-dt 0.0166667 \
  --data-dir "$work/d4" --script "$source_dir/tests/scripts/cycle.script"
expect_exit "decorating script" 0 "script: done" -- "$game" --offscreen --mute --size 180x320 --fixed-dt 0.0166667 \
  --data-dir "$work/d8" --script "$source_dir/tests/scripts/decorating.script"
printf 'wait-for scene Shop\nfly away\n' >"$work/broken.script"
expect_exit "broken script" 6 "$work/broken.script:2: unknown step" -- "$game" --offscreen --mute --size 180x320 \
  --fixed-dt 0.0166667 --data-dir "$work/d5" --script "$work/broken.script"
printf 'wait-for scene Shop\nexpect pref Frostova_Level 4\n' >"$work/wrong.script"
expect_exit "failed expect" 6 "$work/wrong.script:2: expect pref Frostova_Level 4: found no such key" -- \
  "$game" --offscreen --mute --size 180x320 --fixed-dt 0.0166667 --data-dir "$work/d6" --script "$work/wrong.script"

# A bounded autoplay run ends by itself, cleanly, after its levels.
expect_exit "autoplay three levels" 0 "levels: 3 of 3 completed" -- "$game" --offscreen --mute --size 180x320 \
  --fixed-dt 0.0166667 --autoplay --levels 3 --data-dir "$work/d7"
grep -q '"Frostova_Level": 3' "$work/d7/prefs.json" || fail "three levels did not reach Frostova_Level 3"
# By presses and drags: a cream pressed for each pour, the glitter tapped on the first two levels (the
# third has none), each cake pulled up by 0.15 of the screen.
grep -q 'autoplay: press CreamButton[A-Za-z]* at (' <<<"$out" || fail "no cream was pressed"
[ "$(grep -c 'autoplay: tap GlitterButton' <<<"$out")" = 2 ] || fail "glitter taps: $(grep -c 'autoplay: tap GlitterButton' <<<"$out")"
[ "$(grep -c 'autoplay: drag PullUpButton from ([0-9]*, [0-9]*) to ' <<<"$out")" = 3 ] || fail "pull-up drags"

# Seeded cash: the front client orders, one upgrade is bought before start, and after the level the
# second client has moved up and orders next.
mkdir -p "$work/d9"
printf '{"Frostova_Currency": 500}\n' >"$work/d9/prefs.json"
expect_exit "autoplay with cash" 0 "autoplay: tap PriceTag" -- "$game" --offscreen --mute --size 180x320 \
  --fixed-dt 0.0166667 --seed 9 --autoplay --levels 2 --data-dir "$work/d9"
# The first level's pay may buy another upgrade on the next visit; the first bought is the cheapest.
[[ "$(tr -d ' \n' <"$work/d9/shopPurchase.txt" 2>/dev/null)" == "[0"[],]* ]] || fail "the cheapest upgrade was not saved"
grep -q 'Cash reduced: 220: Current amount: 280' <<<"$out" || fail "the upgrade was not paid for"
queues="$(grep -o 'autoplay: queue .*' <<<"$out")"
orders="$(grep -o 'autoplay: order placed by .*' <<<"$out")"
first_second="$(sed -n 1p <<<"$queues" | sed 's/.*, //')"
[ "$(sed -n 2p <<<"$queues" | sed 's/autoplay: queue \([^,]*\),.*/\1/')" = "$first_second" ] ||
  fail "the second client did not move up: $queues"
[ "$(sed -n 2p <<<"$orders")" = "autoplay: order placed by $first_second" ] || fail "orders: $orders"

# Two levels played to the results and back: each order is paid, its photo saved with its likes and
# shared on the first frame the results take input (before the save), and the shop after each level
# adds followers.
d10="$work/d10"
run "$game" --offscreen --mute --size 180x320 --fixed-dt 0.0166667 --seed 5 --autoplay --levels 2 --data-dir "$d10"
[ "$code" = 0 ] || fail "two levels: exit $code: ${out: -400}"
pref() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get(sys.argv[2], "none"))' "$d10/prefs.json" "$1"; }
[ "$(pref Frostova_Level)" = 2 ] || fail "two levels: Frostova_Level is $(pref Frostova_Level), expected 2"
[ "$(grep -c 'autoplay: tap ShareButton' <<<"$out")" = 2 ] || fail "two levels: share was not tapped on each results screen"
grep -q 'Cash added: 100: Current amount: 100' <<<"$out" || fail "two levels: the first order was not paid"
# Three stars on both levels: the autoplay picks every option the order asks for.
[ "$(pref Frostova_Currency)" = 200 ] || fail "two levels: Frostova_Currency is $(pref Frostova_Currency), expected 200"
grep -q 'Cash added: 100: Current amount: 200' <<<"$out" || fail "two levels: the second order was not paid 100"
[ "$(pref pgLastPhotoId)" = 2 ] || fail "two levels: pgLastPhotoId is $(pref pgLastPhotoId), expected 2"
for id in 1 2; do
  likes="$(pref "frostovaLikes_$id")"
  [[ "$likes" =~ ^[0-9]+$ ]] && [ "$likes" -ge 5000 ] && [ "$likes" -le 9999 ] ||
    fail "two levels: photo $id has $likes likes, expected 5,000 to 9,999"
done
followers="$(pref Frostova_followerCount)"
[[ "$followers" =~ ^[0-9]+$ ]] && [ "$followers" -ge 200 ] && [ "$followers" -le 998 ] ||
  fail "two levels: $followers followers, expected 200 to 998"
for id in 1 2; do
  photo="$d10/frostova_$id.png"
  python3 - "$photo" <<'PY' || fail "two levels: $photo is not a square PNG"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR"
width, height = struct.unpack(">II", data[16:24])
assert width == height > 0
PY
  cmp -s "$photo" "$d10/Pictures/Frostova/frostova_$id.png" || fail "two levels: the shared copy of photo $id differs"
done

# A played run with a clean home: the data folder is the only place written.
run "$game" --offscreen --mute --size 180x320 --autoplay --frames 900 --fixed-dt 0.0166667 --data-dir "$work/home/data"
[ "$code" = 0 ] || fail "autoplay run: exit $code: ${out: -400}"
stray="$(cd "$work/home" && find . -mindepth 1 -not -path './data' -not -path './data/*')"
[ -z "$stray" ] || fail "written outside the data folder: $stray"
[ -f "$work/home/data/prefs.json" ] || fail "autoplay run saved no preferences"

# Muted means no device: OpenAL's wave-file driver writes its file as soon as a device opens.
printf '[wave]\nfile = %s\n' "$work/device.wav" >"$work/alsoft.conf"
ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave run "$game" "${quick[@]}" --data-dir "$work/d3"
[ ! -e "$work/device.wav" ] || fail "--mute opened the sound device"
ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave run "$game" --offscreen --size 180x320 --frames 3 --data-dir "$work/d3"
[ -e "$work/device.wav" ] || fail "without --mute no device was opened (the check above proves nothing)"

# In a real X window (a virtual X server): a short autoplay run ends cleanly and its screenshot is a
# picture, not one flat colour.
if command -v xvfb-run >/dev/null; then
  SDL_VIDEODRIVER=x11 run xvfb-run -a -s "-screen 0 1280x2000x24" "$game" --size 540x960 --mute --autoplay \
    --frames 600 --fixed-dt 0.0166667 --data-dir "$work/d10" --screenshot "$work/window.png"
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
else
  fail "xvfb-run is missing (scripts/install-deps installs it)"
fi

if [ "$failures" -gt 0 ]; then
  echo "app runs: $failures failed"
  exit 1
fi
echo "app runs: all passed"
