# One place for compiler warnings, with the reason for each.
add_library(quillmark_warnings INTERFACE)
target_compile_options(quillmark_warnings INTERFACE
  -Wall -Wextra                 # the common set
  -Wpedantic                    # keep to standard C++
  -Wshadow                      # a local that hides a member is a classic slip in handlers
  -Wnon-virtual-dtor            # ports (UiHost) are deleted through the base
  -Wcast-align
  -Woverloaded-virtual          # a host override with a wrong signature must not pass silently
  -Wno-unused-parameter         # handlers keep the Sender argument of the design even when unused
  -Wno-missing-field-initializers # aggregate state structs are value-initialised on purpose
  -Wno-maybe-uninitialized      # GCC 12 reports false positives on std::optional of Qt types
)
if(QUILLMARK_WERROR)
  target_compile_options(quillmark_warnings INTERFACE -Werror)
endif()

# Sanitizer build: -DQUILLMARK_SANITIZE=ON (used by the asan preset).
option(QUILLMARK_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
if(QUILLMARK_SANITIZE)
  target_compile_options(quillmark_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(quillmark_warnings INTERFACE -fsanitize=address,undefined)
endif()
