# The hub as a page: hub.js and hub.wasm, the packed resources (hub.data: the text resources and
# the two fonts, at the paths the desktop reads them from) and the page around them.
set(HUB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
              /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(page_options
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=1
  -sEXPORTED_RUNTIME_METHODS=callMain
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/hub_library.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=hub_sound_needs
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/hub_pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources")
foreach(font ${HUB_FONTS})
  list(APPEND page_options "SHELL:--preload-file ${font}@${font}")
endforeach()
target_link_options(hub PRIVATE ${page_options})
set_target_properties(hub PROPERTIES SUFFIX ".js"
                      LINK_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/hub_pre.js;${CMAKE_SOURCE_DIR}/platform/web/hub_library.js")
add_custom_command(TARGET hub POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/platform/web/index.html
          $<TARGET_FILE_DIR:hub>/index.html
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/packaging/game-hub.svg
          $<TARGET_FILE_DIR:hub>/icon.svg)
