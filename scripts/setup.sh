# Shared by run.sh, test.sh and .ci/run: installs what is missing and builds into build/.
# Sourced, not run.

# Every Debian package the project needs, to build, test and run.
NADREVO_PACKAGES=(
    g++ cmake ninja-build
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev fonts-noto-cjk
    libcli11-dev nlohmann-json3-dev
    binutils-mingw-w64-i686
)

# What building the Debian package needs besides: dpkg-shlibdeps finds its dependencies.
NADREVO_PACKAGE_PACKAGES=(dpkg-dev file)

# What CI needs besides: clang and its runtime for the fuzzer; the package checkers, and
# debootstrap for a clean root to install the package into.
NADREVO_CI_PACKAGES=(clang libclang-rt-14-dev lintian desktop-file-utils appstream man-db
    debootstrap debian-archive-keyring)

# nadrevo_install_packages [PACKAGE...]: the project's packages unless others are named.
nadrevo_install_packages()
{
    local missing=() package
    [ $# -gt 0 ] || set -- "${NADREVO_PACKAGES[@]}"
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
            "${missing[@]}"
}

# nadrevo_build DIR [CMAKE_ARGS...]
nadrevo_build()
{
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null &&
        cmake --build "$dir"
}
