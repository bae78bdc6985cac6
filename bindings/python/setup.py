"""The package's build, beside pyproject.toml: from python/ alone, the module, which finds the
library on the system; from the source distribution, which carries the library's sources in
libnadrevo/, also the library, built with CMake and put beside the module, in a wheel for this
platform."""

import os
import shutil
import subprocess
from pathlib import Path

from setuptools import Distribution, setup
from setuptools.command.build_py import build_py
from wheel.bdist_wheel import bdist_wheel

SOURCES = Path(__file__).resolve().parent / "libnadrevo"


class BuildWithLibrary(build_py):
    def run(self) -> None:
        super().run()
        if not SOURCES.is_dir():
            return
        build = Path(self.get_finalized_command("build").build_temp) / "libnadrevo"
        # The library alone, with the C++ runtime linked in, so that the wheel needs of the
        # system only its C library; NADREVO_CMAKE_ARGS adds to CMake's arguments.
        subprocess.run(
            [
                "cmake",
                "-S",
                str(SOURCES),
                "-B",
                str(build),
                "-DCMAKE_BUILD_TYPE=Release",
                "-DNADREVO_PROGRAMS=OFF",
                "-DBUILD_TESTING=OFF",
                "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON",
                "-DNADREVO_STATIC_RUNTIME=ON",
                *os.environ.get("NADREVO_CMAKE_ARGS", "").split(),
            ],
            check=True,
        )
        subprocess.run(["cmake", "--build", str(build), "--target", "libnadrevo"], check=True)
        shutil.copy(build / "lib" / "libnadrevo.so.1", Path(self.build_lib) / "nadrevo")


class WithLibrary(Distribution):
    """With the library, a distribution for this platform."""

    def has_ext_modules(self) -> bool:
        return SOURCES.is_dir()


class PlatformWheel(bdist_wheel):
    """With the library, a wheel for this platform, but for any Python 3: the module reaches the
    library through ctypes, not Python's own interface."""

    def get_tag(self) -> tuple[str, str, str]:
        python, abi, platform = super().get_tag()
        return ("py3", "none", platform) if SOURCES.is_dir() else (python, abi, platform)


setup(distclass=WithLibrary, cmdclass={"build_py": BuildWithLibrary, "bdist_wheel": PlatformWheel})
