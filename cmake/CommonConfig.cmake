# One place for the flags every target shares, so that no target can drift from them.
add_library(tavelin_warnings INTERFACE)
target_compile_options(tavelin_warnings INTERFACE
    -Wall -Wextra -pedantic-errors -Wold-style-cast -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<BOOL:${TAVELIN_WERROR}>:-Werror>)
if(TAVELIN_SANITIZE)
    target_compile_options(tavelin_warnings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(tavelin_warnings INTERFACE -fsanitize=address,undefined)
endif()
# libFuzzer steers by the coverage of the code under test, so all of it is instrumented;
# only the fuzz targets link the fuzzer's own main (tests/fuzz).
if(TAVELIN_FUZZ)
    target_compile_options(tavelin_warnings INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The program's own code also keeps every text conversion explicit, and joins texts with
# one allocation (QStringBuilder); tests, which are full of literal texts, take the
# warnings alone.
add_library(tavelin_options INTERFACE)
target_link_libraries(tavelin_options INTERFACE tavelin_warnings)
target_compile_definitions(tavelin_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_USE_QSTRINGBUILDER
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_KEYWORDS)
