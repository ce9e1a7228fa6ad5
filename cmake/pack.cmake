# The pack is laid out afresh by every build, so it never holds a stale file, nor a program that a
# Ctrl+Break has left under its run name.

set(PACK_DIR ${PROJECT_BINARY_DIR}/pack)
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})

add_custom_target(pack_parts)

# ship(DOS_NAME PROGRAM target), or ship(DOS_NAME screen|document source) for a file to convert.
function(ship dos_name kind source)
  if(kind STREQUAL PROGRAM)
    add_dependencies(pack_parts ${source})
    set(source ${PROJECT_BINARY_DIR}/dos/${source}.EXE)
  else()
    convert(${kind} ${dos_name} ${source})
    add_dependencies(pack_parts ${dos_name}.generated)
    set(source ${GENERATED_DIR}/${dos_name})
  endif()
  set_property(GLOBAL APPEND PROPERTY PACK_COMMANDS
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PACK_DIR}/${dos_name})
endfunction()

# Call it after the last ship().
function(add_pack_target)
  get_property(copies GLOBAL PROPERTY PACK_COMMANDS)
  add_custom_target(pack ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PACK_DIR}
    COMMAND find ${PACK_DIR} -mindepth 1 -delete
    ${copies}
    COMMENT "Laying out the pack"
    VERBATIM)
  add_dependencies(pack pack_parts)
endfunction()
