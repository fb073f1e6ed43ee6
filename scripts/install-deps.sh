#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Serelux needs.
# Safe to run again: only missing packages are installed.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang ccache lld
  # Qt 6.4
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev
  qt6-multimedia-dev qt6-svg-dev qt6-5compat-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-base-dev-tools qt6-declarative-dev-tools
  qt6-l10n-tools libqt6opengl6-dev libgl-dev qt6-qpa-plugins libgl1-mesa-dri
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-shapes qml6-module-qt5compat-graphicaleffects
  qml6-module-qttest qml6-module-qtmultimedia qml6-module-qt-labs-platform
  # the interface's fonts (Noto Sans, Noto Sans CJK) and its sounds: Qt Multimedia plays
  # through GStreamer here, MP3 is decoded by the "good" set, output goes to PulseAudio
  fonts-noto-core fonts-noto-cjk
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  # native libraries; XCB with XFixes tells whether a compositing manager runs
  libssl-dev libudev-dev librlottie-dev zlib1g-dev libxcb1-dev libxcb-xfixes0-dev
  # tests and benchmarks
  xvfb xauth libbenchmark-dev pulseaudio-utils dbus fonts-dejavu-core
  # the stack of a test that crashes: the sanitizers name its functions with llvm-symbolizer,
  # and QtTest asks gdb for every thread's stack where no sanitizer catches the signal
  llvm gdb
  # the self-update's power-cut test: an ext4 image mounted through a loop device
  e2fsprogs mount
  # CPU seconds and peak memory of a CI run (scripts/ci-budget.sh)
  time
  # real clicks on the X server in the interface's desktop tests
  xdotool
  # the tests' looks at the X server's screen, through shared memory
  libxcb-shm0-dev
  # a window manager for the end-to-end test, which minimises and restores the real window
  openbox
  # a compositing manager for the translucent windows' test on the X server
  xcompmgr
  # regenerating the interface resources (scripts/resources): SVG rendering, sound synthesis and encoding
  librsvg2-bin sox lame bc
  # bringing the interface translations in step with the sources (update_translations)
  python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
