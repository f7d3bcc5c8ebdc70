# The fuzz targets and the libraries that hold what each one exercises.
# fuzz/<name>.cpp defines LLVMFuzzerTestOneInput; fuzz/corpus/<name>/ holds
# its committed seeds. Included by fuzz/CMakeLists.txt (libFuzzer, clang) and
# by tests/robustness/CMakeLists.txt (corpus replays, any compiler).
set(cs_fuzz_targets
  catalogue_unlocks
  global_ranking
  date_time
  gallery_files
  host_messages
  json_parse
  json_records
  scene_data
  sign_in_week)
set(cs_fuzz_libs_catalogue_unlocks cs_shell)
set(cs_fuzz_libs_global_ranking    cs_common)
set(cs_fuzz_libs_date_time         cs_data)
set(cs_fuzz_libs_gallery_files     cs_gallery)
set(cs_fuzz_libs_host_messages     cs_ads)
set(cs_fuzz_libs_json_parse        cs_data)
set(cs_fuzz_libs_json_records      cs_data)
set(cs_fuzz_libs_scene_data        cs_ui)
set(cs_fuzz_libs_sign_in_week      cs_rewards)

set(cs_fuzz_dir "${CMAKE_SOURCE_DIR}/fuzz")

# cs_fuzz_executable(TARGET NAME [extra sources...]): TARGET built from the
# fuzz target NAME, linked with what it exercises.
function(cs_fuzz_executable target name)
  add_executable(${target} "${cs_fuzz_dir}/${name}.cpp" ${ARGN})
  target_link_libraries(${target} PRIVATE ${cs_fuzz_libs_${name}})
  target_include_directories(${target} PRIVATE "${cs_fuzz_dir}")
  target_compile_definitions(${target} PRIVATE CHICKSTYLE_FUZZ_FIXTURES="${cs_fuzz_dir}/fixtures")
endfunction()
