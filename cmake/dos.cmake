# The two kinds of target: real-mode code for DOS, and native code for the tests.

# Sources are UTF-8, and their texts arrive in code page 437. Paths, which need not fit it, stay out.
set(CODE_PAGE_437 -fexec-charset=IBM437 -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

add_library(real_mode INTERFACE)
target_compile_options(real_mode INTERFACE
  -m16 ${CODE_PAGE_437}
  "$<$<COMPILE_LANGUAGE:CXX>:-march=i386;-O2;-mregparm=3;-mgeneral-regs-only>"
  "$<$<COMPILE_LANGUAGE:CXX>:-mpreferred-stack-boundary=2;-fno-pic;-fno-pie;-fcf-protection=none>"
  "$<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions;-fno-rtti;-fno-threadsafe-statics>"
  "$<$<COMPILE_LANGUAGE:CXX>:-fno-stack-protector;-fno-asynchronous-unwind-tables>"
  "$<$<COMPILE_LANGUAGE:CXX>:-ffunction-sections;-fdata-sections>"
  -Wa,--noexecstack
  -Wa,--fatal-warnings)  # an address above 64 KB would otherwise be cut short
set(LINKER_SCRIPT ${PROJECT_SOURCE_DIR}/pc/real-mode/program.ld)
target_link_options(real_mode INTERFACE
  -m16 -nostdlib -static -no-pie -T ${LINKER_SCRIPT}
  LINKER:--gc-sections,--build-id=none,--no-warn-rwx-segments,--fatal-warnings)

add_library(sanitized INTERFACE)
set(SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
target_compile_options(sanitized INTERFACE -g1 ${SANITIZERS})
target_compile_definitions(sanitized INTERFACE _GLIBCXX_ASSERTIONS)
target_link_options(sanitized INTERFACE ${SANITIZERS})

# A program's code, built for DOS as NAME and for the simulated PC as NAME_simulated.
function(add_portable_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC pc)
  add_library(${name}_simulated STATIC EXCLUDE_FROM_ALL ${ARGN})
  target_link_libraries(${name}_simulated PUBLIC pc_simulated)
  target_compile_options(${name}_simulated PRIVATE -O1)
endfunction()

function(needs_art target)
  foreach(header ${ARGN})
    add_dependencies(${target} ${header}.h.generated)
  endforeach()
endfunction()

# Builds dos/NAME.EXE, with its link map beside it. ART names the generated headers that the
# sources include.
function(add_dos_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;ART")
  set(stem ${PROJECT_BINARY_DIR}/dos/${name})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES} pc)
  needs_art(${name} ${arg_ART})
  target_link_options(${name} PRIVATE LINKER:-Map=${stem}.MAP)
  set_target_properties(${name} PROPERTIES
    SUFFIX .ELF RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/dos LINK_DEPENDS ${LINKER_SCRIPT})
  add_custom_command(TARGET ${name} POST_BUILD BYPRODUCTS ${stem}.EXE
    COMMAND ${CMAKE_OBJCOPY} -O binary ${stem}.ELF ${stem}.EXE)
endfunction()
