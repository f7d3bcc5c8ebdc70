# An installed game is one folder, <prefix>/lib/chickstyle: the executable
# with its assets and the shipped picture layer beside it (the two places it
# looks for them, see Resources and PictureCache), and <prefix>/bin/chickstyle
# a link to it. `cmake --install build/release --prefix DIR`.
include(GNUInstallDirs)
set(cs_install_dir "lib/chickstyle")

install(TARGETS chickstyle RUNTIME DESTINATION "${cs_install_dir}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${cs_install_dir}/assets")
if(NOT CMAKE_CROSSCOMPILING)
  # Filled after linking (ShipPictures.cmake); without it the first run
  # after installing rasterises every picture itself.
  install(DIRECTORY "${CMAKE_BINARY_DIR}/pictures/" DESTINATION "${cs_install_dir}/pictures")
endif()

# The link is relative, so the installed folder can be moved as a whole.
file(RELATIVE_PATH cs_link_target "/${CMAKE_INSTALL_BINDIR}" "/${cs_install_dir}/chickstyle")
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(REMOVE \"\${bin}/chickstyle\")
  file(CREATE_LINK \"${cs_link_target}\" \"\${bin}/chickstyle\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/chickstyle -> ${cs_link_target}\")
")
