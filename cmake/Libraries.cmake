# Every library is a Debian package from tools/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 fontconfig openal libcurl)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET libmicrohttpd sqlite3)
# The tests' web clients and stand-in servers; the game does not need it, and ./test installs it.
if(TOVARA_TESTS OR TOVARA_FUZZ)
    pkg_check_modules(TestWeb REQUIRED IMPORTED_TARGET cpp-httplib)
else()
    pkg_check_modules(TestWeb QUIET IMPORTED_TARGET cpp-httplib)
endif()

# The library headers that nearly every file needs are parsed once.
add_library(precompiled OBJECT cmake/Empty.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt PkgConfig::Devices)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <utility> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
