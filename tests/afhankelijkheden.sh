#!/usr/bin/env bash
# Whether installing a package with the given dependencies on a fresh system pulls in the
# packages that own the given files, judged from this release's package lists:
#   tests/afhankelijkheden.sh [--ook PACKAGE]... 'DEPENDS' FILE...
# DEPENDS as a package's control field has it. Pulled in are the package's own dependencies,
# theirs, recursively, and what every system has (Essential and required packages); --ook names
# a package that counts as pulled in all the same. Of a package's own alternatives the first
# that this release can meet is taken. Of a dependency's alternatives, one already pulled in
# meets it, and otherwise apt installs the first: an alternative that merely happens to be
# installed on this machine meets nothing (fontconfig-config depends on any of a list of fonts,
# and would otherwise stand in for a font that the package itself forgot). Of a virtual
# package's providers, those installed here, or the first.
# Prints every file whose owner is not pulled in and exits 1 then; exits 2 when a dependency of
# the package's own cannot be met in this release. Files no package owns are skipped.
set -euo pipefail
ook=()
while [ "${1:-}" = --ook ]; do
    ook+=("$2")
    shift 2
done
eigen=$1
shift

werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' \
    >"$werk/geinstalleerd"
# What every system has, and what counts as pulled in all the same.
{
    dpkg-query -W -f '${Package} ${Essential} ${Priority}\n' |
        awk '$2 == "yes" || $3 == "required" { print $1 }'
    [ ${#ook[@]} -eq 0 ] || printf '%s\n' "${ook[@]}"
} | sort -u >"$werk/gehaald"

# The package's own dependencies: of each group the first alternative this release offers in a
# version that meets it.
tr ',' '\n' <<<"$eigen" | grep -v '^[[:space:]]*$' >"$werk/groepen" || true
: >"$werk/eigen"
while IFS= read -r groep; do
    IFS='|' read -r -a alternatieven <<<"$groep"
    gevonden=""
    for a in "${alternatieven[@]}"; do
        naam=$(sed 's/(.*//; s/\[.*//; s/[[:space:]]//g; s/:any$//' <<<"$a")
        eis=$(sed -n 's/.*(\(.*\)).*/\1/p' <<<"$a")
        kandidaat=$(apt-cache policy "$naam" 2>/dev/null | sed -n 's/^ *Candidate: *//p')
        if [ -z "$kandidaat" ] || [ "$kandidaat" = "(none)" ]; then continue; fi
        # shellcheck disable=SC2086
        [ -z "$eis" ] || dpkg --compare-versions "$kandidaat" $eis || continue
        gevonden=$naam
        break
    done
    [ -n "$gevonden" ] || { echo "afhankelijkheden: this release cannot meet \"$groep\"" >&2; exit 2; }
    echo "$gevonden" >>"$werk/eigen"
done <"$werk/groepen"

# The dependencies of the given packages that nothing pulled in so far meets, as apt chooses.
keuzes() {
    apt-cache depends --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
        --no-enhances "$@" | awk -v lijst="$werk/geinstalleerd" -v gehaald="$werk/gehaald" '
        BEGIN {
            while ((getline p < lijst) > 0) { sub(/:.*/, "", p); hier[p] = 1 }
            while ((getline p < gehaald) > 0) er[p] = 1
        }
        function neem(p) { if (!(p in er)) { er[p] = 1; print p } }
        # One group of alternatives: alternative i is a package (aantal[i] == 0) or a virtual
        # one with providers aanbieder[i, 1..aantal[i]].
        function kies(  i, j, hierGekozen) {
            if (!n) return
            for (i = 1; i <= n; i++) {
                if (naam[i] in er) { n = 0; return }
                for (j = 1; j <= aantal[i]; j++) if (aanbieder[i, j] in er) { n = 0; return }
            }
            if (!virtueel[1]) neem(naam[1])
            else if (aantal[1] > 0) {
                for (j = 1; j <= aantal[1]; j++)
                    if (aanbieder[1, j] in hier) { neem(aanbieder[1, j]); hierGekozen = 1 }
                if (!hierGekozen) neem(aanbieder[1, 1])
            }
            n = 0
        }
        /^[^ ]/ { kies(); vervolg = 0; next }
        /^ [ |](Pre)?Depends: / {
            if (!vervolg) kies()
            vervolg = ($1 ~ /^[|]/)
            p = $2
            n++
            virtueel[n] = (p ~ /^</)
            gsub(/[<>]/, "", p); sub(/:.*/, "", p)
            naam[n] = p
            aantal[n] = 0
            next
        }
        /^    / { p = $1; sub(/:.*/, "", p); aanbieder[n, ++aantal[n]] = p }
        END { kies() }'
}
nieuw=$(grep -vxF -f "$werk/gehaald" "$werk/eigen" || true)
# shellcheck disable=SC2086
[ -z "$nieuw" ] || printf '%s\n' $nieuw >>"$werk/gehaald"
while [ -n "$nieuw" ]; do
    # shellcheck disable=SC2086
    nieuw=$(keuzes $nieuw)
    # shellcheck disable=SC2086
    [ -z "$nieuw" ] || printf '%s\n' $nieuw >>"$werk/gehaald"
done

# The owner of each file, all asked at once: one dpkg call reads its lists once.
[ $# -gt 0 ] || exit 0
dpkg -S "$@" 2>/dev/null | awk '!/^diversion/ {
        i = index($0, ": /"); if (!i) next
        eigenaar = substr($0, 1, i - 1); sub(/[:,].*/, "", eigenaar)
        print substr($0, i + 2) "\t" eigenaar
    }' >"$werk/eigenaars" || true
ontbreekt=0
for bestand in "$@"; do
    eigenaar=$(awk -F '\t' -v b="$bestand" '$1 == b { print $2; exit }' "$werk/eigenaars")
    [ -z "$eigenaar" ] && continue # made on the machine (caches, the locale archive)
    grep -qx "$eigenaar" "$werk/gehaald" ||
        { echo "afhankelijkheden: $bestand of $eigenaar is not pulled in" >&2; ontbreekt=1; }
done
exit "$ontbreekt"
