# One place for the flags every target shares, so that no target can drift from them.
add_library(tavelin_options INTERFACE)
target_compile_options(tavelin_options INTERFACE
    -Wall -Wextra -pedantic-errors -Wold-style-cast -Wshadow -Wnon-virtual-dtor
    $<$<BOOL:${TAVELIN_WERROR}>:-Werror>)
target_compile_definitions(tavelin_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_KEYWORDS)

if(TAVELIN_SANITIZE)
    target_compile_options(tavelin_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(tavelin_options INTERFACE -fsanitize=address,undefined)
endif()
