# For 64-bit ARM, with clang and Debian's cross toolchain and arm64 packages beside the machine's
# own (scripts/packages-arm64.txt); the programs run under qemu-user, which heeds no advice on the
# memory that it maps, so the test that the code of libraries is let go of is left out there.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
# The compiler's target is in the preset's flags rather than set here, so that the precompiled
# header is made for the same processor.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
