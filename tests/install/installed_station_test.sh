#!/usr/bin/env bash
# Installs the build into a temporary prefix whose path holds a blank and a "%", as make install
# does, and checks what the operator gets: valid desktop entries and metainfo, the tools on the
# PATH, Pictavo and Brevio started headless by their desktop entries' Exec lines from a home of
# their own, the station's session kept in its program folder, then the same again after an
# install over it, and an uninstall that removes every installed file and none of the data.
set -euo pipefail

build=${1:?build folder}
source=${2:?source folder}
work=$(mktemp -d "${TMPDIR:-/tmp}/installed-station-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/ham radio 100%"
folder="$prefix/share/pictavo"
export HOME="$work/home"
mkdir -p "$HOME"
unset PICTAVO_PROGRAM_FOLDER XDG_DATA_HOME
export QT_QPA_PLATFORM=offscreen

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

install_station() {
  cmake --install "$build" --prefix "$prefix" > "$work/install.log" || fail "install: $(cat "$work/install.log")"
  cp "$folder/installed-files" "$work/installed-files"
}

# The program an Exec line starts: its first argument, unquoted as desktop entries quote.
exec_program() {
  local line value
  line=$(grep -m1 '^Exec=' "$1") || fail "$1 has no Exec line"
  value=${line#Exec=}
  value=${value//\\\\/\\} # the string's own escape of a backslash
  value=${value//%%/%}
  if [[ $value == \"* ]]; then
    value=${value#\"}
    value=${value%%\"*}
    value=$(sed -E 's/\\(["`$\\])/\1/g' <<< "$value")
  else
    value=${value%% *}
  fi
  printf '%s\n' "$value"
}

wait_for() {
  local what=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    eval "$what" && return 0
    sleep 0.1
  done
  return 1
}

# Starts the program of a desktop entry from the home folder, waits for ready, then asks it to
# end as a logout does and expects it to close cleanly.
run_entry() {
  local entry=$1 ready=$2 program pid status=0
  program=$(exec_program "$prefix/share/applications/$entry")
  [ "$program" = "$folder/${3}" ] || fail "$entry starts '$program', not the installed $3"
  (cd "$HOME" && exec "$program") > "$work/$3.log" 2>&1 &
  pid=$!
  wait_for "$ready" 60 || { kill -KILL $pid; fail "$3 did not start: $(cat "$work/$3.log")"; }
  sleep 1
  kill -TERM $pid
  wait $pid || status=$?
  [ $status -eq 0 ] || fail "$3 ended with $status after a termination request: $(cat "$work/$3.log")"
}

# The operator's data: every file of the program folder that the install did not put there.
checksums() {
  (cd "$folder" && find . -type f -printf '%P\n' | sort | while IFS= read -r file; do
    grep -qxF "share/pictavo/$file" "$work/installed-files" || sha256sum "$file"
  done)
}

install_station

# What the desktop reads.
for entry in org.pictavo.Pictavo org.pictavo.Brevio; do
  [ -f "$prefix/share/applications/$entry.desktop" ] || fail "no desktop entry $entry"
  desktop-file-validate "$prefix/share/applications/$entry.desktop" || fail "$entry.desktop is not valid"
  for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
    [ -s "$prefix/share/icons/hicolor/$size/apps/$entry.png" ] || fail "no $size icon for $entry"
  done
  [ -s "$prefix/share/icons/hicolor/scalable/apps/$entry.svg" ] || fail "no scalable icon for $entry"
done
appstreamcli validate-tree --no-net "$prefix" > "$work/appstream.log" 2>&1 || fail "metainfo: $(cat "$work/appstream.log")"
for page in "$source"/docs/man/*.1; do
  [ -e "$page" ] || continue
  cmp -s "$page" "$prefix/share/man/man1/$(basename "$page")" || fail "manual page $(basename "$page") not installed"
done

# The tools on the PATH run from the program folder through their links.
for tool in halvex-send halvex-receive; do
  PATH="$prefix/bin:$PATH" "$tool" --help > /dev/null 2>&1 || [ $? -eq 2 ] || fail "$tool on the PATH does not run"
  [ "$(readlink -f "$prefix/bin/$tool")" = "$(readlink -f "$folder/$tool")" ] || fail "$tool is not the program folder's"
done

# The operator's call log from before; the station reads it at start and backs it up beside it.
printf 'DL1ABC Hans, Munich\r\nG4XYZ Peter\r\n' > "$folder/logdata"
run_entry org.pictavo.Pictavo.desktop '[ -s "$folder/logdata.bak" ]' pictavo
for kept in restorePTVO messages LastTXImage.bmp JustText21.bmp AutoSave; do
  [ -e "$folder/$kept" ] || fail "the station's session did not keep $kept in its program folder"
done
run_entry org.pictavo.Brevio.desktop 'true' brevio
strays=$(find "$HOME" \( -name logdata -o -name restorePTVO -o -name messages -o -name AutoSave -o -name 'JustText*' \
  -o -name halvexcore.ini \))
[ -z "$strays" ] || fail "the programs kept data outside their program folder: $strays"
before=$(checksums)
[ -n "$before" ] || fail "no data in the program folder"

# A newer build installed over it keeps the data; the station starts on it again.
while IFS= read -r file; do
  [ -L "$prefix/$file" ] || touch -d 2000-01-01 "$prefix/$file"
done < "$folder/installed-files"
install_station
grep -q "Installing: $folder/pictavo" "$work/install.log" || fail "installing again did not replace the programs"
[ "$(checksums)" = "$before" ] || fail "installing again changed the operator's data"
rm "$folder/logdata.bak"
run_entry org.pictavo.Pictavo.desktop '[ -s "$folder/logdata.bak" ]' pictavo
grep -q 'DL1ABC Hans, Munich' "$folder/logdata.bak" || fail "the call log was not read after the new install"
after=$(checksums)

# Uninstalling removes every installed file, and only those.
"$source/scripts/uninstall" "$prefix" > "$work/uninstall.log" || fail "uninstall: $(cat "$work/uninstall.log")"
while IFS= read -r file; do
  [ ! -e "$prefix/$file" ] && [ ! -L "$prefix/$file" ] || fail "uninstall left $file"
done < "$work/installed-files"
[ "$(checksums)" = "$after" ] || fail "uninstall touched the operator's data"
left=$(find "$prefix/share/applications" "$prefix/bin" -mindepth 1)
[ -z "$left" ] || fail "uninstall left entries or links: $left"
echo "installed station: every check passed"
