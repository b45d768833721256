# Cross build for 64-bit Arm Linux with Debian's cross compiler and the :arm64 -dev packages (scripts/cross-arm64.sh).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(LK_TRIPLET aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${LK_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${LK_TRIPLET}-g++)

# Debian's multiarch layout: the arm64 libraries sit in /usr/lib/aarch64-linux-gnu beside the host's, and the
# headers in /usr/include are shared. Search only the target's side for libraries and packages.
set(CMAKE_LIBRARY_ARCHITECTURE ${LK_TRIPLET})
set(CMAKE_FIND_ROOT_PATH /usr/${LK_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# pkg-config must answer for arm64, not for the host.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${LK_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Tests and build-time tools run under the user-mode emulator; libc6:arm64 puts the arm64 loader where it looks.
find_program(LK_QEMU_AARCH64 qemu-aarch64 qemu-aarch64-static)
if(LK_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LK_QEMU_AARCH64})
endif()
