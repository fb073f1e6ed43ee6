#!/usr/bin/env bash
# Renders every interface image, at its shown size and a device-pixel ratio of 2, on the
# light and the dark theme background, into one contact sheet:
#   scripts/resources/contact_sheet.sh [output.png]     (default build/resources/contact_sheet.png)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(realpath -m "${1:-$root/build/resources/contact_sheet.png}")
mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

svgs=$(cd "$root/qml/image/svg" && ls *.svg | paste -sd, -)
pngs=$(cd "$root/qml/image/png" && ls *.png | paste -sd, -)
sed -e "s|sheetImageRoot|\"file://$root/qml/image/\"|" -e "s|sheetSvgNames|\"$svgs\"|" \
    -e "s|sheetPngNames|\"$pngs\"|" -e "s|sheetOutput|\"$out\"|" \
    "$here/contact_sheet.qml" > "$work/tst_contactsheet.qml"
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2600x3000x24 -nolisten tcp" \
    /usr/lib/qt6/bin/qmltestrunner -input "$work/tst_contactsheet.qml" > "$work/log" 2>&1 || { cat "$work/log"; exit 1; }
echo "$out"
