# Shared by run.sh, test.sh and .ci/run: installs what is missing and builds into build/.
# Sourced, not run.

# Every Debian package the project needs, to build, test and run.
NADREVO_PACKAGES=(
    g++ cmake ninja-build pkgconf
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libxcb1-dev fonts-noto-cjk xvfb openbox x11-utils
    at-spi2-core dbus-daemon dbus-bin python3-pyatspi
    libcli11-dev nlohmann-json3-dev
    binutils-mingw-w64-i686 librsvg2-bin
    python3-build python3-setuptools python3-wheel python3-pytest python3-hypothesis mypy
    python3-stdnum python3-openpyxl libreoffice-calc-nogui python3-pandas libssl-dev
    python3-fake-factory doxygen
)

# What building the Debian package needs besides: dpkg-shlibdeps finds its dependencies.
NADREVO_PACKAGE_PACKAGES=(dpkg-dev file)

# What CI needs besides: clang and its runtime for the fuzzer; the package checkers, and
# debootstrap for a clean root to install the package into; abidw and abidiff for the ABI gate.
NADREVO_CI_PACKAGES=(clang libclang-rt-14-dev lintian desktop-file-utils appstream man-db
    debootstrap debian-archive-keyring abigail-tools)

# What scripts/lint.sh needs: the formatters of C++ and Python, and clang-tidy; prettier comes
# with the page's pinned npm tools.
NADREVO_LINT_PACKAGES=(clang-format clang-tidy black)

# What ./windows.sh needs to cross-compile: the 32-bit MinGW-w64 compiler, the sources or
# headers of GoogleTest, CLI11 and nlohmann/json, wixl for the installer, and rsvg-convert and
# Python for the icon at every size.
NADREVO_WINDOWS_PACKAGES=(g++-mingw-w64-i686 cmake ninja-build libgtest-dev libcli11-dev
    nlohmann-json3-dev wixl librsvg2-bin python3)

# What its tests need besides the project's packages (among them the X server, the window
# manager and the CJK font that stands in for the window's own): 32-bit Wine and Wine's own
# fonts (the caption buttons' symbols); the locales, compiled for Chinese Windows under Wine.
NADREVO_WINE_PACKAGES=(wine wine32:i386 fonts-wine locales)

# What ./web.sh needs to build the npm package, as TOOL=PACKAGE: each tool is used where it is
# found, and only a missing one installed from its Debian package. Debian's emscripten also needs
# node-acorn for its optimizer, which web.sh installs with it.
NADREVO_WEB_TOOLS=(emcc=emscripten cmake=cmake ninja=ninja-build node=nodejs npm=npm)

# What the package's and the web page's tests and benchmark need besides: Debian's chromium,
# which puppeteer-core drives (it downloads no browser of its own).
NADREVO_PAGE_TEST_PACKAGES=(chromium)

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

# nadrevo_install_wine: Wine runs 32-bit programs with the i386 architecture's libraries.
# The install reads the package lists anew, i386's among them.
nadrevo_install_wine()
{
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        local sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" dpkg --add-architecture i386
    fi
    nadrevo_install_packages "${NADREVO_WINE_PACKAGES[@]}"
}

# nadrevo_wine_prefix: the build's Wine prefix, made once, with "MS Sans Serif" drawn by the Noto
# CJK font, and a Wine server that stays between the test programs until the calling script
# exits. Run it on the display the tests use (scripts/with-desktop.sh gives one).
nadrevo_wine_prefix()
{
    source scripts/wine-env.sh
    # The prefix is made by a server of its own, which must be gone before the lasting one
    # starts: a prefix made under that one starts its services twice, and Wine then takes many
    # seconds to start each program that has windows.
    if [ ! -e "$WINEPREFIX/system.reg" ]; then
        wineboot --init >/dev/null 2>&1
    fi
    wineserver -w
    wineserver -p
    trap 'wineserver -k 2>/dev/null || true' EXIT
    # Wine's caption buttons draw with its Marlett font, which a new prefix may not list.
    cp -n /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v 'MS Sans Serif' /d 'Noto Sans CJK TC' /f >/dev/null 2>&1
    # A program that crashes ends at once with its fault told, and its test fails then: Wine's
    # debugger, started for it otherwise, leaves it waiting until the test's timeout.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
        /v Debugger /d false /f >/dev/null 2>&1
}

# nadrevo_configure DIR [CMAKE_ARGS...]
nadrevo_configure()
{
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

# nadrevo_build DIR [CMAKE_ARGS...]: every target.
nadrevo_build()
{
    nadrevo_configure "$@" && cmake --build "$1"
}
