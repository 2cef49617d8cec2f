#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# check-installed.sh prefix|package BUILD_DIR VERSION SOURCE_DIR
#
# Installs Kavintor into a fresh temporary folder (cmake --install, or dpkg-deb -x of the built
# package) and runs the programs from there: both find their files from the folder they are in.
# Exit status 77: the package has not been built (scripts/package builds it).
set -euo pipefail
mode="$1" build="$2" version="$3" source="$4"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

case "$mode" in
  prefix)
    cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
    prefix="$tmp/prefix"
    ;;
  package)
    debs=("$build"/kavintor_"$version"_*.deb)
    if [ ! -f "${debs[0]}" ]; then
      echo "skipped: no $build/kavintor_${version}_*.deb; scripts/package builds it"
      exit 77
    fi
    dpkg-deb -x "${debs[0]}" "$tmp/root"
    prefix="$tmp/root/usr"
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "installed into $prefix"
cli="$prefix/bin/kavintor-cli"
gui="$prefix/bin/kavintor"
example="$prefix/share/doc/kavintor/examples/Examples.db"
help_file="$prefix/share/kavintor/Kavintor.hlp"

# Every file where the desktop and man look for it.
for file in bin/kavintor bin/kavintor-cli share/kavintor/Kavintor.hlp \
  share/applications/org.kavintor.Kavintor.desktop share/icons/hicolor/scalable/apps/kavintor.svg \
  share/mime/packages/kavintor-paradox.xml share/metainfo/org.kavintor.Kavintor.metainfo.xml \
  share/man/man1/kavintor.1.gz share/man/man1/kavintor-cli.1.gz share/doc/kavintor/README.md \
  share/doc/kavintor/copyright share/doc/kavintor/changelog.gz share/doc/kavintor/examples/Examples.db; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
grep -qx 'Icon=kavintor' "$prefix/share/applications/org.kavintor.Kavintor.desktop" ||
  fail "the desktop entry names another icon"
grep -qx 'MimeType=application/x-paradox-table;' "$prefix/share/applications/org.kavintor.Kavintor.desktop" ||
  fail "the desktop entry does not open Paradox tables"
desktop-file-validate "$prefix/share/applications/org.kavintor.Kavintor.desktop"

# Versions, and the files the programs say they found beside them.
[ "$("$cli" --version)" = "kavintor-cli $version" ] || fail "kavintor-cli --version"
[ "$("$gui" --version)" = "kavintor $version" ] || fail "kavintor --version"
"$cli" --help | grep -qxF "example sites: $example" || fail "kavintor-cli does not find the example"
gui_help="$("$gui" --help)"
grep -qxF "  help file      $help_file" <<<"$gui_help" || fail "kavintor does not find its help file: $gui_help"
grep -qxF "  example sites  $example" <<<"$gui_help" || fail "kavintor does not find the example"

# The calculation on the installed example, as on the source tree's copy.
"$cli" calc "$example" >"$tmp/calc.json"
"$build/kavintor-cli" calc "$source/examples/Examples.db" >"$tmp/calc-build.json"
[ "$(grep -c AzimuthAngle "$tmp/calc.json")" -eq 6 ] || fail "calc did not print six records"
cmp -s "$tmp/calc.json" "$tmp/calc-build.json" || fail "calc of the installed example differs"

# The data sheet: a page, drawn with the DejaVu font the program found (its text goes into the
# PDF as the window's pixels, so strace shows which font files it read).
strace -f -qq -e trace=openat -o "$tmp/sheet-trace" "$cli" sheet "$example" --record 1 --out "$tmp/sheet.pdf"
pdfinfo "$tmp/sheet.pdf" | grep -qx 'Pages: *1' || fail "the data sheet is not one page"
grep -E '/DejaVuSans[A-Za-z]*\.ttf", O_RDONLY.* = [0-9]+$' "$tmp/sheet-trace" >/dev/null ||
  fail "kavintor-cli sheet read no DejaVu Sans font"

# The desktop program opens the installed example and finds the installed help file; it runs
# until stopped, so strace records what it opened.
copy="$tmp/Examples.db"
cp "$example" "$copy"
status=0
strace -f -qq -e trace=openat,newfstatat,statx,stat -o "$tmp/trace" \
  timeout -s TERM 10 "$gui" -platform offscreen "$copy" || status=$?
[ "$status" -eq 124 ] || fail "kavintor ended with status $status before it was stopped"
grep -E "\"$copy\", O_(RDONLY|RDWR).* = [0-9]+$" "$tmp/trace" >/dev/null ||
  fail "kavintor did not open the table"
grep -E "\"$help_file\".* = 0$" "$tmp/trace" >/dev/null || fail "kavintor did not find $help_file"

# The file type: a Paradox table by its header, whatever its name; an SQLite .db stays SQLite.
mkdir -p "$tmp/mime/mime/packages"
cp "$prefix/share/mime/packages/kavintor-paradox.xml" "$tmp/mime/mime/packages/"
update-mime-database "$tmp/mime/mime"
printf 'SQLite format 3\0' >"$tmp/sqlite.db"
head -c 4080 /dev/zero >>"$tmp/sqlite.db"
cp "$example" "$tmp/site-table"
for desktop in "" GNOME; do
  export XDG_DATA_DIRS="$tmp/mime:/usr/share" XDG_CURRENT_DESKTOP="$desktop"
  [ "$(xdg-mime query filetype "$copy")" = application/x-paradox-table ] || fail "Examples.db ($desktop)"
  [ "$(xdg-mime query filetype "$tmp/site-table")" = application/x-paradox-table ] || fail "no extension ($desktop)"
  [ "$(xdg-mime query filetype "$tmp/sqlite.db")" != application/x-paradox-table ] || fail "SQLite ($desktop)"
done
echo "all installed files found and working"
