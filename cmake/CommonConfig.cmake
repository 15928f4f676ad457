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

# The programs handed out carry Debian's usual hardening: checked string and memory functions,
# stack protection, a position-independent executable, and relocations made read-only once bound
# at start. Their own code takes it with the options above; the sanitizer and fuzz builds, never
# handed out, keep their own instrumentation alone.
if(NOT TAVELIN_SANITIZE AND NOT TAVELIN_FUZZ)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    # The checked functions need the optimiser, which a Debug build leaves off.
    set(optimised "$<NOT:$<CONFIG:Debug>>")
    target_compile_options(tavelin_options INTERFACE
        $<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>
        -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
    target_link_options(tavelin_options INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()
