# SPDX-License-Identifier: MIT
# Windows programs for i686: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake, or
# scripts/windows.sh.
set(mingw_arch i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
