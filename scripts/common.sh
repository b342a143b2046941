# shellcheck shell=bash
# What ./play and ./check share. Sourced from the root of the repository.

# shellcheck disable=SC2034
BUILD_PACKAGES=(g++ cmake ninja-build libsdl2-dev libopenal-dev libfluidsynth-dev libstb-dev
    timgm6mb-soundfont)

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# Installs those of the named Debian packages that are not there yet.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; assuming that the likes of these are installed: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; please install them as root"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET [CMAKE OPTIONS]
configure() {
    if command -v ccache >/dev/null; then
        export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER-ccache}
    fi
    cmake --log-level=WARNING --preset "$@" >/dev/null
}

# build PRESET [TARGETS]
build() {
    cmake --build --preset "$1" ${2:+--target "${@:2}"}
}
