# The layers of the source tree hold: the engine includes only the engine, the
# base package only itself and the engine, and nothing below the root includes
# the root. Run as: cmake -DSRC=<source>/src -P check_layers.cmake
if(NOT SRC)
  message(FATAL_ERROR "check_layers: SRC is not set")
endif()
set(faults "")

# Every quoted include of the files matched by `glob` must match `allowed`.
function(check_includes glob allowed what)
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${glob})
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" inc "${line}")
      if(NOT inc MATCHES "${allowed}")
        file(RELATIVE_PATH rel ${SRC} ${f})
        list(APPEND faults "${rel} includes ${inc} (${what})")
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

check_includes("${SRC}/engine/*" "^engine/" "the engine sees only itself")
check_includes("${SRC}/base/*" "^(engine|base)/" "the base package sees only itself and the engine")
foreach(dir assets base objects render sound system ui universe)
  check_includes("${SRC}/${dir}/*" "^(engine|base|assets|objects|render|sound|system|ui|universe)/|^[^/]+$"
                 "nothing below the root includes it")
endforeach()

list(LENGTH faults n)
if(n GREATER 0)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${n} includes cross a layer:\n  ${text}")
endif()
message(STATUS "layers hold")
