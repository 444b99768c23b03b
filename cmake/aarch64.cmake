# For 64-bit ARM, with clang and Debian's cross toolchain and arm64 packages beside the machine's
# own (scripts/packages-arm64.txt). The programs run under qemu-user, and the preset leaves out the
# tests that cannot pass there:
# - those that the code of libraries is let go of: qemu-user heeds no advice on the memory it maps;
# - the write cut off in a child forked while the storage thread runs: Debian 12's qemu-user fails
#   an assertion of its own (qemu_plugin_vcpu_init_hook, or cpu_exec's cpu == current_cpu) and
#   exits 127 when a child forked from a process of more than one thread starts a thread; the same
#   write cut off in a child of a process with only its main thread is run;
# - those that play a video through the capture module, whose arm64 OpenCV library is unpacked for
#   linking, not installed;
# - the emotion machine's round left alone until its pile passes the mark: 10 to 15 minutes of the
#   game, half a minute on x86, too long a wait for the run.
# A test may take twenty minutes under qemu where it may take ten on x86: the plays through all of
# the courtesy scenes and the dog rows took four to nine minutes with the machine fully loaded.
# The games', experiences' and covers' suites are run, some 1,100 tests; the activities' suite is
# not: its 3,600 tests play every activity in each language on each screen, some three hours of
# processor time on x86, a day's under qemu. Three plays to their end stand for it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
# The compiler's target is in the preset's flags rather than set here, so that the precompiled
# header is made for the same processor.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# The packages that could not be installed beside the machine's own are unpacked apart
# (scripts/packages-arm64-unpacked.txt): their pkg-config files and their libraries' links.
if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(unpacked $ENV{XDG_CACHE_HOME}/brinko/arm64/usr/lib/aarch64-linux-gnu)
else()
  set(unpacked $ENV{HOME}/.cache/brinko/arm64/usr/lib/aarch64-linux-gnu)
endif()
set(ENV{PKG_CONFIG_LIBDIR}
    ${unpacked}/pkgconfig:/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT -L${unpacked})
endforeach()
