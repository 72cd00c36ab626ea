# Warnings and sanitizers shared by every target of the project.
set(GAMES_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wimplicit-fallthrough
    # Structs are filled with designated initializers that name only the
    # fields a call sets; every field has a default.
    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports overlapping copies inside std::string concatenation at -O3
  # that cannot happen (a known false positive of its -Wrestrict).
  list(APPEND GAMES_WARNINGS -Wno-restrict)
endif()

if(GAMES_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(GAMES_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The programs are built lean: every function and object in a section of
# its own, so that the link keeps only what is reached, and the C++ and GCC
# run-time libraries linked in, so that start-up neither loads nor relocates
# the whole of them. The sanitizer and fuzzing builds keep the usual linking
# their run-times expect.
if(NOT GAMES_SANITIZE AND NOT GAMES_FUZZ)
  set(GAMES_LEAN ON)
else()
  set(GAMES_LEAN OFF)
endif()
if(GAMES_LEAN)
  add_compile_options(-ffunction-sections -fdata-sections)
endif()

function(games_set_program_options target)
  games_set_options(${target})
  if(GAMES_LEAN)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc
                        -Wl,--gc-sections -Wl,--as-needed)
  endif()
endfunction()

function(games_set_options target)
  target_compile_options(${target} PRIVATE ${GAMES_WARNINGS})
  if(GAMES_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
