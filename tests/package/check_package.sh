#!/usr/bin/env bash
# Checks a built Debian package of Zop without installing it: lintian finds no errors, the
# package holds everything a player and a software centre need in Debian's places, its
# dependencies were found, the desktop entry and the AppStream metadata validate, the manual
# pages name the installed paths, and the versions of package, changelog and metadata agree.
# Usage: check_package.sh PACKAGE.deb
set -euo pipefail
deb=$(readlink -f -- "$1")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d /tmp/zop-package-XXXXXX)
trap 'rm -rf -- "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$tmp/contents.txt"

echo "-- lintian"
status=0
lintian --fail-on error --display-info "$deb" >"$tmp/lintian.txt" 2>&1 || status=$?
grep -v 'running with root privileges' "$tmp/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian reports errors (exit status $status)"

echo "-- contents"
# Path, and x for a program.
expected=(
    usr/games/zop:x
    usr/games/zop-levelcheck:x
    usr/libexec/zop/zop:x
    usr/share/games/zop/back.ccg
    usr/share/games/zop/targets.ccg
    usr/share/games/zop/font.ccg
    usr/share/games/zop/main.lev
    usr/share/games/zop/zop.ttf
    usr/share/applications/zop.desktop
    usr/share/icons/hicolor/64x64/apps/zop.png
    usr/share/icons/hicolor/256x256/apps/zop.png
    usr/share/icons/hicolor/scalable/apps/zop.svg
    usr/share/man/man6/zop.6.gz
    usr/share/man/man6/zop-levelcheck.6.gz
    usr/share/metainfo/org.zop_game.zop.metainfo.xml
    usr/share/doc/zop/copyright
    usr/share/doc/zop/changelog.gz
)
for entry in "${expected[@]}"; do
    path=${entry%:x}
    [ -f "$root/$path" ] || { fail "not in the package: /$path"; continue; }
    if [ "$entry" != "$path" ] && [ ! -x "$root/$path" ]; then fail "not executable: /$path"; fi
done
outside=$(grep -v -e '^usr/$' -e '^usr/' "$tmp/contents.txt" | grep -v '^$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
# A developer's game folder may hold records, certificates and logs; none of them ship.
stray=$(grep -E '^usr/share/games/zop/.*\.(tbl|win|txt|log)$' "$tmp/contents.txt" || true)
[ -z "$stray" ] || fail "a player's or a test's files among the data: $stray"
for size in 64 256; do
    file "$root/usr/share/icons/hicolor/${size}x$size/apps/zop.png" | grep -q "PNG image data, $size x $size" ||
        fail "the ${size}x$size icon is not a $size x $size PNG"
done

echo "-- dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=" $(echo "$depends" | tr ',' '\n' | awk '{print $1}' | tr '\n' ' ')"
for library in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libjpeg62-turbo; do
    [[ "$names" == *" $library "* ]] || fail "no dependency on $library"
done

echo "-- desktop entry and metadata"
entry="$root/usr/share/applications/zop.desktop"
desktop-file-validate "$entry" || fail "the installed desktop entry does not validate"
desktop-file-validate "$source_dir/packaging/zop.desktop" || fail "packaging/zop.desktop does not validate"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = '"/usr/games/zop"' ] || fail "the desktop entry starts $exec_line, not /usr/games/zop"
# Offline: the network check of the homepage and screenshot addresses cannot pass here.
appstreamcli validate-tree --pedantic --no-net "$root" || fail "the metadata in the package does not validate"
metainfo="$root/usr/share/metainfo/org.zop_game.zop.metainfo.xml"
grep -q '<launchable type="desktop-id">zop.desktop</launchable>' "$metainfo" ||
    fail "the metadata does not name the desktop entry"
# The screenshots are published from docs/screenshots under the same names, at the size the
# metadata gives.
screenshots=$(sed -n 's|.*<image[^>]* width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*|\3 \1 \2|p' "$metainfo")
[ -n "$screenshots" ] || fail "no screenshots with their sizes in the metadata"
if [ -d "$source_dir/docs/screenshots" ]; then
    while read -r image width height; do
        shot="$source_dir/docs/screenshots/$image"
        if [ ! -f "$shot" ]; then
            fail "no docs/screenshots/$image"
        elif ! file "$shot" | grep -q "PNG image data, $width x $height,"; then
            fail "docs/screenshots/$image is not $width x $height as the metadata says"
        fi
    done <<<"$screenshots"
fi

echo "-- manual pages"
for page in zop zop-levelcheck; do
    text=$(zcat "$root/usr/share/man/man6/$page.6.gz")
    [[ "$text" != *@ZOP_* ]] || fail "$page.6 has a place left unfilled"
    [[ "$text" == *'/usr/share/games/zop'* ]] || fail "$page.6 does not name the data folder"
done

echo "-- versions"
version=$(dpkg-deb -f "$deb" Version)
changelog=$(zcat "$root/usr/share/doc/zop/changelog.gz" | sed -n '1s/^zop (\([^)]*\)).*/\1/p')
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$changelog" = "$version" ] || fail "package version $version, the changelog's newest is '$changelog'"
[ "$release" = "$version" ] || fail "package version $version, the metadata's newest release is '$release'"
[ "$(basename "$deb")" = "zop_${version}_$(dpkg-deb -f "$deb" Architecture).deb" ] ||
    fail "file name $(basename "$deb")"

echo "-- the packaged level checker reads the packaged data"
status=0
"$root/usr/games/zop-levelcheck" --data "$root/usr/share/games/zop" \
    "$root/usr/share/games/zop/main.lev" >"$tmp/check.txt" 2>&1 || status=$?
[ "$status" -lt 2 ] || { cat "$tmp/check.txt" >&2; fail "zop-levelcheck exit status $status"; }

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "PASS"
