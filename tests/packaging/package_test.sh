#!/usr/bin/env bash
# The Debian package of a build, as a player gets it: cpack builds it from the build folder, it is
# unpacked into a fresh root, its menu entry and metainfo are validated, its dependencies are checked,
# and the installed game plays one level by itself from that root, in an empty folder, with nothing of
# the build within its reach. Exit 77 (CTest's skip) when a packaging tool is missing, except under CI.
#   package_test.sh BUILD_FOLDER WORK_FOLDER APP_ID
set -euo pipefail
build=$(realpath "$1")
work=$2
id=$3

for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli strings; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: run scripts/install-deps (packages dpkg-dev, file, desktop-file-utils, appstream)"
    case "${CI:-}" in "" | 0 | false) echo "SKIPPED: the package test needs $tool"; exit 77 ;; esac
    exit 1
  fi
done

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/empty" "$work/home"
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
echo "Package: $deb ($(du -h "$deb" | cut -f1))"
root=$work/root
dpkg-deb -x "$deb" "$root"

# What the package holds, in the standard places.
for file in usr/bin/sticker-room usr/share/sticker-room/Scenes usr/share/sticker-room/Sprites/AppIcon.png \
            "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -e "$root/$file" ] || fail "the package has no $file"
done
for side in 16 24 32 48 64 128 256 512; do
  [ -f "$root/usr/share/icons/hicolor/${side}x${side}/apps/$id.png" ] || fail "no ${side}x${side} icon"
done
[ -z "$(find "$root" -name CMakeFiles -o -name '*.cmake')" ] || fail "the package holds CMake's own files"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# Dependencies: computed from the libraries the game links, with nothing only the build needs.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# librsvg draws the SVG drawings a player imports.
for needed in libc6 libsdl2-2.0-0 libopenal1 libsqlite3-0 libepoxy0 librsvg2-2 fonts-dejavu-core libgl1; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
if grep -qE -- "-dev|gtest|benchmark|clang" <<<"$depends"; then fail "Depends names a build-only package"; fi

# The installed game, started from an empty folder with a bare environment: it must find everything
# under its own prefix. A path of the build folder in the executable would be a way back to it.
game=$root/usr/bin/sticker-room
if strings "$game" | grep -qF "$build"; then fail "the installed executable names the build folder $build"; fi
version=$(dpkg-deb -f "$deb" Version)
[ "$(env -i "$game" --version)" = "sticker-room $version" ] || fail "--version is not the package's $version"
(cd "$work/empty" && env -i HOME="$work/home" PATH=/usr/bin:/bin \
   "$game" --headless --autoplay 1 --data-dir "$work/data" >"$work/play.log" 2>&1) ||
  { tail -20 "$work/play.log"; fail "the installed game did not play a level"; }
[ "$(head -1 "$work/data/game.log")" = "Sticker Room $version: progress and log in $work/data" ] ||
  fail "the log does not start with the version"
grep -qxF "Content from $root/usr/share/sticker-room" "$work/data/game.log" ||
  fail "the installed game did not take its content from $root/usr/share/sticker-room"
echo "The package $version installs, validates and plays a level from $root"
