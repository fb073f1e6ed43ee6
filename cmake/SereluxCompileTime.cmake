# Compile time. Parsing Qt's headers was most of what each source cost, and CI builds the
# tree twice (sanitizers, ThreadSanitizer) on machines that may have two cores, so:
#  - targets compile their sources in batches (unity builds): a library's headers are
#    parsed once per batch, not once per source;
#  - the test programs of a folder with many of them share one precompiled header of the
#    Qt headers (cmake/precompiled/SereluxTests.h), made once by a holder target;
#  - lld links, when installed: the many sanitizer-instrumented programs link much faster.
#
# Unity builds put several sources of a target into one translation unit, so helpers in
# anonymous namespaces or static functions of two sources of one target must not share a
# name. When they must, or a source cannot share a unit (it defines macros for the headers
# it includes, say), give that source
#     set_source_files_properties(<file> TARGET_DIRECTORY <target>
#                                 PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# in the CMakeLists.txt that adds it, and it compiles alone. -DSERELUX_UNITY_BUILD=OFF
# builds every source alone.

option(SERELUX_UNITY_BUILD "Compile the sources of a target in batches" ON)
set(CMAKE_UNITY_BUILD ${SERELUX_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

set(SERELUX_PRECOMPILED_DIR ${CMAKE_CURRENT_LIST_DIR}/precompiled)

find_program(SERELUX_LLD ld.lld)
mark_as_advanced(SERELUX_LLD)
if(SERELUX_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# serelux_share_precompiled_headers(): the test programs this folder (not its subfolders)
# adds after the call (serelux_add_test) reuse one precompiled header. Worth it in a folder
# of many programs: making the header costs several compiles.
macro(serelux_share_precompiled_headers)
    set(SERELUX_SHARED_PRECOMPILED_HEADERS ${CMAKE_CURRENT_SOURCE_DIR})
endmacro()

# serelux_precompile_test(<target>): the test program reuses the precompiled header of its
# folder, if the folder shares one. GCC takes a precompiled header only where every macro it
# was made with has the same value: QtTest's folder macros (QT_TESTCASE_BUILDDIR) differ
# between folders, hence one holder per folder. The holder links QtTest and the test
# support, which every test program links; macros a program has beyond those (QT_QML_LIB,
# ...) are tested by no header in it.
function(serelux_precompile_test target)
    if(NOT SERELUX_SHARED_PRECOMPILED_HEADERS STREQUAL CMAKE_CURRENT_SOURCE_DIR)
        return()
    endif()
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER "${folder}" folder)
    set(holder SereluxPrecompiled_${folder})
    if(NOT TARGET ${holder})
        add_library(${holder} OBJECT EXCLUDE_FROM_ALL ${SERELUX_PRECOMPILED_DIR}/PrecompiledHeaders.cpp)
        set_target_properties(${holder} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
        target_link_libraries(${holder} PRIVATE Qt6::Test SereluxTestSupport)
        serelux_set_warnings(${holder})
        target_precompile_headers(${holder} PRIVATE
            "$<$<COMPILE_LANGUAGE:CXX>:${SERELUX_PRECOMPILED_DIR}/SereluxTests.h>")
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})
    # A test program includes its moc output itself, which leaves AUTOMOC's own source of
    # it empty: loading the precompiled header (some 200 MB) would cost that source several
    # seconds, where it compiles in a fraction of one without.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
