# Sanitizer builds (scripts/sanitize, in build-asan and build-tsan):
# VELTO_SANITIZE=address,undefined or VELTO_SANITIZE=thread instruments every
# target. A finding of the undefined-behaviour checks stops the program as the
# address and thread checks do, so that the test that ran into it fails.
# With line tables only (-g1): the reports still name file and line. The
# address sanitizer's tree is not optimised: GCC takes nearly twice as long
# over a test's file at -O1 with the address checks (11 to 13 s of
# processor time against 6.5 to 7), and its tests take only a fifth longer
# unoptimised. The thread sanitizer's stays at -O1, which its threaded
# tests were timed at.
set(VELTO_SANITIZE "" CACHE STRING "Build with these sanitizers: address,undefined or thread (scripts/sanitize)")
# How long a test program may run before CTest takes it for hung: the
# sanitizers make the code several times slower (the thread sanitizer some
# ten times).
set(VELTO_TEST_TIMEOUT 120)
if(VELTO_SANITIZE)
  if(VELTO_FUZZ)
    message(FATAL_ERROR "VELTO_SANITIZE and VELTO_FUZZ build different trees: choose one")
  endif()
  if(VELTO_SANITIZE MATCHES "thread" AND VELTO_SANITIZE MATCHES "address")
    message(FATAL_ERROR "The thread and address sanitizers cannot be built together: VELTO_SANITIZE=${VELTO_SANITIZE}")
  endif()
  if(VELTO_SANITIZE MATCHES "thread")
    set(sanitized_optimisation -O1)
  else()
    set(sanitized_optimisation -O0)
  endif()
  add_compile_options(-fsanitize=${VELTO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      ${sanitized_optimisation} -g1)
  add_link_options(-fsanitize=${VELTO_SANITIZE})
  set(VELTO_TEST_TIMEOUT 900)
endif()
