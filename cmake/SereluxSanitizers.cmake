# Sanitizers apply to every target of the tree, so libraries and tests agree on the runtime.
if(SERELUX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
elseif(SERELUX_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    # Every program launches child processes without the sanitizer's fork handling (see the
    # source); exported, so that QtCore's calls reach it ahead of the sanitizer's own hook.
    add_library(SereluxTsanProcessLaunch OBJECT ${CMAKE_CURRENT_LIST_DIR}/TsanProcessLaunch.cpp)
    set_target_properties(SereluxTsanProcessLaunch PROPERTIES AUTOMOC OFF)
    target_link_options(SereluxTsanProcessLaunch INTERFACE LINKER:--export-dynamic-symbol=clone)
    target_link_libraries(SereluxTsanProcessLaunch INTERFACE ${CMAKE_DL_LIBS})
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:SereluxTsanProcessLaunch>)
endif()

# Fuzzing instruments the whole tree (configure with clang) so coverage reaches the libraries.
if(SERELUX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
