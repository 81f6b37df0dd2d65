# Shared compile flags for every target of ours: strict warnings, no warnings tolerated in our code.
# Standard C++ without the compiler's own extensions.
set(CMAKE_CXX_EXTENSIONS OFF)
add_library(tarnvale_flags INTERFACE)
target_compile_features(tarnvale_flags INTERFACE cxx_std_20)
target_compile_options(tarnvale_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
                       -Wconversion -Wold-style-cast -Wno-missing-field-initializers
                       -Woverloaded-virtual -Wnon-virtual-dtor -Wcast-qual)
# Every conversion between bytes and text says its encoding; a connection does not narrow its
# arguments, and a const iterator is not mixed with a mutable one.
target_compile_definitions(tarnvale_flags INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                           QT_NO_CAST_FROM_BYTEARRAY QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
                           QT_STRICT_ITERATORS)
if(TARNVALE_WERROR)
  target_compile_options(tarnvale_flags INTERFACE -Werror)
endif()
if(TARNVALE_SANITIZE)
  target_compile_options(tarnvale_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(tarnvale_flags INTERFACE -fsanitize=address,undefined)
endif()
