#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, when missing:
# the desktop files' validators, a virtual X server with its key, mouse and screenshot tools
# and a window of another program (and python3), and a PDF reader's text tools are for the
# tests, dpkg-dev and file for the Debian package; libpq-dev is the class's client library,
# postgresql and openssl the class's tests' throwaway server and its certificates; libxcb1-dev
# lets the dialogs ask the window manager for their frame, and openbox is the window manager
# the dialogs' test runs them under.
# Sourced by ./run and ./test; runs apt-get as root, or through sudo.
nrgs_packages=(
    cmake g++ make pkg-config clang-format
    qt6-base-dev qt6-multimedia-dev libqt6sql6-sqlite libhangul-dev libpq-dev libxcb1-dev
    postgresql openssl
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev
    fonts-unifont fonts-nanum qt6-translations-l10n
    desktop-file-utils appstream
    xvfb xauth xdotool imagemagick x11-utils poppler-utils openbox
    python3 dpkg-dev file
)

nrgs_install_missing() {
    local missing=() pkg
    for pkg in "${nrgs_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; return 1; }
        sudo="sudo"
    fi
    $sudo apt-get update -q >/dev/null && \
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
}

# nrgs_build DIR [CMAKE_OPTION...]
nrgs_build() {
    local dir=$1
    shift
    cmake -S "$nrgs_root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
        cmake --build "$dir" -j "$(nproc)"
}

# The libFuzzer targets, built with clang in their own folder.
nrgs_build_fuzz() {
    local dir=$1
    cmake -S "$nrgs_root" -B "$dir" -DNRGS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ >/dev/null &&
        cmake --build "$dir" -j "$(nproc)"
}
