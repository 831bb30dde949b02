#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds, and then starts the program ("run"),
# runs every test ("test"), or runs every test in a second build with the sanitizers ("sanitize").
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-run}"
build="${ORVANTIS_BUILD_DIR:-$here/build}"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-multimedia-dev qt6-svg-dev
    libqt6opengl6-dev libgl-dev libqt6svg6
    libxcb1-dev libgtest-dev libgmock-dev clang-format
    fonts-liberation fonts-dejavu-core qt6-translations-l10n libreoffice-calc-nogui
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
case "$mode" in
run)
    # Warnings stay warnings here: a newer compiler that warns about more never keeps a user from the program.
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTIS_BUILD_TESTS=OFF \
        -DORVANTIS_WERROR=OFF
    cmake --build "$build" -j "$jobs"
    exec "$build/bin/orvantis"
    ;;
test)
    # Any compiler warning fails the build, as any failing test does.
    # The benchmark is built too: the suite runs it once on small archives.
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTIS_BUILD_TESTS=ON \
        -DORVANTIS_BUILD_BENCH=ON -DORVANTIS_WERROR=ON
    cmake --build "$build" -j "$jobs"
    # Code layout: every C++ file must already be as clang-format writes it.
    (cd "$here" && git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs -r clang-format --dry-run -Werror)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 300
    ;;
sanitize)
    # AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer: the first report ends the test that
    # met it, so any report fails the run. The options hold for the build too (tests are listed by running
    # them). Leaks kept by system libraries are suppressed in tools/lsan.supp, never ours.
    build="${ORVANTIS_SANITIZE_BUILD_DIR:-$here/build-asan}"
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTIS_BUILD_TESTS=ON \
        -DORVANTIS_BUILD_BENCH=ON -DORVANTIS_SANITIZE=ON -DORVANTIS_WERROR=ON
    cmake --build "$build" -j "$jobs"
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600
    ;;
*)
    echo "usage: $0 run|test|sanitize" >&2
    exit 2
    ;;
esac
