#!/usr/bin/env bash
# The Debian 13 stage refuses what it did not make, and takes Debian's own archive for its
# mirror: scripts/test-debian13 as a dry run (--proef), on scratch roots and a scratch apt
# configuration, never on this machine's root. A mount point is made in a mount namespace of the
# test's own, a process runs in a scratch root by chroot; both are gone when the test ends.
#   tests/debian13_veilig.sh
set -euo pipefail
cd "$(dirname "$0")/.."
werk=$(mktemp -d)
proces=""
opruimen() {
    [ -z "$proces" ] || { kill "$proces" 2>/dev/null || true; wait "$proces" 2>/dev/null || true; }
    rm -rf "$werk"
}
trap opruimen EXIT
fout() { echo "debian13_veilig: $*" >&2; exit 1; }
# Mounting and chroot need root; without it, in a user namespace of the test's own.
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(unshare --map-root-user)

# The stage's answer: its exit status, then what it said.
proef() { local status=0 uit; uit=$(bash scripts/test-debian13 --proef "$@" 2>&1) || status=$?; echo "$status $uit"; }
weigert() { # WHY ARGS...: refused, saying why
    local waarom=$1 antwoord
    shift
    antwoord=$(proef "$@")
    [[ $antwoord == 1\ * && $antwoord == *"$waarom"* ]] || fout "$* was not refused ($waarom): $antwoord"
}
neemt() { # ARGS...: taken
    local antwoord
    antwoord=$(proef "$@")
    [[ $antwoord == "0 test-debian13: would run in"* ]] || fout "$* was refused: $antwoord"
}

# A root as the stage leaves one: a system in it, and its mark naming the root.
wortel() { # DIR
    mkdir -p "$1/usr/bin"
    cp /usr/bin/env /usr/bin/sleep "$1/usr/bin/"
    printf '%s\n' "$(realpath "$1")" >"$1/.quorbel-debian13-wortel"
}

weigert "this machine's root" --in /
weigert "this machine's root" --in /usr/..
weigert "no root" --in "$werk/nergens"

eigen=$werk/eigen
wortel "$eigen"
neemt --in "$eigen"
# Without the mark, with a mark that names another root (a copy), or with a link for a mark.
vreemd=$werk/vreemd
mkdir -p "$vreemd/usr/bin" && cp /usr/bin/env "$vreemd/usr/bin/"
weigert "no mark" --in "$vreemd"
cp -a "$eigen" "$werk/kopie"
weigert "no mark" --in "$werk/kopie"
ln -s "$eigen/.quorbel-debian13-wortel" "$vreemd/.quorbel-debian13-wortel"
weigert "no mark" --in "$vreemd"
# A link to a root of ours is that root.
ln -s "$eigen" "$werk/link"
neemt --in "$werk/link"

# A mount point, even one that carries the mark. In a root whose "/" is no mount point of its own
# (the Debian 13 stage runs this suite in one) "/" cannot be made private; where no mount
# propagates to a peer anyway, the new namespace keeps the propagation it has, and the tmpfs below
# stays inside it all the same.
propagatie=private
if ! "${als_root[@]}" unshare --mount --propagation private true 2>/dev/null; then
    grep -q ' shared:' /proc/self/mountinfo &&
        fout "no private mount namespace can be made here, and mounts propagate"
    propagatie=unchanged
fi
antwoord=$("${als_root[@]}" unshare --mount --propagation "$propagatie" bash -c '
    mount -t tmpfs tmpfs "$1" && mkdir -p "$1/usr/bin" && cp /usr/bin/env "$1/usr/bin/" &&
        printf "%s\n" "$1" >"$1/.quorbel-debian13-wortel" &&
        { bash scripts/test-debian13 --proef --in "$1" 2>&1 && echo "status 0" || echo "status $?"; }
    ' - "$eigen")
[[ $antwoord == *"a mount point this stage did not make"*"status 1" ]] ||
    fout "a mount point was not refused: $antwoord"
neemt --in "$eigen"

# A root a process runs in is some system's, even when it carries the mark.
for bibliotheek in $(ldd /usr/bin/sleep | grep -o '/[^ ]*'); do
    mkdir -p "$eigen$(dirname "$bibliotheek")"
    cp -L "$bibliotheek" "$eigen$bibliotheek"
done
"${als_root[@]}" chroot "$eigen" /usr/bin/sleep 300 &
proces=$!
for _ in $(seq 100); do [ "$(readlink "/proc/$proces/root" 2>/dev/null)" = "$eigen" ] && break; sleep 0.05; done
weigert "process $proces runs in" --in "$eigen"
kill "$proces"
wait "$proces" 2>/dev/null || true
proces=""
neemt --in "$eigen"

# A real run with --in, not a dry one, on a scratch root of the test's own, in a mount namespace
# of the test's own: the command inside leaves a process behind, and a mount below the root
# stands for one an earlier run left. When the stage is done nothing runs in the root, its mount
# namespace is gone with everything it mounted there, the mount below the root is undone, what
# it made inside is gone, and the root and its mark are kept. A root without the mark is still
# refused for a real run, and left as it was. (Where no private mount namespace can be made, the
# stage cannot run at all: this part is left out then.)
if [ "$propagatie" = private ]; then
    schoon=$(realpath "$werk")/schoon
    wortel "$schoon"
    mkdir -p "$schoon/bin" "$schoon/proc" "$schoon/sys" "$schoon/dev" "$schoon/tmp" "$schoon/run" \
        "$schoon/uit" "$schoon/oud" "$schoon/etc"
    cp /bin/sh "$schoon/bin/sh"
    cp /usr/bin/readlink "$schoon/usr/bin/"
    for programma in /bin/sh /usr/bin/env /usr/bin/sleep /usr/bin/readlink; do
        for bibliotheek in $(ldd "$programma" | grep -o '/[^ ]*'); do
            mkdir -p "$schoon$(dirname "$bibliotheek")"
            cp -L "$bibliotheek" "$schoon$bibliotheek"
        done
    done
    echo 'root:x:0:0:root:/root:/bin/sh' >"$schoon/etc/passwd"
    vreemd2=$werk/vreemd2
    mkdir -p "$vreemd2/usr/bin" && cp /usr/bin/env "$vreemd2/usr/bin/"
    voor_vreemd=$(cd "$vreemd2" && find . | sort)
    antwoord=$("${als_root[@]}" unshare --mount --propagation private bash -c '
        set -u
        schoon=$1 vreemd=$2
        # On failure, what the stage left running in the root is stopped here.
        fout() {
            echo "FOUT: $*"
            for proces in /proc/[0-9]*; do
                case $(readlink "$proces/root" 2>/dev/null) in
                "$schoon" | "$schoon"/*) kill -KILL "${proces#/proc/}" 2>/dev/null ;;
                esac
            done
            exit 0
        }
        onder() { awk -v w="$1" '\''$5 == w || index($5, w "/") == 1 { n++ } END { print n + 0 }'\'' /proc/self/mountinfo; }
        mount -t tmpfs tmpfs "$schoon/oud" || fout "no tmpfs below the root"
        uit=$(bash scripts/test-debian13 --in "$schoon" /bin/sh -c \
            "readlink /proc/self/ns/mnt >/uit/ns; sleep 300 </dev/null >/dev/null 2>&1 & echo \$! >/uit/pid; echo binnen" 2>&1) ||
            fout "the run failed: $uit"
        [[ $uit == *binnen* ]] || fout "the command did not run: $uit"
        ns=$(cat "$schoon/uit/ns")
        [[ $ns == mnt:* ]] && [ "$ns" != "$(readlink /proc/self/ns/mnt)" ] ||
            fout "the command ran in no mount namespace of its own: $ns"
        for proces in /proc/[0-9]*; do
            doel=$(readlink "$proces/root" 2>/dev/null) || continue
            case $doel in "$schoon" | "$schoon"/*) fout "process ${proces#/proc/} still runs in the root" ;; esac
            [ "$(readlink "$proces/ns/mnt" 2>/dev/null)" != "$ns" ] ||
                fout "process ${proces#/proc/} still holds the run'\''s mount namespace"
        done
        [ "$(onder "$schoon")" -eq 0 ] || fout "mounts left below the root: $(grep -F "$schoon" /proc/self/mountinfo)"
        for map in dev proc sys tmp run; do
            [ -z "$(ls -A "$schoon/$map")" ] || fout "$map in the root not left empty: $(ls -A "$schoon/$map")"
        done
        [ -f "$schoon/.quorbel-debian13-wortel" ] && [ -x "$schoon/usr/bin/env" ] || fout "the root was not kept"
        bash scripts/test-debian13 --proef --in "$schoon" >/dev/null 2>&1 || fout "the root is refused after its run"
        status=0
        uit=$(bash scripts/test-debian13 --in "$vreemd" /usr/bin/env true 2>&1) || status=$?
        [ "$status" -eq 1 ] && [[ $uit == *"no mark"* ]] || fout "a root without the mark was not refused: $status $uit"
        [ "$(onder "$vreemd")" -eq 0 ] || fout "something was mounted in the root without the mark"
        echo schoon
    ' - "$schoon" "$vreemd2")
    [ "$antwoord" = schoon ] || fout "the clean-up of a real run: $antwoord"
    [ "$(cd "$vreemd2" && find . | sort)" = "$voor_vreemd" ] || fout "the root without the mark was changed"
fi

# The mirror: a third-party source that comes first and calls its suite "stable" is passed over
# for the first whose Release file says Debian; the security archive likewise.
apt=$werk/apt
mkdir -p "$apt/etc/apt/sources.list.d" "$apt/var/lib/apt/lists"
cat >"$apt/etc/apt/sources.list.d/a-derde.sources" <<'BRON'
Types: deb
URIs: https://apt.example.org/repo
Suites: stable stable-security
Components: main
BRON
cat >"$apt/etc/apt/sources.list.d/debian.sources" <<'BRON'
Types: deb
URIs: http://deb.example.net/debian
Suites: trixie trixie-updates
Components: main

Types: deb
URIs: http://security.example.net/debian-security
Suites: trixie-security
Components: main
BRON
lijsten=$apt/var/lib/apt/lists
printf 'Origin: Example\nLabel: Example\nSuite: stable\n' >"$lijsten/apt.example.org_repo_dists_stable_InRelease"
printf 'Origin: Example\nSuite: stable-security\n' >"$lijsten/apt.example.org_repo_dists_stable-security_Release"
printf -- '-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA512\n\nOrigin: Debian\nLabel: Debian\nSuite: testing\n' \
    >"$lijsten/deb.example.net_debian_dists_trixie_InRelease"
printf 'Origin: Debian\nLabel: Debian-Security\n' \
    >"$lijsten/security.example.net_debian-security_dists_trixie-security_InRelease"
antwoord=$(QUORBEL_DEBIAN13_APT=$apt proef)
verwacht="0 test-debian13: would take the mirror http://deb.example.net/debian and the security archive http://security.example.net/debian-security"
[ "$antwoord" = "$verwacht" ] || fout "the mirror: $antwoord"
# With Debian's archive gone, no mirror at all.
rm "$apt/etc/apt/sources.list.d/debian.sources"
antwoord=$(QUORBEL_DEBIAN13_APT=$apt proef)
[[ $antwoord == "1 test-debian13: no Debian archive"* ]] || fout "a third-party mirror was taken: $antwoord"
echo "debian13_veilig: refusals, a real run's clean-up and the mirror as they should be"
