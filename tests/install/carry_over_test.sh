#!/usr/bin/env bash
# A station that ran in the build tree: its data is copied once into a program folder that was
# never run, the state file's paths into the build tree follow it, and nothing else moves; a
# program folder with a station of its own is never touched.
set -euo pipefail

carry=${1:?carry-over script}
work=$(mktemp -d "${TMPDIR:-/tmp}/carry-over-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

old="$work/checkout/build/bin"
new="$work/home/.local/share/pictavo"
mkdir -p "$old/AutoSave" "$old/Pictures" "$new"
for built in pictavo brevio libhalvexcore.so forms-demo sstv.html; do echo "old $built" > "$old/$built"; done
touch "$old/.pictavo.lock"
printf 'share/pictavo/pictavo\nshare/pictavo/brevio\nshare/pictavo/libhalvexcore.so\nshare/pictavo/sstv.html\nshare/pictavo/installed-files\n' \
  > "$new/installed-files"
for built in pictavo brevio libhalvexcore.so sstv.html; do echo "new $built" > "$new/$built"; done
printf 'DL1ABC Hans\r\n' > "$old/logdata"
echo picture > "$old/AutoSave/261231120000.jpg"
echo mugshot > "$old/DL1ABC.jpg"
# The state file's path items: the auto-save folder, a library folder, one that only begins alike
# and one elsewhere.
printf '"Arial"\r\n"%s/AutoSave/"\r\n"%s/Pictures"\r\n"%s-old/x"\r\n"/home/op/Pictures"\r\n12\r\n' \
  "$old" "$old" "$old" > "$old/restorePTVO"

"$carry" "$old" "$new" > /dev/null

for built in pictavo brevio libhalvexcore.so sstv.html; do
  [ "$(cat "$new/$built")" = "new $built" ] || fail "the build's $built replaced the installed one"
done
[ ! -e "$new/forms-demo" ] && [ ! -e "$new/.pictavo.lock" ] || fail "build files were carried over"
cmp -s "$old/logdata" "$new/logdata" && cmp -s "$old/DL1ABC.jpg" "$new/DL1ABC.jpg" \
  && cmp -s "$old/AutoSave/261231120000.jpg" "$new/AutoSave/261231120000.jpg" || fail "the data was not carried over"
[ -d "$new/Pictures" ] || fail "a folder of the data was not carried over"
expected=$(printf '"Arial"\r\n"%s/AutoSave/"\r\n"%s/Pictures"\r\n"%s-old/x"\r\n"/home/op/Pictures"\r\n12\r\n' \
  "$new" "$new" "$old")
[ "$(cat "$new/restorePTVO")" = "$expected" ] || fail "state file paths: $(cat -A "$new/restorePTVO")"
[ -s "$old/logdata" ] || fail "the build tree's copy is gone"

# Once the program folder holds a station, nothing is carried over again.
printf 'G4XYZ Peter\r\n' > "$new/logdata"
echo newer > "$old/DL1ABC.jpg"
rm "$new/DL1ABC.jpg"
"$carry" "$old" "$new" > /dev/null
[ "$(cat "$new/logdata")" = $'G4XYZ Peter\r' ] && [ ! -e "$new/DL1ABC.jpg" ] || fail "a second carry-over changed the station"
echo "carry-over: every check passed"
