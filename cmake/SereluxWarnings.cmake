# Warnings for the project's own targets; Qt's headers are system headers and stay quiet.
function(serelux_set_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
        -Wno-missing-field-initializers
        # A local that hides another local: GCC checks that scope alone; clang's -Wshadow
        # would take in every member and global too.
        $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
    # In a unity batch every source is an included file, and GCC then takes a class of the
    # source that holds a member of an anonymous-namespace type for one that a header
    # shares between translation units: a warning that only the batching causes.
    if(SERELUX_UNITY_BUILD)
        target_compile_options(${target} PRIVATE $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
endfunction()
