#!/usr/bin/env bash
# Checks the Debian packages of Zop that scripts/package built, without installing them:
# lintian finds no error and no warning in the upload (the .changes beside the .deb: source,
# package and debug symbols), the package holds everything a player and a software centre need
# in Debian's places, with the font a link to Debian's and icons with transparent corners, its
# dependencies were found, the debug symbols are in the -dbgsym package and out of the
# programs, the desktop entry and the AppStream metadata validate, the manual pages name the
# installed paths, the build compiled only what ships, and the versions of package,
# changelog, metadata and CMake project agree.
# Usage: check_package.sh zop_<version>_<arch>.deb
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
dpkg-deb -c "$deb" | sed 's/ -> .*//' | awk '{print $NF}' | sed 's|^\./||' >"$tmp/contents.txt"

out=$(dirname -- "$deb")
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
changes="$out/zop_${version}_$arch.changes"
dbgsym="$out/zop-dbgsym_${version}_$arch.deb"
for made in "$changes" "$dbgsym" "$out/zop_$version.dsc"; do
    [ -f "$made" ] || fail "no $(basename -- "$made") beside the package"
done

echo "-- lintian"
status=0
lintian --fail-on error,warning --display-info "$changes" >"$tmp/lintian.txt" 2>&1 || status=$?
grep -v 'running with root privileges' "$tmp/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (exit status $status)"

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
# The loading screen's font is Debian's DejaVu Sans, linked, not copied.
font=usr/share/games/zop/zop.ttf
if [ ! -L "$root/$font" ]; then
    fail "/$font is not a link"
elif [ "$(realpath -m "/$(dirname "$font")/$(readlink "$root/$font")")" != /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ]; then
    fail "/$font links to $(readlink "$root/$font"), not Debian's DejaVu Sans"
fi
# Icons as the SVG draws them: a rounded square with transparent corners.
for size in 64 256; do
    icon="$root/usr/share/icons/hicolor/${size}x$size/apps/zop.png"
    file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
        fail "the ${size}x$size icon is not a $size x $size RGBA PNG"
    [ "$(identify -format '%[opaque]' "$icon" | tr A-Z a-z)" = false ] || fail "the ${size}x$size icon is opaque"
    last=$((size - 1)) middle=$((size / 2))
    alphas=$(convert "$icon" -format "%[fx:p{0,0}.a] %[fx:p{$last,$last}.a] %[fx:p{$middle,$middle}.a]" info:)
    [ "$alphas" = "0 0 1" ] || fail "the ${size}x$size icon's corner and middle opacities are $alphas, not 0 0 1"
done

echo "-- dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=" $(echo "$depends" | tr ',' '\n' | awk '{print $1}' | tr '\n' ' ')"
for library in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libjpeg62-turbo fonts-dejavu-core; do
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
# The metadata names no address: the project has no web site of its own.
if grep -Eq 'https?://' "$metainfo"; then fail "the metadata names an address: $(grep -Eo 'https?://[^<"]*' "$metainfo" | head -n 1)"; fi

echo "-- debug symbols"
dpkg-deb -x "$dbgsym" "$tmp/dbgsym"
for program in usr/libexec/zop/zop usr/games/zop-levelcheck; do
    file "$root/$program" | grep -q ', stripped' || fail "/$program is not stripped"
    id=$(file "$root/$program" | sed -n 's/.*BuildID\[sha1\]=\([0-9a-f]*\).*/\1/p')
    [ -f "$tmp/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ] ||
        fail "the debug symbols of /$program are not in $(basename -- "$dbgsym")"
done

echo "-- the build compiled only what ships"
if [ -f "$out/build.log" ]; then
    extra=$(sed -n 's/.*Built target \(.*\)$/\1/p' "$out/build.log" |
        grep -Ei 'test|bench|player|person|contrast|pot|fuzz' || true)
    [ -z "$extra" ] || fail "the package build built $(echo "$extra" | tr '\n' ' ')"
fi

echo "-- manual pages"
for page in zop zop-levelcheck; do
    text=$(zcat "$root/usr/share/man/man6/$page.6.gz")
    [[ "$text" != *@ZOP_* ]] || fail "$page.6 has a place left unfilled"
    [[ "$text" == *'/usr/share/games/zop'* ]] || fail "$page.6 does not name the data folder"
done

echo "-- versions"
changelog=$(zcat "$root/usr/share/doc/zop/changelog.gz" | sed -n '1s/^zop (\([^)]*\)).*/\1/p')
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$changelog" = "$version" ] || fail "package version $version, the changelog's newest is '$changelog'"
[ "$release" = "$version" ] || fail "package version $version, the metadata's newest release is '$release'"
project=$(sed -n 's/^project(Zop VERSION \([^ ]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[ "$project" = "$version" ] || fail "package version $version, the CMake project's is '$project'"
[ "$(basename "$deb")" = "zop_${version}_$(dpkg-deb -f "$deb" Architecture).deb" ] ||
    fail "file name $(basename "$deb")"

echo "-- the packaged level checker reads the packaged data"
status=0
"$root/usr/games/zop-levelcheck" --data "$root/usr/share/games/zop" \
    "$root/usr/share/games/zop/main.lev" >"$tmp/check.txt" 2>&1 || status=$?
[ "$status" -lt 2 ] || { cat "$tmp/check.txt" >&2; fail "zop-levelcheck exit status $status"; }

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "PASS"
