#!/usr/bin/env bash
# With everything installed (the test command's and fresh-debian's own groups; installed here
# when missing), the setup check of every command passes for an ordinary user, and run again as
# root it changes nothing (no source entry rewritten, no `apt-get update`).
set -euo pipefail
scripts/setup test fresh >/dev/null
stamp=$(mktemp)
sleep 1
useradd -m zop-setup-check
copy=/home/zop-setup-check/zop
mkdir "$copy"
cp -a scripts "$copy/"
mkdir -p "$copy/web"
cp -a web/package-lock.json web/node_modules "$copy/web/"
chown -R zop-setup-check: "$copy"
for group in run test web package fresh; do
    runuser -u zop-setup-check -- "$copy/scripts/setup" "$group" ||
        { echo "FAIL: scripts/setup $group refused an ordinary user with everything installed" >&2; exit 1; }
done
scripts/setup test
changed=$(find /etc/apt /var/lib/apt/lists -newer "$stamp" 2>/dev/null)
[ -z "$changed" ] || { echo "FAIL: with everything installed scripts/setup changed $changed" >&2; exit 1; }
userdel -r zop-setup-check
rm -f "$stamp"
echo "PASS: scripts/setup as an ordinary user and again as root"
