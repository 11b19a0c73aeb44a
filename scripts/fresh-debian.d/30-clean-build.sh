#!/usr/bin/env bash
# The source package builds as a Debian builder builds it: on a second minimal Debian made here
# that holds only build-essential and the package's Build-Depends (apt-get build-dep on the
# .dsc), by an ordinary user, with dpkg-buildpackage. lintian then checks that upload, and the
# package's own tests (debian/tests, autopkgtest) run against what was built there.
set -euo pipefail
scripts/setup fresh  # debootstrap for the builder's system
package=$(ls build-package/zop_*.deb 2>/dev/null | head -n 1 || true)
[ -n "$package" ] || package=$(scripts/package)
out=$(dirname -- "$(readlink -f -- "$package")")
version=$(dpkg-deb -f "$package" Version)
arch=$(dpkg-deb -f "$package" Architecture)

# The first Debian archive and suite of this system's apt sources: mirror, suite.
source scripts/lib/first-archive.sh

builder=$(mktemp -d /var/tmp/zop-builder-XXXXXX)
chmod 755 "$builder"  # the system's root folder, open to its ordinary users
mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R "${mounted[i]}" || true; done
    rm -rf --one-file-system -- "$builder"
}
trap cleanup EXIT
echo "== a builder's system: $suite from $mirror"
debootstrap --variant=minbase "$suite" "$builder" "$mirror" >"$builder.log" 2>&1 ||
    { cat "$builder.log" >&2; rm -f "$builder.log"; exit 1; }
rm -f "$builder.log"
cp --remove-destination /etc/resolv.conf "$builder/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$builder/usr/sbin/policy-rc.d"
chmod +x "$builder/usr/sbin/policy-rc.d"
for point in proc sys dev; do
    if [ $point = proc ]; then mount -t proc proc "$builder/proc"; else mount --rbind "/$point" "$builder/$point"; fi
    mount --make-rslave "$builder/$point"
    mounted+=("$builder/$point")
done
in_builder() {
    chroot "$builder" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive HOME=/root "$@"
}

echo "== build-essential and the Build-Depends"
in_builder useradd -m builder
work=/home/builder/work
mkdir -p "$builder$work"
cp "$out/zop_$version.dsc" "$out/zop_$version.tar.xz" "$builder$work/"
in_builder chown -R builder: "$work"
in_builder apt-get update -qq
in_builder apt-get install -y -qq --no-install-recommends build-essential >/dev/null
in_builder apt-get build-dep -y -qq "$work/zop_$version.dsc" >/dev/null
echo "installed: $(in_builder dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii') packages"

echo "== dpkg-buildpackage as an ordinary user"
jobs=$(nproc 2>/dev/null || echo 2)
if ! in_builder runuser -u builder -- env HOME=/home/builder DEB_BUILD_OPTIONS="parallel=$jobs" \
    sh -c "cd $work && dpkg-source -x zop_$version.dsc zop-$version && cd zop-$version && dpkg-buildpackage -us -uc" \
    >"$builder/build.log" 2>&1; then
    tail -n 40 "$builder/build.log" >&2
    echo "FAIL: the package does not build in a clean system" >&2
    exit 1
fi
for made in "zop_${version}_$arch.deb" "zop-dbgsym_${version}_$arch.deb" "zop_${version}_$arch.changes"; do
    [ -f "$builder$work/$made" ] || { echo "FAIL: the clean build made no $made" >&2; exit 1; }
done
ls -l "$builder$work"/*.deb

echo "== lintian on the clean build's upload"
in_builder apt-get install -y -qq --no-install-recommends lintian >/dev/null
in_builder runuser -u builder -- lintian --fail-on error,warning --display-info "$work/zop_${version}_$arch.changes" ||
    { echo "FAIL: lintian reports errors or warnings" >&2; exit 1; }

echo "== the package's own tests (autopkgtest)"
in_builder apt-get install -y -qq --no-install-recommends autopkgtest >/dev/null
if ! in_builder autopkgtest "$work/zop_${version}_$arch.deb" "$work/zop-$version/" -- null \
    >"$builder/autopkgtest.log" 2>&1; then
    tail -n 40 "$builder/autopkgtest.log" >&2
    echo "FAIL: autopkgtest" >&2
    exit 1
fi
grep -E '^(command1|win-mode) ' "$builder/autopkgtest.log" || tail -n 5 "$builder/autopkgtest.log"

echo "== the same package as scripts/package made"
# Builds with the same versions of the build dependencies must make the same package; with
# other versions (another snapshot of the archive) a difference is only reported.
build_environment() { sed -n '/^Installed-Build-Depends:/,/^[^ ]/p' "$1" | sed '1d;$d'; }
if cmp -s "$package" "$builder$work/zop_${version}_$arch.deb"; then
    echo "identical: $(basename -- "$package")"
elif [ "$(build_environment "$out/zop_${version}_$arch.buildinfo")" = \
    "$(build_environment "$builder$work/zop_${version}_$arch.buildinfo")" ]; then
    echo "FAIL: the same build dependencies made another zop_${version}_$arch.deb here" >&2
    exit 1
else
    echo "not identical, and built with other versions of the build dependencies:"
    diff <(build_environment "$out/zop_${version}_$arch.buildinfo") \
        <(build_environment "$builder$work/zop_${version}_$arch.buildinfo") | grep '^[<>]' | head -n 20 || true
fi
echo "PASS"
