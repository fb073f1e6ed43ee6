#!/usr/bin/env bash
# Plays every animation through the program's Lottie element and saves eight frames of
# each, start to end, as one sheet:
#   scripts/resources/frame_strips.sh [build folder] [output.png]
# The build folder (default build/test) must hold the built PellixLottie plug-in.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath "${1:-$root/build/test}")
out=$(realpath -m "${2:-$root/build/resources/frame_strips.png}")
mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every animation once, and the rings at three lengths in both themes.
files=$(cd "$root/qml/image/lottie" && ls *.json | grep -v '^floatingwindow_' | paste -sd, -)
files="$files,floatingwindow_005min.json,+Light/floatingwindow_060min.json,+Dark/floatingwindow_120min.json"
sed -e "s|stripLottieRoot|\"file://$root/qml/image/lottie/\"|" -e "s|stripFiles|\"$files\"|" \
    -e "s|stripOutput|\"$out\"|" "$here/frame_strips.qml" > "$work/tst_framestrips.qml"
# A plug-in built with the sanitizers needs their run-time loaded first.
preload=""
if ldd "$build/qml/PellixLottie/libPellixLottie.so" | grep -q libasan; then
  preload=$(ldd "$build/qml/PellixLottie/libPellixLottie.so" | awk '/libasan|libubsan/ {print $3}' | paste -sd: -)
fi
LD_PRELOAD="$preload" ASAN_OPTIONS=detect_leaks=0 QT_SCALE_FACTOR=2 QML_IMPORT_PATH="$build/qml" xvfb-run -a -s "-screen 0 3000x4000x24 -nolisten tcp" \
    /usr/lib/qt6/bin/qmltestrunner -import "$build/qml" -input "$work/tst_framestrips.qml" > "$work/log" 2>&1 \
    || { cat "$work/log"; exit 1; }
echo "$out"
