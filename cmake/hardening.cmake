# The sanitizers, or the platform's hardening of the program, added to the
# project's build settings (quotra_build). Sets quotra_pie when the program is
# to be a position-independent executable, which quotra_target_settings()
# then asks of every target.

set(quotra_pie OFF)
if(QUOTRA_SANITIZE)
  # Any signed overflow outside the checked operations is a fault: stop at once.
  target_compile_options(quotra_build INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(quotra_build INTERFACE -fsanitize=address,undefined)
elseif(QUOTRA_PLATFORM STREQUAL "web")
  # In the browser the program's memory is a WebAssembly sandbox, whose code
  # cannot be written to nor data run: a native program's hardening flags have
  # nothing to protect there (and emscripten's linker takes none of them).
elseif(QUOTRA_HARDEN AND NOT QUOTRA_FUZZ AND QUOTRA_PLATFORM STREQUAL "windows")
  # Windows' hardening: address-space layout randomisation with high entropy,
  # no execution of data pages (DEP), and stack protection, whose run-time
  # support (libssp) is linked in with everything else: a static program
  # imports only the system's DLLs.
  target_compile_options(quotra_build INTERFACE -fstack-protector-strong -Wformat -Werror=format-security)
  target_link_options(quotra_build INTERFACE -fstack-protector-strong -Wl,--dynamicbase -Wl,--high-entropy-va
                      -Wl,--nxcompat)
elseif(QUOTRA_HARDEN AND NOT QUOTRA_FUZZ AND QUOTRA_PLATFORM STREQUAL "linux")
  # What Debian's dpkg-buildflags asks for: a position-independent executable,
  # full RELRO, stack protection and, where the optimiser runs, fortified C
  # library calls. Flags that only some architectures have are asked of the
  # compiler first.
  include(CheckCXXCompilerFlag)
  include(CheckPIESupported)
  check_pie_supported()
  set(quotra_pie ON)
  target_compile_options(quotra_build INTERFACE -fstack-protector-strong -Wformat -Werror=format-security
                         $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "QUOTRA_HAS${flag}" var)
    check_cxx_compiler_flag(${flag} ${var})
    if(${var})
      target_compile_options(quotra_build INTERFACE ${flag})
    endif()
  endforeach()
  target_link_options(quotra_build INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
