# The libraries of the browser build: static archives for emscripten, built from Debian's source
# packages by scripts/web-deps into HUB_WEB_DEPS, under the target names the desktop build uses.
if(NOT HUB_WEB_DEPS OR NOT EXISTS ${HUB_WEB_DEPS}/.done)
  message(FATAL_ERROR "HUB_WEB_DEPS must name the folder scripts/web-deps printed")
endif()

function(hub_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set(archives)
  foreach(name ${ARGN})
    list(APPEND archives ${HUB_WEB_DEPS}/lib/lib${name}.a)
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${archives}"
                        INTERFACE_INCLUDE_DIRECTORIES ${HUB_WEB_DEPS}/include)
endfunction()

hub_web_library(SQLite::SQLite3 sqlite3)
hub_web_library(OpenSSL::Crypto crypto)
hub_web_library(nlohmann_json::nlohmann_json)
hub_web_library(box2d::box2d box2d)
hub_web_library(PkgConfig::RE2 re2)
hub_web_library(CLI11::CLI11)
hub_web_library(PkgConfig::BULLET BulletDynamics BulletCollision LinearMath)
target_include_directories(PkgConfig::BULLET INTERFACE ${HUB_WEB_DEPS}/include/bullet)
# SDL and its helpers, linked in order (SDL_image needs libpng, which needs zlib).
hub_web_library(hub_web_sdl SDL2_ttf SDL2_image SDL2_mixer SDL2 freetype png16 z)
target_include_directories(hub_web_sdl INTERFACE ${HUB_WEB_DEPS}/include/SDL2)

# Sources the browser build has no use for: the run-time loading of SDL (linked statically here)
# and libcurl's exchanges on worker threads (the page fetches, and sends no mail).
set(HUB_DESKTOP_ONLY_SOURCES platform/util/sdl_libraries.cpp platform/services/curl_exchange.cpp
    platform/services/off_frame.cpp)

# Routines hand over to each other by tail call (a coroutine resuming the one it awaits).
# Nothing of ours catches exceptions: the page is built without them (smaller and faster), and a
# throw ends the page as a crash ends the desktop app.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
