#!/usr/bin/env bash
# The .deb as a player gets it: its desktop files validate, it declares the libraries it links, and
# the game installed from it plays a level from an unrelated folder, reading only what it installed,
# then goes away without a trace.
#   package_test.sh DEB          unpacks into a scratch root (dpkg-deb -x); no root needed
#   package_test.sh --dpkg DEB   installs with apt-get/dpkg, then removes it (root; a CI machine)
set -euo pipefail
mode=scratch
if [ "${1:-}" = "--dpkg" ]; then mode=dpkg; shift; fi
deb=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package_test: $*" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libopenal1 librsvg2 libc6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

if [ "$mode" = dpkg ]; then
  if command -v apt-get >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >/dev/null
  else
    dpkg -i "$deb" >/dev/null
  fi
  root=/
  game=frostova # on the PATH
else
  dpkg-deb -x "$deb" "$scratch/root"
  root=$scratch/root
  game=$root/usr/bin/frostova
fi
share=$root/usr/share
app_id=io.github.frostova.Frostova

desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
for icon in scalable/apps/$app_id.svg 48x48/apps/$app_id.png 256x256/apps/$app_id.png; do
  [ -s "$share/icons/hicolor/$icon" ] || fail "no icon $icon"
done
[ -s "$share/man/man6/frostova.6" ] || fail "no man page"
if command -v file >/dev/null && file -L "$(command -v "$game")" | grep -q "not stripped"; then
  fail "the game is not stripped"
fi

# A player's machine: an empty folder to start from, a home of its own, no display.
mkdir -p "$scratch/elsewhere" "$scratch/home"
run() {
  (cd "$scratch/elsewhere" && env -i PATH="$PATH" HOME="$scratch/home" SDL_VIDEODRIVER=offscreen \
     ALSOFT_DRIVERS=null "$game" --offscreen --mute --size 180x320 "$@")
}
run --autoplay --levels 1 --fixed-dt 0.05 > "$scratch/play.log" 2>&1 || { cat "$scratch/play.log" >&2; fail "the installed game did not play a level"; }
[ -s "$scratch/home/.local/share/frostova/prefs.json" ] || fail "progress not kept in the XDG data folder"

if [ "$mode" = scratch ]; then
  # It reads its own share folder, not the tree it was built from: break that copy and it says so.
  mv "$share/frostova/data/levels.json" "$scratch/levels.json"
  code=0
  run --frames 5 > "$scratch/broken.log" 2>&1 || code=$?
  [ "$code" -eq 5 ] && grep -q "$share/frostova/data/levels.json" "$scratch/broken.log" ||
    { cat "$scratch/broken.log" >&2; fail "expected exit 5 naming the installed levels.json, got $code"; }
else
  dpkg -r frostova >/dev/null
  [ ! -e /usr/bin/frostova ] && [ ! -e "/usr/share/applications/$app_id.desktop" ] &&
    [ ! -d /usr/share/frostova ] || fail "files left after removal"
fi
echo "package_test: ok ($mode)"
