# Sourced by the fresh-system checks: sets `mirror` and `suite` to the first Debian archive and
# suite of this system's apt sources, in either format (one-line or deb822), or fails.
archive=$(
    [ ! -f /etc/apt/sources.list ] ||
        awk '$1 == "deb" && $2 !~ /^\[/ {print $2, $3; exit}' /etc/apt/sources.list
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk 'function found() { return deb && uri != "" && suite != "" }
             tolower($1) == "types:" {for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1}
             tolower($1) == "uris:" {uri = $2}
             tolower($1) == "suites:" {suite = $2}
             /^[ \t]*$/ {if (found()) exit; deb = 0; uri = suite = ""}
             END {if (found()) print uri, suite}' "$f"
    done
)
read -r mirror suite <<<"${archive%%$'\n'*}" || true
[ -n "${mirror:-}" ] && [ -n "${suite:-}" ] || { echo "no Debian archive in the apt sources" >&2; exit 1; }
