#!/usr/bin/env bash
# The same sources make the same packages: builds the binary packages a second time from the
# source package beside PACKAGE.deb (its .dsc), unpacked in another folder and built under
# another umask, and compares both the package and its debug symbols with the first build's
# using diffoscope, which shows any difference.
# Usage: reproducible.sh zop_<version>_<arch>.deb
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
deb=$(readlink -f -- "$1")
out=$(dirname -- "$deb")
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
dsc="$out/zop_$version.dsc"
[ -f "$dsc" ] || { echo "FAIL: no $dsc beside the package" >&2; exit 1; }
tmp=$(mktemp -d /tmp/zop-reproducible-XXXXXX)
trap 'rm -rf -- "$tmp"' EXIT
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}

umask_here=$(umask)
other_umask=0002
[ "$umask_here" != 0002 ] || other_umask=0022
second="$tmp/another/place/for/the/build"
echo "-- the second build: in $second, umask $other_umask (the first: $out, umask $umask_here)"
mkdir -p "$second"
if ! (umask "$other_umask" && dpkg-source -x "$dsc" "$second/zop-$version" &&
    cd "$second/zop-$version" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -b -us -uc) \
    >"$tmp/build.log" 2>&1; then
    tail -n 40 "$tmp/build.log" >&2
    echo "FAIL: the second build failed" >&2
    exit 1
fi

failures=0
for name in "zop_${version}_$arch.deb" "zop-dbgsym_${version}_$arch.deb"; do
    echo "-- diffoscope $name"
    status=0
    diffoscope --no-progress --text "$tmp/diff.txt" "$out/$name" "$second/$name" || status=$?
    if [ "$status" -ne 0 ]; then
        head -n 200 "$tmp/diff.txt" >&2
        echo "FAIL: $name differs between the two builds (diffoscope status $status)" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: both builds made the same packages"
