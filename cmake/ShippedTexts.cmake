# Compiles data/ into the five shipped files, and into the header that names their texts.
kestov_library(text_compiler tools/text_compiler USES records)
target_include_directories(text_compiler PUBLIC tools)
kestov_tool(compile_texts tools/text_compiler/main.cpp USES text_compiler)

file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS data/*.txt)
set(generated_dir ${PROJECT_BINARY_DIR}/generated)
set(shipped_files KESTOV.LNG HRBTOOLS.LNG KSTVHELP.IDX KSTVHELP.DAT KESTOV.DOC)
list(TRANSFORM shipped_files PREPEND ${SUITE_DIR}/)

# The header is written only when a name or number changed, so new wording rebuilds no code.
add_custom_command(
  OUTPUT ${shipped_files}
  BYPRODUCTS ${generated_dir}/text_names.h
  COMMAND compile_texts ${PROJECT_SOURCE_DIR}/data ${SUITE_DIR} ${generated_dir}/text_names.h
  DEPENDS compile_texts ${text_sources})
add_custom_target(shipped_files ALL DEPENDS ${shipped_files})

add_library(shipped_texts INTERFACE)
target_include_directories(shipped_texts INTERFACE ${generated_dir})
add_dependencies(shipped_texts shipped_files)

install(FILES ${shipped_files} DESTINATION .)
