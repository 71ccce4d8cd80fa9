# A folder's sources, its mains apart, as one library.
function(kestov_library name folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# A program for developers only.
function(kestov_tool name main)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()

add_custom_target(programs)

# One of the suite's seven programs.
function(kestov_program name main)
  kestov_tool(${name} ${main} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR})
  add_dependencies(programs ${name})
  install(TARGETS ${name} DESTINATION .)
endfunction()
