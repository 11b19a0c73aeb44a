#!/usr/bin/env bash
# The decisions of scripts/setup, with Debian's tools replaced by stand-ins that report what
# is installed and record what they are asked: with everything there it succeeds and asks apt
# for nothing, as root too (no `apt-get update` on every start); as an ordinary user it prints
# one `apt-get install` line with every missing package; as root it installs them in one go.
# Last, when this runs as root and the run group is installed, the real check as an ordinary
# user succeeds and writes nothing.
# Usage: setup_test.sh SOURCE-DIR
set -euo pipefail
source_dir=$(readlink -f -- "$1")
tmp=$(mktemp -d /tmp/zop-setup-test-XXXXXX)
trap 'rm -rf -- "$tmp"' EXIT
chmod 755 "$tmp"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A copy of the script in a tree of its own, with the browser driver in place.
tree="$tmp/tree"
mkdir -p "$tree/scripts" "$tree/web/node_modules/puppeteer-core"
cp "$source_dir/scripts/setup" "$tree/scripts/"
touch "$tree/web/package-lock.json"
touch -d '+1 minute' "$tree/web/node_modules/.package-lock.json"

stubs="$tmp/stubs"
mkdir -p "$stubs"
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
for p; do :; done
case " $STUB_MISSING " in *" $p "*) exit 1 ;; esac
case "$*" in *Status-Abbrev*) printf 'ii ' ;; *) printf 'install ok installed' ;; esac
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$STUB_LOG"
[ "$1" = source ] && exit "$STUB_SOURCE"
exit 0
STUB
cat >"$stubs/id" <<'STUB'
#!/bin/sh
[ "$1" = -u ] && { echo "$STUB_UID"; exit 0; }
exec /usr/bin/id "$@"
STUB
cat >"$stubs/npm" <<'STUB'
#!/bin/sh
echo "npm $*" >>"$STUB_LOG"
STUB
cp "$stubs/npm" "$stubs/node"
chmod +x "$stubs"/*

# setup_with UID MISSING GROUP...: runs the copy; its status in $status, its standard error in
# $tmp/err.txt, what apt-get was asked (but the source check) in $tmp/asked.txt.
setup_with() {
    local uid=$1 missing=$2
    shift 2
    : >"$tmp/log.txt"
    status=0
    PATH="$stubs:$PATH" STUB_UID=$uid STUB_MISSING=$missing STUB_SOURCE=0 STUB_LOG="$tmp/log.txt" \
        "$tree/scripts/setup" "$@" >"$tmp/out.txt" 2>"$tmp/err.txt" || status=$?
    grep -v '^apt-get source --print-uris' "$tmp/log.txt" >"$tmp/asked.txt" || true
}

for uid in 1000 0; do
    for groups in "" "run" "web package" "test" "fresh"; do
        # shellcheck disable=SC2086
        setup_with "$uid" "" $groups
        what="everything installed, user $uid, groups '${groups:-(none)}'"
        [ "$status" -eq 0 ] || fail "$what: status $status: $(cat "$tmp/err.txt")"
        [ ! -s "$tmp/err.txt" ] || fail "$what: it says $(cat "$tmp/err.txt")"
        [ ! -s "$tmp/asked.txt" ] || fail "$what: it asked $(cat "$tmp/asked.txt")"
    done
done

setup_with 1000 "cmake libsdl2-ttf-dev lintian" run package
[ "$status" -eq 1 ] || fail "missing packages, as a user: status $status"
[ ! -s "$tmp/asked.txt" ] || fail "missing packages, as a user: it asked $(cat "$tmp/asked.txt")"
lines=$(grep -c 'apt-get install' "$tmp/err.txt" || true)
[ "$lines" -eq 1 ] || fail "missing packages, as a user: $lines apt-get install lines: $(cat "$tmp/err.txt")"
for p in cmake libsdl2-ttf-dev lintian; do
    grep 'apt-get install' "$tmp/err.txt" | grep -qw -- "$p" || fail "the apt-get line lacks $p"
done

setup_with 0 "cmake lintian" run package
[ "$status" -eq 0 ] || fail "missing packages, as root: status $status: $(cat "$tmp/err.txt")"
printf 'apt-get update\napt-get install -y --no-install-recommends cmake lintian\n' >"$tmp/expected.txt"
diff -u "$tmp/expected.txt" "$tmp/asked.txt" >&2 || fail "missing packages, as root: not one update and one install"

setup_with 1000 "" nonsense
[ "$status" -eq 2 ] || fail "an unknown group: status $status"

# The real check, as an ordinary user, on this machine.
# (Only where an ordinary user can reach the checkout: not in a clone under root's home.)
if [ "$(id -u)" -eq 0 ] && "$source_dir/scripts/setup" run >/dev/null 2>&1 && command -v setpriv >/dev/null &&
    setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$source_dir/scripts/setup"; then
    touch "$tmp/stamp"
    sleep 1
    status=0
    setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$tmp" "$source_dir/scripts/setup" run \
        >"$tmp/out.txt" 2>"$tmp/err.txt" || status=$?
    [ "$status" -eq 0 ] || fail "as nobody with everything installed: status $status: $(cat "$tmp/err.txt")"
    written=$(find /etc/apt "$source_dir/scripts" "$source_dir/web" -maxdepth 2 -newer "$tmp/stamp" \
        -not -path '*/node_modules*' 2>/dev/null || true)
    [ -z "$written" ] || fail "as nobody, it wrote $written"
fi

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo PASS
