#!/usr/bin/env bash
# Builds the Debian packages build-package/{nadrevo,libnadrevo1,libnadrevo-dev}_<version>_<arch>.deb
# with Debian's hardening flags, and python3-nadrevo_<version>_all.deb; and for pip, the Python
# module's source distribution build-package/python/packages/nadrevo-<version>.tar.gz and the
# wheel built from it, nadrevo-<version>-py3-none-manylinux_2_<N>_x86_64.whl, with the library
# inside. Prints their paths, a line each.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

nadrevo_install_packages >&2
nadrevo_install_packages "${NADREVO_PACKAGE_PACKAGES[@]}" >&2
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# /usr as the prefix gives the library Debian's multiarch directory.
# Debian's programs find the library in the system's folder, where an RPATH is not wanted.
nadrevo_build build-package -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_RPATH=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
rm -f build-package/*.deb
(cd build-package && cpack -G DEB >/dev/null 2>&1)
# CPack gives the library postinst and postrm scripts that call ldconfig; Debian has its trigger
# do that instead, so the package is built again without them.
lib=$(ls build-package/libnadrevo1_*.deb)
rm -rf build-package/libnadrevo1.tree
dpkg-deb -R "$lib" build-package/libnadrevo1.tree
rm build-package/libnadrevo1.tree/DEBIAN/{postinst,postrm}
dpkg-deb --root-owner-group -b build-package/libnadrevo1.tree "$lib" >/dev/null
rm -r build-package/libnadrevo1.tree
ls "$PWD"/build-package/{nadrevo,libnadrevo1,libnadrevo-dev,python3-nadrevo}_*.deb
cmake --build build-package --target python_dist >/dev/null
cat build-package/bindings/python/packages.txt
