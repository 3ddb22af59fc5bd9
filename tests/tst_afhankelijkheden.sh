#!/usr/bin/env bash
# The package check's judgement of run-time dependencies (tests/afhankelijkheden.sh), on the
# package's own Depends and on the same without its font dependency. This machine has the font
# installed, and fontconfig-config lists it among alternatives of its own; a package that forgot
# it must fail all the same, as a fresh system would install fontconfig's first alternative.
#   tests/tst_afhankelijkheden.sh
set -euo pipefail
cd "$(dirname "$0")/.."
fout() { echo "tst_afhankelijkheden: $*" >&2; exit 1; }

# The package's own dependencies from debian/control; the shared libraries that the build fills
# in stand as the Qt Widgets library that the program links.
eigen=$(awk '/^Package:/ { p = ($2 == "quorbel") } p && /^Depends:/ { d = 1; sub(/^Depends:/, "") }
             p && d && /^[^ \t]/ && !/^Depends:/ { d = 0 } p && d { printf "%s ", $0 }' debian/control)
qt=$(dpkg -S libQt6Widgets.so.6 | head -n1 | sed 's/[:,].*//')
eigen=$(sed 's/\${[^}]*}//g' <<<"$eigen" | tr ',' '\n' | grep -v '^[[:space:]]*$' | paste -sd, -)
eigen="$eigen, $qt"
letter=$(fc-match -f '%{file}' 'Liberation Sans')
[[ $letter == */LiberationSans-Regular.ttf ]] || fout "Liberation Sans is not installed here"
widgets=$(realpath "$(dpkg -L "$qt" | grep '/libQt6Widgets\.so\.6\.' | head -n1)")
grep -q 'fonts-liberation' <<<"$eigen" || fout "no font dependency in debian/control"

# The package as it is: the font and the Qt library are pulled in.
bash tests/afhankelijkheden.sh "$eigen" "$letter" "$widgets" ||
    fout "the package's own dependencies do not pull in $letter and $widgets"

# Without its font dependency: the font is not pulled in, the library still is.
zonder=$(tr ',' '\n' <<<"$eigen" | grep -v 'fonts-liberation' | paste -sd, -)
status=0
melding=$(bash tests/afhankelijkheden.sh "$zonder" "$letter" "$widgets" 2>&1) || status=$?
[ "$status" -eq 1 ] || fout "without the font dependency the check gave $status, not 1: $melding"
grep -qF "$letter of" <<<"$melding" || fout "the font is not what was missing: $melding"
! grep -qF "$widgets" <<<"$melding" || fout "the Qt library was missed too: $melding"
echo "tst_afhankelijkheden: the package's dependencies pull in the font; without them it fails"
