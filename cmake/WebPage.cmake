# The browser build's output: game.js, game.wasm and game.data (the assets
# and the font) beside our own page, all in CHICKSTYLE_WEB_OUT.
set(_page "${CMAKE_SOURCE_DIR}/src/platform/web/page")
# Compiled into the program itself: nothing in the game calls them, they
# install themselves before main and the page calls the rest.
file(GLOB _web_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp")
target_sources(chickstyle PRIVATE ${_web_sources})
set_target_properties(chickstyle PROPERTIES
  OUTPUT_NAME game SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CHICKSTYLE_WEB_OUT}")
target_link_options(chickstyle PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
  -sEXIT_RUNTIME=0 -sENVIRONMENT=web
  -lidbfs.js "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"cwrap\",\"FS\",\"IDBFS\",\"UTF8ToString\",\"addRunDependency\",\"removeRunDependency\",\"ENV\"]"
  # Sound resumes at the first gesture; SDL's audio calls back through dynCall.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_page}/library-functions.json"
  "SHELL:--pre-js ${_page}/pre.js"
  # The font at the Debian path, where the renderer looks first.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${CHICKSTYLE_WEB_FONT}@/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
  "SHELL:--exclude-file *.py")
set_property(TARGET chickstyle APPEND PROPERTY LINK_DEPENDS "${_page}/pre.js")
file(GLOB _page_files CONFIGURE_DEPENDS "${_page}/*.html" "${_page}/*.css" "${_page}/chickstyle.js")
foreach(f IN LISTS _page_files)
  get_filename_component(n "${f}" NAME)
  configure_file("${f}" "${CHICKSTYLE_WEB_OUT}/${n}" COPYONLY)
endforeach()
