# The browser build: `make web` configures this with emcmake into build/web-obj and leaves the
# page in build/web. The libraries come from scripts/build-web-libs (PM_WEB_LIBS, its prefix).
set(PM_WEB_LIBS "${CMAKE_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH "the prefix scripts/build-web-libs filled")
set(PM_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "where the page is put")
if(NOT EXISTS "${PM_WEB_LIBS}/lib/libSDL2.a")
    message(FATAL_ERROR "no libraries in ${PM_WEB_LIBS}: run scripts/build-web-libs first (make web does)")
endif()

add_library(pm_web_libs INTERFACE)
target_include_directories(pm_web_libs SYSTEM BEFORE INTERFACE "${CMAKE_SOURCE_DIR}/src/platform/backend/web/include"
                           "${PM_WEB_LIBS}/include" "${PM_WEB_LIBS}/include/SDL2"
                                                        "${PM_WEB_LIBS}/include/freetype2")
foreach(lib SDL2_mixer SDL2_image SDL2_ttf freetype SDL2)
    target_link_libraries(pm_web_libs INTERFACE "${PM_WEB_LIBS}/lib/lib${lib}.a")
endforeach()
# The names the layers link on the desktop: here all of it is headers or the libraries above.
add_library(glm::glm ALIAS pm_web_libs)
add_library(nlohmann_json::nlohmann_json ALIAS pm_web_libs)
add_library(Threads::Threads INTERFACE IMPORTED)

# No threads in the page; exceptions are caught only where a reader turns them into a message.
target_compile_options(pm_options INTERFACE -sDISABLE_EXCEPTION_CATCHING=1)
target_link_libraries(pm_options INTERFACE pm_web_libs)
target_compile_options(pm_options INTERFACE -Wno-deprecated-experimental-coroutine
    "SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/backend/web/include/float_charconv.h")
pm_layer(pm_platform platform glm::glm Threads::Threads nlohmann_json::nlohmann_json)
pm_layer(pm_framework framework pm_platform)
pm_layer(pm_game game pm_framework nlohmann_json::nlohmann_json)
set_source_files_properties(
    ${CMAKE_SOURCE_DIR}/src/game/save/saved_game_json.cpp ${CMAKE_SOURCE_DIR}/src/game/save/game_restore.cpp
    ${CMAKE_SOURCE_DIR}/src/framework/presentation/shake_event.cpp
    TARGET_DIRECTORY pm_game pm_framework
    PROPERTIES COMPILE_OPTIONS "-sDISABLE_EXCEPTION_CATCHING=0")

file(GLOB_RECURSE web_media_srcs CONFIGURE_DEPENDS
    src/platform/backend/ttf/*.cpp src/platform/backend/render/*.cpp src/platform/backend/headless/*.cpp
    src/platform/backend/sdl/*.cpp src/platform/backend/web/*.cpp)
# The page runs the window its own way (backend/web).
list(FILTER web_media_srcs EXCLUDE REGEX "/sdl/window_runner\\.cpp$")
add_library(pm_platform_sdl STATIC ${web_media_srcs})
target_link_libraries(pm_platform_sdl PUBLIC pm_platform pm_web_libs)
add_library(pm_platform_media ALIAS pm_platform_sdl)

foreach(part scenario robot autoplay)
    file(GLOB_RECURSE part_srcs CONFIGURE_DEPENDS src/app/${part}/*.cpp)
    add_library(bagwright_${part} STATIC ${part_srcs})
    target_link_libraries(bagwright_${part} PUBLIC pm_game)
endforeach()
target_link_libraries(bagwright_autoplay PUBLIC bagwright_robot)

file(GLOB_RECURSE web_app_srcs CONFIGURE_DEPENDS src/app/bagwright/*.cpp)
add_executable(bagwright ${web_app_srcs})
target_link_libraries(bagwright PRIVATE pm_game bagwright_scenario bagwright_autoplay pm_platform_sdl)
target_compile_definitions(bagwright PRIVATE BAGWRIGHT_DATA_DIR="/content")

# The autoplay waits for the browser between frames (Asyncify): only the robot's own calls, down
# from main, are rewritten for it, so the game's frames run at full speed.
set(asyncify_functions
    "main" "*RunAutoplay*" "*Bagwright::ScreenPlayer*" "*Bagwright::Robot*"
    "*PageFrameDriver*")
list(JOIN asyncify_functions "','" asyncify_list)
set(page_dir ${CMAKE_SOURCE_DIR}/src/app/bagwright/web/page)
target_link_options(bagwright PRIVATE
    -sDISABLE_EXCEPTION_CATCHING=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
    -sASYNCIFY=1 -sASYNCIFY_IGNORE_INDIRECT=1 -sASYNCIFY_STACK_SIZE=131072 "-sASYNCIFY_ADD=['${asyncify_list}']"
    # SDL's own waits are turned off in the page (SDL_EMSCRIPTEN_ASYNCIFY=0): they never sleep.
    "-sASYNCIFY_REMOVE=['SDL_Delay','Emscripten_GLES_SwapWindow','Emscripten_UpdateWindowFramebuffer']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','addRunDependency','removeRunDependency']"
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/backend/web/page_library.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content" "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/content/README.md")
set_target_properties(bagwright PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PM_WEB_OUT})
set_property(TARGET bagwright APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/content)
add_custom_command(TARGET bagwright POST_BUILD
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-page ${page_dir} ${PM_WEB_OUT} VERBATIM)
file(GLOB page_files CONFIGURE_DEPENDS ${page_dir}/*)
set_property(TARGET bagwright APPEND PROPERTY LINK_DEPENDS ${page_files})
set_property(TARGET bagwright APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/backend/web/page_library.js)
