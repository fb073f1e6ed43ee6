set(SERELUX_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tests/sanitizers)
include(${CMAKE_CURRENT_LIST_DIR}/SereluxSuiteCosts.cmake)
# -noreset: a server that resets when its last client leaves drops a program connecting then.
set(SERELUX_OWN_X_SERVER xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -noreset")

# serelux_test_environment(<variable> <gui>): the environment every test runs in (the
# platform plug-in, the sanitizers' options and suppressions, QML imports, no sound server).
function(serelux_test_environment variable gui)
    set(env
        "QT_QPA_PLATFORM=$<IF:$<BOOL:${gui}>,xcb,offscreen>"
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1"
        "LSAN_OPTIONS=suppressions=${SERELUX_SUPPRESSIONS}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${SERELUX_SUPPRESSIONS}/ubsan.supp"
        "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=${SERELUX_SUPPRESSIONS}/tsan.supp"
        "QML_IMPORT_PATH=${CMAKE_BINARY_DIR}/qml"
        # No test may reach the machine's sound server, through Qt or through pactl.
        "PULSE_SERVER=unix:/nonexistent/serelux-test-pulse"
        # Nor Mesa's shader cache in the user's home, which would carry compiled shaders
        # from one run into the next. Its writer threads also end only when the X
        # connection closes, at exit, where AddressSanitizer's clean-up of each ending
        # thread took minutes on a loaded machine and outlasted the suites' time limit.
        "MESA_SHADER_CACHE_DISABLE=true")
    if(NOT gui)
        # Beside an X server the offscreen platform would draw through its GLX, and so
        # through whatever graphics driver the machine has; these suites need none.
        list(APPEND env "QT_QPA_OFFSCREEN_NO_GLX=1")
    endif()
    set(${variable} "${env}" PARENT_SCOPE)
endfunction()

# serelux_without_leak_check(<variable>): the test environment in <variable> with leak
# checking off. For tests that draw whole windows on Xvfb: what the graphics stack keeps of
# their images and canvases is owned by a library unloaded before exit, so no suppression
# can name it. The native code they run is leak-checked by its own suites.
function(serelux_without_leak_check variable)
    set(env ${${variable}})
    list(TRANSFORM env REPLACE "^ASAN_OPTIONS=detect_leaks=1" "ASAN_OPTIONS=detect_leaks=0")
    set(${variable} "${env}" PARENT_SCOPE)
endfunction()

# serelux_add_test(<name> LABEL <deliverable> SOURCES ... [LIBS ...] [GUI] [OWN_X_SERVER] [THREADS] [NO_LEAK_CHECK])
# One QtTest executable registered with CTest. Pure logic runs on the offscreen
# platform; GUI tests (GUI) run on the X server that scripts/test.sh provides, or with
# OWN_X_SERVER on one of their own (see serelux_add_qml_suite).
# THREADS: the suite drives work across threads (queues, the network thread, the thread
# pool); it also carries the label "threads", which CI runs under ThreadSanitizer.
# NO_LEAK_CHECK: see serelux_without_leak_check.
function(serelux_add_test name)
    cmake_parse_arguments(ARG "GUI;OWN_X_SERVER;THREADS;NO_LEAK_CHECK" "LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test SereluxTestSupport ${ARG_LIBS})
    serelux_set_warnings(${name})
    serelux_precompile_test(${name})
    set(server)
    if(ARG_OWN_X_SERVER)
        set(server ${SERELUX_OWN_X_SERVER})
    endif()
    add_test(NAME ${name} COMMAND ${server} $<TARGET_FILE:${name}>)
    serelux_test_environment(env ${ARG_GUI})
    if(ARG_NO_LEAK_CHECK)
        serelux_without_leak_check(env)
    endif()
    set(labels ${ARG_LABEL})
    if(ARG_THREADS)
        list(APPEND labels threads)
    endif()
    serelux_suite_cost(${name} 0 cost)
    set_tests_properties(${name} PROPERTIES LABELS "${labels}" ENVIRONMENT "${env}" TIMEOUT 300 COST ${cost})
    serelux_label_program(${name} ${labels})
endfunction()

# serelux_add_qml_suite(<name> LABEL <deliverable> RUNNER <target> DIR <folder or document>
#                       [OWN_X_SERVER] [ENVIRONMENT <VAR=value> ...])
# One Qt Quick Test suite: the tst_*.qml documents of a folder, or one document, run by a
# shared runner executable on the X server, with the extra variables given (a variable
# the test environment already sets is replaced). Run it alone with "ctest -R <name>", or
# one document of it with "<runner> -input <folder>/tst_x.qml". OWN_X_SERVER: on a
# virtual X server of its own, for suites that move the real pointer or stack windows,
# which would disturb the suites running beside them.
function(serelux_add_qml_suite name)
    cmake_parse_arguments(ARG "OWN_X_SERVER" "LABEL;RUNNER;DIR" "ENVIRONMENT" ${ARGN})
    set(server)
    if(ARG_OWN_X_SERVER)
        set(server ${SERELUX_OWN_X_SERVER})
    endif()
    add_test(NAME ${name} COMMAND ${server} $<TARGET_FILE:${ARG_RUNNER}> -input ${ARG_DIR})
    serelux_test_environment(env ON)
    serelux_without_leak_check(env)
    # The windows render on the GUI thread: waiting for a frame of, or grabbing, the
    # program's own windows (main, full-screen, reminder, badge) races with their render
    # threads in QtQuickTest 6.4. The program itself keeps Qt's threaded loop, which the
    # end-to-end test runs.
    list(APPEND env QSG_RENDER_LOOP=basic)
    foreach(variable ${ARG_ENVIRONMENT})
        string(REGEX REPLACE "=.*" "" key "${variable}")
        list(FILTER env EXCLUDE REGEX "^${key}=")
        list(APPEND env "${variable}")
    endforeach()
    # Most QML suites are long: one not yet timed starts among the first.
    serelux_suite_cost(${name} 100 cost)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}" ENVIRONMENT "${env}" TIMEOUT 300 COST ${cost})
    serelux_label_program(${ARG_RUNNER} ${ARG_LABEL})
endfunction()

# serelux_suite_cost(<name> <default> <variable>): the suite's CTest COST, its seconds in
# SERELUX_SUITE_SECONDS (SereluxSuiteCosts.cmake), or the default when it is not listed.
function(serelux_suite_cost name default variable)
    list(FIND SERELUX_SUITE_SECONDS ${name} at)
    if(at EQUAL -1)
        set(${variable} ${default} PARENT_SCOPE)
    else()
        math(EXPR at "${at} + 1")
        list(GET SERELUX_SUITE_SECONDS ${at} seconds)
        set(${variable} ${seconds} PARENT_SCOPE)
    endif()
endfunction()

# serelux_label_program(<target> <label>...): adds the program to one build target per test
# label, "tests_<label>", so that scripts/test.sh -L <label> builds only what it runs.
function(serelux_label_program target)
    foreach(label IN LISTS ARGN)
        if(NOT TARGET tests_${label})
            add_custom_target(tests_${label})
        endif()
        add_dependencies(tests_${label} ${target})
    endforeach()
endfunction()

# serelux_add_benchmark(<name> SOURCES ... [LIBS ...])
function(serelux_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
    serelux_set_warnings(${name})
endfunction()

# serelux_add_fuzzer(<name> SOURCES ... [LIBS ...]): a libFuzzer target (clang only), and
# run_<name>, which runs it for SERELUX_FUZZ_SECONDS from its seed corpus of valid inputs
# in corpus/<name> beside the calling CMakeLists.txt. What the fuzzer finds goes to the
# build folder, never into the source tree.
function(serelux_add_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})

    set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    file(GLOB seedFiles ${seeds}/*)
    if(NOT seedFiles)
        message(FATAL_ERROR "${name} has no seed corpus in ${seeds}")
    endif()
    set(found ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
    add_custom_target(run_${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${found}
        COMMAND $<TARGET_FILE:${name}> -max_total_time=${SERELUX_FUZZ_SECONDS} ${found} ${seeds}
        DEPENDS ${name}
        USES_TERMINAL)
    add_dependencies(run_fuzzers run_${name})
endfunction()
