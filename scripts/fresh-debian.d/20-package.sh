#!/usr/bin/env bash
# The Debian package, installed as a player installs it: built from this clone, then put with
# apt on a second minimal Debian made here, where nothing of the build is, so that apt has to
# pull every library the game needs. tests/package/fresh_install.sh starts it there, purges it
# and checks that nothing is left.
set -euo pipefail
scripts/setup fresh  # debootstrap for the second system
package=$(scripts/package)

# The first Debian archive and suite of this system's apt sources: mirror, suite.
source scripts/lib/first-archive.sh

player_root=$(mktemp -d /var/tmp/zop-player-system-XXXXXX)
chmod 755 "$player_root"  # the system's root folder, open to its ordinary users
trap 'rm -rf --one-file-system -- "$player_root"' EXIT
echo "== a player's system: $suite from $mirror"
debootstrap --variant=minbase "$suite" "$player_root" "$mirror" >"$player_root.log" 2>&1 ||
    { cat "$player_root.log" >&2; rm -f "$player_root.log"; exit 1; }
rm -f "$player_root.log"
cp --remove-destination /etc/resolv.conf "$player_root/etc/resolv.conf"
tests/package/fresh_install.sh "$player_root" "$package"
