#!/usr/bin/env bash
# Builds the Debian package build-package/nadrevo_<version>_<architecture>.deb with Debian's
# hardening flags, and prints its path.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

nadrevo_install_packages >&2
nadrevo_install_packages "${NADREVO_PACKAGE_PACKAGES[@]}" >&2
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
nadrevo_build build-package -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
rm -f build-package/nadrevo_*.deb
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/nadrevo_*.deb
