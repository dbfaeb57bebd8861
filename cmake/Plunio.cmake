# Build helpers shared by every subsystem folder.
#
#   plunio_core_library(<name> SOURCES ... [DEPENDS <core names>...])
#       The subsystem's logic: a shared library plunio_<name> on Qt Core and Network only.
#       Every core library joins the aggregate target plunio_core.
#   plunio_qml_module(<name> URI <Plunio.X> [QML_FILES ...] [SOURCES ...] [RESOURCES ...] [DEPENDS ...])
#       The subsystem's components: a QML module under qrc:/plunioapp/qml/<URI as path>, its
#       types, documents and compiled QML in a shared library and its plugin static, so that
#       executables import it with Q_IMPORT_QML_PLUGIN (plunio_qml_plugins.h).
#   plunio_add_test(<name> SOURCES ... [LIBS ...] [XVFB])
#       A Qt Test executable registered with ctest (offscreen, or under Xvfb).
#   plunio_add_test_group(<executable> TESTS <name>... [SOURCES ...] [LIBS ...])
#       Unit tests of one folder in one executable, each still its own ctest entry and process.
#   plunio_add_quick_test(<name> QML_DIR <dir> [XVFB])
#       A Qt Quick Test run over the tst_*.qml files of <dir>, with every module and shared
#       object of the game available.
#   plunio_content_resources(<name> PREFIX <prefix> [BASE <dir>] FILES ... [GENERATOR <target>])
#       Files compiled into the content library, as data without a C++ table of bytes.

set(PLUNIO_STRING_HYGIENE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_CAST_FROM_BYTEARRAY)
set(PLUNIO_QML_IMPORT_ROOT ${CMAKE_BINARY_DIR}/qml)
set(QML_IMPORT_PATH ${PLUNIO_QML_IMPORT_ROOT} CACHE STRING "" FORCE)

# The QML documents are compiled to byte code at build time either way, so none is parsed at
# run time; turned into C++ as well, their bindings would run without the interpreter, at the
# price of a fifth of the build.
option(PLUNIO_QML_TO_CPP "Compile the QML documents' bindings and functions to C++ too" OFF)

# The tests' own code is compiled without optimisation: it only drives the libraries, which are
# optimised, and optimising the test tables' large functions took a third of their compile time.
set(PLUNIO_TEST_COMPILE_OPTIONS -O0)

# The core libraries are compiled in batches of this many files (a CMake unity build), so that
# each batch reads Qt's and the standard headers once instead of once per file: their files are
# small, and compiled alone they took nearly three times the CPU time. 0 or 1 compiles every file
# alone. Each batch is a file that includes its sources one after the other, so a name at file
# scope (an anonymous namespace's helper, a static function, an alias) is seen by the files
# after it in its batch. Before a library is linked, cmake/unitynames.py reads its batches and
# fails on a name that two files of one batch define at file scope, even where the compiler
# would take the two as overloads.
set(PLUNIO_UNITY_BATCH 8 CACHE STRING "Files per compile of the core libraries (0: each alone)")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(plunio_core_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(plunio_${name} SHARED ${A_SOURCES})
  if(PLUNIO_UNITY_BATCH GREATER 1)
    set_target_properties(plunio_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
      UNITY_BUILD_BATCH_SIZE ${PLUNIO_UNITY_BATCH})
    add_custom_command(TARGET plunio_${name} PRE_LINK
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unitynames.py "$<TARGET_OBJECTS:plunio_${name}>"
      COMMAND_EXPAND_LISTS VERBATIM)
  endif()
  target_include_directories(plunio_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(plunio_${name} PUBLIC Qt6::Core Qt6::Network)
  foreach(dep IN LISTS A_DEPENDS)
    target_link_libraries(plunio_${name} PUBLIC plunio_${dep})
  endforeach()
  target_compile_definitions(plunio_${name} PUBLIC ${PLUNIO_STRING_HYGIENE})
  set_property(GLOBAL APPEND PROPERTY PLUNIO_CORE_LIBS plunio_${name})
endfunction()

# How many compiled QML documents share one file (see plunio_qml_module).
set(PLUNIO_QML_UNITY_BATCH 16)

# Keeps every source of a QML module's target but its documents' compiled units out of its
# unity batches. Runs when the module's folder has been read, after every source is added.
function(_plunio_batch_only_compiled_qml target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "/\\.rcc/qmlcache/${target}_.*_(qml|js|mjs)\\.cpp$")
      set_property(SOURCE ${source} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

function(plunio_qml_module name)
  cmake_parse_arguments(A "" "URI" "QML_FILES;SOURCES;RESOURCES;DEPENDS;LIBS" ${ARGN})
  set(target plunio_${name}_qml)
  string(REPLACE "." "/" uri_path ${A_URI})
  string(REPLACE "." "_" plugin_class ${A_URI})
  qt_add_library(${target} SHARED)
  # Made here as a static plugin, which Qt's module function would not pair with a shared library
  # by itself: the plugin only names the module, the types register when the library loads.
  qt_add_plugin(${target}plugin STATIC PLUGIN_TYPE qml_plugin CLASS_NAME ${plugin_class}Plugin)
  qt_add_qml_module(${target}
    URI ${A_URI}
    VERSION 1.0
    PLUGIN_TARGET ${target}plugin
    RESOURCE_PREFIX /plunioapp/qml
    OUTPUT_DIRECTORY ${PLUNIO_QML_IMPORT_ROOT}/${uri_path}
    QML_FILES ${A_QML_FILES}
    SOURCES ${A_SOURCES}
    RESOURCES ${A_RESOURCES}
    # For the tools (qmllint): the modules' C++ types derive from Qt Quick's.
    DEPENDENCIES QtQuick)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC Qt6::Qml Qt6::Quick ${A_LIBS})
  foreach(dep IN LISTS A_DEPENDS)
    target_link_libraries(${target} PUBLIC plunio_${dep})
  endforeach()
  target_compile_definitions(${target} PRIVATE ${PLUNIO_STRING_HYGIENE})
  if(NOT PLUNIO_QML_TO_CPP)
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  endif()
  # Each document's compiled unit is a file of its own that includes Qt's QML headers for a
  # table of bytes: compiled in batches, the module reads those headers a few times, not once
  # per document (each unit lives in a namespace named after its document, so they never
  # clash). The module's other sources, its resources and glue are compiled alone, as usual.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${PLUNIO_QML_UNITY_BATCH})
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _plunio_batch_only_compiled_qml ${target})")
  set_property(GLOBAL APPEND PROPERTY PLUNIO_QML_PLUGINS ${target}plugin)
  set_property(GLOBAL APPEND PROPERTY PLUNIO_QML_PLUGIN_CLASSES ${plugin_class}Plugin)
endfunction()

# plunio_content_resources(<resource name> PREFIX <prefix> [BASE <dir>] FILES ... [GENERATOR <target>])
# Compiles files into the content library under qrc:<prefix>/<path> (the path relative to BASE,
# by default to the current source folder, or the file's QT_RESOURCE_ALIAS). The content is tens
# of megabytes of pictures, sounds, fonts and levels: as a C++ table of bytes it took the
# compiler half a minute for the pictures alone, so it goes in through Qt's
# qt_add_big_resources, whose resource compiler writes the bytes straight into an object. The
# object registers its resources when the library loads, as a compiled table would. GENERATOR
# names the target that makes the files, when a build step makes them.
function(plunio_content_resources resource)
  cmake_parse_arguments(A "" "PREFIX;BASE;GENERATOR" "FILES" ${ARGN})
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/.rcc/${resource}.qrc)
  set(base ${CMAKE_CURRENT_SOURCE_DIR})
  if(A_BASE)
    get_filename_component(base ${A_BASE} ABSOLUTE)
  endif()
  set(entries "")
  foreach(file IN LISTS A_FILES)
    get_filename_component(path ${file} ABSOLUTE)
    get_source_file_property(alias ${file} QT_RESOURCE_ALIAS)
    if(alias STREQUAL "NOTFOUND")
      file(RELATIVE_PATH alias ${base} ${path})
    endif()
    string(APPEND entries "    <file alias=\"${alias}\">${path}</file>\n")
  endforeach()
  file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC>\n  <qresource prefix=\"${A_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n")

  # Qt names its targets after the .qrc file: big_resources_<name> writes the resource's C++,
  # rcc_object_<name> compiles it, and the command that writes the bytes into that object
  # makes qrc_<name>.o.
  qt_add_big_resources(objects ${qrc})
  set_target_properties(rcc_object_${resource} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(A_GENERATOR)
    add_dependencies(big_resources_${resource} ${A_GENERATOR})
  endif()
  # The object's command runs in this folder's part of the build, so a target of this folder
  # asks for it.
  add_custom_target(plunio_content_${resource} DEPENDS ${objects})
  target_sources(plunio_content PRIVATE ${objects})
  add_dependencies(plunio_content plunio_content_${resource})
endfunction()

# Called once after every subsystem folder: the aggregate core target, and plunio_qml_all,
# which links every QML module's plugin and provides plunio_qml_plugins.h for static import.
function(plunio_finalize)
  get_property(core_libs GLOBAL PROPERTY PLUNIO_CORE_LIBS)
  get_property(plugins GLOBAL PROPERTY PLUNIO_QML_PLUGINS)
  get_property(classes GLOBAL PROPERTY PLUNIO_QML_PLUGIN_CLASSES)
  add_library(plunio_core INTERFACE)
  target_link_libraries(plunio_core INTERFACE ${core_libs})

  set(header "// Generated by the build: imports every static QML module of the game.\n#pragma once\n#include <QtQml/qqmlextensionplugin.h>\n")
  foreach(cls IN LISTS classes)
    string(APPEND header "Q_IMPORT_QML_PLUGIN(${cls})\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/generated/plunio_qml_plugins.h CONTENT "${header}")
  add_library(plunio_qml_all INTERFACE)
  target_include_directories(plunio_qml_all INTERFACE ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(plunio_qml_all INTERFACE ${plugins} plunio_core)
  if(TARGET plunio_content)
    target_link_libraries(plunio_qml_all INTERFACE plunio_content)
  endif()
  if(TARGET plunio)
    target_link_libraries(plunio PRIVATE plunio_qml_all)
  endif()
  # qmllint over every module's documents (Qt's all_qmllint), failing on a warning; a module's
  # src/<name>/qml/.qmllint.ini lists the kinds of warning it does not count yet.
  if(TARGET all_qmllint)
    add_test(NAME qmllint COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target all_qmllint)
  endif()
endfunction()

# ctest's order. It starts the tests of highest COST first, and once it has run them it takes
# their measured times instead, which a fresh clone does not have. The real-window tests hold the
# locks of their lanes (below) and are most of the suite's time: they come first, so the next
# one starts whenever its lane is free and the tests that may run beside them fill the other
# cores (a test that takes long gets COST ${PLUNIO_WINDOW_TEST_COST} plus its seconds; the scenario
# entries, which need no lock, their seconds; every other test keeps the order it is declared in).
set(PLUNIO_WINDOW_TEST_COST 1000)

# The real-window tests run in lanes: a lane is a lock, its tests run one after another, and the
# lanes run side by side, so at most this many such tests compete for the cores at once (on a
# two-core machine one lane left the other core idle for half of the tests' time). Each new
# real-window test takes the next lane in turn.
set(PLUNIO_WINDOW_TEST_LANES 2 CACHE STRING "real-window tests that may run at the same time")
function(plunio_window_lane name)
  get_property(taken GLOBAL PROPERTY PLUNIO_WINDOW_TESTS_TAKEN)
  if(NOT taken)
    set(taken 0)
  endif()
  math(EXPR lane "${taken} % ${PLUNIO_WINDOW_TEST_LANES}")
  math(EXPR taken "${taken} + 1")
  set_property(GLOBAL PROPERTY PLUNIO_WINDOW_TESTS_TAKEN ${taken})
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK window_lane_${lane})
endfunction()

function(_plunio_register_test name target)
  cmake_parse_arguments(A "XVFB" "" "ARGS" ${ARGN})
  plunio_isolate_tests()
  if(A_XVFB)
    add_test(NAME ${name}
      COMMAND ${CMAKE_SOURCE_DIR}/tests/support/xvfb-test.sh 1920x1080x24 $<TARGET_FILE:${target}> ${A_ARGS})
    # Each test gets its own server, which picks a free display itself (xvfb-run -a takes the
    # first number without a lock file, and two runs started together can take the same one).
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=xcb;PLUNIO_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots"
      COST ${PLUNIO_WINDOW_TEST_COST})
    plunio_window_lane(${name})
  else()
    add_test(NAME ${name} COMMAND ${target} ${A_ARGS})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;PLUNIO_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots")
  endif()
endfunction()

# A Qt Test executable's target: its sources, libraries and the tests' compile settings.
function(_plunio_test_target name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${A_LIBS})
  target_compile_definitions(${name} PRIVATE ${PLUNIO_STRING_HYGIENE}
    PLUNIO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PLUNIO_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${PLUNIO_TEST_COMPILE_OPTIONS})
endfunction()

# plunio_add_test_group(<executable> TESTS <name>... [SOURCES ...] [LIBS ...])
# Unit tests of one folder that link the same libraries, built as one executable: each test
# <name>.cpp keeps its own Qt Test main (QTEST_GUILESS_MAIN), renamed for it, and the
# executable's first argument names the test to run, in a process of its own as before. Every
# test keeps its ctest entry under its own name. One executable instead of one per test saves
# each test its own automoc run, moc file and link.
function(plunio_add_test_group exe)
  cmake_parse_arguments(A "" "" "TESTS;SOURCES;LIBS" ${ARGN})
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${exe}_main.cpp)
  set(declarations "")
  set(rows "")
  set(sources ${main} ${A_SOURCES})
  foreach(test IN LISTS A_TESTS)
    string(MAKE_C_IDENTIFIER "plunio_main_${test}" entry)
    set_property(SOURCE ${test}.cpp APPEND PROPERTY COMPILE_DEFINITIONS main=${entry})
    list(APPEND sources ${test}.cpp)
    string(APPEND declarations "int ${entry}(int argc, char *argv[]);\n")
    string(APPEND rows "        {\"${test}\", ${entry}},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${main} CONTENT "// Generated by the build (plunio_add_test_group): runs the test its first argument names.
#include <cstdio>
#include <cstring>

${declarations}
int main(int argc, char *argv[])
{
    struct Test {
        const char *name;
        int (*run)(int, char *[]);
    };
    static const Test tests[] = {
${rows}    };
    for (const Test &test : tests) {
        if (argc >= 2 && std::strcmp(argv[1], test.name) == 0) {
            argv[1] = argv[0];
            return test.run(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, \"usage: %s TEST [Qt Test options...], TEST one of:\\n\", argv[0]);
    for (const Test &test : tests)
        std::fprintf(stderr, \"  %s\\n\", test.name);
    return 2;
}
" @ONLY)
  _plunio_test_target(${exe} SOURCES ${sources} LIBS ${A_LIBS})
  foreach(test IN LISTS A_TESTS)
    _plunio_register_test(${test} ${exe} ARGS ${test})
  endforeach()
endfunction()

function(plunio_add_test name)
  cmake_parse_arguments(A "XVFB" "" "SOURCES;LIBS;ARGS" ${ARGN})
  _plunio_test_target(${name} SOURCES ${A_SOURCES} LIBS ${A_LIBS})
  set(xvfb "")
  if(A_XVFB)
    set(xvfb XVFB)
  endif()
  _plunio_register_test(${name} ${name} ${xvfb} ARGS ${A_ARGS})
endfunction()

# plunio_add_window_test_variant(<name> <target> ENV <VAR=value>...)
# Runs a window test's executable once more under another ctest name, with more environment;
# its screenshots go into their own folder, screenshots/<name>/.
function(plunio_add_window_test_variant name target)
  cmake_parse_arguments(A "" "" "ENV" ${ARGN})
  _plunio_register_test(${name} ${target} XVFB)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION
    "PLUNIO_SCREENSHOT_DIR=set:${CMAKE_BINARY_DIR}/screenshots/${name}")
  foreach(entry IN LISTS A_ENV)
    string(REPLACE "=" ";" parts "${entry}")
    list(POP_FRONT parts var)
    list(JOIN parts "=" value)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION "${var}=set:${value}")
  endforeach()
endfunction()

function(plunio_add_quick_test name)
  cmake_parse_arguments(A "XVFB" "QML_DIR" "" ${ARGN})
  add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/support/quicktest_main.cpp)
  target_link_libraries(${name} PRIVATE Qt6::QuickTest plunio_test_support)
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${A_QML_DIR}")
  target_compile_options(${name} PRIVATE ${PLUNIO_TEST_COMPILE_OPTIONS})
  set(xvfb "")
  if(A_XVFB)
    set(xvfb XVFB)
  endif()
  _plunio_register_test(${name} ${name} ${xvfb} ARGS -input ${A_QML_DIR})
endfunction()

# plunio_isolate_tests()
# Gives every test of the calling folder a home of its own below the build folder: the user's
# configuration (the game's settings), data and cache folders point there, so no test reads a
# user's settings or writes into a user's folders, and tests run in parallel never share one.
# plunio_add_test and plunio_add_quick_test call it themselves; it runs once, when the folder
# has been read, so it also covers the folder's plain add_test entries.
function(plunio_isolate_tests)
  get_property(queued DIRECTORY PROPERTY PLUNIO_TESTS_ISOLATED)
  if(NOT queued)
    set_property(DIRECTORY PROPERTY PLUNIO_TESTS_ISOLATED TRUE)
    cmake_language(DEFER CALL _plunio_isolate_folder)
  endif()
endfunction()

function(_plunio_isolate_folder)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    set(home ${CMAKE_BINARY_DIR}/test-home/${test})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
      "XDG_CONFIG_HOME=set:${home}/config" "XDG_DATA_HOME=set:${home}/data" "XDG_CACHE_HOME=set:${home}/cache")
  endforeach()
endfunction()

# plunio_full_debug_info(<folder>)
# Gives the sources of that folder (the game's own, not generated ones) full debug information
# (-g) in every target made under it, while the rest of the build has line tables only (see
# PLUNIO_FULL_DEBUG_INFO in the top CMakeLists.txt). Called once every subsystem is declared.
function(plunio_full_debug_info folder)
  if(PLUNIO_FULL_DEBUG_INFO)
    return()
  endif()
  set(full "$<$<CONFIG:Debug,RelWithDebInfo>:-g>")
  get_property(dirs DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    string(FIND "${dir}/" "${folder}/" at)
    if(NOT at EQUAL 0)
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        continue()
      endif()
      get_target_property(source_dir ${target} SOURCE_DIR)
      get_target_property(sources ${target} SOURCES)
      set(own "")
      foreach(source IN LISTS sources)
        if(source MATCHES "\\$<" OR NOT source MATCHES "\\.cpp$")
          continue()
        endif()
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
        string(FIND "${path}" "${folder}/" at)
        if(at EQUAL 0)
          list(APPEND own ${path})
        endif()
      endforeach()
      # A unity build compiles its batches, not the sources: a source with options of its own
      # would be left out of them, so the target takes the option and the moc file of its
      # automoc, the one generated file in it, keeps line tables.
      get_target_property(unity ${target} UNITY_BUILD)
      if(unity AND own)
        set(batched "")
        foreach(path IN LISTS own)
          get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
          if(NOT skip)
            list(APPEND batched ${path})
          endif()
        endforeach()
        if(batched)
          list(REMOVE_ITEM own ${batched})
          target_compile_options(${target} PRIVATE "${full}")
          get_target_property(binary_dir ${target} BINARY_DIR)
          set_property(SOURCE ${binary_dir}/${target}_autogen/mocs_compilation.cpp
            TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS "$<$<CONFIG:Debug,RelWithDebInfo>:-g1>")
        endif()
      endif()
      foreach(path IN LISTS own)
        # A source that several targets of a folder share is given the option once.
        get_property(options SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY COMPILE_OPTIONS)
        if(NOT "${full}" IN_LIST options)
          set_property(SOURCE ${path} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS "${full}")
        endif()
      endforeach()
    endforeach()
  endwhile()
endfunction()

# plunio_moc_without_compiler_headers()
# moc reads every header a file includes that it finds on the include path, for the macros it
# defines. CMake gives it the compiler's own include folders too, so for each class it read the
# standard library's headers, two thirds of its time (board's 30 classes: 40 CPU-seconds), though
# none of them defines anything moc looks for: the classes' output is the same without them.
# Every target with automoc runs moc through a script that leaves those folders out. Called once
# every folder is read.
function(plunio_moc_without_compiler_headers)
  set(drop " ")
  foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    string(APPEND drop "-I${dir} ")
  endforeach()
  set(script ${CMAKE_BINARY_DIR}/generated/moc-without-compiler-headers.sh)
  file(GENERATE OUTPUT ${script} CONTENT "#!/usr/bin/env bash
# Generated by the build (plunio_moc_without_compiler_headers in cmake/Plunio.cmake): runs moc
# without the compiler's own include folders.
drop='${drop}'
args=()
for arg in \"$@\"; do
  [[ $drop == *\" $arg \"* ]] || args+=(\"$arg\")
done
exec $<TARGET_FILE:Qt6::moc> \"\${args[@]}\"
" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${script})
      endif()
    endforeach()
  endwhile()
endfunction()

# plunio_add_fuzz_target(<name> SOURCES ... LIBS ... CORPUS <folder>...)
# A fuzz target's entry (LLVMFuzzerTestOneInput) built twice: as the libFuzzer binary fuzz_<name>
# with -DPLUNIO_FUZZ=ON under clang, and in every build as replay_<name>, whose ctest entry runs
# each file of the seed corpus through the entry once.
function(plunio_add_fuzz_target name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;CORPUS" ${ARGN})
  if(PLUNIO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(fuzz_${name} ${A_SOURCES})
    target_compile_definitions(fuzz_${name} PRIVATE PLUNIO_FUZZING ${PLUNIO_STRING_HYGIENE}
      PLUNIO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_${name} PRIVATE ${A_LIBS})
  endif()
  add_executable(replay_${name} ${A_SOURCES})
  target_compile_definitions(replay_${name} PRIVATE ${PLUNIO_STRING_HYGIENE} PLUNIO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(replay_${name} PRIVATE ${A_LIBS})
  add_test(NAME replay_${name}_corpus COMMAND replay_${name} ${A_CORPUS})
  set_tests_properties(replay_${name}_corpus PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
