# Everything that comes from Debian's packages; scripts/packages.txt lists them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(XML REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Several JDKs may be installed: compiler, launcher and jni.h must all come from the same one.
set(JAVA_HOME /usr/lib/jvm/default-java CACHE PATH "The JDK to build and run with")
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

# Only Debian's own python3 has cairo and Pango; another may be first on PATH.
set(HALL_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that draws the pictures")

if(HALL_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    include(GoogleTest)
endif()
